/*
 * Settles the two root folders, creates the data folders and picks the first window.
 * establishFolders runs first, since its firstRun and dataFolder are what chooseFirstWindow takes.
 */
#include "base/startup.h"

#include "base/logging.h"

#include "base/paths.h"

#include <QDir>
#include <QFileInfo>

namespace quindle {

static QString withSeparator(QString folder)
{
    // cleanPath drops a trailing slash except on the root "/", so one is added only where missing;
    // joinPath relies on it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

StartupFolders establishFolders(const QString &currentDir, const QString &localDataFolder, bool commandLineGiven)
{
    StartupFolders f;
    f.programFolder = withSeparator(QDir::cleanPath(currentDir));
    f.dataFolder = withSeparator(QDir::cleanPath(localDataFolder)) + QStringLiteral("Quindle PRO/");
    QDir().mkpath(f.dataFolder);
    QDir().mkpath(joinPath(f.dataFolder, QStringLiteral("system\\")));
    // Only the existence of users.dat counts here, not whether its content can be read.
    f.firstRun = commandLineGiven || !QFileInfo::exists(joinPath(f.dataFolder, QStringLiteral("users.dat")));
    qCInfo(log::startup) << "program folder" << f.programFolder << "data folder" << f.dataFolder << "first run"
                         << f.firstRun;
    return f;
}

FirstWindow chooseFirstWindow(bool firstRun, const QString &dataFolder)
{
    if (firstRun)
        return FirstWindow::Tour;
    if (QFileInfo::exists(joinPath(dataFolder, QStringLiteral("system\\show_tips.txt"))))
        return FirstWindow::Tips;
    return FirstWindow::Accounts;
}

} // namespace quindle
