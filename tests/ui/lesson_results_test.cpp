/*
 * Runs the lesson results window against a simulated typing session and checks its labels, sounds,
 * record file and stored account. The fixture shares one application context between the lesson,
 * the results window and fake neighbours that show where a button led. Order matters:
 * finishSession fills in the session, evaluateResults is raised, and only then does showing the
 * window grade it. Checks on saved data read the disk again instead of asking the running context.
 */
#include "accounts/accountstore.h"
#include "engine/recordfile.h"
#include "engine/recordheader.h"
#include "keyboard/layouts.h"
#include "modes/lesson/res_window.h"
#include "modes/lesson/resultwindows_ui.h"
#include "support/fakewindow.h"
#include "support/lessonfixture.h"
#include "support/uidriver.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// The context gets the fakes by address, so they are members and last as long as the test that
// uses them.
struct ResultsFixture : LessonFixture {
    FakeWindow lessonWindow, extreme, problems;
    ResultsFixture()
    {
        registerResultWindows(ctx, lesson, results);
        ctx.windows.add(WindowId::Lesson, &lessonWindow);
        ctx.windows.add(WindowId::ExtremeSetup, &extreme);
        ctx.windows.add(WindowId::ProblemSymbols, &problems);
    }
    TForm_res *resultsWindow() { return window<TForm_res>(ctx, WindowId::LessonResults); }
    // The hand-over after a Realization.
    TForm_res *handOver()
    {
        // Without this flag the show below leaves the earlier figures in place and stores nothing.
        ctx.typing.run.evaluateResults = true;
        ctx.windows.show(WindowId::LessonResults);
        return resultsWindow();
    }
    QString text(const char *label) { return labelText(resultsWindow(), label); }
    // Loads the accounts through a second store, so the answer is what was saved. Its own sink
    // keeps load messages out of the fixture's list, whose size the tests check. The record is
    // returned by value because its store ends with the call; at(0) needs at least one saved
    // account.
    UserRecord stored()
    {
        RecordingMessageSink quiet;
        AccountStore reread(folders.dataFolder(), quiet);
        reread.loadAccounts();
        return reread.accounts().at(0);
    }
};

} // namespace

// The accuracy grade counts the points above 90: 98 gives 8 times 5, or 40. With 4.0 times 10 for
// speed the sum is 80.
TEST(LessonResults, GradesWritesTheRecordAndStoresTheTry)
{
    ResultsFixture f;
    f.finishSession(4.0, 98.0, 1); // K 10: speed 40; C 5: accuracy 40
    ASSERT_EQ(f.ctx.accounts.accounts().size(), 1u);
    TForm_res *w = f.handOver();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Lesson No.3 Results, Try 1");
    EXPECT_EQ(f.text("Panel_res_speed"), "40");
    EXPECT_EQ(f.text("Panel_res_acc"), "40");
    EXPECT_EQ(f.text("Panel_res_sum"), "80");
    EXPECT_EQ(f.text("Label_volume"), "15");
    EXPECT_EQ(f.text("Label_indicator_left"), "1:0:0:0");
    EXPECT_EQ(f.text("Label11"), "Final Lesson Grade:");
    EXPECT_FALSE(child<QLabel>(w, "Label10")->isVisible());
    EXPECT_TRUE(f.sounds.played().last().endsWith("lesson_g.wav"));
    EXPECT_TRUE(child<QTextEdit>(w, "RichEdit1")->toPlainText().contains("An excellent grade"));

    // The record: lesson 3, try 0, with its grades and every keystroke.
    const QString path = f.learnFolder() + "learn0300_eng.qlr";
    // The file name holds the lesson and the try counted from 0, so the first try ends in 0300 and
    // the second, titled Try 2, in 0301.
    EXPECT_EQ(w->resultRecordPath(), path);
    const QByteArray bytes = TestFolders::readFile(path);
    ASSERT_GE(bytes.size(), RecordHeader::kSize);
    const RecordHeader h = RecordHeader::decode(bytes);
    EXPECT_EQ(h.recordKind, RecordLesson);
    EXPECT_EQ(h.number, 3);
    EXPECT_EQ(h.speedGrade, 40);
    EXPECT_EQ(h.accuracyGrade, 40);
    EXPECT_EQ(h.lineEndFlag, 1);
    EXPECT_EQ(h.userName, "Ann");
    EXPECT_EQ(h.textName, f.lesson.state().lessonFiles[3].toLatin1());
    // Mistypes are logged too: 15 symbols of text and one mistype make 16 entries. At eight bytes
    // each they take 128 bytes after the header.
    EXPECT_EQ(h.count, 16);
    EXPECT_EQ(bytes.size(), RecordHeader::kSize + 16 * 8);

    // users.dat holds the try, the best and the week counters; the logs are cleared.
    const UserRecord a = f.stored();
    // Lessons are stored from index 0, so lesson 3 is at 2. bestTryIndex counts from 0 as well,
    // while tries is a plain count.
    const LessonStat &s = a.lessons[2];
    EXPECT_EQ(s.tries, 1);
    EXPECT_EQ(s.bestSpeedGrade, 40);
    EXPECT_EQ(s.bestAccuracyGrade, 40);
    EXPECT_EQ(s.bestTryIndex, 0);
    EXPECT_EQ(s.bestAvgSpeed, 4.0);
    EXPECT_EQ(s.lastTryOn.year, 124);
    EXPECT_EQ(a.weekLessons, 1);
    EXPECT_EQ(a.weekLessonPoints, 80);
    EXPECT_EQ(a.lessonRecordCount, 1);
    EXPECT_EQ(a.totalSymbols, 15);
    EXPECT_TRUE(f.ctx.typing.session.keystrokeLog.empty());
    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join('\n').toStdString();

    // The chart walked the log up to the four seconds the text took.
    EXPECT_EQ(w->chartPoints(), (QList<int>{0, 3, 4, 4, 4}));

    // Recommendations: the own record and, below 98.5 %, nothing else for lesson 3 at 80.
    EXPECT_EQ(w->recommendationSlots(), (std::array<int, 4>{lesson::ActionExtremeRecord, 0, 0, 0}));
    // Slots and buttons go in pairs: the action in the first slot enables BB1, and the 0 in the
    // second leaves BB2 disabled.
    EXPECT_TRUE(enabled(w, "BB1"));
    EXPECT_FALSE(enabled(w, "BB2"));
}

