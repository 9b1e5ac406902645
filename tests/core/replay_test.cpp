/*
 * Replays keystroke logs on a simulated clock and checks that counts and key times match the live
 * typing, then checks the same figures as the command-line tool prints them. A log, typed live in
 * the test or written by hand, goes into a Replayer, which rebuilds the text from it, begins a
 * replay session in the engine and tells the controller. After play() the test moves the clock and
 * reads the session's counters, the observer's times and the timers still active. The tool tests
 * encode a log as file bytes and run the program as a separate process.
 */
#include "accounts/accountpreferences.h"
#include "accounts/userrecord.h"
#include "base/bytecodec.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/mode2.h"
#include "engine/recordfile.h"
#include "engine/replaycontroller.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"
#include "keyboard/layouts.h"
#include "support/testfolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

// Notes when each character was replayed.
class TickLog : public TypingObserver {
public:
    explicit TickLog(Clock &clock) : m_clock(clock) {}
    // Reached for accepted characters and not for mistyped ones: a log of five entries with one
    // mistype leaves four times.
    void characterTyped(int, const QString &c) override { times.push_back(m_clock.tickMs()); }
    // Keeps the latest message, so a test sees the last one shown and must look before the next
    // one replaces it.
    void showMessage(const QString &text, MessageStyle) override { message = text; }
    std::vector<quint32> times;
    QString message;

private:
    Clock &m_clock;
};

// The engine and the replay controller on one clock; the replayed text is the
// record's rebuilt text, as the typing screen gets it.
template <typename ClockT> struct Replayer {
    // The order of the last three steps matters: the text has to be in the engine before
    // beginSession(), and the session has to be running before the controller is told of it. A
    // test that swaps the text afterwards must repeat both calls.
    Replayer(std::vector<Printed_sym> log, int recordedLineEnd, int layout = LayoutEng)
    {
        flags.inputMode = InputMode::Text;
        flags.textLayout = layout;
        account.layout = qint16(layout);
        account.lineEndMode = recordedLineEnd;
        engine.setPreferences(preferencesOf(&account));
        engine.setObserver(&observer);
        RecordFile record;
        // Copied here because the log is moved into the session below: the record needs the
        // entries to rebuild the text, the session needs them to play.
        record.entries = log;
        session.recordedLineEnd = recordedLineEnd;
        session.keystrokeLog = std::move(log);
        engine.text().setBytes(rebuiltText(record));
        engine.beginSession(SessionKind::Replay);
        controller.sessionStarted();
    }

    // The observer, engine and controller take references to members declared above them, and C++
    // initialises members in declaration order, so this order must stay. The clock starts at 1000,
    // which the expected replay times include.
    ClockT clock{1000};
    RecordingMessageSink messages;
    Mode_2 session;
    Mode_2 opponent;
    SessionFlags flags;
    UserRecord account;
    TickLog observer{clock};
    // Message number n comes out as "<n>", so a test can tell which message was shown without
    // loading any language text.
    TypingEngine engine{session, opponent, flags, clock, messages, [](int n) { return QStringLiteral("<%1>").arg(n); }};
    ReplayController controller{engine, session, opponent, flags, clock};
};

// Time moves only when the test says so, and timers fire only when the test fires
// them: lets a test be late on purpose.
class ManualClock final : public Clock {
public:
    class ManualTimer final : public Timer {
    public:
        void start(int ms) override
        {
            m_interval = ms;
            start();
        }
        void start() override { m_active = true; }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int interval() const override { return m_interval; }
        void setInterval(int ms) override { m_interval = ms; }
        void setSingleShot(bool s) override { m_singleShot = s; }
        void fireNow()
        {
            // Cleared before the callback runs: a callback that starts the timer again must find
            // it active afterwards, which clearing it later would undo.
            if (m_singleShot)
                m_active = false;
            fire();
        }
        int m_interval = 0;
        bool m_active = false;
        bool m_singleShot = false;
    };
    explicit ManualClock(quint32 tick) : m_tick(tick) {}
    quint32 tickMs() const override { return m_tick; }
    QDateTime now() const override { return QDateTime(QDate(2026, 1, 5), QTime(9, 0)); }
    // The caller owns the timer. The list keeps a bare pointer to it, valid for as long as the
    // owner keeps the timer alive.
    std::unique_ptr<Timer> createTimer() override
    {
        auto t = std::make_unique<ManualTimer>();
        timers.push_back(t.get());
        return t;
    }
    quint32 m_tick;
    std::vector<ManualTimer *> timers;
};

