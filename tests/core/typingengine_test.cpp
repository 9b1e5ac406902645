/*
 * Runs typing texts, session statistics and the typing engine without a window or real time. In
 * the engine tests a Typist moves a virtual clock forward and hands one byte to the engine, which
 * updates the session record and calls the observer. The tests then read counters and the
 * keystroke log from the session, and texts and progress from the observer. The statistics tests
 * skip the engine: they fill a session by hand and call the refresh function directly. The text
 * tests work on the line container alone.
 */
#include "accounts/accountpreferences.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"
#include "engine/sessionstatistics.h"
#include "engine/typingengine.h"
#include "engine/typingtext.h"
#include "keyboard/layouts.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

// Callbacks overwrite what the previous call left, so a test sees the state after the latest key.
// The exceptions are typed characters, which are appended, finished lines, which are counted, and
// the two exam flags, which stay set once raised.
class RecordingObserver : public TypingObserver {
public:
    void showMessage(const QString &text, MessageStyle style) override
    {
        message = text;
        style_ = style;
    }
    // Changes the style and leaves the message text alone, so the text and the style can come from
    // different calls.
    void setMessageStyle(MessageStyle style) override { style_ = style; }
    void characterTyped(int position, const QString &c) override { typed.push_back({position, c}); }
    void lineFinished() override { ++linesFinished; }
    void statisticsChanged(const StatisticsTexts &t) override { stats = t; }
    // The zone indexes eight counters without a range check, so it has to be 0 to 7.
    void fingerCounterChanged(int zone, int value) override { fingers[size_t(zone)] = value; }
    void speedChartChanged(const std::array<qint32, 10> &s, int scale) override
    {
        samples = s;
        chartScale = scale;
    }
    void elapsedTimeChanged(const QString &t) override { elapsed = t; }
    void textFinished(SessionKind kind, bool opponent) override { finishedKind = kind; }
    void highlightKey(quint8 c, int) override { highlighted = c; }
    void drillMessage(const QString &t, MessageStyle s) override
    {
        drillText = t;
        drillStyle = s;
    }
    void drillPanelChanged(const DrillPanelTexts &t) override { drillPanel = t; }
    void drillProgressChanged(int p) override { drillProgress = p; }
    void lessonDrillFinished(int pos) override { drillFinishedAt = pos; }
    void examDrillFailed() override { examFailed = true; }
    void examDrillCompleted() override { examCompleted = true; }

    QString message;
    MessageStyle style_ = MessageStyle::Normal;
    std::vector<std::pair<int, QString>> typed;
    int linesFinished = 0;
    StatisticsTexts stats;
    std::array<int, 8> fingers{};
    std::array<qint32, 10> samples{};
    int chartScale = 0;
    QString elapsed;
    // Empty until a text is finished, so a session that never ended cannot pass for one that ended
    // with some default kind.
    std::optional<SessionKind> finishedKind;
    quint8 highlighted = 0;
    QString drillText;
    MessageStyle drillStyle = MessageStyle::Normal;
    DrillPanelTexts drillPanel;
    // -1 means that nothing was reported yet, which keeps it apart from a reported progress of 0.
    int drillProgress = -1;
    int drillFinishedAt = -1;
    bool examFailed = false;
    bool examCompleted = false;
};

// Turns a message number into a visible mark, so expected texts do not depend on a language.
// "<0>x<2>a<3>" is message 0, the typed x, message 2, the expected a and message 3.
QString messageText(int n)
{
    return QStringLiteral("<%1>").arg(n);
}

// One user, one text, a virtual clock; keys arrive through the typing box.
struct Typist {
    // The flags, account, observer and text are set before beginSession, so the session starts
    // with all of them in place. The preference source captures this and hands out the account
    // itself, so a Typist must stay where it was built, and a test can still change account
    // settings afterwards.
    explicit Typist(const QByteArray &text, LineEndMode lineEnd = LineEndMode::Automatic, int layout = LayoutEng)
    {
        flags.inputMode = InputMode::Text;
        flags.textLayout = layout;
        account.layout = qint16(layout);
        account.lineEndMode = storedLineEndMode(lineEnd);
        // Unit 2 shows speeds per minute: 6 symbols a second reads "360 cpm".
        account.speedUnit = 2;
        // As in the program: the engine reads the account's settings where they live.
        engine.setPreferenceSource([this] { return preferencesOf(&account); });
        engine.setObserver(&observer);
        engine.text().setBytes(text);
        engine.beginSession(SessionKind::Realization);
    }
    // The clock moves first, so timers that fall due in the gap run before the key is handled. The
    // byte is in the encoding of the layout, and 0 stands for Enter.
    void key(quint8 c, int afterMs = 100)
    {
        clock.advance(afterMs);
        engine.onTypingBoxChanged(c);
    }
    // Goes by the length of the array, so a 0 byte inside it is delivered as Enter. Such an array
    // needs its length given, as in QByteArray("ab\0jk", 5), because a plain literal would end at
    // the 0.
    void type(const QByteArray &keys, int stepMs = 100)
    {
        for (char c : keys)
            key(quint8(c), stepMs);
    }
    // Reduces the log to pairs of interval and symbol, which can be compared with a literal list
    // in one step.
    std::vector<std::pair<qint32, quint8>> log() const
    {
        std::vector<std::pair<qint32, quint8>> l;
        for (const Printed_sym &e : session.keystrokeLog)
            l.emplace_back(e.interval, e.symbol);
        return l;
    }

