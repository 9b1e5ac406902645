/*
 * Drives MainCommands against a recording screen and fake windows and reads back the calls, the
 * messages and the session state. The fixture hands the commands the same context the tests write
 * to, so a test sets the session kind and flags in ctx.typing, issues a command and compares what
 * changed. Call lists are mostly compared whole, which makes the order of pausing, stopping and
 * starting part of the contract. The routing after a session is tested apart from this, as a
 * function of its inputs. What reaches users.dat is checked by loading the accounts again.
 */
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/virtualclock.h"
#include "mainwin/handover.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainscreen.h"
#include "support/fakewindow.h"
#include "support/testapp.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quindle;

namespace {

// Plays the main window: the two booleans are the answers a test prepares for the queries, and
// each action adds an entry to one list, so that both order and number of calls can be compared.
class FakeScreen final : public MainScreen {
public:
    bool clockRunning = false;
    bool replayButtons = false;
    QStringList calls;
    bool sessionClockRunning() const override { return clockRunning; }
    bool replayButtonsShown() const override { return replayButtons; }
    void pauseForQuestion() override { calls << "pause"; }
    void resumeAfterQuestion() override { calls << "resume"; }
    void focusTypingBox() override { calls << "focus"; }
    void stopAllTimers() override { calls << "stopTimers"; }
    void hideSessionPanels() override { calls << "hidePanels"; }
    void startSession(const QString &path, SessionKind kind) override
    {
        // The kind is written as its number, so the expected strings hold 3 for improvisation, 6
        // for a race and 7 for a race replay. Reordering SessionKind changes them.
        calls << QString("start %1 %2").arg(path).arg(int(kind));
    }
    void setMessageLine(const QString &text) override { calls << "line " + text; }
};

// The base is constructed first, so ctx is ready when commands is initialised from it; screen has
// to stay declared before commands for the same reason. The text function returns the message
// number instead of a real text, which lets tests name the message without a language file.
struct Fixture : test::TestApp {
    FakeScreen screen;
    test::FakeWindow lesson, modeMenu;
    MainCommands commands{ctx, screen, ctx.typing.run, [](int n) { return QString("message %1").arg(n); }};

    Fixture() : TestApp(false)
    {
        // A window can be shown or hidden through the context once it is registered; tests that
        // lead to other windows add their own fakes first.
        ctx.windows.add(WindowId::Lesson, &lesson);
        ctx.windows.add(WindowId::ModeMenu, &modeMenu);
    }
};

} // namespace

TEST(MainCommands, GuardedLaunchNeedsAnAccount)
{
    // No account is opened here, so the launch has to stop at the warning and leave the lesson
    // window alone.
    Fixture f;
    EXPECT_FALSE(f.commands.guardedLaunch(WindowId::Lesson));
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Warning);
    EXPECT_EQ(f.messages.shown()[0].text, "message 67");
    EXPECT_EQ(f.lesson.shown, 0);
}

TEST(MainCommands, RunningSessionAsksOnceAndNoResumes)
{
    Fixture f;
    f.openAccount();
    f.ctx.typing.session.kind = SessionKind::Realization;
    f.screen.clockRunning = true;
    f.modeMenu.visible = true;
    // Answering no must leave things as they were: the pause made for the question is undone, the
    // typing box gets the focus back and the mode menu stays visible.
    f.messages.setNextAnswer(false);
    EXPECT_FALSE(f.commands.guardedLaunch(WindowId::Lesson));
    EXPECT_EQ(f.screen.calls, (QStringList{"pause", "resume", "focus"}));
    EXPECT_EQ(f.messages.texts(), QStringList{"message 69"});
    EXPECT_TRUE(f.modeMenu.visible);

    // The list keeps growing, so the calls of the first round have to go before the second is
    // compared.
    f.screen.calls.clear();
    f.messages.setNextAnswer(true);
    EXPECT_TRUE(f.commands.guardedLaunch(WindowId::Lesson));
    // After a yes there is no resume: the timers stop and the panels go, and only then is the
    // lesson window shown with the session set to idle.
    EXPECT_EQ(f.screen.calls, (QStringList{"pause", "stopTimers", "hidePanels"}));
    EXPECT_FALSE(f.modeMenu.visible); // the global stop hides the other windows
    EXPECT_TRUE(f.lesson.visible);
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Idle);
}

