// The lesson results without their window: a finished Realization of lesson 3 is
// graded, recorded and stored, and each button's outcome is what the mode sees.
#include "accounts/accountstore.h"
#include "engine/recordfile.h"
#include "engine/recordheader.h"
#include "engine/sessionstatistics.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonresults.h"
#include "support/failingdevice.h"
#include "support/fakewindow.h"
#include "support/filesizelimit.h"
#include "support/lessonfixture.h"
#include "support/testapp.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace quindle;
using lesson::LessonResults;

namespace {

// Adds a status line and three windows to the shared lesson fixture. No exam menu is registered,
// so a test that wants the exam recommendation to lead somewhere must add one.
struct Fixture : test::LessonFixture {
    test::RecordingStatusLine status;
    test::FakeWindow lessonWindow, extreme, problems;

    // The factory goes on to the base, which lets a test replace the device that records are
    // written to.
    explicit Fixture(lesson::RecordDeviceFactory device = {}) : LessonFixture(std::move(device))
    {
        ctx.status = &status;
        ctx.windows.add(WindowId::Lesson, &lessonWindow);
        ctx.windows.add(WindowId::ExtremeSetup, &extreme);
        ctx.windows.add(WindowId::ProblemSymbols, &problems);
        results.loadTexts({});
    }
    // The hand-over after a Realization.
    const lesson::Evaluation *handOver()
    {
        // `windowShown` uses up this flag and answers whether to grade, so it must be set before
        // each call. A null result means that nothing was graded.
        ctx.typing.run.evaluateResults = true;
        return results.windowShown() ? results.evaluate() : nullptr;
    }
    // Reads the accounts back from disk through a second store, so the checks see what was saved
    // and not the account in memory. Its own sink keeps load messages out of `messages`, and the
    // record is returned by value because the store ends here.
    UserRecord stored()
    {
        RecordingMessageSink quiet;
        AccountStore reread(folders.dataFolder(), quiet);
        reread.loadAccounts();
        return reread.accounts().at(0);
    }
    // The name holds the lesson from 1 and the try from 0, two digits each: 03 and 00 for the
    // first try of lesson 3.
    QString record() const { return learnFolder() + "learn0300_eng.qlr"; }
};

} // namespace

TEST(LessonResults, GradesWritesTheRecordAndStoresTheTry)
{
    Fixture f;
    f.finishSession(4.0, 98.0, 1); // K 10: speed 40; C 5: accuracy 40
    // Copied before the hand-over, which clears the keystroke log that the expected record needs.
    const Mode_2 typed = f.ctx.typing.session;
    const lesson::Evaluation *e = f.handOver();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->lessonNumber, 3);
    // Shown tries count from 1, while the record's name and `bestTryIndex` count from 0.
    EXPECT_EQ(e->tryNumber, 1);
    EXPECT_EQ(e->grading.speedGrade, 40);
    EXPECT_EQ(e->grading.accuracyGrade, 40);
    EXPECT_EQ(e->grading.gradeSum, 80);
    EXPECT_EQ(e->volume, "15");
    EXPECT_EQ(e->leftFingers, "1:0:0:0");
    // No screen watched the session: its figures are worked out from its counters here.
    Mode_2 counted = typed;
    StatisticsTexts figures;
    refreshStatistics(counted, LayoutEng, SpeedUnit::SymbolsPerMinute, {}, figures);
    EXPECT_EQ(e->statistics, figures);
    // 225 a minute is 15 symbols in 4 seconds; the session's average speed of 4.0 times 60 would
    // give 240 instead.
    EXPECT_EQ(e->statistics.Label_avg_speed, "225 cpm");
    EXPECT_EQ(e->speed, (std::vector<int>{0, 3, 4, 4, 4}));
    EXPECT_TRUE(f.sounds.played().last().endsWith("lesson_g.wav"));
    EXPECT_EQ(f.status.panels.value(3), f.results.message(51));
    EXPECT_EQ(f.status.panels.value(4), f.results.message(e->grading.statusMessage));

    // The record, byte for byte: lesson 3, try 0, its grades and every keystroke.
    EXPECT_EQ(f.results.recordPath(), f.record());
    // The try is not set here, so the expected header relies on the field's default for the first
    // try.
    RecordHeader h;
    h.recordKind = RecordLesson;
    h.number = 3;
    h.textName = f.lesson.state().lessonFiles[3].toLatin1();
    h.speedGrade = 40;
    h.accuracyGrade = 40;
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    // The date comes from the fixture's clock, not the system's, so the two records can match byte
    // for byte.
    writeRecord(typed, h, expected, LayoutEng, "Ann", LineEndMode::Enter, StoredDate::fromLocal(f.clock.now()));
    EXPECT_EQ(test::TestFolders::readFile(f.record()), expected.data());

    // users.dat holds the try, the best and the week counters; the logs are cleared.
    const UserRecord a = f.stored();
    // Lessons are stored from index 0, so lesson 3 is entry 2.
    const LessonStat &s = a.lessons[2];
    EXPECT_EQ(s.tries, 1);
    EXPECT_EQ(s.bestSpeedGrade, 40);
    EXPECT_EQ(s.bestAccuracyGrade, 40);
    EXPECT_EQ(s.bestTryIndex, 0);
    EXPECT_EQ(s.bestAvgSpeed, 4.0);
    EXPECT_EQ(a.weekLessons, 1);
    // The week gains the grade sum of the try, 40 + 40 = 80.
    EXPECT_EQ(a.weekLessonPoints, 80);
    EXPECT_EQ(a.lessonRecordCount, 1);
    EXPECT_EQ(a.totalSymbols, 15);
    EXPECT_TRUE(f.ctx.typing.session.keystrokeLog.empty());
    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join('\n').toStdString();
    EXPECT_EQ(f.results.recommendationSlots(), (std::array<int, 4>{lesson::ActionExtremeRecord, 0, 0, 0}));

    // The next try is named after the tries before it and does not beat the best.
    f.finishSession(3.0, 97.0);
    e = f.handOver();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tryNumber, 2);
    EXPECT_TRUE(QFileInfo::exists(f.learnFolder() + "learn0301_eng.qlr"));
    EXPECT_EQ(f.stored().lessons[2].bestSpeedGrade, 40);
    EXPECT_TRUE(f.sounds.played().last().endsWith("lesson_n.wav"));
}

