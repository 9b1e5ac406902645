/*
 * Connects the typing session to its widgets: keys from an off-screen typing box go to the engine,
 * and the engine's reports come back through the observer methods, which pass them on to the
 * panels. The panels are created together on first need, and a set m_textPanel stands for all of
 * them. A session start runs in two steps, sessionStarting() before the engine begins and
 * sessionStarted() after it, which shows, lights and stacks the panels. Lesson help and drills use
 * the same keyboard and hand widgets with positions of their own. The background is painted plain
 * when idle and from a cached, veiled copy while panels are up. Engine and replay belong to the
 * context, so the destructor has to detach every callback that refers to the screen.
 */
#include "mainwin/typingscreen_widget.h"
#include "accounts/accountpreferences.h"

#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/colour_ui.h"
#include "base/paths.h"
#include "keyboard/codepage.h"
#include "mainwin/drillpanel_widget.h"
#include "mainwin/fingerlighting.h"
#include "mainwin/hand_widget.h"
#include "mainwin/keyboard_widget.h"
#include "mainwin/keyboardpanel_widget.h"
#include "mainwin/statisticspanel_widget.h"
#include "mainwin/textlines_view.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingpanel_widget.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quindle {

static constexpr int kPanelWidth = 780;
static constexpr int kGap = 5;