// Builds a log from pairs of milliseconds and key, with key 0 for a line end. In the logs here a
// mistyped x has an odd interval (301, 1001, 401) and the other entries have even ones. Keep to
// that when adding entries, because the text is rebuilt from the log alone.
std::vector<Printed_sym> entries(std::initializer_list<std::pair<qint32, char>> list)
{
    std::vector<Printed_sym> v;
    for (auto [i, c] : list)
        v.push_back({i, quint8(c)});
    return v;
}

} // namespace

// Every row types two lines of three letters with at least one mistype, then replays the resulting
// log. In the first row x is pressed where d is due and ; where l is due, so eight keys give six
// typed symbols. The keys that end a line are not among the six.
TEST(Replay, ReplayedSessionCountsLikeTheLiveOne)
{
    struct Row {
        const char *name;
        LineEndMode lineEnd;
        QByteArray keys;
    };
    // The Enter row gives its length, 9, because an array built from the literal alone would end
    // at the zero byte that stands for Enter. In that row x and j arrive while Enter is due, so
    // the line end is mistyped twice before it is accepted.
    const Row rows[] = {
        {"automatic advance, a mistyped last character", LineEndMode::Automatic, "asxdjk;l"},
        {"lines ended by Enter, a mistyped Enter", LineEndMode::Enter, QByteArray("asdxj\0jkl", 9)},
        {"lines ended by a space", LineEndMode::Space, "asd jkkl"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Typed live first.
        VirtualClock clock(1000);
        RecordingMessageSink messages;
        Mode_2 live, opponent;
        SessionFlags flags;
        flags.inputMode = InputMode::Text;
        flags.textLayout = LayoutEng;
        UserRecord account;
        account.lineEndMode = storedLineEndMode(row.lineEnd);
        TypingEngine engine(live, opponent, flags, clock, messages, [](int) { return QString(); });
        engine.setPreferences(preferencesOf(&account));
        engine.text().setBytes("asd\r\njkl");
        engine.beginSession(SessionKind::Realization);
        for (char c : row.keys) {
            clock.advance(150);
            engine.onTypingBoxChanged(quint8(c));
        }
        // Stops here if the live run did not reach the end of the text, since its counters are the
        // reference for the whole comparison below.
        ASSERT_EQ(live.typedSymbols, 6);

        Replayer<VirtualClock> r(live.keystrokeLog, row.lineEnd == LineEndMode::Automatic ? 0 : 1);
        EXPECT_EQ(r.session.totalSymbols, 6);
        ASSERT_TRUE(r.controller.play());
        r.clock.runUntilIdle();
        EXPECT_TRUE(r.controller.finished());
        EXPECT_EQ(r.session.typedSymbols, 6);
        // A record keeps only "lines ended by a key": replayed, the space that ended a
        // line is a line end, which counts for the left hand.
        const int spaces = row.lineEnd == LineEndMode::Space ? 1 : 0;
        EXPECT_EQ(r.session.leftCorrect, live.leftCorrect + spaces);
        EXPECT_EQ(r.session.rightCorrect, live.rightCorrect - spaces);
        EXPECT_EQ(r.session.leftMistypes, live.leftMistypes);
        EXPECT_EQ(r.session.rightMistypes, live.rightMistypes);
        // Compared by symbol and by finger as well, because equal totals could hide a mistype
        // charged to the wrong key.
        EXPECT_EQ(r.session.leftMistypesBySymbol, live.leftMistypesBySymbol);
        EXPECT_EQ(r.session.rightMistypesBySymbol, live.rightMistypesBySymbol);
        EXPECT_EQ(r.session.fingerMistypes, live.fingerMistypes);
        EXPECT_EQ(r.session.keystrokes, 0); // a replay adds nothing to the log
        EXPECT_EQ(r.session.keystrokeLog.size(), live.keystrokeLog.size());
        EXPECT_EQ(r.observer.message, "<25>");
        // Neither the key timer nor the engine's own timers may outlive the last key.
        EXPECT_EQ(r.clock.activeTimers(), 0);
    }
}

TEST(Replay, KeysComeAtTheRecordedIntervals)
{
    Replayer<VirtualClock> r(entries({{30, 'a'}, {200, 's'}, {301, 'x'}, {300, 'd'}, {250, 'f'}}), 1);
    r.clock.advance(500); // waiting for Play
    ASSERT_TRUE(r.controller.play());
    EXPECT_FALSE(r.controller.play()); // already playing
    r.clock.runUntilIdle();
    // Play starts at 1500, so a comes at 1530 and s at 1730. The mistyped x at 2031 leaves no time
    // in the list, but its 301 ms still count and put d at 2331 and f at 2581.
    const std::vector<quint32> expected{1530, 1730, 2331, 2581};
    EXPECT_EQ(r.observer.times, expected);
    EXPECT_EQ(r.session.rightMistypes + r.session.leftMistypes, 1);
}

TEST(Replay, APauseDoesNotMakeTheReplayHurry)
{
    Replayer<VirtualClock> r(entries({{30, 'a'}, {200, 's'}, {200, 'd'}, {200, 'f'}, {200, 'g'}, {200, 'h'}}), 1);
    ASSERT_TRUE(r.controller.play());
    r.clock.advance(30 + 200 + 50); // a and s replayed, 50 ms into d's interval
    r.controller.pause();
    EXPECT_FALSE(r.engine.clockRunning());
    EXPECT_FALSE(r.flags.typingEnabled);
    r.clock.advance(10000);
    // Read before the replay goes on, as later messages would replace it. The tenth message is 57
    // and not 56: after 64 the numbers do not go back to the one that opened the pause.
    EXPECT_EQ(r.observer.message, "<57>"); // ten pause messages: 56 ... 64, 57
    ASSERT_TRUE(r.controller.play());
    EXPECT_FALSE(r.engine.pauseTimer().isActive());
    r.clock.runUntilIdle();
    // d comes after the rest of its interval, the others 200 ms apart.
    const std::vector<quint32> expected{1030, 1230, 11430, 11630, 11830, 12030};
    // The pause begins at 1280 with 150 ms of d's interval left and ends at 11280, so d is due at
    // 11280 + 150 = 11430.
    EXPECT_EQ(r.observer.times, expected);
    // Holds the length of the pause alone, without the 280 ms that were replayed before it.
    EXPECT_EQ(r.controller.replayPaused(), 10000);
}

// The controller takes the wait from a running schedule and not from the moment the previous key
// came: it is the next due time minus the current tick, and at least 30 ms. A delay is made up
// over the following keys in this way instead of adding to the total.
TEST(Replay, ALaggingReplayWaitsAtLeast30Ms)
{
    Replayer<ManualClock> r(entries({{30, 'a'}, {200, 's'}, {200, 'd'}, {200, 'f'}, {200, 'g'}}), 1);
    ManualClock::ManualTimer *rec = nullptr;
    // The controller hands out its timer as a Timer, while fireNow() belongs to ManualTimer, so
    // the right one is found by address among the timers the clock created.
    for (auto *t : r.clock.timers)
        if (&r.controller.timer() == t)
            rec = t;
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(r.controller.play());
    EXPECT_EQ(rec->interval(), 30);
    // Key a comes at 2000 instead of 1030, and that moment becomes the zero point of the schedule:
    // s is due at 2200, d at 2400 and f at 2600.
    r.clock.m_tick = 2000; // late for the first key: the replay starts from it
    rec->fireNow();
    EXPECT_EQ(rec->interval(), 200);
    // s comes at 2700, when d is already 300 ms overdue, so the wait is the minimum.
    r.clock.m_tick = 2000 + 200 + 500; // half a second late
    rec->fireNow();
    EXPECT_EQ(rec->interval(), 30);
    // The tick is set directly and goes back here from 2700 to 2520. With d played at 2520 and f
    // due at 2600, 80 ms are left.
    r.clock.m_tick = 2000 + 400 + 120; // catching up: still 120 ms behind
    rec->fireNow();
    EXPECT_EQ(rec->interval(), 80);
    // f comes exactly when it is due, so the full interval of g follows.
    r.clock.m_tick = 2000 + 600;
    rec->fireNow();
    EXPECT_EQ(rec->interval(), 200);
}

// The zero interval acts as a stop mark whatever its symbol is: a is played, s and the d behind it
// are not, and no timer keeps running.
TEST(Replay, StopsBeforeAnEntryWithAZeroInterval)
{
    Replayer<VirtualClock> r(entries({{100, 'a'}, {0, 's'}, {100, 'd'}}), 1);
    ASSERT_TRUE(r.controller.play());
    r.clock.runUntilIdle();
    EXPECT_TRUE(r.controller.stoppedAtMarker());
    EXPECT_EQ(r.session.typedSymbols, 1);
    EXPECT_EQ(r.clock.activeTimers(), 0);
}

TEST(Replay, AnExhaustedLogFinishesTheReplay)
{
    // The text is longer than the keys that were recorded (a cut record).
    Replayer<VirtualClock> r(entries({{100, 'a'}, {100, 's'}}), 1);
    // The constructor has already begun a session on the text "as" rebuilt from the log, so the
    // longer text needs a new session and a new sessionStarted().
    r.engine.text().setBytes("asdf\r\n");
    r.engine.beginSession(SessionKind::Replay);
    r.controller.sessionStarted();
    int finished = 0;
    r.controller.setCallbacks({.finished = [&] { ++finished; }});
    ASSERT_TRUE(r.controller.play());
    r.clock.runUntilIdle();
    EXPECT_TRUE(r.controller.finished());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(r.observer.message, "<25>");
    // The letters d and f are still untyped at this point: running out of entries is what ends the
    // replay, and a finished replay refuses another play().
    EXPECT_EQ(r.session.typedSymbols, 2);
    EXPECT_FALSE(r.controller.play());
}

TEST(Replay, HoursBetweenKeysGiveTheSameFiguresAsSecondBySecond)
{
    // Gaps of hours (and one just past a second) between keys: the clock sums up the
    // idle seconds; stepping it a second at a time makes every tick fire on its own.
    const std::vector<Printed_sym> log{
        {30, 'a'}, {3 * 3600 * 1000 + 250, 's'}, {400, 'd'}, {1001, 'x'}, {2 * 3600 * 1000, 'f'},
        {30, 0},   {7 * 60 * 1000, 'j'},         {500, 'k'}, {30, 0}};
    Replayer<VirtualClock> fast(log, 0);
    ASSERT_TRUE(fast.controller.play());
    fast.clock.runUntilIdle();
    Replayer<VirtualClock> slow(log, 0);
    ASSERT_TRUE(slow.controller.play());
    // The intervals add up to about 18,422 seconds, so 21,600 steps are enough, and the limit
    // still ends the loop if a timer stays active.
    for (int i = 0; i < 6 * 3600 && slow.clock.activeTimers() > 0; ++i)
        slow.clock.advance(1000);

    // Makes sure the slow replay got to the end within the step limit before its figures serve as
    // the reference.
    ASSERT_EQ(slow.session.typedSymbols, slow.session.totalSymbols);
    const Mode_2 &f = fast.session;
    const Mode_2 &s = slow.session;
    EXPECT_EQ(f.typedSymbols, s.typedSymbols);
    EXPECT_EQ(f.rightMistypes + f.leftMistypes, s.rightMistypes + s.leftMistypes);
    EXPECT_EQ(f.elapsed, s.elapsed);
    // Three hours and two hours come from the long gaps; the 7 minutes and the short intervals do
    // not reach a sixth.
    EXPECT_EQ(f.elapsed.hours, 5);
    EXPECT_EQ(f.speedSamples, s.speedSamples);
    EXPECT_EQ(f.maxSpeed, s.maxSpeed);
    EXPECT_EQ(f.typedAtLastTick, s.typedAtLastTick);
    EXPECT_DOUBLE_EQ(f.avgSpeed, s.avgSpeed);
    EXPECT_DOUBLE_EQ(f.accuracy, s.accuracy);
    EXPECT_DOUBLE_EQ(f.timeInterval, s.timeInterval);
    EXPECT_EQ(f.leftTimeMs, s.leftTimeMs);
    EXPECT_EQ(f.rightTimeMs, s.rightTimeMs);
    EXPECT_EQ(fast.observer.times, slow.observer.times);
}

// At 150 ms a has been played and s is waiting, so restart() has a running timer to cancel. It
// leaves typing disabled; exit() enables typing again and empties the session's log.
TEST(Replay, RestartAndExit)
{
    Replayer<VirtualClock> r(entries({{100, 'a'}, {100, 's'}}), 1);
    int restarts = 0, exits = 0;
    r.controller.setCallbacks({.restartRequested = [&] { ++restarts; }, .exitRequested = [&] { ++exits; }});
    r.controller.play();
    r.clock.advance(150);
    r.controller.restart();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(r.clock.activeTimers(), 0);
    EXPECT_FALSE(r.flags.typingEnabled);
    r.controller.exit();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(r.session.keystrokeLog.empty());
    EXPECT_TRUE(r.flags.typingEnabled);
}

namespace {

// A record written field by field at its offsets.
QByteArray recordBytes(quint8 lineEndFlag, qint32 layout, const std::vector<Printed_sym> &log)
{
    // The header takes 792 bytes and an entry 8, with the interval in the first four and the
    // symbol in the fifth. Two entries make 808 bytes, the second one starting at 800.
    ByteWriter w(792 + qsizetype(log.size()) * 8);
    w.u8(0, lineEndFlag);
    w.i32(4, layout);
    w.i32(784, qint32(log.size()));
    qsizetype at = 792;
    for (const Printed_sym &e : log) {
        w.i32(at, e.interval);
        w.u8(at + 4, e.symbol);
        at += 8;
    }
    return w.bytes();
}

struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Looks for the tool in the folder above the test program and waits up to 30 seconds for it to
// end. Its presence is checked with EXPECT because ASSERT returns without a value and does not
// compile in a function that returns one.
ToolRun runQltool(const QStringList &args)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/../qltool";
    EXPECT_TRUE(QFileInfo::exists(tool)) << tool.toStdString();
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

} // namespace

TEST(QltoolReplay, PrintsTheReplayedSession)
{
    TestFolders folders(false);
    const QString path = folders.dataFolder() + "r.qlr";
    // "as" then "jk" with automatic line advance; one mistype on k; 400 ms a key.
    TestFolders::writeFile(
        path, recordBytes(0, LayoutEng,
                          entries({{30, 'a'}, {400, 's'}, {30, 0}, {400, 'j'}, {401, 'x'}, {400, 'k'}, {30, 0}})));
    const ToolRun run = runQltool({"replay", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(o["typedSymbols"].toInt(), 4);
    EXPECT_EQ(o["totalSymbols"].toInt(), 4);
    EXPECT_EQ(o["leftCorrect"].toInt(), 2);
    EXPECT_EQ(o["rightCorrect"].toInt(), 2);
    // x is pressed while k is due, and the mistype goes to the hand, symbol and finger of the
    // expected key, not to those of x.
    EXPECT_EQ(o["rightMistypes"].toInt(), 1);
    EXPECT_EQ(o["leftMistypes"].toInt(), 0);
    const QJsonArray right = o["rightMistypesBySymbol"].toArray();
    ASSERT_EQ(right.size(), 70);
    EXPECT_EQ(right[keyboard::symbolIndex('k', LayoutEng)].toInt(), 1);
    EXPECT_EQ(o["leftMistypesBySymbol"].toArray().size(), 70);
    const QJsonArray fingers = o["fingerMistypes"].toArray();
    ASSERT_EQ(fingers.size(), 9);
    EXPECT_EQ(fingers[5].toInt(), 1);
    // Keys at 0, 400, 800, 1201, 1601 ms after the first: one tick at 1000 ms.
    EXPECT_EQ(o["elapsed"].toObject()["seconds"].toInt(), 1);
    EXPECT_EQ(o["elapsed"].toObject()["minutes"].toInt(), 0);
    // By the tick at 1000 ms a, s and j have been typed, hence 3. The average is 4 symbols over
    // the 1 second counted.
    EXPECT_EQ(o["maxSpeed"].toInt(), 3);
    EXPECT_DOUBLE_EQ(o["avgSpeed"].toDouble(), 4.0);
    // 4 correct keys out of 5 make 80. The mistype weighs on the right hand alone, with 2 out of
    // 3.
    EXPECT_DOUBLE_EQ(o["accuracy"].toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(o["leftAccuracy"].toDouble(), 100.0);
    EXPECT_NEAR(o["rightAccuracy"].toDouble(), 200.0 / 3, 1e-9);
    // The opening a adds no time, so the left hand has the 400 ms of s. The right hand has 400 for
    // j and 401 + 400 for the mistyped x and the k after it.
    EXPECT_EQ(o["leftTimeMs"].toInt(), 400);
    EXPECT_EQ(o["rightTimeMs"].toInt(), 400 + 801);
    EXPECT_DOUBLE_EQ(o["symbolInterval"].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(o["timeInterval"].toDouble(), 1.0);
}

TEST(QltoolReplay, BadInputIsOneLineAndExitOne)
{
    TestFolders folders(false);
    const QString bad = folders.dataFolder() + "bad.qlr";
    // The layout number 9 is what the tool has to refuse; the count and the entry have the same
    // form as in a good record.
    TestFolders::writeFile(bad, recordBytes(0, 9, entries({{30, 'a'}})));
    // Not written to disk, so the tool is given a path with no file behind it.
    const QString missing = folders.dataFolder() + "none.qlr";
    for (const QString &path : {missing, bad}) {
        SCOPED_TRACE(path.toStdString());
        const ToolRun run = runQltool({"replay", path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}
