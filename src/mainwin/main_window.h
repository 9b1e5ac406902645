#pragma once
// The main window: the program's only permanent window and the stage of every
// typing activity. It is created first and becomes the application's main window.
// It holds the typing screen, the main menu, the status bar, the mode shapes of the
// background and the commands that guard leaving an activity.

#include "accounts/appcontext.h"
#include "base/statusline.h"
#include "lang/formtexts.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainscreen.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;

namespace quindle {

class TypingScreen;

class TForm_main final : public QMainWindow, public MainScreen, public StatusLine {
    Q_OBJECT
public:
    explicit TForm_main(AppContext &ctx, QWidget *parent = nullptr);
    ~TForm_main() override;

    // Starts the one-shot splash timer (2000 ms); when it fires the splash is hidden
    // and the first window is shown.
    void startSplashTimer();
    // The screen's logical pixels per inch; replaceable for tests.
    void setDpiProvider(std::function<double()> dpi) { m_dpi = std::move(dpi); }
    // Main-window message n (empty beyond the list).
    QString message(int n) const { return m_texts.message(n); }
    // Localises the window (control texts and message list) in a language.
    void loadTexts(int languageId);
    // Status-bar panel 4: 9 px per character from 20 characters on, else 11 px per character + 13.
    void setStatusHint(const QString &text);
    QString statusHint() const;

    TypingScreen *typingScreen() const { return m_screen; }
    MainCommands &commands() { return *m_commands; }

    void Timer_advertTimer();
    // The hand-over 100 ms after the end of a text.
    void handOverResults();
    // The account changed: status bar, colours, texts.
    void followAccount();

    // MainScreen
    bool sessionClockRunning() const override;
    bool replayButtonsShown() const override;
    void pauseForQuestion() override;
    void resumeAfterQuestion() override;
    void focusTypingBox() override;
    void stopAllTimers() override;
    void hideSessionPanels() override;
    void startSession(const QString &path, SessionKind kind) override;
    void setMessageLine(const QString &text) override;

    // StatusLine
    void setStatusPanel(int panel, const QString &text) override;
    QString statusPanel(int panel) const override;
    void setStatusLineVisible(bool visible) override;

    // What ends the program once the main window has closed (File > Exit closes it too);
    // quits the application by default, tests replace it.
    void setExitHandler(std::function<void()> exit) { m_exit = std::move(exit); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildModeShapes();
    void buildStatusBar();
    void showFirstWindow();
    void showHelp();
    void shapePressed(const char *objectName, WindowId window);
    void replayExit();
    void replayRestart();

    AppContext &m_ctx;
    int m_accountListener = 0;
    FormTexts m_texts{1};
    TypingScreen *m_screen;
    std::unique_ptr<MainCommands> m_commands;
    std::unique_ptr<Timer> m_timerAdvert;
    std::function<double()> m_dpi;
    std::function<void()> m_exit;
    QList<QLabel *> m_statusPanels;
};

} // namespace quindle