// The engine and replay are borrowed from the context. No panel exists yet after this, so
// callbacks set up here have to cope with null panel pointers.
TypingScreen::TypingScreen(AppContext &ctx, MessageLookup mainMessage, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_mainMessage(std::move(mainMessage)), m_engine(&ctx.typing.engine()),
      m_replay(&ctx.typing.replay())
{
    setObjectName(QStringLiteral("Image1"));
    // Uses the member, since the parameter has already been moved from.
    m_engine->setMainMessages(m_mainMessage);
    m_engine->setObserver(this);

    m_typingBox = new TypingBox(this);
    m_typingBox->move(-10, -10); // never visible, always focusable
    m_typingBox->setLayoutSource([this] { return m_ctx.typing.flags.textLayout; });
    // Keys are dropped while a replay plays or typing is disabled, so they cannot disturb the
    // engine's text position.
    connect(m_typingBox, &TypingBox::typed, this, [this](quint8 c) {
        if (m_replay->playing() || !m_ctx.typing.flags.typingEnabled)
            return;
        m_engine->onTypingBoxChanged(c);
    });

    m_timerLoadRes = ctx.clock.createTimer();
    // One shot, so a finished text is handed over once; textFinished() starts it.
    m_timerLoadRes->setSingleShot(true);
    m_timerLoadRes->setCallback([this] { emit handOverRequested(); });
    m_timerHint = ctx.clock.createTimer();
    // Each tick flips the hint, which makes it blink while a replay session waits.
    m_timerHint->setCallback([this] {
        if (m_keyboardPanel)
            m_keyboardPanel->setHintVisible(!m_keyboardPanel->hintVisible());
    });
    m_timerShowSyms = ctx.clock.createTimer();
    m_timerShowSyms->setCallback([this] { onShowSymsTick(); });

    wireReplay();
    ctx.typing.setLineMeasure([this] { return lineMeasure(); });
}

// The panels of a session are made when the first session, drill or help keyboard
// needs them: until then the program shows only its picture, which keeps the start
// quick and the idle program small.
void TypingScreen::ensurePanels()
{
    // All panels are made in this one pass, so checking one pointer is enough.
    if (m_textPanel)
        return;
    m_textPanel = new TypingPanel(this);
    m_textPanel->setFixedWidth(kPanelWidth);
    m_stats = new StatisticsPanel(this);
    m_stats->setFixedWidth(kPanelWidth);
    m_keyboardPanel = new KeyboardPanel(this);
    m_leftHand = new HandWidget(HandWidget::Side::Left, this);
    m_leftHand->setObjectName(QStringLiteral("Panel_left_hand"));
    m_rightHand = new HandWidget(HandWidget::Side::Right, this);
    m_rightHand->setObjectName(QStringLiteral("Panel_right_hand"));

    m_helpPanel = new QFrame(this);
    m_helpPanel->setObjectName(QStringLiteral("Panel_help_keyboard"));
    auto *helpCol = new QVBoxLayout(m_helpPanel);
    helpCol->setContentsMargins(4, 4, 4, 4);
    m_helpCaption = new QLabel(m_helpPanel);
    m_helpCaption->setObjectName(QStringLiteral("Panel34"));
    m_helpCaption->setAlignment(Qt::AlignCenter);
    m_helpCaption->setAutoFillBackground(true);
    m_helpKeyboard = new KeyboardWidget(KeyboardWidget::Size::Small, m_helpPanel);
    m_helpKeyboard->setObjectName(QStringLiteral("Keyboard_small"));
    helpCol->addWidget(m_helpCaption);
    helpCol->addWidget(m_helpKeyboard);
    m_helpPanel->adjustSize();

    m_drill = new DrillPanel(this);
    connect(m_keyboardPanel, &KeyboardPanel::pauseClicked, this, [this] {
        pauseSession();
        emit statusHint(m_mainMessage(32));
    });
    connect(m_keyboardPanel, &KeyboardPanel::resumeClicked, this, [this] { resumeSession(); });
    connect(m_keyboardPanel, &KeyboardPanel::restartClicked, this, &TypingScreen::restartRequested);
    connect(m_keyboardPanel, &KeyboardPanel::playClicked, this, [this] { m_replay->play(); });
    connect(m_keyboardPanel, &KeyboardPanel::rewindClicked, this, [this] { m_replay->restart(); });
    connect(m_keyboardPanel, &KeyboardPanel::stopClicked, this, [this] { m_replay->exit(); });
    // A click on a statistics page may take the keyboard focus, so it is returned to the typing
    // box while typing is enabled.
    connect(m_stats, &StatisticsPanel::pageChosen, this, [this] {
        m_ctx.playSound(SoundCode::TabChange);
        if (m_ctx.typing.flags.typingEnabled)
            focusTypingBox();
    });
    // Without an explicit hide, Qt would show these children together with the screen.
    for (QWidget *w : std::initializer_list<QWidget *>{m_textPanel, m_stats, m_keyboardPanel, m_leftHand, m_rightHand,
                                                       m_helpPanel, m_drill})
        w->hide();
    // Has to come last: applyPanelColours() checks m_textPanel alone and then uses the other
    // panels as well.
    applyPanelColours();
}

TypingScreen::~TypingScreen()
{
    // The session outlives the screen: nothing may call back into it.
    m_ctx.typing.setLineMeasure({});
    m_replay->setCallbacks({});
    // Replaces the functions that captured the screen with ones that hold just the replay
    // controller, which lives on in the context.
    m_engine->attachReplay([r = m_replay] { return r->playing(); }, [r = m_replay] { r->timer().stop(); });
    m_engine->setObserver(nullptr);
    m_engine->setMainMessages({});
    m_engine->mainTimer().stop();
    m_engine->stopPauseMessages();
    m_replay->timer().stop();
}

void TypingScreen::wireReplay()
{
    m_engine->attachReplay([this] { return m_replay->playing(); }, [this] { m_replay->timer().stop(); });
    ReplayController::Callbacks cb;
    // The hint can be stopped before any panel has been created, hence the check.
    cb.hintStopped = [this] {
        m_timerHint->stop();
        if (m_keyboardPanel)
            m_keyboardPanel->setHintVisible(false);
    };
    cb.statusHint = [this](const QString &t) { emit statusHint(t); };
    cb.restartRequested = [this] { emit replayRestartRequested(); };
    cb.exitRequested = [this] { emit replayExitRequested(); };
    m_replay->setCallbacks(std::move(cb));
}

const UserRecord *TypingScreen::account() const
{
    return m_ctx.accounts.currentAccount();
}

// Without a current account a built-in colour value is used; panelText() does the same.
QColor TypingScreen::panelBack() const
{
    const UserRecord *a = account();
    return storedColour(a ? a->colorClockBack : 0x8000000Du);
}

QColor TypingScreen::panelText() const
{
    const UserRecord *a = account();
    return storedColour(a ? a->colorClockText : 0x00FFFFu);
}

int TypingScreen::pictureHeight() const
{
    return height();
}

bool TypingScreen::startSession(const QString &path, SessionKind kind)
{
    return m_ctx.typing.startSession(path, kind);
}

// Prepares the widgets before the engine starts. When the text panel is already on screen the
// strips stay as they are; otherwise both are hidden, so that a strip from an earlier session does
// not reappear.
void TypingScreen::sessionStarting(SessionKind)
{
    ensurePanels();
    const bool inPlace = m_textPanel->isVisible();
    const UserRecord *a = account();
    const bool showKeyboard = a ? a->showKeyboard : true;
    m_keyboardPanel->setKeyboardShown(showKeyboard);
    if (!inPlace) {
        m_textPanel->showLessonStrip(0);
        m_textPanel->showExamStrip(0);
    }
    // The hands are shown before the engine lights the first finger, so that a
    // screen coming from a drill does not keep the drill's last finger lit.
    m_handsBeforeStart = m_leftHand->isVisible();
    // Without an account the hands are shown. The earlier state has just been saved so that
    // sessionStarted() can put it back if the start fails.
    const bool hands = a ? a->showHands : true;
    m_leftHand->setVisible(hands);
    m_rightHand->setVisible(hands);
}

// Finishes what sessionStarting() began. On failure it restores the hands and leaves the other
// panels alone.
void TypingScreen::sessionStarted(SessionKind kind, bool started)
{
    if (!started) {
        m_leftHand->setVisible(m_handsBeforeStart);
        m_rightHand->setVisible(m_handsBeforeStart);
        return;
    }
    const UserRecord *a = account();
    // Must run before a strip is lit below, because setting the panel colours switches every part
    // off.
    applyAccount();
    m_textPanel->show();
    update();
    // An exam stage of 2 or 3 takes precedence over the lesson strip. Improvisation lights lesson
    // part 3 and Realization part 4, except in problem sessions and, for Realization, free text
    // sessions.
    if (m_ctx.typing.flags.examStage == 2 || m_ctx.typing.flags.examStage == 3)
        m_textPanel->showExamStrip(m_ctx.typing.flags.examStage);
    else if (kind == SessionKind::Improvisation && !m_ctx.typing.flags.problemSession)
        m_textPanel->showLessonStrip(3);
    else if (kind == SessionKind::Realization && !m_ctx.typing.flags.freeTextSession &&
             !m_ctx.typing.flags.problemSession)
        m_textPanel->showLessonStrip(4);

    const bool replay = kind == SessionKind::Replay || kind == SessionKind::RaceReplay;
    // A replay is shown on the layout of its text; every other kind, race replays included, uses
    // the current layout.
    const int keyboardLayout =
        kind == SessionKind::Replay ? m_ctx.typing.flags.textLayout : m_ctx.accounts.currentLayout();
    m_keyboardPanel->keyboard()->setKeyboardLayout(keyboardLayout);
    m_keyboardPanel->show();
    m_keyboardPanel->showReplayButtons(replay);
    m_keyboardPanel->showSessionButtons(!replay && !m_ctx.typing.flags.remotePartner);
    const bool showStats = replay ? (a ? a->statsWhileReplay : true) : (a ? a->statsWhileTyping : true);
    // Visibility is settled before stackPanels(), which counts the statistics panel in the height
    // when it is shown.
    m_stats->setVisible(showStats);
    stackPanels(kind);
    if (replay) {
        m_replay->sessionStarted();
        m_timerHint->start(500);
    } else {
        m_timerHint->stop();
        m_keyboardPanel->setHintVisible(false);
    }
    if (m_ctx.typing.flags.typingEnabled)
        focusTypingBox();
}

// Centres the visible panels vertically as one block. With a picture height of 600 and panels of
// 150, 120 and 200, the block is 470 plus two gaps of 5, so top is (600 - 480) / 2 = 60. The text
// then sits at 60, the statistics at 215 and the keyboard at 340, ending at 540 with 60 left
// below.
void TypingScreen::stackPanels(SessionKind kind)
{
    const bool replay = kind == SessionKind::Replay || kind == SessionKind::RaceReplay;
    const UserRecord *a = account();
    // Hands without a keyboard still keep the keyboard panel, since placeHands() lines the hands
    // up with it. No account counts as everything shown.
    const bool keyboardPart = replay || !a || a->showKeyboard || a->showHands;
    const int picture = pictureHeight();
    // At a height of 565 or less the gap above the statistics is given up; the gap above the
    // keyboard panel stays.
    const int smallGap = picture <= 565 ? 0 : kGap;
    int stack = m_textPanel->sizeHint().height();
    int gaps = 0;
    // isVisibleTo() also answers correctly while the screen itself is not shown yet, when
    // isVisible() would be false.
    if (m_stats->isVisibleTo(this)) {
        stack += m_stats->sizeHint().height();
        gaps += smallGap;
    }
    if (keyboardPart) {
        stack += m_keyboardPanel->height();
        gaps += kGap;
    } else {
        m_keyboardPanel->hide();
    }
    // If the block is taller than the picture it starts at 0 and runs over the bottom edge rather
    // than the top.
    int top = std::max(0, (picture - stack - gaps) / 2);
    m_textPanel->resize(kPanelWidth, m_textPanel->sizeHint().height());
    centreHorizontally(m_textPanel, top);
    top += m_textPanel->height();
    if (m_stats->isVisibleTo(this)) {
        top += smallGap;
        m_stats->resize(kPanelWidth, m_stats->sizeHint().height());
        centreHorizontally(m_stats, top);
        top += m_stats->height();
    }
    if (keyboardPart) {
        top += kGap;
        centreHorizontally(m_keyboardPanel, top);
    }
    placeHands();
}

void TypingScreen::placeHands()
{
    const QRect k = m_keyboardPanel->geometry();
    m_leftHand->move(k.left() - kGap - m_leftHand->width(), k.top() + 34);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the same gap on
    // both sides. A panel at x 100 with width 500 has right() 599; the hand starts at 605 and
    // pixels 600 to 604 stay free.
    m_rightHand->move(k.right() + 1 + kGap, k.top() + 34);
}

void TypingScreen::centreHorizontally(QWidget *w, int top)
{
    w->move((width() - w->width()) / 2, top);
}

void TypingScreen::resizeEvent(QResizeEvent *)
{
    if (!m_textPanel)
        return;
    if (m_textPanel->isVisible())
        stackPanels(m_ctx.typing.session.kind);
    // The drill gets a seventh of the free height above it: a screen of 560 and a drill of 210
    // give 350 / 7 = 50.
    m_drill->move((width() - m_drill->width()) / 2, std::max(0, (height() - m_drill->sizeHint().height()) / 7));
}

void TypingScreen::applyAccount()
{
    const UserRecord *a = account();
    applyPanelColours();
    // The account's background picture, else the program's own.
    QString picture = a ? fsPath(codepage::toUnicode(a->backgroundPicture, a->layout)) : QString();
    // An empty path or a file that no longer exists falls back to the program's picture.
    if (picture.isEmpty() || !QFileInfo::exists(picture))
        picture = joinPath(m_ctx.programFolder, QStringLiteral("ql_pro_back1.jpg"));
    // An unchanged path keeps the decoded picture, so applying the account at each session start
    // does not load it again.
    if (picture != m_backgroundPath) {
        // Decoded at the next paint: at start-up that comes after the splash is up.
        m_backgroundPath = picture;
        m_background = QPixmap();
        m_backgroundLoaded = false;
        m_composed = QPixmap();
        update();
    }
}

void TypingScreen::applyPanelColours()
{
    if (!m_textPanel)
        return;
    const UserRecord *a = account();
    const QColor back = panelBack(), text = panelText();
    // This also switches off any lit strip part, so callers light the strip afterwards.
    m_textPanel->setPanelColours(back, text);
    m_drill->setPanelColours(back, text);
    m_helpCaption->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(back.name(), text.name()));
    for (HandWidget *h : {m_leftHand, m_rightHand}) {
        h->setFrameColours(back, text);
        h->setCaptionColours(back, text);
    }
    m_keyboardPanel->keyboard()->setFrameColours(back, text);
    m_helpKeyboard->setFrameColours(back, text);
    // Without an account the text, value and counter colours keep what they had.
    if (a) {
        m_textPanel->setTextColours(storedColour(a->colorUntyped), storedColour(a->colorTyped));
        m_stats->setValueColour(storedColour(a->colorPersonal));
        m_keyboardPanel->setCounterColour(storedColour(a->colorPersonal));
    }
}