    VirtualClock clock{5000};
    RecordingMessageSink messages;
    Mode_2 session;
    Mode_2 opponent;
    SessionFlags flags;
    UserRecord account;
    RecordingObserver observer;
    // Declared last because members are built in order of declaration, and the engine is given the
    // session, opponent, flags, clock and messages above it.
    TypingEngine engine{session, opponent, flags, clock, messages, messageText};
};

using Log = std::vector<std::pair<qint32, quint8>>;

} // namespace

// CR LF, LF and a lone CR each end a line. Empty lines at the end of the text are dropped, while
// one between two other lines is kept.
TEST(TypingText, LinesAndSymbols)
{
    struct Row {
        const char *name;
        QByteArray bytes;
        std::vector<QByteArray> lines;
    };
    const Row rows[] = {
        {"CR LF", "ab\r\ncd", {"ab", "cd"}},
        {"LF with a final line end", "ab\ncd\n", {"ab", "cd"}},
        {"rebuilt under automatic advance", "ab\r\ncd\r\n\r\n", {"ab", "cd"}},
        {"empty line inside is kept", "ab\r\n\r\ncd\r\n", {"ab", "", "cd"}},
        {"lone CR", "ab\rcd", {"ab", "cd"}},
        {"only line ends", "\r\n\r\n", {}},
        {"empty", "", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TypingText t = TypingText::fromBytes(row.bytes);
        // Stops the row on a wrong count, since the loop below uses the same index for both line
        // lists.
        ASSERT_EQ(t.lineCount(), int(row.lines.size()));
        qint64 total = 0;
        for (int i = 0; i < t.lineCount(); ++i) {
            EXPECT_EQ(t.line(i).toByteArray(), row.lines[size_t(i)]);
            total += row.lines[size_t(i)].size();
        }
        // Line ends are not symbols: "ab", "" and "cd" make 4.
        EXPECT_EQ(t.totalSymbols(), total);
    }
}

TEST(TypingText, RemovingLinesKeepsTheTotalAndTheRest)
{
    TypingText t = TypingText::fromBytes("abc\r\n\r\nde\r\n");
    // Positions in a line count from 1. Position 0 and positions past the end give 0 instead of a
    // character.
    EXPECT_EQ(t.charAt(0, 3), 'c');
    EXPECT_EQ(t.charAt(0, 4), 0);
    EXPECT_EQ(t.charAt(0, 0), 0);
    t.removeFirstLine();
    EXPECT_EQ(t.lineLength(0), 0);
    // Removing "abc" brought the empty line to the front, and this call takes it away so that "de"
    // is next.
    t.dropEmptyLines();
    EXPECT_EQ(t.line(0).toByteArray(), "de");
    // The total stays at 3 + 2 = 5 for the whole text, while the remaining count covers only the
    // lines still held.
    EXPECT_EQ(t.totalSymbols(), 5);
    EXPECT_EQ(t.remainingSymbols(), 2);
    t.removeFirstLine();
    t.removeFirstLine(); // past the end: nothing happens
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.charAt(0, 1), 0);
}

TEST(TypingText, CountTextSymbolsFromFiles)
{
    TestFolders folders(false);
    const QString good = folders.dataFolder() + "t.txt";
    TestFolders::writeFile(good, "abc\r\nde\r\n");
    TypingText t;
    RecordingMessageSink messages;
    EXPECT_EQ(countTextSymbols(t, good, messages), 5);
    EXPECT_TRUE(messages.shown().empty());

    const QString missing = folders.dataFolder() + "none.txt";
    // The same text object held 5 symbols from the good file. A failed load must empty it, so that
    // the old text is not typed under the new name.
    EXPECT_EQ(countTextSymbols(t, missing, messages), 0);
    EXPECT_EQ(messages.texts(), QStringList{"Error, cannot open file: " + missing});
    EXPECT_TRUE(t.isEmpty());
}

