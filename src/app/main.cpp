// Quindle PRO: the program's entry.
#include "accounts/appcontext.h"
#include "accounts/storelock.h"
#include "app/application_ui.h"
#include "app/errortrap.h"
#include "app/modeobjects.h"
#include "app/windows_ui.h"
#include "base/desktopshell_ui.h"
#include "base/message_dialog.h"
#include "base/qtsound_player.h"
#include "base/startup.h"
#include "base/systemclock.h"
#include "base/windowhandle_widget.h"
#include "extras/advert_window.h"
#include "lang/languagefiles.h"
#include "mainwin/main_window.h"

#include <QDir>
#include <QStandardPaths>
#include <clocale>
#include <cstdlib>

using namespace quindle;

int main(int argc, char **argv)
{
    // Nothing here draws with OpenGL; without a GL integration the xcb platform loads no GL driver.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QuindleApplication app(argc, argv);
    // The title is set before anything can be said, so that every message box carries it.
    QApplication::setApplicationDisplayName(QStringLiteral("Quindle PRO Typing Tutor"));
    // Dates follow the user's locale ("%x"); numbers stay in the C form the formats expect.
    std::setlocale(LC_TIME, "");
    std::setlocale(LC_NUMERIC, "C");
    QtMessageSink messages;
    DesktopShell shell;
    SystemClock clock;
    QtSoundPlayer sounds;

    const StartupFolders folders = establishFolders(
        QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), argc > 1);

    // Two copies writing one account store would overwrite each other's results.
    StoreLock lock(folders.dataFolder);
    if (!lock.tryLock()) {
        messages.error(lockRefusalMessage(lock.refusal(), folders.dataFolder));
        return 0;
    }

    const StartupLanguage language = readStartupLanguage(folders.programFolder, folders.dataFolder, messages);
    if (!language.ok)
        return 0;

    AppContext ctx({clock, messages, sounds, shell}, folders);
    ctx.language.defaultLanguageId = language.id;
    ctx.language.defaultLanguageName = language.name;
    app.setErrorReporter([&](const QString &what) { reportEscapedError(what, messages, shell, ctx.sites); });

    TForm_main mainWindow(ctx);
    mainWindow.setExitHandler([&app] { app.quit(); });
    WidgetWindowHandle mainHandle(&mainWindow);
    ctx.windows.add(WindowId::Main, &mainHandle);
    mainWindow.show();

    const std::unique_ptr<ModeObjects> modes = registerWindows(ctx);

    TForm_advert splash;
    WidgetWindowHandle splashHandle(&splash);
    ctx.windows.add(WindowId::Splash, &splashHandle);
    splash.show();

    mainWindow.startSplashTimer();
    app.exec();
    // The registry's windows reach the main window, its typing screen and the splash:
    // they go while those still stand.
    ctx.windows.destroyAll();
    return 0;
}