// Hides the widgets but stops no timers; stopAllTimers() does that. The repaint brings back the
// picture without its veil.
void TypingScreen::hideSessionPanels()
{
    if (!m_textPanel)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{m_textPanel, m_stats, m_keyboardPanel, m_leftHand, m_rightHand,
                                                       m_helpPanel, m_drill})
        w->hide();
    m_keyboardPanel->setHintVisible(false);
    update();
}

void TypingScreen::stopAllTimers()
{
    m_engine->stopClock();
    m_engine->stopPauseMessages();
    m_replay->timer().stop();
    // Also cancels a hand-over that is still pending from a finished text.
    m_timerLoadRes->stop();
    m_timerHint->stop();
    m_timerShowSyms->stop();
}

bool TypingScreen::sessionClockRunning() const
{
    return m_engine->clockRunning();
}

// Decides where pauseSession() and resumeSession() go: to the replay controller while the replay
// buttons are shown, otherwise to the engine.
bool TypingScreen::replayButtonsShown() const
{
    return m_keyboardPanel && m_keyboardPanel->isVisibleTo(this) && m_keyboardPanel->replayButtonsShown();
}

void TypingScreen::pauseSession()
{
    if (replayButtonsShown())
        m_replay->pause();
    else
        m_engine->pauseSession();
}