TEST(TypingEngine, StartSessionReadsLibraryPathsFromTheProgramFolder)
{
    TestFolders folders(false);
    TestFolders::writeFile(folders.programFolder() + "library/eng/t.txt", "ab\r\n");
    Typist t("");
    // Has to come before startSession, which looks for the relative library path under this
    // folder. The backslashes in the path must still lead to library/eng/t.txt.
    t.engine.setProgramFolder(folders.programFolder());
    EXPECT_TRUE(t.engine.startSession("library\\eng\\t.txt", SessionKind::Realization));
    EXPECT_EQ(t.session.totalSymbols, 2);
    EXPECT_EQ(t.observer.message, "<13>");
    EXPECT_FALSE(t.engine.startSession("library\\eng\\none.txt", SessionKind::Realization));
    EXPECT_EQ(t.messages.texts().last(), "File not exists!");
}

// The log holds time and verdict in one number: even for a correct key, odd for a mistype. A
// correct 101 ms goes down to 100 and a mistyped 100 down to 99, but a correct 1 ms goes up to 2
// and not down to 0. The first key has no key before it and gets a fixed 30 ms, or 29 when
// mistyped.
TEST(TypingEngine, LoggedIntervalCarriesTheVerdict)
{
    struct Row {
        const char *name;
        int gapMs; // before the second key; 0 = the first key itself is judged
        quint8 typed;
        qint32 logged;
    };
    const Row rows[] = {
        {"first key correct: 30 ms", 0, 'a', 30},          {"first key mistyped: 30 ms made odd", 0, 'x', 29},
        {"correct after 1 ms becomes 2", 1, 'b', 2},       {"mistype after 2 ms becomes 1", 2, 'x', 1},
        {"correct after 101 ms made even", 101, 'b', 100}, {"mistype after 100 ms made odd", 100, 'x', 99},
        {"correct after 100 ms unchanged", 100, 'b', 100},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Typist t("abc");
        // Types the a first, so that the judged key is the second one and b is expected. Without a
        // gap the judged key is the first, and a is expected.
        if (row.gapMs > 0)
            t.key('a');
        t.key(row.typed, row.gapMs);
        EXPECT_EQ(t.session.keystrokeLog.back().interval, row.logged);
        EXPECT_EQ(t.session.keystrokeLog.back().symbol, row.typed);
    }
}