TEST(MainCommands, ReplaysAndIdleScreensDoNotAsk)
{
    Fixture f;
    f.openAccount();
    // The question needs both a session typed live and a running clock. Here the clock runs but
    // the session is a replay; below it is a realization with the clock stopped.
    f.ctx.typing.session.kind = SessionKind::Replay;
    f.screen.clockRunning = true;
    EXPECT_TRUE(f.commands.confirmLeaveSession());
    f.ctx.typing.session.kind = SessionKind::Realization;
    f.screen.clockRunning = false;
    EXPECT_TRUE(f.commands.confirmLeaveSession());
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainCommands, GlobalResetKeepsInputModeAndProblemSession)
{
    Fixture f;
    // Filled by position, so a member inserted into or moved within the flags shifts these values
    // without a compile error as long as the types still convert.
    f.ctx.typing.flags = {InputMode::ExamDrill, false, 3, true, true, 2, true, true, true};
    f.ctx.typing.run.archiveReplay = f.ctx.typing.run.examReplay = true;
    f.commands.resetSessionFlags();
    EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::ExamDrill);
    EXPECT_TRUE(f.ctx.typing.flags.problemSession);
    EXPECT_TRUE(f.ctx.typing.flags.typingEnabled);
    EXPECT_EQ(f.ctx.typing.flags.textLayout, 1);
    EXPECT_FALSE(f.ctx.typing.flags.freeTextSession || f.ctx.typing.flags.remotePartner ||
                 f.ctx.typing.flags.raceStartLights || f.ctx.typing.flags.recordOpponent);
    EXPECT_EQ(f.ctx.typing.flags.examStage, 0);
    // The two replay marks are treated differently: the archive one is cleared, the exam one
    // outlives the reset.
    EXPECT_FALSE(f.ctx.typing.run.archiveReplay);
    EXPECT_TRUE(f.ctx.typing.run.examReplay);
}

