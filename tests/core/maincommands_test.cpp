#include "accounts/accountdefaults.h"
#include "accounts/userrecord.h"
#include "app/appcontext.h"
#include "app/virtualclock.h"
#include "mainwin/handover.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainscreen.h"
#include "support/fakewindow.h"
#include "support/testapp.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quindle;

namespace {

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
    void startSession(const QString &path, int kind) override { calls << QString("start %1 %2").arg(path).arg(kind); }
    void setMessageLine(const QString &text) override { calls << "line " + text; }
};

struct Fixture : test::TestApp {
    FakeScreen screen;
    test::FakeWindow lesson, modeMenu;
    MainCommands commands{ctx, screen, ctx.run, [](int n) { return QString("message %1").arg(n); }};

    Fixture() : TestApp(false)
    {
        ctx.windows.add(WindowId::Lesson, &lesson);
        ctx.windows.add(WindowId::ModeMenu, &modeMenu);
    }
};

} // namespace

TEST(MainCommands, GuardedLaunchNeedsAnAccount)
{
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
    f.ctx.session.kind = KindRealization;
    f.screen.clockRunning = true;
    f.modeMenu.visible = true;
    f.messages.setNextAnswer(false);
    EXPECT_FALSE(f.commands.guardedLaunch(WindowId::Lesson));
    EXPECT_EQ(f.screen.calls, (QStringList{"pause", "resume", "focus"}));
    EXPECT_EQ(f.messages.texts(), QStringList{"message 69"});
    EXPECT_TRUE(f.modeMenu.visible);

    f.screen.calls.clear();
    f.messages.setNextAnswer(true);
    EXPECT_TRUE(f.commands.guardedLaunch(WindowId::Lesson));
    EXPECT_EQ(f.screen.calls, (QStringList{"pause", "stopTimers", "hidePanels"}));
    EXPECT_FALSE(f.modeMenu.visible);  // the global stop hides the other windows
    EXPECT_TRUE(f.lesson.visible);
    EXPECT_EQ(f.ctx.session.kind, KindIdle);
}

TEST(MainCommands, ReplaysAndIdleScreensDoNotAsk)
{
    Fixture f;
    f.openAccount();
    f.ctx.session.kind = KindReplay;
    f.screen.clockRunning = true;
    EXPECT_TRUE(f.commands.confirmLeaveSession());
    f.ctx.session.kind = KindRealization;
    f.screen.clockRunning = false;
    EXPECT_TRUE(f.commands.confirmLeaveSession());
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainCommands, GlobalResetKeepsInputModeAndProblemSession)
{
    Fixture f;
    f.ctx.flags = {8, false, 3, true, true, 2, true, true, true};
    f.ctx.run.archiveReplay = f.ctx.run.examReplay = true;
    f.commands.resetSessionFlags();
    EXPECT_EQ(f.ctx.flags.inputMode, 8);
    EXPECT_TRUE(f.ctx.flags.problemSession);
    EXPECT_TRUE(f.ctx.flags.typingEnabled);
    EXPECT_EQ(f.ctx.flags.textLayout, 1);
    EXPECT_FALSE(f.ctx.flags.freeTextSession || f.ctx.flags.remotePartner || f.ctx.flags.raceStartLights ||
                 f.ctx.flags.recordOpponent);
    EXPECT_EQ(f.ctx.flags.examStage, 0);
    EXPECT_FALSE(f.ctx.run.archiveReplay);
    EXPECT_TRUE(f.ctx.run.examReplay);
}

TEST(HandOver, Routing)
{
    struct Row {
        const char *name;
        HandOverInputs in;
        WindowId window;
        bool evaluate;
    } rows[] = {
        {"lesson text", {.kind = 4}, WindowId::LessonResults, true},
        {"lesson replay", {.kind = 5, .lessonReplay = true}, WindowId::Lesson, false},
        {"archive replay", {.kind = 5, .archiveReplay = true}, WindowId::Archive, false},
        {"tour replay", {.kind = 5, .tourRunning = true}, WindowId::Tour, false},
        {"typing test", {.kind = 4, .freeTextSession = true}, WindowId::TypingTestResults, false},
        {"exam part 2 typed", {.kind = 4, .examStage = 2, .accuracy = 98.1, .avgSpeed = 3.5}, WindowId::ExamProgress, false},
        {"exam part 2 replay from the menu", {.kind = 5, .examStage = 2, .examReplay = true}, WindowId::ExamMenu, false},
        {"race", {.kind = 6}, WindowId::ExtremeResults, true},
        {"race replay", {.kind = 7}, WindowId::ExtremeResults, false},
        {"network race", {.kind = 6, .remotePartner = true}, WindowId::NetworkResults, true},
        {"exam race won", {.kind = 6, .examStage = 3, .lead = 4}, WindowId::ExamResults, true},
        {"exam race lost starts again", {.kind = 6, .examStage = 3, .lead = 0}, WindowId::Main, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const HandOverDecision d = decideHandOver(row.in);
        EXPECT_EQ(d.window, row.window);
        EXPECT_EQ(d.evaluate, row.evaluate);
    }
    EXPECT_FALSE(examPart2Passed(98.0, 5.0));
    EXPECT_TRUE(examPart2Passed(98.1, 3.5));
    EXPECT_TRUE(decideHandOver({.kind = 4, .examStage = 2, .accuracy = 98.1, .avgSpeed = 3.5}).examPartPassed);
    EXPECT_TRUE(decideHandOver({.kind = 6, .examStage = 3, .lead = 0}).raceAgain);
    EXPECT_FALSE(decideHandOver({.kind = 6, .examStage = 3, .lead = 0}).hidePanels);
}

TEST(MainCommands, RestartFindsTheGeneratedImprovisationInTheDataFolder)
{
    Fixture f;
    f.openAccount();
    const QString name = "library\\eng\\lessons\\les03_3.txt";
    test::TestFolders::writeFile(f.folders.dataFolder() + "library/eng/lessons/les03_3.txt", "asdf\r\n");
    f.ctx.session.kind = KindImprovisation;
    f.ctx.run.currentTextName = name;
    f.commands.restartSession();
    EXPECT_TRUE(f.screen.calls.contains(QString("start %1 3").arg(f.folders.dataFolder() + "library/eng/lessons/les03_3.txt")))
        << f.screen.calls.join(", ").toStdString();
}
