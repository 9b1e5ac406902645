/*
 * Checks the startup decisions: the folders in use, the first run, the first window and the
 * resolution warning. The folder tests put files in place, call the function and compare the
 * result, so the files must be written before the call.
 */
#include "base/startup.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

TEST(Startup, FoldersComeFromTheWorkingDirectoryAndTheLocalDataFolder)
{
    TestFolders t(false);
    // The "sub/.." part must vanish from the program folder, which still ends in one slash.
    const StartupFolders f = establishFolders(t.programFolder() + "sub/..", t.xdgDataHome(), false);
    EXPECT_EQ(f.programFolder, QDir::cleanPath(t.programFolder()) + "/");
    EXPECT_EQ(f.dataFolder, t.dataFolder());
    EXPECT_TRUE(QFileInfo(t.dataFolder() + "system").isDir());
}

TEST(Startup, FirstRunRules)
{
    struct Row {
        const char *name;
        bool usersDatExists;
        bool commandLine;
        bool firstRun;
    } rows[] = {
        {"no users.dat", false, false, true},
        {"users.dat exists", true, false, false},
        {"any argument forces a first run", true, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // New folders for each row, so a users.dat from one row cannot affect the next. An empty
        // users.dat is enough to count as existing.
        TestFolders t(false);
        if (row.usersDatExists)
            TestFolders::writeFile(t.dataFolder() + "users.dat", QByteArray());
        EXPECT_EQ(establishFolders(t.programFolder(), t.xdgDataHome(), row.commandLine).firstRun, row.firstRun);
    }
}

TEST(Startup, FirstWindowIsTourThenTipsThenAccounts)
{
    TestFolders t(false);
    QDir().mkpath(t.dataFolder() + "system");
    EXPECT_EQ(chooseFirstWindow(false, t.dataFolder()), FirstWindow::Accounts);
    TestFolders::writeFile(t.dataFolder() + "system/show_tips.txt", "1");
    EXPECT_EQ(chooseFirstWindow(false, t.dataFolder()), FirstWindow::Tips);
    // show_tips.txt is still there, so the tour wins over the tips.
    EXPECT_EQ(chooseFirstWindow(true, t.dataFolder()), FirstWindow::Tour);
}

TEST(Startup, LowResolutionThreshold)
{
    EXPECT_TRUE(needsLowResolutionWarning(96));
    // Rounding 119.9 up to 120 first would lose this warning.
    EXPECT_TRUE(needsLowResolutionWarning(119.9));
    EXPECT_FALSE(needsLowResolutionWarning(120));
}