TEST(HandOver, Routing)
{
    // Inputs a row doesn't name keep their defaults, so a row shows just what decides its route.
    // Grading is expected for the lesson text and the races that were finished; replays, the
    // typing test, exam part 2 and a lost exam race go without it.
    struct Row {
        const char *name;
        HandOverInputs in;
        WindowId window;
        bool evaluate;
    } rows[] = {
        {"lesson text", {.kind = SessionKind::Realization}, WindowId::LessonResults, true},
        {"lesson replay", {.kind = SessionKind::Replay, .lessonReplay = true}, WindowId::Lesson, false},
        {"archive replay", {.kind = SessionKind::Replay, .archiveReplay = true}, WindowId::Archive, false},
        {"tour replay", {.kind = SessionKind::Replay, .tourRunning = true}, WindowId::Tour, false},
        {"typing test",
         {.kind = SessionKind::Realization, .freeTextSession = true},
         WindowId::TypingTestResults,
         false},
        {"exam part 2 typed",
         {.kind = SessionKind::Realization, .examStage = 2, .accuracy = 98.1, .avgSpeed = 3.5},
         WindowId::ExamProgress,
         false},
        {"exam part 2 replay from the menu",
         {.kind = SessionKind::Replay, .examStage = 2, .examReplay = true},
         WindowId::ExamMenu,
         false},
        {"race", {.kind = SessionKind::Race}, WindowId::ExtremeResults, true},
        {"race replay", {.kind = SessionKind::RaceReplay}, WindowId::ExtremeResults, false},
        {"network race", {.kind = SessionKind::Race, .remotePartner = true}, WindowId::NetworkResults, true},
        {"exam race won", {.kind = SessionKind::Race, .examStage = 3, .lead = 4}, WindowId::ExamResults, true},
        {"exam race lost starts again", {.kind = SessionKind::Race, .examStage = 3, .lead = 0}, WindowId::Main, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const HandOverDecision d = decideHandOver(row.in);
        EXPECT_EQ(d.window, row.window);
        EXPECT_EQ(d.evaluate, row.evaluate);
    }
    // Accuracy has to be above 98, not equal to it: 98.0 fails even at speed 5.0, while 98.1
    // passes with 3.5.
    EXPECT_FALSE(examPart2Passed(98.0, 5.0));
    EXPECT_TRUE(examPart2Passed(98.1, 3.5));
    EXPECT_TRUE(decideHandOver({.kind = SessionKind::Realization, .examStage = 2, .accuracy = 98.1, .avgSpeed = 3.5})
                    .examPartPassed);
    // A lead of 0 counts as lost. The decision then asks for another race and keeps the panels,
    // since the screen goes on being used.
    EXPECT_TRUE(decideHandOver({.kind = SessionKind::Race, .examStage = 3, .lead = 0}).raceAgain);
    EXPECT_FALSE(decideHandOver({.kind = SessionKind::Race, .examStage = 3, .lead = 0}).hidePanels);
}

TEST(MainCommands, RestartFindsTheGeneratedImprovisationInTheDataFolder)
{
    Fixture f;
    f.openAccount();
    // Text names are kept with backslashes and relative to a root. The restart has to turn them
    // into slashes and put the right folder in front, here the data folder, where the next line
    // writes the file.
    const QString name = "library\\eng\\lessons\\les03_3.txt";
    test::TestFolders::writeFile(f.folders.dataFolder() + "library/eng/lessons/les03_3.txt", "asdf\r\n");
    f.ctx.typing.session.kind = SessionKind::Improvisation;
    f.ctx.typing.run.currentTextName = name;
    f.commands.restartSession();
    // Looks for this one entry only, so other calls made by the restart don't matter.
    EXPECT_TRUE(
        f.screen.calls.contains(QString("start %1 3").arg(f.folders.dataFolder() + "library/eng/lessons/les03_3.txt")))
        << f.screen.calls.join(", ").toStdString();
}

TEST(MainCommands, HandOverCountsAnExamTextOnceAndStartsALostExamRaceAgain)
{
    Fixture f;
    test::FakeWindow examProgress, extremeResults;
    f.ctx.windows.add(WindowId::ExamProgress, &examProgress);
    f.ctx.windows.add(WindowId::ExtremeResults, &extremeResults);
    UserRecord &a = f.openAccount();
    // Copied as a number because the hand-over changes the record. The checks below fetch the
    // account from the context again, as a reload may replace the records.
    const qint64 before = a.totalSymbols;

    // Exam part 2 typed live: the session counts into the account and users.dat is written.
    f.ctx.typing.session.kind = SessionKind::Realization;
    f.ctx.typing.session.typedSymbols = 120;
    f.ctx.typing.flags.examStage = 2;
    f.commands.handOverResults();
    EXPECT_EQ(f.ctx.accounts.currentAccount()->totalSymbols, before + 120);
    EXPECT_EQ(examProgress.shown, 1);
    // Reads the file back into memory, so the next check sees what was written and not just what
    // was counted.
    f.ctx.accounts.loadAccounts();
    EXPECT_EQ(f.ctx.accounts.accounts()[0].totalSymbols, before + 120);

    // Exam part 3 lost: the same text is raced again at once, panels kept, nothing shown.
    f.screen.calls.clear();
    f.ctx.typing.flags.examStage = 3;
    f.ctx.typing.flags.inputMode = InputMode::None;
    f.ctx.typing.session.kind = SessionKind::Race;
    f.ctx.typing.session.totalSymbols = 300;
    f.ctx.typing.session.typedSymbols = 10;
    // With 10 symbols typed against 12 the opponent is ahead, which makes this a lost race.
    f.ctx.typing.opponentSession.opponentCount = 12;
    f.ctx.typing.run.raceText = "library\\eng\\exam\\race.txt";
    f.commands.handOverResults();
    // The timers stop before the new start and once more after it, and the message line comes
    // last. The race text is looked up in the program folder, and no hidePanels may appear.
    EXPECT_EQ(
        f.screen.calls,
        (QStringList{"stopTimers", QString("start %1 6").arg(f.folders.programFolder() + "library/eng/exam/race.txt"),
                     "stopTimers", "line message 42"}));
    // The new race starts from zero and takes text input again, though the mode was None before
    // the hand-over.
    EXPECT_EQ(f.ctx.typing.session.typedSymbols, 0);
    EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::Text);
    EXPECT_EQ(extremeResults.shown, 0);
}