TEST(LessonResults, OnlyAHandOverThatAsksIsGraded)
{
    // The first row is the only one to be graded: the request must be set, no replay of the
    // results may be under way, and the session must not itself be a replay.
    struct Row {
        const char *name;
        bool evaluate;
        bool resultsReplay;
        SessionKind kind;
        bool graded;
    } rows[] = {
        {"hand-over", true, false, SessionKind::Realization, true},
        {"shown again", false, false, SessionKind::Realization, false},
        {"back from its replay", true, true, SessionKind::Realization, false},
        {"a replay ended", true, false, SessionKind::Replay, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.finishSession(4.0, 98.0);
        // Set after `finishSession`, so that the row's values are the ones `windowShown` finds.
        f.ctx.typing.session.kind = row.kind;
        f.ctx.typing.run.evaluateResults = row.evaluate;
        f.ctx.typing.run.resultsReplay = row.resultsReplay;
        EXPECT_EQ(f.results.windowShown(), row.graded);
        // The request is cleared whether or not it led to grading, so a later showing of the
        // window cannot act on an old one.
        EXPECT_FALSE(f.ctx.typing.run.evaluateResults);
    }
}

TEST(LessonResults, ARecordThatCannotBeWrittenShowsTheErrorAndTheTryStillCounts)
{
    using Fail = test::FailingDevice::Fail;
    struct Row {
        const char *name;
        Fail fail;
        // A device that never opens adds no record to the account's count. One that opens and
        // fails later does, so the count does not prove that a complete record exists.
        int recordsCounted;
    } rows[] = {
        {"device does not open", Fail::Open, 0},
        {"device takes nothing", Fail::Write, 1},
        {"buffered bytes never reach the device", Fail::Flush, 1},
        {"device does not close", Fail::Close, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The factory ignores the path and hands over a new device that fails at the chosen step.
        // Its reference to `row` is valid because the hand-over happens within the same iteration.
        Fixture f([&](const QString &) { return std::make_unique<test::FailingDevice>(row.fail); });
        f.finishSession(4.0, 98.0);
        ASSERT_TRUE(f.handOver());
        ASSERT_EQ(f.messages.shown().size(), 1u);
        EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
        EXPECT_TRUE(f.messages.shown()[0].text.contains("learn0300_eng.qlr")) << f.messages.texts()[0].toStdString();
        // Reread from disk: losing the record must not cost the user the try, the grade or the 15
        // typed symbols.
        const UserRecord a = f.stored();
        EXPECT_EQ(a.lessons[2].tries, 1);
        EXPECT_EQ(a.lessons[2].bestSpeedGrade, 40);
        EXPECT_EQ(a.totalSymbols, 15);
        EXPECT_EQ(a.lessonRecordCount, row.recordsCounted);

        // The report then names the record it cannot show.
        f.messages.clear();
        EXPECT_FALSE(f.results.reportReady());
        ASSERT_EQ(f.messages.shown().size(), 1u);
        EXPECT_TRUE(f.messages.shown()[0].text.contains("learn0300_eng.qlr"));
    }
}

TEST(LessonResults, ARecordCutShortByAFullDiskLeavesNoFileBehind)
{
    Fixture f;
    f.finishSession(4.0, 98.0);
    {
        // Enough for users.dat but not for the record's header and keystrokes.
        test::FileSizeLimit limit(100);
        // The limit has to be in force during the hand-over, which is when the record is written.
        ASSERT_TRUE(limit.set());
        ASSERT_TRUE(f.handOver());
    }
    ASSERT_GE(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
    EXPECT_TRUE(f.messages.shown()[0].text.contains("learn0300_eng.qlr"))
        << f.messages.texts().join('\n').toStdString();
    // Hidden files count as well, so neither a cut-off record nor a temporary file may remain.
    EXPECT_EQ(QDir(f.learnFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST(LessonResults, FullAccuracyOffersTheBestRecordsPage)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        Fixture f;
        f.finishSession(4.5, 100.0);
        // The question is asked inside the hand-over, so its answer has to be lined up first.
        f.messages.setNextAnswer(yes);
        ASSERT_TRUE(f.handOver());
        ASSERT_EQ(f.messages.shown().size(), 1u);
        EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Question);
        // 4.5 symbols a second times 60 is 270.
        EXPECT_TRUE(f.messages.shown()[0].text.contains("270 characters per minute"));
        // Only a yes opens the page, while the accounts file must exist after either answer.
        EXPECT_EQ(f.shell.opened(), yes ? QStringList{f.ctx.sites.bestRecords} : QStringList{});
        EXPECT_TRUE(QFileInfo::exists(f.folders.dataFolder() + "users.dat"));
    }
}

TEST(LessonResults, FinishTryAgainReplayAndReport)
{
    Fixture f;
    f.finishSession(4.0, 98.0, 1);
    ASSERT_TRUE(f.handOver());
    // Counted from the file because the hand-over has emptied the log in memory; the replay has to
    // bring the same number of keystrokes back.
    const int logged = int(readRecordFile(f.record())->entries.size());

    f.results.replay();
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Replay);
    EXPECT_EQ(int(f.ctx.typing.session.keystrokeLog.size()), logged);
    EXPECT_TRUE(f.ctx.typing.run.resultsReplay);
    EXPECT_FALSE(f.ctx.typing.run.evaluateResults);
    // Typing is off during the replay, and `tryAgain` below must switch it on again.
    EXPECT_FALSE(f.ctx.typing.flags.typingEnabled);
    EXPECT_EQ(f.status.panels.value(3), f.results.message(66));
    // Coming back from the replay grades nothing again.
    EXPECT_FALSE(f.results.windowShown());

    // Goes straight from the replay to a new Realization: the same text, nothing typed yet and the
    // replay flag dropped, so that the next results can be graded.
    f.results.tryAgain();
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Realization);
    EXPECT_GT(f.ctx.typing.session.totalSymbols, 0);
    EXPECT_EQ(f.ctx.typing.session.typedSymbols, 0);
    EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::Text);
    EXPECT_TRUE(f.ctx.typing.flags.typingEnabled);
    EXPECT_FALSE(f.ctx.typing.run.resultsReplay);
    EXPECT_EQ(f.ctx.typing.run.currentTextName, f.lesson.state().lessonFiles[3]);

    EXPECT_TRUE(f.results.reportReady());
    // Gives the log an entry, so that finding it empty after `reportShown` means something.
    f.ctx.typing.session.keystrokeLog.push_back({100, 'a'});
    f.results.reportShown();
    EXPECT_TRUE(f.ctx.typing.session.keystrokeLog.empty());

    // `tryAgain` had cleared the flag; it is raised again to show that `finish` clears it as well.
    f.ctx.typing.run.resultsReplay = true;
    f.results.finish();
    // An ordinary lesson returns to the lesson window and leaves the problem symbols window alone.
    EXPECT_EQ(f.lessonWindow.shown, 1);
    EXPECT_EQ(f.problems.shown, 0);
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Idle);
    EXPECT_FALSE(f.ctx.typing.run.resultsReplay);
    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join('\n').toStdString();
}