// The session typed in between would grade only 10 + 0. An unchanged 80, a single stored try and
// no second record file together show that it was not evaluated.
TEST(LessonResults, ShowingAgainWithoutEvaluationKeepsTheFigures)
{
    ResultsFixture f;
    f.finishSession(4.0, 98.0);
    TForm_res *w = f.handOver();
    w->hide();
    f.finishSession(1.0, 90.0);
    f.ctx.typing.run.evaluateResults = false;
    f.ctx.windows.show(WindowId::LessonResults);
    EXPECT_EQ(f.text("Panel_res_sum"), "80");
    EXPECT_EQ(f.stored().lessons[2].tries, 1);
    EXPECT_FALSE(QFileInfo::exists(f.learnFolder() + "learn0301_eng.qlr"));

    // A second try is graded and named after the tries before it.
    w->hide();
    f.finishSession(3.0, 97.0);
    f.handOver();
    EXPECT_EQ(w->windowTitle(), "Lesson No.3 Results, Try 2");
    EXPECT_TRUE(QFileInfo::exists(f.learnFolder() + "learn0301_eng.qlr"));
    const UserRecord a = f.stored();
    EXPECT_EQ(a.lessons[2].tries, 2);
    EXPECT_EQ(a.lessons[2].bestSpeedGrade, 40); // 30 + 35 = 65 does not beat 80
    EXPECT_TRUE(f.sounds.played().last().endsWith("lesson_n.wav"));
}

// An accuracy of 100 brings up a question while the window is being shown, so the answer has to be
// set before the hand-over. Yes opens the best records site. The speed in the text is per minute:
// 4.5 times 60 is 270.
TEST(LessonResults, FullAccuracyAsksTheBestRecordQuestion)
{
    ResultsFixture f;
    f.finishSession(4.5, 100.0);
    f.messages.setNextAnswer(true);
    f.handOver();
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Question);
    EXPECT_TRUE(f.messages.shown()[0].text.contains("lesson 3"));
    EXPECT_TRUE(f.messages.shown()[0].text.contains("270 characters per minute"));
    EXPECT_EQ(f.shell.opened(), QStringList{f.ctx.sites.bestRecords});
}

// Storing the try does not depend on the record file. With a plain file in the folder's place the
// record cannot be created, yet the try and its 15 symbols still count and only lessonRecordCount
// stays 0.
TEST(LessonResults, RecordThatCannotBeCreatedStillStoresTheTry)
{
    ResultsFixture f;
    // A file where the learn folder belongs.
    TestFolders::writeFile(f.folders.dataFolder() + "users/Ann_eng/learn", "x");
    f.finishSession(4.0, 98.0);
    TForm_res *w = f.handOver();
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
    EXPECT_TRUE(f.messages.shown()[0].text.contains("learn0300_eng.qlr"));
    const UserRecord a = f.stored();
    EXPECT_EQ(a.lessons[2].tries, 1);
    EXPECT_EQ(a.lessonRecordCount, 0);
    EXPECT_EQ(a.totalSymbols, 15);

    // Report then names the missing record.
    f.messages.clear();
    click(w, "BitBtn3");
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
    EXPECT_TRUE(f.messages.shown()[0].text.contains("cannot be opened"));
}

TEST(LessonResults, FinishReturnsToTheLessonWindow)
{
    ResultsFixture f;
    f.finishSession(4.0, 98.0);
    TForm_res *w = f.handOver();
    // Raised by hand so that the later check proves the click cleared it.
    f.ctx.typing.run.resultsReplay = true;
    click(w, "BitBtn1");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(f.lessonWindow.shown, 1);
    EXPECT_FALSE(f.ctx.typing.run.resultsReplay);
    EXPECT_TRUE(f.sounds.played().last().endsWith("click.wav"));
}