void TypingScreen::resumeSession()
{
    if (replayButtonsShown())
        m_replay->play();
    else
        m_engine->resumeSession();
}

void TypingScreen::focusTypingBox()
{
    m_typingBox->setFocus(Qt::OtherFocusReason);
}

void TypingScreen::setMessageLine(const QString &text)
{
    ensurePanels();
    m_textPanel->setMessage(text);
}

// Unlike setMessageLine(), asking for the message does not create the panels; without them the
// result is empty.
QString TypingScreen::messageLine() const
{
    return m_textPanel ? m_textPanel->message() : QString();
}

void TypingScreen::showDrillPanel(bool shown)
{
    ensurePanels();
    m_drill->setVisible(shown);
    if (shown)
        m_drill->raise();
    // Showing or hiding the drill can switch the veil on or off, so the whole background is
    // repainted.
    update();
}

// The request goes both ways: it brings the symbols and the window's size, and takes back the
// position computed here in request.window.
void TypingScreen::showLessonSymbols(LessonSymbolsRequest &request)
{
    ensurePanels();
    // The part window and the help keyboard below it sit together in the middle of
    // the main window.
    const QRect m = window()->geometry();
    const QSize frame = request.window.size();
    // Screen coordinates, with both heights centred as one block and shifted down by 10. A main
    // window at top 100 with height 800, a frame of 300 and a help panel of 200 give 150 + 100 +
    // 10 = 260. The help keyboard then starts at 570, which is mapped into this widget.
    const int top = (m.height() - frame.height() - m_helpPanel->sizeHint().height()) / 2 + m.top() + 10;
    request.window.moveTopLeft(QPoint(m.left() + (m.width() - frame.width()) / 2, std::max(m.top(), top)));
    const int helpTop = mapFromGlobal(QPoint(0, request.window.top() + frame.height() + 10)).y();
    animateSymbols(request.symbols, std::max(0, helpTop), request.lessonIndex);
}

