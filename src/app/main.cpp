// Quindle PRO: the program's entry.
#include "app/application_ui.h"
#include "app/appcontext.h"
#include "app/desktopshell_ui.h"
#include "app/errortrap.h"
#include "app/message_dialog.h"
#include "app/startup.h"
#include "app/systemclock.h"
#include "app/windowhandle_widget.h"
#include "extras/advert_window.h"
#include "mainwin/main_window.h"

#include <QDir>
#include <QStandardPaths>

using namespace quindle;

namespace {
class SilentSound final : public SoundSink {
public:
    void play(const QString &) override {}
};
} // namespace

int main(int argc, char **argv)
{
    // Nothing here draws with OpenGL; without a GL integration the xcb platform loads no GL driver.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QuindleApplication app(argc, argv);
    QtMessageSink messages;
    DesktopShell shell;
    SystemClock clock;
    SilentSound sounds;

    const StartupFolders folders = establishFolders(
        QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), argc > 1);

    QApplication::setApplicationDisplayName(QStringLiteral("Quindle PRO Typing Tutor"));
    AppContext ctx(clock, messages, sounds, shell);
    ctx.programFolder = folders.programFolder;
    ctx.dataFolder = folders.dataFolder;
    ctx.firstRun = folders.firstRun;
    app.setErrorReporter([&](const QString &what) { reportEscapedError(what, messages, shell, ctx.sites); });

    TForm_main mainWindow(ctx);
    WidgetWindowHandle mainHandle(&mainWindow);
    ctx.windows.add(WindowId::Main, &mainHandle);
    mainWindow.show();

    TForm_advert splash;
    WidgetWindowHandle splashHandle(&splash);
    ctx.windows.add(WindowId::Splash, &splashHandle);
    splash.show();

    mainWindow.startSplashTimer();
    app.exec();
    return 0;
}