TEST(MainCommands, ReplayRestartFindsItsTextAndExitNeverGradesAgain)
{
    struct Row {
        const char *name;
        bool freeText;
        bool archive;
        bool inProgramFolder;
        QString expectedRoot; // "" for an absolute path kept as it is
    };
    const Row rows[] = {
        {.name = "a library text",
         .freeText = false,
         .archive = false,
         .inProgramFolder = true,
         .expectedRoot = "program"},
        {.name = "a generated text",
         .freeText = false,
         .archive = false,
         .inProgramFolder = false,
         .expectedRoot = "data"},
        {.name = "an archive replay",
         .freeText = false,
         .archive = true,
         .inProgramFolder = true,
         .expectedRoot = "data"},
        {.name = "a typing test's own file",
         .freeText = true,
         .archive = false,
         .inProgramFolder = false,
         .expectedRoot = ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row, so that calls, flags and windows of one row can't reach the
        // next.
        Fixture f;
        test::FakeWindow archive;
        f.ctx.windows.add(WindowId::Archive, &archive);
        f.openAccount();
        const QString relative = "library\\eng\\articles\\a.txt";
        // Whether the file exists here decides the root: found, the program folder is used; not
        // found, the data folder. The archive row writes it too but expects the data folder, which
        // shows that the archive mark outweighs a file that is there.
        if (row.inProgramFolder)
            test::TestFolders::writeFile(f.folders.programFolder() + "library/eng/articles/a.txt", "ab\r\n");
        f.ctx.typing.session.kind = SessionKind::RaceReplay;
        f.ctx.typing.flags.freeTextSession = row.freeText;
        f.ctx.typing.run.archiveReplay = row.archive;
        // A typing test's own file has an absolute path, which must come through unchanged.
        f.ctx.typing.run.currentTextName = row.freeText ? "/home/anna/my text.txt" : relative;
        f.commands.replayRestart();
        const QString root = row.expectedRoot == "program" ? f.folders.programFolder()
                             : row.expectedRoot == "data"  ? f.folders.dataFolder()
                                                           : QString();
        const QString path =
            row.expectedRoot.isEmpty() ? "/home/anna/my text.txt" : root + "library/eng/articles/a.txt";
        EXPECT_EQ(f.screen.calls, QStringList{QString("start %1 7").arg(path)});
        // A replay plays recorded keys, so its restart has to leave typing switched off.
        EXPECT_FALSE(f.ctx.typing.flags.typingEnabled);

        // Leftovers as a graded race might leave them. The exit has to clear the mark and the log
        // whichever window comes next, or the replay could be graded as a new result.
        f.ctx.typing.run.evaluateResults = true;
        f.ctx.typing.session.keystrokeLog.resize(3);
        f.commands.replayExit();
        EXPECT_FALSE(f.ctx.typing.run.evaluateResults);
        EXPECT_TRUE(f.ctx.typing.session.keystrokeLog.empty());
        EXPECT_EQ(archive.shown, row.archive ? 1 : 0);
    }
}

TEST(MainCommands, ClosingWritesTheTableOnlyForAnOpenAccount)
{
    Fixture f;
    f.openAccount();
    // Changed in memory only; whether it gets into the file is up to programClosing().
    f.ctx.accounts.currentAccount()->trainingCount = 7;
    f.ctx.accounts.setAccountActive(false);
    f.commands.programClosing();
    EXPECT_EQ(f.screen.calls, QStringList{"stopTimers"});
    f.ctx.accounts.loadAccounts();
    // The file still gives 0, so nothing was written for the inactive account, although the timers
    // were stopped.
    EXPECT_EQ(f.ctx.accounts.accounts()[0].trainingCount, 0);

    // The reload has dropped the 7, so it's set again before the round with an active account.
    f.ctx.accounts.currentAccount()->trainingCount = 7;
    f.ctx.accounts.setAccountActive(true);
    f.commands.programClosing();
    f.ctx.accounts.loadAccounts();
    EXPECT_EQ(f.ctx.accounts.accounts()[0].trainingCount, 7);
}
