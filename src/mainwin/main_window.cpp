/*
 * Assembles the main window and connects its menus, mode shapes and typing screen to the command
 * object that carries out the work. User actions arrive as Qt signals and mostly end in
 * MainCommands, which calls back through the MainScreen interface; those calls are forwarded to
 * the typing screen. The window also registers itself as the status line and listens for account
 * changes, and it undoes both in the destructor. Start-up runs from the splash timer to a first
 * window, and closing runs through the commands before the exit handler.
 */
#include "mainwin/main_window.h"

#include "accounts/sessionaccounting.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "base/startup.h"
#include "keyboard/layouts.h"
#include "lang/controltexts_ui.h"
#include "mainwin/handover.h"
#include "mainwin/helptopics.h"
#include "mainwin/helpwindows_ui.h"
#include "mainwin/mainwindowtexts.h"
#include "mainwin/modeshape_widget.h"
#include "mainwin/modeshapes.h"
#include "mainwin/typingscreen_widget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace quindle {

// Minimum widths in pixels of status panels 0 to 4; the last one is also the lower limit in
// setStatusHint.
static constexpr int kStatusWidths[5] = {150, 200, 150, 200, 50};

// The order of construction matters: the screen comes before the commands and the shapes, the
// controls before their texts. The context is kept by reference and must outlive the window,
// because the destructor still uses it.
TForm_main::TForm_main(AppContext &ctx, QWidget *parent) : QMainWindow(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_main"));
    setWindowTitle(QStringLiteral("Quindle PRO Typing Tutor %1").arg(QStringLiteral("3.0.0")));
    // Evaluated when the splash timer fires, not here, so setDpiProvider can still replace it. A
    // logical 96 at a pixel ratio of 1.5 gives 144; without a screen 96 is assumed.
    m_dpi = [] {
        const QScreen *s = QGuiApplication::primaryScreen();
        // Qt scales by the device pixel ratio and keeps the logical resolution at 96;
        // the product is the resolution the user chose for the desktop.
        return s ? s->logicalDotsPerInch() * s->devicePixelRatio() : 96.0;
    };
    m_exit = [] { QCoreApplication::quit(); };
    m_timerAdvert = ctx.clock.createTimer();
    m_timerAdvert->setSingleShot(true);
    m_timerAdvert->setCallback([this] { Timer_advertTimer(); });

    m_screen = new TypingScreen(
        ctx, [this](int n) { return message(n); }, this);
    setCentralWidget(m_screen);
    // The commands receive the same run state that ctx.typing holds, so a change made through
    // either is seen by both. The message lambda looks the text up on each call and therefore
    // follows a change of language.
    m_commands = std::make_unique<MainCommands>(ctx, *this, ctx.typing.run, [this](int n) { return message(n); });
    connect(m_screen, &TypingScreen::handOverRequested, this, &TForm_main::handOverResults);
    connect(m_screen, &TypingScreen::statusHint, this, &TForm_main::setStatusHint);
    connect(m_screen, &TypingScreen::replayExitRequested, this, &TForm_main::replayExit);
    connect(m_screen, &TypingScreen::replayRestartRequested, this, &TForm_main::replayRestart);
    connect(m_screen, &TypingScreen::restartRequested, this, [this] { m_commands->restartSession(); });
    // The background picture contains a link area, so a press is tested by position; presses
    // elsewhere do nothing.
    connect(m_screen, &TypingScreen::backgroundPressed, this, [this](QPoint p) {
        if (isOnSiteLink(p))
            m_ctx.shell.open(m_ctx.sites.home);
    });

    buildMenus();
    buildModeShapes();
    buildStatusBar();
    installHelpKey(ctx, this);
    ctx.status = this;
    m_accountListener = ctx.addAccountChangedListener([this] { followAccount(); });
    // Needs the menus, shapes and status bar to exist, as it writes to controls of this window. It
    // also precedes the resize below, which adds the bar heights to the picture height, so the
    // menu bar is measured with its captions.
    loadTexts(ctx.language.defaultLanguageId);
    m_screen->applyAccount();
    // The background picture is drawn for a 1024 x 768 client area.
    resize(backgroundWidth, backgroundHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

TForm_main::~TForm_main()
{
    // The listener captures this window, so it must be gone before the window is.
    m_ctx.removeAccountChangedListener(m_accountListener);
    // Another object may have registered as the status line since; in that case its registration
    // is left alone.
    if (m_ctx.status == this)
        m_ctx.clearStatusLine();
}

// ---- menus and shapes --------------------------------------------------------------

void TForm_main::buildMenus()
{
    // Menus and items start without a caption and are identified by object name. A null parent
    // puts the menu on the menu bar.
    auto menu = [this](QMenu *parent, const char *name) {
        QMenu *m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [this](QMenu *m, const char *name, std::function<void()> run) {
        QAction *a = m->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        // An empty function leaves the item unconnected, so it can be shown without having an
        // action.
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    // Yields a handler that is run later; m_commands is looked up at the click.
    auto launch = [this](WindowId id) { return [this, id] { m_commands->guardedLaunch(id); }; };

    QMenu *file = menu(nullptr, "N_File");
    item(file, "N_Change_user", [this] {
        if (!m_commands->confirmLeaveSession())
            return;
        // Has to come before the show, because stopEverything also hides the account window.
        m_commands->stopEverything();
        m_ctx.windows.show(WindowId::Accounts);
    });
    item(file, "N_Exit", [this] { close(); });

    QMenu *mode = menu(nullptr, "N_Mode");
    item(mode, "N_Lesson", launch(WindowId::Lesson));
    item(mode, "N_Extreme", launch(WindowId::ExtremeSetup));
    item(mode, "N_Problem", launch(WindowId::ProblemSymbols));
    item(mode, "N_Test", launch(WindowId::TypingTest));
    item(mode, "N_Exam", launch(WindowId::ExamMenu));
    item(mode, "N_Network", nullptr); // started from the mode menu
    mode->addSeparator();
    item(mode, "N_Mode_menu", launch(WindowId::ModeMenu));
    item(mode, "N_Archive", launch(WindowId::Archive));
    item(mode, "N_Settings", launch(WindowId::Settings));

    QMenu *library = menu(nullptr, "N_Library");
    // The folder text is captured by value, since the handler outlives the loops that create it.
    // Folder names end in a backslash, as openLibraryFolder appends them unchanged to the path.
    auto folder = [this](QString f, bool needsAccount) {
        return [this, f, needsAccount] { m_commands->openLibraryFolder(f, needsAccount); };
    };
    QMenu *lyrics = menu(library, "N_Lyrics");
    for (const LibraryMenuItem &l : lyricsMenuItems())
        item(lyrics, l.objectName, folder(QString::fromLatin1(l.folder), false))
            ->setText(QString::fromLatin1(l.caption));
    item(library, "N_Articles", folder(QStringLiteral("articles\\"), true));
    QMenu *code = menu(library, "N_Source_code");
    for (const LibraryMenuItem &l : sourceCodeMenuItems()) {
        const QString f = QString::fromLatin1(l.folder);
        // An entry without a folder gets an empty function and so does nothing when chosen. The
        // explicit std::function gives both branches a common type.
        item(code, l.objectName, f.isEmpty() ? std::function<void()>() : folder(f, false))
            ->setText(QString::fromLatin1(l.caption));
    }
    item(library, "N_Test_exercises", [this] {
        // The layout is read at the click and not when the menu is built, so the folder follows a
        // change of account or layout.
        const Lesson_info &info = keyboard::layoutInfo(m_ctx.accounts.currentLayout());
        m_commands->openLibraryFolder(QString::fromLatin1(info.examsFolder) + QStringLiteral("\\"), true);
    });
    item(library, "N_Lessons_exercises", [this] {
        const Lesson_info &info = keyboard::layoutInfo(m_ctx.accounts.currentLayout());
        m_commands->openLibraryFolder(QString::fromLatin1(info.lessonsFolder) + QStringLiteral("\\"), true);
    });
    library->addSeparator();
    // An action group is exclusive by default, so ticking one target clears the other.
    auto *targets = new QActionGroup(this);
    QAction *test = item(library, "N_Target_test", [this] { m_commands->setLibraryTarget(LibraryTarget::TypingTest); });
    QAction *extreme =
        item(library, "N_Target_extreme", [this] { m_commands->setLibraryTarget(LibraryTarget::ExtremeTyping); });
    for (QAction *a : {test, extreme}) {
        a->setCheckable(true);
        targets->addAction(a);
    }
    // setChecked does not emit triggered, so this sets the tick without calling setLibraryTarget.
    // The tick must therefore agree with the value libraryTarget starts with.
    extreme->setChecked(true);

    QMenu *help = menu(nullptr, "N_Help");
    item(help, "N_Contents", [this] { showHelp(); });
    item(help, "N_About", [this] { m_ctx.windows.show(WindowId::About); });
    // Unlike guardedLaunch, this also works without an active account; the question is then
    // skipped. With one, a refusal leaves the session going and opens nothing.
    auto confirmThen = [this](WindowId id, bool byUser) {
        return [this, id, byUser] {
            if (m_ctx.accounts.accountActive() && !m_commands->confirmLeaveSession())
                return;
            m_commands->stopEverything();
            m_commands->openAfterStop(id, byUser);
        };
    };
    item(help, "N_Tips", confirmThen(WindowId::Tips, false));
    item(help, "N_Introduction", confirmThen(WindowId::Tour, true));
    help->addSeparator();
    item(help, "N_Site", [this] { m_ctx.shell.open(m_ctx.sites.home); });
    item(help, "N_Forum", [this] { m_ctx.shell.open(m_ctx.sites.forum); });
}

void TForm_main::buildModeShapes()
{
    static const std::pair<const char *, WindowId> kTargets[] = {
        {"ShapeLesson", WindowId::Lesson},          {"ShapeExtreme", WindowId::ExtremeSetup},
        {"ShapeProblem", WindowId::ProblemSymbols}, {"ShapeTest", WindowId::TypingTest},
        {"ShapeExam", WindowId::ExamMenu},          {"Shape14", WindowId::Network},
    };
    for (const auto &[name, window] : kTargets) {
        const ModeShape *shape = modeShape(name);
        // A name without a known shape is skipped, and the rest are still built.
        if (!shape)
            continue;
        auto *b = new ModeShapeArea(m_screen);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(shape->area);
        b->setToolTip(QString::fromLatin1(shape->hint));
        // Puts the area beneath its siblings on the typing screen, so panels lying over it receive
        // their own clicks.
        b->lower();
        // Plain copies, because a lambda cannot capture structured bindings before C++20.
        const WindowId target = window;
        const char *shapeName = name;
        connect(b, &ModeShapeArea::pressed, this, [this, shapeName, target] { shapePressed(shapeName, target); });
    }
}

void TForm_main::shapePressed(const char *objectName, WindowId window)
{
    // A press for a window that is already open is ignored, before any sound is played.
    if (m_ctx.windows.isShown(window))
        return;
    m_ctx.playSound(SoundCode::MenuButton);
    // The network window opens directly, with no account check, no question and no stop of the
    // running activity.
    if (window == WindowId::Network)
        m_ctx.windows.show(window);
    else
        m_commands->guardedLaunch(window);
    (void)objectName;
}

void TForm_main::buildStatusBar()
{
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        l->setMinimumWidth(kStatusWidths[i]);
        // Panel 3 alone has a stretch factor, so it takes the spare width while the others keep to
        // their own size.
        statusBar()->addWidget(l, i == 3 ? 1 : 0);
        m_statusPanels << l;
    }
}

void TForm_main::setStatusPanel(int panel, const QString &text)
{
    // Panel numbers beyond the list are ignored here, and statusPanel answers them with an empty
    // string.
    if (panel >= 0 && panel < m_statusPanels.size())
        m_statusPanels[panel]->setText(text);
}

QString TForm_main::statusPanel(int panel) const
{
    return panel >= 0 && panel < m_statusPanels.size() ? m_statusPanels[panel]->text() : QString();
}

void TForm_main::setStatusLineVisible(bool visible)
{
    statusBar()->setVisible(visible);
}

void TForm_main::setStatusHint(const QString &text)
{
    QLabel *p = m_statusPanels[4];
    p->setText(text);
    const int n = int(text.size());
    // Three characters would need 46 px and stay at the minimum of 50; four get 57, and thirty get
    // 270.
    p->setMinimumWidth(std::max(kStatusWidths[4], n >= 20 ? 9 * n : 11 * n + 13));
}

QString TForm_main::statusHint() const
{
    return m_statusPanels[4]->text();
}

// ---- texts ---------------------------------------------------------------------------

void TForm_main::loadTexts(int languageId)
{
    m_texts.load(languageId, mainWindowTextCount(), m_ctx.programFolder, m_ctx.language, m_ctx.messages,
                 [this](int i, const QString &text) {
                     // Indexes without an entry in the control table are skipped.
                     if (const WindowText *t = mainWindowText(i))
                         applyControlText(this, *t, text);
                 });
}

void TForm_main::followAccount()
{
    loadTexts(m_ctx.interfaceLanguageId());
    m_screen->applyAccount();
}

// ---- start-up --------------------------------------------------------------------------

void TForm_main::startSplashTimer()
{
    m_timerAdvert->start(2000);
}

void TForm_main::Timer_advertTimer()
{
    // The method is public and can be called directly; stopping the timer keeps a pending splash
    // timeout from running it a second time.
    m_timerAdvert->stop();
    // The warning and the readme come while the splash is still up; the first window follows after
    // it is hidden.
    if (needsLowResolutionWarning(m_dpi())) {
        m_ctx.messages.error(message(91));
        m_ctx.shell.open(joinPath(m_ctx.programFolder, QStringLiteral("Readme.html")));
    }
    m_ctx.windows.hide(WindowId::Splash);
    showFirstWindow();
}

void TForm_main::showFirstWindow()
{
    // Windows that are not part of this build fall back to the account selection.
    switch (chooseFirstWindow(m_ctx.firstRun, m_ctx.dataFolder)) {
    case FirstWindow::Tour:
        // show reports whether the window could be opened. On success the method ends here,
        // otherwise control leaves the switch and reaches the account selection.
        if (m_ctx.windows.show(WindowId::Tour))
            return;
        break;
    case FirstWindow::Tips:
        if (m_ctx.windows.show(WindowId::Tips))
            return;
        break;
    case FirstWindow::Accounts:
        break;
    }
    m_ctx.windows.show(WindowId::Accounts);
}

void TForm_main::showHelp()
{
    showHelpForVisibleWindow(m_ctx);
}

// ---- MainScreen ---------------------------------------------------------------------------

bool TForm_main::sessionClockRunning() const
{
    // MainCommands knows the typing screen only as a MainScreen, so this and the following
    // overrides pass its calls on and keep no state here.
    return m_screen->sessionClockRunning();
}

bool TForm_main::replayButtonsShown() const
{
    return m_screen->replayButtonsShown();
}

void TForm_main::pauseForQuestion()
{
    m_screen->pauseSession();
}

void TForm_main::resumeAfterQuestion()
{
    m_screen->resumeSession();
}

void TForm_main::focusTypingBox()
{
    m_screen->focusTypingBox();
}

void TForm_main::stopAllTimers()
{
    m_screen->stopAllTimers();
}

void TForm_main::hideSessionPanels()
{
    m_screen->hideSessionPanels();
}

void TForm_main::startSession(const QString &path, SessionKind kind)
{
    m_screen->startSession(path, kind);
}

void TForm_main::setMessageLine(const QString &text)
{
    m_screen->setMessageLine(text);
}

// ---- the end of a session ------------------------------------------------------------------

void TForm_main::handOverResults()
{
    m_commands->handOverResults();
}

void TForm_main::replayRestart()
{
    m_commands->replayRestart();
}

void TForm_main::replayExit()
{
    m_commands->replayExit();
}

// ---- closing ---------------------------------------------------------------------------------

void TForm_main::closeEvent(QCloseEvent *event)
{
    // Saves and hides the other windows before the exit handler runs. No question is asked, even
    // during a running session, and the close is accepted in every case.
    m_commands->programClosing();
    event->accept();
    // Another window still on screen would keep the application running.
    m_exit();
}

} // namespace quindle