TEST(LessonResults, RecommendationsLeadToTheirWindowsPrepared)
{
    Fixture f;
    // Slow and inaccurate on lesson 4, mistyping "j": speed, own record, problem
    // symbols and exam items.
    f.lesson.state().currentLesson = 3;
    f.lesson.state().lessonFiles[3] = lesson::libraryLessonPath(0, 4, lesson::PartRealization);
    test::TestFolders::writeFile(joinPath(f.folders.programFolder(), f.lesson.state().lessonFiles[3]),
                                 test::LessonFixture::kText);
    f.finishSession(2.0, 95.0, 2);
    // Clearing the left hand leaves "j" as the symbol to blame on these tables.
    f.ctx.typing.session.leftMistypesBySymbol = {};
    // The cast needs "j" to be in row 0: a search that failed would give -1 and turn into a huge
    // index.
    f.ctx.typing.session.rightMistypesBySymbol[size_t(keyboard::symbolRow(0).indexOf('j'))] = 2;
    ASSERT_TRUE(f.handOver());
    // Array positions count from 0 and `recommendation` from 1, so position 0 is asked for as 1.
    ASSERT_EQ(f.results.recommendationSlots(),
              (std::array<int, 4>{lesson::ActionExtremeText, lesson::ActionExtremeRecord, lesson::ActionProblemSymbols,
                                  lesson::ActionExam}));

    std::optional<lesson::ResultsStep> step = f.results.recommendation(1);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->window, WindowId::ExtremeSetup);
    EXPECT_EQ(step->preset.value("opponent").toString(), "text");
    // The opponent is set to 3.0, faster than the 2.0 just typed.
    EXPECT_DOUBLE_EQ(step->preset.value("speed").toDouble(), 3.0);
    EXPECT_EQ(f.status.panels.value(4), f.results.message(2));

    step = f.results.recommendation(2);
    ASSERT_TRUE(step);
    // The opponent is the record this very hand-over wrote.
    EXPECT_EQ(step->preset.value("record").toString(), f.results.recordPath());

    step = f.results.recommendation(3);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->window, WindowId::ProblemSymbols);
    EXPECT_EQ(step->preset.value("problem").toByteArray(), "j");
    EXPECT_EQ(step->preset.value("accompanying").toByteArray(), "asdfkl:;");
    // The mode has moved from index 3 to index 1, which is lesson 2.
    EXPECT_EQ(f.lesson.currentLesson(), 1);

    // No exam menu in this run: the recommendation leads nowhere, and nothing changes.
    f.status.panels.clear();
    EXPECT_FALSE(f.results.recommendation(4));
    // 5 lies past the four slots and must give an empty result, not read beyond the array.
    EXPECT_FALSE(f.results.recommendation(5));
    EXPECT_TRUE(f.status.panels.isEmpty());
}

