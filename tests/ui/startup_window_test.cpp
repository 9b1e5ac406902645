/*
 * Runs the start-up sequence on a virtual clock and looks at which window the user would see. The
 * fixture writes the language files and registers fake splash and accounts windows; a main window
 * built on its context then starts the splash timer, and moving the clock makes the switch happen.
 * Results are read from the fakes' counters and the recording message and shell sinks. The last
 * test needs no window and calls the error reporter directly.
 */
#include "accounts/appcontext.h"
#include "app/errortrap.h"
#include "base/virtualclock.h"
#include "mainwin/main_window.h"
#include "support/fakewindow.h"
#include "support/testapp.h"

#include <gtest/gtest.h>

using namespace quindle;

namespace {

using test::FakeWindow;

// The registry gets plain pointers to these members, so a main window built on ctx has to go
// before the fixture does.
struct Fixture : test::TestApp {
    FakeWindow splash, accounts, tips;
    explicit Fixture(bool firstRun = false) : TestApp(false, firstRun)
    {
        test::TestFolders::writeFile(folders.programFolder() + "system/lang_info.sys", "English\teng\r\n");
        test::TestFolders::writeFile(folders.programFolder() + "system/eng/u01eng.lng", "");
        ctx.windows.add(WindowId::Splash, &splash);
        ctx.windows.add(WindowId::Accounts, &accounts);
        splash.showWindow();
    }
};

} // namespace

TEST(StartupWindows, SplashLastsTwoSecondsThenExactlyOneWindow)
{
    // The first row sets the tips marker too, so it also fixes that a first run takes precedence
    // over the marker.
    struct Row {
        const char *name;
        bool firstRun;
        bool tipsRegistered;
        bool tipsMarker;
        int accounts, tips;
    } rows[] = {
        {"first run without a tour falls back to the accounts", true, true, true, 1, 0},
        {"tips when the marker exists", false, true, true, 0, 1},
        {"accounts otherwise", false, true, false, 1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f(row.firstRun);
        if (row.tipsRegistered)
            f.ctx.windows.add(WindowId::Tips, &f.tips);
        if (row.tipsMarker)
            test::TestFolders::writeFile(f.folders.dataFolder() + "system/show_tips.txt", "");
        TForm_main w(f.ctx);
        w.setDpiProvider([] { return 120.0; });
        w.startSplashTimer();
        // 1999 ms and then 1 ms more pin the switch to exactly 2000 ms.
        f.clock.advance(1999);
        EXPECT_TRUE(f.splash.visible);
        EXPECT_EQ(f.accounts.shown + f.tips.shown, 0);
        f.clock.advance(1);
        EXPECT_FALSE(f.splash.visible);
        EXPECT_EQ(f.accounts.shown, row.accounts);
        EXPECT_EQ(f.tips.shown, row.tips);
        // Ten more seconds show that the switch happens once and no second window follows.
        f.clock.advance(10000);
        EXPECT_EQ(f.accounts.shown + f.tips.shown, 1);
        EXPECT_TRUE(f.messages.shown().empty());
    }
}

TEST(StartupWindows, LowResolutionScreenWarnsOnceAndOpensTheReadme)
{
    Fixture f;
    // Entries 0 to 90 hold "x" and only 91 the warning, so reading a wrong entry would fail the
    // text check below.
    QByteArray str;
    for (int i = 0; i < 92; ++i)
        str += QByteArray::number(i) + (i == 91 ? " \"Your screen resolution is low.\"\r\n" : " \"x\"\r\n");
    test::TestFolders::writeFile(f.folders.programFolder() + "system/eng/u01eng.str", str);
    TForm_main w(f.ctx);
    w.setDpiProvider([] { return 96.0; });
    w.startSplashTimer();
    f.clock.advance(5000);
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(f.messages.shown()[0].text, "Your screen resolution is low.");
    EXPECT_EQ(f.shell.opened(), QStringList{f.folders.programFolder() + "Readme.html"});
    EXPECT_EQ(f.accounts.shown, 1);
}

TEST(StartupWindows, EscapedErrorIsShownAndTheForumOfferedKeepingTheProgram)
{
    RecordingMessageSink messages;
    RecordingShellOpener shell;
    SiteAddresses sites;
    // The answer serves one question only, which is why the second report opens nothing.
    messages.setNextAnswer(true);
    reportEscapedError("boom", messages, shell, sites);
    ASSERT_EQ(messages.texts(), (QStringList{"boom", "Please, tell Vandrell about this problem."}));
    EXPECT_EQ(shell.opened(), QStringList{sites.forum});
    reportEscapedError("again", messages, shell, sites); // answered No
    EXPECT_EQ(shell.opened().size(), 1);
}