void TypingScreen::hideLessonHelp()
{
    // Safe before any panel exists, because leftHand() and rightHand() create the panels on
    // demand.
    hideHelpKeyboard();
    leftHand()->hide();
    rightHand()->hide();
}

void TypingScreen::lessonDrillStarted(const LessonDrillView &view)
{
    ensurePanels();
    KeyboardPanel *keys = m_keyboardPanel;
    keys->keyboard()->setKeyboardLayout(view.keyboardLayout);
    keys->setKeyboardShown(view.keyboardShown);
    keys->showReplayButtons(false);
    keys->showSessionButtons(false);
    // The counters of all ten zones start from zero, so none carry over from an earlier session.
    for (int zone = 0; zone < 10; ++zone)
        keys->setCounter(zone, 0);
    m_drill->setStrip(view.strip);
    // The size depends on the strip just set, so it is adjusted before the panel is centred.
    m_drill->adjustSize();
    m_drill->move((width() - m_drill->width()) / 2, std::max(0, (height() - m_drill->height()) / 7));
    showDrillPanel(true);
    const QRect drill = m_drill->geometry();
    // The space between drill and keyboard is 0.4 of the space above the drill. With the drill at
    // 50 and 210 high, the keyboard goes to 70 + 210 = 280, which is 20 below the drill's end at
    // 260.
    keys->move((width() - keys->width()) / 2, int(1.4 * drill.top()) + drill.height());
    keys->show();
    const QRect k = keys->geometry();
    m_leftHand->move(k.left() - 5 - m_leftHand->width(), k.top() + 34);
    m_rightHand->move(k.right() + 6, k.top() + 34);
    m_leftHand->setVisible(view.handsShown);
    m_rightHand->setVisible(view.handsShown);
    update();
}