// Enter and the closing space are needed only between lines, so those texts end with the k.
// Automatic advance also adds a line end after the last line. Its 30 ms is only logged: the next
// key still shows the full 100 ms since the b.
TEST(TypingEngine, LineEndSettingsLogAndCount)
{
    struct Row {
        const char *name;
        LineEndMode lineEnd;
        QByteArray keys;
        Log log;
        qint32 leftCorrect, rightCorrect;
    };
    // "ab" then "jk": a and b left, j and k right.
    const Row rows[] = {
        {.name = "automatic: an implicit line end after each line",
         .lineEnd = LineEndMode::Automatic,
         .keys = "abjk",
         .log = {{30, 'a'}, {100, 'b'}, {30, 0}, {100, 'j'}, {100, 'k'}, {30, 0}},
         .leftCorrect = 2,
         .rightCorrect = 2},
        {.name = "Enter is logged as 0 and counts for the left hand",
         .lineEnd = LineEndMode::Enter,
         .keys = QByteArray("ab\0jk", 5),
         .log = {{30, 'a'}, {100, 'b'}, {100, 0}, {100, 'j'}, {100, 'k'}},
         .leftCorrect = 3,
         .rightCorrect = 2},
        {.name = "the closing space is logged as 0 and counts for the right hand",
         .lineEnd = LineEndMode::Space,
         .keys = "ab jk",
         .log = {{30, 'a'}, {100, 'b'}, {100, 0}, {100, 'j'}, {100, 'k'}},
         .leftCorrect = 2,
         .rightCorrect = 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Typist t("ab\r\njk", row.lineEnd);
        t.type(row.keys);
        EXPECT_EQ(t.log(), row.log);
        // Line ends are left out here whichever way they come about, so the count is the four
        // letters in each mode.
        EXPECT_EQ(t.session.typedSymbols, 4);
        EXPECT_EQ(t.session.leftCorrect, row.leftCorrect);
        EXPECT_EQ(t.session.rightCorrect, row.rightCorrect);
        // Counts real key presses: 4 under automatic advance, where the line ends are implicit,
        // and 5 with Enter or space.
        EXPECT_EQ(t.session.keystrokes, int(row.keys.size()));
        // Automatic advance reports the last line as well. In the other modes the text is over
        // before a second line end is due.
        EXPECT_EQ(t.observer.linesFinished, row.lineEnd == LineEndMode::Automatic ? 2 : 1);
        EXPECT_EQ(t.observer.finishedKind, SessionKind::Realization);
        EXPECT_FALSE(t.engine.clockRunning());
        EXPECT_EQ(t.observer.message, "<25>");
    }
}

TEST(TypingEngine, AStoredLineEndOutsideTheThreeModesAdvancesAutomatically)
{
    for (const qint32 stored : {-1, 3, 7}) {
        SCOPED_TRACE(stored);
        Typist t("ab\r\njk");
        // Written past the enum conversion, after the session has begun. The engine reads the
        // account again while typing, so the new value takes effect.
        t.account.lineEndMode = stored;
        t.type("abjk");
        const Log expected{{30, 'a'}, {100, 'b'}, {30, 0}, {100, 'j'}, {100, 'k'}, {30, 0}};
        EXPECT_EQ(t.log(), expected);
        EXPECT_EQ(t.observer.linesFinished, 2);
    }
}

TEST(TypingEngine, ImplicitLineEndOnlyAfterTheCorrectLastCharacter)
{
    // The x is typed where b, the last character of the line, is expected. It is logged as 99 and
    // the line stays open; only the b that follows brings the {30, 0} entry. The x adds nothing to
    // the typed symbols.
    Typist t("ab\r\ncd");
    t.type("axbcd");
    const Log expected{{30, 'a'}, {99, 'x'}, {100, 'b'}, {30, 0}, {100, 'c'}, {100, 'd'}, {30, 0}};
    EXPECT_EQ(t.log(), expected);
    EXPECT_EQ(t.session.typedSymbols, 4);
}

// A wrong key where Enter is due goes to the right hand, although a correct Enter counts for the
// left.
TEST(TypingEngine, MistypedEnterCountsForTheRightHandAndTheThumbs)
{
    Typist t("ab\r\ncd", LineEndMode::Enter);
    t.type("abx");
    EXPECT_EQ(t.session.rightMistypes, 1);
    EXPECT_EQ(t.session.leftMistypes, 0);
    EXPECT_EQ(t.session.fingerMistypes[8], 1);
    // The missed line end is booked at index 7 of the right hand's table, a place that the English
    // symbol row gives to the digit 6.
    EXPECT_EQ(t.session.rightMistypesBySymbol[7], 1);
    EXPECT_EQ(keyboard::symbolRow(LayoutEng)[7], '6');
    EXPECT_EQ(t.observer.message, "<0>x<2><24><3>");
    EXPECT_EQ(t.observer.style_, MessageStyle::Mistype);
    // Still the line end is expected.
    t.key(0);
    // Finished lines are removed from the front, so the line being typed has index 0.
    EXPECT_EQ(t.engine.text().line(0).toByteArray(), "cd");
    EXPECT_EQ(t.observer.style_, MessageStyle::Normal);
    EXPECT_EQ(t.observer.message, "<21>");
}

// A mistype is charged to the expected key and not to the one pressed. The space bar is hit ten
// times, but the counts go to a, to the left hand and to finger zone 0.
TEST(TypingEngine, RepeatedMistypesCountEveryTimeAndNeverMoveTheCaret)
{
    Typist t("ab");
    // With this setting on, each mistype also beeps, hence the ten beeps.
    t.account.soundMistype = 1;
    for (int i = 0; i < 10; ++i)
        t.key(' ');
    EXPECT_EQ(t.session.column, 1u);
    EXPECT_EQ(t.session.leftMistypes, 10);
    EXPECT_EQ(t.session.leftMistypesBySymbol[size_t(keyboard::symbolIndex('a', LayoutEng))], 10);
    EXPECT_EQ(t.session.fingerMistypes[0], 10);
    EXPECT_EQ(t.observer.fingers[0], 10);
    EXPECT_EQ(t.messages.beeps(), 10);
    // Message 1 stands where the typed character would be, because a space could not be seen
    // there.
    EXPECT_EQ(t.observer.message, "<0><1><2>a<3>");
    EXPECT_EQ(t.observer.stats.Label_left_common, "\"a\"");
    EXPECT_EQ(t.observer.stats.Label_errors_common, "\"a\" \\ no");
    EXPECT_EQ(t.observer.stats.Label_num_errors, "10 + 0 = 10");
    t.key('a');
    EXPECT_EQ(t.session.column, 2u);
    EXPECT_EQ(t.session.typedSymbols, 1);
}

// The three mistypes give 30 / (3 + 1) = 7.5 symbols and 60 / 3 = 20 seconds between mistypes.
// Accuracy is correct keys over all keys: 30 / 33 in total, 18 / 20 left and 12 / 13 right. The
// hand shares go by time, 3000 of 4000 ms being 75%, and so do the hand speeds: 18 keys in 3 s are
// 6 a second, or 360 cpm.
TEST(SessionStatistics, Values)
{
    Mode_2 s;
    s.reset(100, SessionKind::Realization);
    s.typedSymbols = 30;
    s.leftMistypes = 2;
    s.rightMistypes = 1;
    s.leftCorrect = 18;
    s.rightCorrect = 12;
    s.elapsed.minutes = 1;
    s.leftTimeMs = 3000;
    s.rightTimeMs = 1000;
    s.maxSpeed = 3;
    StatisticsTexts t;
    refreshStatistics(s, LayoutEng, SpeedUnit::SymbolsPerMinute, messageText, t);
    EXPECT_DOUBLE_EQ(s.symbolInterval, 7.5);
    EXPECT_DOUBLE_EQ(s.timeInterval, 20.0);
    EXPECT_DOUBLE_EQ(s.avgSpeed, 0.5);
    EXPECT_EQ(t.Panel4, "30 / 100");
    EXPECT_EQ(t.CGauge_progress, 30);
    EXPECT_EQ(t.Label_int_sym, "7.5 sym");
    EXPECT_EQ(t.Label_time_int, "20.0 sec");
    EXPECT_EQ(t.Label_avg_speed, "30 cpm");
    EXPECT_EQ(t.Label_max_speed, "180 cpm");
    EXPECT_EQ(t.Label_accuracy, "90.9%");
    EXPECT_EQ(t.Label_left_acc, "90.0%");
    EXPECT_EQ(t.Label_right_acc, "92.3%");
    EXPECT_EQ(t.Label_left_procent, "75.0%");
    EXPECT_EQ(t.Label_right_procent, "25.0%");
    EXPECT_EQ(t.Label_speed_left, "360 cpm");
    EXPECT_EQ(t.Label_speed_right, "720 cpm");
}

// With no full second elapsed, the average speed is 0 and there is no division by zero. The hands
// show 50% each although only the left one has time, and a hand without keys has 100% accuracy.
TEST(SessionStatistics, BeforeTheFirstSecond)
{
    Mode_2 s;
    s.reset(10, SessionKind::Realization);
    s.typedSymbols = 4;
    s.leftCorrect = 4;
    s.leftTimeMs = 600;
    StatisticsTexts t;
    refreshStatistics(s, LayoutEng, SpeedUnit::SymbolsPerMinute, messageText, t);
    EXPECT_EQ(s.avgSpeed, 0);
    EXPECT_EQ(t.Label_left_procent, "50.0%");
    EXPECT_EQ(t.Label_right_procent, "50.0%");
    EXPECT_EQ(t.Label_accuracy, "100.0%");
    EXPECT_EQ(t.Label_right_acc, "100.0%");
    EXPECT_EQ(t.Label_time_int, "0.0 sec");
    // With no mistypes at all, message 19 fills the labels.
    EXPECT_EQ(t.Label_left_common, "<19>");
    EXPECT_EQ(t.Label_errors_common, "<19> \\ <19>");
}

// 5.5 symbols a second are 330 a minute, and 330 / 6 = 55 words. Without an account the text falls
// back to the per-minute form.
TEST(SessionStatistics, SpeedText)
{
    struct Row {
        const char *name;
        int unit; // 0 = no account
        const char *text;
    };
    const Row rows[] = {
        {"symbols per second", 1, "5.50 cps"},
        {"per minute", 2, "330 cpm"},
        {"words of six characters", 3, "55 wpm"},
        {"no account", 0, "330 cpm"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord account;
        account.speedUnit = row.unit;
        EXPECT_EQ(speedText(5.5, row.unit ? &account : nullptr), row.text);
    }
}

// A symbol is frequent from two mistypes on. The search runs in symbol row order and keeps a best
// and a second. With q at 2 and then a at 5, a replaces q as best and q is not moved to second, so
// only a is shown. With q at 5 and a at 2, both appear.
TEST(SessionStatistics, FrequentMistypes)
{
    struct Count {
        quint8 c;
        int n;
    };
    struct Row {
        const char *name;
        int layout = LayoutEng;
        std::vector<Count> left{}, right{};
        const char *leftLabel, *rightLabel, *common;
    };
    const Row rows[] = {
        {.name = "single mistypes are never frequent",
         .left = {{'a', 1}, {'s', 1}},
         .right = {{'j', 1}},
         .leftLabel = "prev",
         .rightLabel = "prev",
         .common = "no \\ no"},
        {.name = "two left and one right",
         .left = {{'s', 2}, {'a', 3}},
         .right = {{'j', 2}},
         .leftLabel = "\"a\"  \"s\"",
         .rightLabel = "\"j\"",
         .common = "\"a\" \\ \"j\""},
        {.name = "a new best does not push the old one down",
         .left = {{'q', 2}, {'a', 5}},
         .leftLabel = "\"a\"",
         .rightLabel = "prev",
         .common = "\"a\" \\ no"},
        {.name = "best then second in row order",
         .left = {{'q', 5}, {'a', 2}},
         .leftLabel = "\"q\"  \"a\"",
         .rightLabel = "prev",
         .common = "\"q\" \\ no"},
        {.name = "German row",
         .layout = LayoutGer,
         .right = {{quint8(0xF6), 2}},
         .leftLabel = "prev",
         .rightLabel = "\"\u00f6\"",
         .common = "no \\ \"\u00f6\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Mode_2 s;
        s.reset(10, SessionKind::Realization);
        for (const Count &c : row.left) {
            // The engine normally keeps these counts. Here the total of the hand is raised along
            // with the symbol count, because a session with no mistypes at all gets different
            // label texts.
            s.leftMistypesBySymbol[size_t(keyboard::symbolIndex(c.c, row.layout))] = c.n;
            s.leftMistypes += c.n;
        }
        for (const Count &c : row.right) {
            s.rightMistypesBySymbol[size_t(keyboard::symbolIndex(c.c, row.layout))] = c.n;
            s.rightMistypes += c.n;
        }
        StatisticsTexts t;
        // The old text shows which labels the refresh leaves alone. A hand without a frequent
        // mistype keeps "prev", while its half of the common label says "no".
        t.Label_left_common = t.Label_right_common = "prev";
        refreshStatistics(s, row.layout, SpeedUnit::SymbolsPerMinute, messageText, t);
        // The mistype is booked under the single byte 0xF6, but the expected label is written with
        // a Unicode escape, hence the UTF-8 conversion.
        EXPECT_EQ(t.Label_left_common, QString::fromUtf8(row.leftLabel));
        EXPECT_EQ(t.Label_right_common, QString::fromUtf8(row.rightLabel));
        EXPECT_EQ(t.Label_errors_common, QString::fromUtf8(row.common));
    }
}

TEST(TypingEngine, ClockTextAndSpeedChart)
{
    struct Row {
        const char *name;
        ClockTime before;
        const char *shown;
    };
    ClockTime t5959;
    t5959.minutes = 59;
    t5959.seconds = 59;
    ClockTime t58;
    t58.seconds = 58;
    ClockTime long1;
    long1.hours = 2;
    long1.minutes = 3;
    long1.seconds = 4;
    const Row rows[] = {
        {"59:59 becomes an hour", t5959, "1:00:00"},
        {"minutes and seconds with leading zeros", t58, "00:59"},
        {"hours without a leading zero", long1, "2:03:05"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Typist t("abcdefgh");
        t.session.elapsed = row.before;
        // Adds one second to the time set above, so 58 seconds shows as 00:59 and 59:59 carries
        // over into the hours.
        t.engine.onSecondTick();
        EXPECT_EQ(t.observer.elapsed, row.shown);
    }

    Typist t("abcdefghij");
    t.type("ab", 100); // the first key starts the clock
    // The b came 100 ms after the a that started the clock, so 900 ms more reach the first tick,
    // with 2 symbols in that second.
    t.clock.advance(1000 - 100);
    EXPECT_EQ(t.observer.samples.back(), 2);
    EXPECT_EQ(t.observer.chartScale, 5);
    t.type("cdefgh", 10);
    // Six keys took 60 ms of the second second, and the other 940 ms lead up to the next tick. The
    // sample covers that second alone: 6, not 8.
    t.clock.advance(1000 - 60);
    EXPECT_EQ(t.observer.samples.back(), 6);
    EXPECT_EQ(t.observer.chartScale, 12);
    EXPECT_EQ(t.session.maxSpeed, 6);
    EXPECT_EQ(t.observer.elapsed, "00:02");
    EXPECT_EQ(t.observer.stats.Label_max_speed, "360 cpm");
}

// Keys fall at 0, 250, 500 and 750 ms, then the mistyped x at 1000 and the last two at 1250 and
// 1500.
TEST(TypingEngine, WholeSessionOnAVirtualClock)
{
    // Left a s d, right j k l; 250 ms per key.
    Typist t("asd\r\njkl");
    t.type("asdjxkl", 250);
    const Mode_2 &s = t.session;
    EXPECT_EQ(s.typedSymbols, 6);
    EXPECT_EQ(s.rightMistypes, 1);
    EXPECT_EQ(s.leftCorrect, 3);
    EXPECT_EQ(s.rightCorrect, 3);
    EXPECT_EQ(s.leftTimeMs, 500u);   // 0 for the first key
    EXPECT_EQ(s.rightTimeMs, 1000u); // the mistype's time falls to the next correct key
    EXPECT_EQ(s.elapsed.seconds, 1); // keys at 0 .. 1500 ms after the first
    // Uses whole elapsed seconds: 6 symbols over 1 second, not over 1.5.
    EXPECT_DOUBLE_EQ(s.avgSpeed, 6.0);
    // The tick at 1000 ms finds the four correct keys from 0 to 750 ms. The last two fall into a
    // second that never completes.
    EXPECT_EQ(s.maxSpeed, 4);
    EXPECT_NEAR(s.accuracy, 600.0 / 7, 1e-9);
    EXPECT_NEAR(s.rightAccuracy, 75.0, 1e-9);
    EXPECT_EQ(t.observer.finishedKind, SessionKind::Realization);
    // Finishing the text must stop the timers, or they would go on ticking after the session.
    EXPECT_EQ(t.clock.activeTimers(), 0);
    // Positions start at 0 and begin again on each line. The mistyped x is not reported.
    const std::vector<std::pair<int, QString>> typed{{0, "a"}, {1, "s"}, {2, "d"}, {0, "j"}, {1, "k"}, {2, "l"}};
    EXPECT_EQ(t.observer.typed, typed);
}

// The b arrives 100 + 11000 + 200 = 11300 ms after the a. The pause runs until that key and takes
// off 11200, which leaves the 100 ms from before the pause.
TEST(TypingEngine, PauseIsTakenOffTheNextInterval)
{
    Typist t("abc");
    t.key('a');
    t.clock.advance(100);
    ASSERT_TRUE(t.engine.pauseSession());
    EXPECT_FALSE(t.engine.pauseSession()); // already paused
    EXPECT_EQ(t.observer.message, "<31>");
    EXPECT_FALSE(t.engine.clockRunning());
    QStringList shown;
    for (int i = 0; i < 11; ++i) {
        t.clock.advance(1000);
        shown << t.observer.message;
    }
    // The pause message changes every second. 56 opens the series, and from then on 57 to 64
    // repeat.
    EXPECT_EQ(shown,
              QStringList({"<56>", "<57>", "<58>", "<59>", "<60>", "<61>", "<62>", "<63>", "<64>", "<57>", "<58>"}));
    t.key('b', 200); // a key resumes the session; all of the pause comes off
    EXPECT_EQ(t.session.keystrokeLog.back().interval, 100);
    EXPECT_EQ(t.session.paused, 0);
    EXPECT_TRUE(t.engine.clockRunning());
    EXPECT_FALSE(t.engine.pauseTimer().isActive());
    t.key('c', 140);
    // Read by index because c ends the text, so the last entry is the implicit line end. The value
    // shows that the pause came off one interval only.
    EXPECT_EQ(t.session.keystrokeLog[2].interval, 140);
}

TEST(TypingEngine, PauseButtonsAndStartLights)
{
    Typist t("abc");
    t.key('a');
    t.clock.advance(1000);
    t.engine.pauseSession();
    t.clock.advance(5000);
    // Resuming by call ends the pause at once, and its 5000 ms wait for the next key. The 400 ms
    // after it count as typing time: 1000 + 5000 + 400 - 5000 = 1400.
    t.engine.resumeSession();
    EXPECT_EQ(t.observer.message, "<39>");
    EXPECT_EQ(t.engine.pendingPauseMs(), 5000);
    t.key('b', 400);
    EXPECT_EQ(t.session.keystrokeLog.back().interval, 1400);

    // A pause is refused while the start lights run.
    t.engine.setStartLightsRunning(true);
    EXPECT_FALSE(t.engine.pauseSession());
}

// Typing must be enabled and an input mode chosen; either one missing blocks the key. The a would
// be correct, and the empty log shows that it was dropped before being judged.
TEST(TypingEngine, InputIsIgnoredWhileTypingIsDisabled)
{
    Typist t("abc");
    t.flags.typingEnabled = false;
    t.key('a');
    t.flags.typingEnabled = true;
    t.flags.inputMode = InputMode::None;
    t.key('a');
    EXPECT_TRUE(t.session.keystrokeLog.empty());
    EXPECT_EQ(t.session.typedSymbols, 0);
}

TEST(TypingEngine, LessonDrill)
{
    Typist t("");
    t.flags.inputMode = InputMode::LessonDrill;
    t.engine.drill().text = "a&";
    // The lesson drill counts positions from 1, so it is finished at 3, one past its length of 2.
    t.engine.drill().pos = 1;
    t.engine.drill().length = 2;
    t.key('x');
    EXPECT_EQ(t.observer.drillText, "<0>x<2>a<3>");
    EXPECT_EQ(t.observer.drillStyle, MessageStyle::Mistype);
    EXPECT_EQ(t.engine.drill().mistypes, 1);
    // Drill mistypes count in the session as well as in the drill.
    EXPECT_EQ(t.session.leftMistypes, 1);
    EXPECT_EQ(t.session.fingerMistypes[0], 1);
    EXPECT_EQ(t.engine.drill().pos, 1);
    t.key('a');
    EXPECT_EQ(t.engine.drill().pos, 2);
    EXPECT_EQ(t.observer.drillProgress, 50);
    // The ampersand is doubled because a single one in widget text marks a shortcut key.
    EXPECT_EQ(t.observer.drillPanel.Panel16, "&&");
    EXPECT_EQ(t.observer.drillPanel.Panel111, "<20>& '");
    EXPECT_EQ(t.observer.drillPanel.Panel222, "<71>right index finger");
    EXPECT_EQ(t.observer.drillPanel.Panel3, "<21>");
    EXPECT_EQ(t.observer.drillPanel.Panel33, "<22>"); // "&" is Shift+7: the left Shift
    t.key('&');
    EXPECT_EQ(t.observer.drillFinishedAt, 3);
    EXPECT_EQ(t.observer.drillProgress, 100);
}

TEST(TypingEngine, ExamDrillFailsOnTheSecondMistype)
{
    Typist t("");
    t.flags.inputMode = InputMode::ExamDrill;
    t.engine.drill().text = "as";
    // The exam drill starts at position 0, unlike the lesson drill.
    t.engine.drill().pos = 0;
    t.engine.drill().length = 2;
    t.key('a');
    EXPECT_EQ(t.observer.drillProgress, 50);
    t.key('x');
    EXPECT_FALSE(t.observer.examFailed);
    t.key('x');
    EXPECT_TRUE(t.observer.examFailed);
    // Failing is only reported and does not stop the drill, so the right key still completes it.
    t.key('s');
    EXPECT_TRUE(t.observer.examCompleted);
}

// Byte 0xDF is a different letter in each of the two layouts, so the finger can only be found
// together with the layout.
TEST(TypingEngine, TheDrillNamesTheFingerTheHandLightsForTheSharedByteOfSharpSAndYa)
{
    struct Row {
        const char *name;
        int layout;
        const char *finger;
    };
    const Row rows[] = {
        {.name = "Russian capital Ya: the left pinky, as for small ya",
         .layout = LayoutRus,
         .finger = "<71>left pinky finger"},
        {.name = "German sharp s: the right pinky", .layout = LayoutGer, .finger = "<71>right pinky finger"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Typist t("", LineEndMode::Automatic, row.layout);
        t.flags.inputMode = InputMode::LessonDrill;
        t.engine.drill().text = "a\xDF";
        t.engine.drill().pos = 1;
        t.engine.drill().length = 2;
        // Typing the a moves the drill on, and the panel then names the finger for the next
        // character, 0xDF.
        t.key('a');
        EXPECT_EQ(t.observer.drillPanel.Panel222, row.finger);
        EXPECT_EQ(keyboard::hintZone(0xDF, row.layout), row.layout == LayoutRus ? 0 : 7);
    }
    // The hint for a line end is zone 7, the right pinky, whereas a mistyped one is counted under
    // finger 8.
    EXPECT_EQ(keyboard::hintZone(keyboard::kLineEnd, LayoutEng), 7);
}
