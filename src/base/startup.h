#pragma once
// The decisions of the program's start that need no window: the two root folders,
// whether this is a first run, and which window comes first after the splash.

#include <QString>

namespace quindle {

struct StartupFolders {
    QString programFolder; // the working directory at start, ending in '/'
    QString dataFolder;    // <per-user local data folder>/Quindle PRO/
    bool firstRun = false;
};

// Steps 1, 3 and 4 of the start: program folder = current directory; data folder =
// the local data folder + "Quindle PRO/", created with its "system" subfolder
// (failures are not reported here); a first run when the command line is not empty
// or users.dat does not exist yet.
StartupFolders establishFolders(const QString &currentDir, const QString &localDataFolder, bool commandLineGiven);

enum class FirstWindow { Tour, Tips, Accounts };

// What the user sees after the splash: the tour on a first run, else the tip of the
// day when the data folder's system\show_tips.txt exists, else the account selection.
FirstWindow chooseFirstWindow(bool firstRun, const QString &dataFolder);

// Screens below 120 logical pixels per inch get the low-resolution warning.
constexpr bool needsLowResolutionWarning(double logicalDpi)
{
    return logicalDpi < 120.0;
}

} // namespace quindle