void TypingScreen::lessonDrillEnded()
{
    showDrillPanel(false);
    m_keyboardPanel->hide();
    m_leftHand->hide();
    m_rightHand->hide();
    update();
}

// Gives the session a width function and a limit for breaking text into lines that fit the panel.
// textPanel() creates the panels if needed, so the real font is available even before the first
// session.
LineMeasure TypingScreen::lineMeasure()
{
    // Lines are measured in the font of the text panel's lines.
    QFont font;
    int maxWidth = 700;
    if (auto *view = textPanel()->findChild<TextLinesView *>(QStringLiteral("RichEdit1"))) {
        font = view->font();
        // A width of 100 or less is taken as not laid out yet, and the size hint is used instead.
        const int width = view->width() > 100 ? view->width() : view->sizeHint().width();
        // Leaves 24 pixels and one average character free: a width of 760 with an average of 12
        // gives 724.
        maxWidth = width - 24 - QFontMetrics(font).averageCharWidth();
    }
    const QFontMetrics metrics(font);
    // The metrics are captured by value, so the function stays usable after this returns; a later
    // font change needs a new measure.
    return {[metrics](const QString &line) { return metrics.horizontalAdvance(line); }, maxWidth};
}

void TypingScreen::showHelpKeyboard(int step, int top)
{
    ensurePanels();
    const int layout = m_ctx.accounts.currentLayout();
    m_helpKeyboard->hideFrames();
    m_helpKeyboard->setKeyboardLayout(layout);
    m_helpKeyboard->showHelpSteps(step);
    static constexpr int kLayoutMessage[kLayoutCount] = {49, 50, 51, 52, 53, 72};
    // The table is indexed by layout, and an invalid layout falls back to entry 0. The step number
    // is appended to the message text.
    m_helpCaption->setText(m_mainMessage(kLayoutMessage[isValidLayout(layout) ? layout : 0]) + QString::number(step));
    m_helpPanel->adjustSize();
    // A top of 0 keeps the current height on the screen. Centring follows adjustSize() because a
    // new caption can change the width.
    centreHorizontally(m_helpPanel, top > 0 ? top : m_helpPanel->y());
    m_helpPanel->show();
    update();
}

void TypingScreen::animateSymbols(const QByteArray &symbols, int top, int lessonNumber)
{
    ensurePanels();
    m_animationSymbols = symbols;
    m_animationIndex = 0;
    m_helpKeyboard->hideZoneCovers();
    m_helpKeyboard->setKeyboardLayout(m_ctx.accounts.currentLayout());
    // From lesson number 20 on, the panel and hands are not placed or shown here, but the
    // animation timer still starts.
    if (lessonNumber < 20) {
        m_helpPanel->adjustSize();
        centreHorizontally(m_helpPanel, top);
        m_helpPanel->show();
        m_leftHand->move(m_helpPanel->x() - 2 - m_leftHand->width(), top);
        m_rightHand->move(m_helpPanel->geometry().right() + 3, top);
        m_leftHand->show();
        m_rightHand->show();
    }
    // The short first interval shows the first symbol almost at once; onShowSymsTick() then slows
    // the timer to 2000.
    m_timerShowSyms->start(10);
    update();
}