TEST(LessonResults, ADrillIsRecordedWithItsSettingsAndLeadsBackToItsLesson)
{
    Fixture f;
    // The fake for the extreme window serves as the exam menu too, so that window is available in
    // this test.
    f.ctx.windows.add(WindowId::ExamMenu, &f.extreme);
    // This flag makes the hand-over treat the session as a drill, with its own folder, record kind
    // and window to return to.
    f.ctx.typing.flags.problemSession = true;
    // A good drill of lesson 6's keys (level 5), that lesson never passed.
    const QByteArray keys = lesson::lessonKeys(LayoutEng, 6);
    ProblemSettings drill;
    // The first key is the problem and the rest accompany it, so together they are exactly lesson
    // 6's keys, which lets the results find that lesson.
    drill.problem = keys.left(1);
    drill.accompanying = keys.mid(1);
    drill.volume = 250;
    // Handed over before grading, because the settings are written at the end of the record.
    f.results.setDrillSettings(drill);
    f.finishSession(4.5, 99.0);
    const lesson::Evaluation *e = f.handOver();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->drill);

    const QString record = f.folders.dataFolder() + "users/Ann_eng/problematic/prob0000_eng.qlr";
    EXPECT_EQ(f.results.recordPath(), record);
    const QByteArray bytes = test::TestFolders::readFile(record);
    // Checked before decoding, so that the trailer cannot be the whole file and the last bytes
    // compared are a full trailer.
    ASSERT_GT(bytes.size(), ProblemSettings::kTrailerSize);
    EXPECT_EQ(RecordHeader::decode(bytes).recordKind, RecordProblemSymbols);
    EXPECT_EQ(bytes.right(ProblemSettings::kTrailerSize), drill.encodeTrailer());
    EXPECT_EQ(f.stored().problemRecordCount, 1);
    // A drill offers no report, even though its record was written and could be read above.
    EXPECT_FALSE(f.results.reportReady());

    ASSERT_EQ(f.results.recommendationSlots()[2], lesson::ActionLesson);
    const std::optional<lesson::ResultsStep> step = f.results.recommendation(3);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->window, WindowId::Lesson);
    // The preset counts from 0, so 5 stands for lesson 6.
    EXPECT_EQ(step->preset.value("lesson").toInt(), 5);

    f.results.finish();
    // A drill goes back to the problem symbols window, the reverse of what an ordinary lesson
    // does.
    EXPECT_EQ(f.problems.shown, 1);
    EXPECT_EQ(f.lessonWindow.shown, 0);
}