// Speed 2.0 grades 20 and accuracy 95 grades 25; with the mistypes on j that fills all four slots.
// The first click hides the results window, so it is shown again before each later one.
TEST(LessonResults, RecommendationsOpenTheirWindowsPrepared)
{
    ResultsFixture f;
    // Slow and inaccurate on lesson 4: speed, own record, accuracy and exam items.
    f.lesson.state().currentLesson = 3;
    f.lesson.state().lessonFiles[3] = lesson::libraryLessonPath(0, 4, lesson::PartRealization);
    TestFolders::writeFile(joinPath(f.folders.programFolder(), f.lesson.state().lessonFiles[3]), LessonFixture::kText);
    f.finishSession(2.0, 95.0, 2);
    const QByteArray row = keyboard::symbolRow(0);
    // Clears the mistypes that finishSession put on the left hand, which leaves j as the problem
    // symbol. The counts are indexed by a symbol's place in the row, not by its character code,
    // hence indexOf.
    f.ctx.typing.session.leftMistypesBySymbol = {};
    f.ctx.typing.session.rightMistypesBySymbol[size_t(row.indexOf('j'))] = 2;
    TForm_res *w = f.handOver();
    EXPECT_EQ(w->recommendationSlots(), (std::array<int, 4>{lesson::ActionExtremeText, lesson::ActionExtremeRecord,
                                                            lesson::ActionProblemSymbols, lesson::ActionExam}));
    EXPECT_DOUBLE_EQ(w->recommendedSpeed(), 3.0);
    EXPECT_TRUE(child<QTextEdit>(w, "RichEdit2")->toPlainText().contains("Recommendation No.4"));

    child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    click(w, "BB1");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(f.extreme.shown, 1);
    EXPECT_EQ(f.extreme.preset.value("opponent").toString(), "text");
    EXPECT_DOUBLE_EQ(f.extreme.preset.value("speed").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(f.extreme.preset.value("acceleration").toDouble(), 0.1);

    f.ctx.windows.show(WindowId::LessonResults);
    click(w, "BB2");
    EXPECT_EQ(f.extreme.preset.value("record").toString(), w->resultRecordPath());
    EXPECT_TRUE(f.extreme.preset.value("startLights").toBool());

    f.ctx.windows.show(WindowId::LessonResults);
    click(w, "BB3");
    EXPECT_EQ(f.problems.preset.value("problem").toByteArray(), "j");
    EXPECT_EQ(f.problems.preset.value("accompanying").toByteArray(), "asdfkl:;");
    // Going to the problem symbols also moves the current lesson, here from 3 to 1.
    EXPECT_EQ(f.lesson.state().currentLesson, 1);

    // No exam menu in this run: the window stays.
    f.ctx.windows.show(WindowId::LessonResults);
    click(w, "BB4");
    EXPECT_TRUE(w->isVisible());
}

// The labels are worked out from the logged keystrokes, not from the 3.6 and 97.8 passed in: 15
// symbols in 4 seconds are 225 cpm, where 3.6 would give 216, and 15 right out of 17 hits are
// 88.2%.
TEST(LessonResults, EveryFigureIsShownWithRoomForItOnEveryPage)
{
    ResultsFixture f;
    f.finishSession(3.6, 97.8, 2); // 15 symbols in four seconds, two mistypes on the left
    TForm_res *w = f.handOver();
    ASSERT_TRUE(w);
    // Lets pending show and layout events run first, since sizes read earlier may not be final.
    QApplication::processEvents();
    const struct {
        const char *label, *text;
    } figures[] = {
        {"Label_avg_speed", "225 cpm"},   {"Label_max_speed", "360 cpm"},
        {"Label_accuracy", "88.2%"},      {"Label_time", "00:04"},
        {"Label_volume", "15"},           {"Label_num_errors", "2 + 0 = 2"},
        {"Label_int_sym", "5.0 sym"},     {"Label_time_int", "2.0 sec"},
        {"Label_left_acc", "80.0%"},      {"Label_left_procent", "44.4%"},
        {"Label_speed_left", "240 cpm"},  {"Label_indicator_left", "2:0:0:0"},
        {"Label_right_acc", "100.0%"},    {"Label_right_procent", "55.6%"},
        {"Label_speed_right", "168 cpm"}, {"Label_indicator_right", "0:0:0:0"},
    };
    for (const auto &figure : figures)
        EXPECT_EQ(labelText(w, figure.label), figure.text) << figure.label;

    // Each page of the three page controls in turn, the others on their first page.
    for (const char *pages : {"PageControl_learn_left", "PageControl_learn_right", "PageControl1"}) {
        auto *tabs = child<QTabWidget>(w, pages);
        ASSERT_TRUE(tabs);
        for (int page = 0; page < tabs->count(); ++page) {
            SCOPED_TRACE(tabs->tabText(page).toStdString());
            // A page has to be in front to be checked, because a tab widget hides the others. The
            // trace above names the page if a check fails.
            tabs->setCurrentIndex(page);
            EXPECT_EQ(layoutFaults(w), QStringList());
        }
        tabs->setCurrentIndex(0);
    }
}