void TypingScreen::onShowSymsTick()
{
    const auto c = FingerLighting::animationSymbol(m_animationSymbols, m_animationIndex++);
    // No symbol at this index means the animation is over; the last key and fingers stay lit.
    if (!c) {
        m_timerShowSyms->stop();
        return;
    }
    const int layout = m_ctx.typing.flags.textLayout;
    // The key is lit first because highlightKey() returns the shift side that the finger lights
    // need.
    const keyboard::ShiftSide shift = m_helpKeyboard->highlightKey(*c, m_helpKeyboard->keyboardLayout());
    const FingerLights lights = FingerLighting::forAnimation(*c, layout, shift);
    m_leftHand->showFinger(lights);
    m_rightHand->showFinger(lights);
    m_helpCaption->setText(FingerLighting::animationCaption(m_mainMessage(73), *c, layout));
    m_timerShowSyms->setInterval(2000);
}

void TypingScreen::hideHelpKeyboard()
{
    // Stopping the timer first keeps a late tick from lighting keys on the hidden keyboard. The
    // hands are left alone; hideLessonHelp() hides them too.
    m_timerShowSyms->stop();
    if (m_helpPanel)
        m_helpPanel->hide();
    update();
}

void TypingScreen::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const QRect r = e->rect();
    const bool veiled = m_textPanel && (m_textPanel->isVisible() || m_drill->isVisible() || m_helpPanel->isVisible());
    if (!veiled) {
        // Idle: the picture itself, and no second copy of it in memory.
        m_composed = QPixmap();
        paintPicture(p, r);
        return;
    }
    // During a session the picture with its veil is composed once, so a keystroke that
    // repaints a few labels copies only their part of it.
    const qreal dpr = devicePixelRatioF();
    // The copy is kept in device pixels and rebuilt when the widget size or the screen's scale
    // changes: 800 x 600 at a scale of 1.5 needs 1200 x 900.
    if (m_composed.isNull() || m_composed.size() != size() * dpr) {
        m_composed = QPixmap(size() * dpr);
        m_composed.setDevicePixelRatio(dpr);
        QPainter c(&m_composed);
        paintPicture(c, rect());
        // A soft veil keeps the picture calm behind the panels.
        c.fillRect(rect(), QColor(236, 241, 246, 185));
    }
    // The target is in widget coordinates but the source in device pixels. At a scale of 1.5, a
    // repaint of 100 x 40 at (10, 20) copies 150 x 60 from (15, 30).
    p.drawPixmap(r, m_composed, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void TypingScreen::paintPicture(QPainter &p, const QRect &r)
{
    if (!m_backgroundLoaded) {
        // Set before loading, so a picture that cannot be read is tried once per path and not at
        // every paint; the gradient below stands in for it.
        m_backgroundLoaded = true;
        m_background.load(m_backgroundPath);
    }
    if (m_background.isNull()) {
        // The gradient spans the full height and not just r, so partial repaints join without
        // visible seams.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xe9, 0xf1, 0xf7));
        g.setColorAt(1, QColor(0xc9, 0xd9, 0xe6));
        p.fillRect(r, g);
        return;
    }
    p.fillRect(r, QColor(0x2b, 0x4c, 0x6f));
    // Target and source are the same rectangle, so the picture is drawn unscaled from the top left
    // corner. The fill above covers what a smaller picture does not reach.
    p.drawPixmap(r, m_background, r);
}

void TypingScreen::mousePressEvent(QMouseEvent *e)
{
    if (m_ctx.typing.flags.typingEnabled && m_textPanel && m_textPanel->isVisible())
        focusTypingBox();
    emit backgroundPressed(e->position().toPoint());
}

// ---- what the engine reports ------------------------------------------------------

void TypingScreen::refreshLines()
{
    const TypingText &text = m_engine->text();
    const int layout = m_ctx.typing.flags.textLayout;
    QStringList lines;
    // Converts no more lines than the panel can show, however long the remaining text is.
    const int n = std::min(text.lineCount(), m_textPanel->visibleLineCount());
    for (int i = 0; i < n; ++i)
        lines << codepage::toUnicode(text.line(i).toByteArray(), layout);
    m_textPanel->setLines(lines, m_typedInLine);
}

void TypingScreen::textLoaded(const TypingText &, int)
{
    // Reset first, because refreshLines() passes the typed count on together with the lines.
    m_typedInLine = 0;
    refreshLines();
}

void TypingScreen::showMessage(const QString &text, MessageStyle style)
{
    m_textPanel->setMessage(text);
    setMessageStyle(style);
}

void TypingScreen::setMessageStyle(MessageStyle style)
{
    if (style == MessageStyle::Mistype)
        m_textPanel->setMessageColours(QColor(0xc0, 0x1c, 0x28), Qt::white);
    else
        m_textPanel->setMessageColours(panelBack(), panelText());
}

void TypingScreen::characterTyped(int position, const QString &)
{
    // The position counts from 0, so typing the character at position 4 makes 5 typed characters.
    m_typedInLine = position + 1;
    m_textPanel->setTypedCount(m_typedInLine);
}

void TypingScreen::lineFinished()
{
    m_typedInLine = 0;
    refreshLines();
}

void TypingScreen::highlightKey(quint8 character, int layout)
{
    // While the help keyboard is visible it takes the highlight in place of the session's
    // keyboard.
    KeyboardWidget *k = m_helpPanel->isVisible() ? m_helpKeyboard : m_keyboardPanel->keyboard();
    k->highlightKey(character, layout);
}

void TypingScreen::showFinger(const FingerHint &hint)
{
    // With both hands hidden there is nothing to light. This is why sessionStarting() shows them
    // before the engine gives its first hint.
    if (!m_leftHand->isVisible() && !m_rightHand->isVisible())
        return;
    const FingerLights lights =
        FingerLighting::forCharacter(hint.character, m_ctx.typing.flags.textLayout,
                                     m_keyboardPanel->keyboard()->litShift(), m_mainMessage(89), m_mainMessage(90));
    m_leftHand->showFinger(lights);
    m_rightHand->showFinger(lights);
}

void TypingScreen::statisticsChanged(const StatisticsTexts &texts)
{
    m_stats->showTexts(texts);
    // The progress text is part of the statistics but is shown in the text panel's status row.
    m_textPanel->setProgressText(texts.Panel4);
}

void TypingScreen::fingerCounterChanged(int zone, int value)
{
    m_keyboardPanel->setCounter(zone, value);
}

void TypingScreen::speedChartChanged(const std::array<qint32, 10> &samples, int scaleMax)
{
    const UserRecord *a = account();
    m_stats->showSpeed(samples, scaleMax, a && a->graphBackground);
}

void TypingScreen::elapsedTimeChanged(const QString &text)
{
    m_textPanel->setTimeText(text);
}

void TypingScreen::textFinished(SessionKind kind, bool opponentSession)
{
    if (opponentSession)
        return;
    // The lesson goes on from its Improvisation by itself; every other text is handed over.
    if (kind == SessionKind::Improvisation)
        return;
    // The short delay lets the engine finish its own end-of-text work before handOverRequested()
    // is emitted, and stopAllTimers() can still cancel it.
    m_timerLoadRes->start(100);
}

void TypingScreen::soundRequested(SoundCode code)
{
    m_ctx.playSound(code);
}

void TypingScreen::clearStatusHint()
{
    emit statusHint(QString());
}

void TypingScreen::drillMessage(const QString &text, MessageStyle style)
{
    m_drill->setMessage(text);
    setDrillMessageStyle(style);
}

void TypingScreen::setDrillMessageStyle(MessageStyle style)
{
    if (style == MessageStyle::Mistype)
        m_drill->setMessageColours(Qt::white, QColor(0xc0, 0x1c, 0x28));
    else
        m_drill->setMessageColours(panelBack(), panelText());
}

void TypingScreen::drillPanelChanged(const DrillPanelTexts &texts)
{
    m_drill->showTexts(texts);
}

void TypingScreen::drillProgressChanged(int percent)
{
    m_drill->setProgress(percent);
}

} // namespace quindle
