/*
 * Builds the panel around the on-screen keyboard and relays its button clicks as signals, without
 * acting on them itself. The constructor creates two groups of buttons and a row of eight
 * counters, each in a container widget of its own, so that one call shows or hides a whole group.
 * The counters sit in m_counters at the index of their finger zone, and the setters and getters
 * rely on that index. The replay and session groups are switched independently of each other,
 * while the counter row follows the keyboard.
 */
#include "mainwin/keyboardpanel_widget.h"

#include "keyboard/layouts.h"
#include "mainwin/keyboard_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quindle {

// Takes no keyboard focus, so a click on a button leaves the focus where the user is typing. The
// parent owns the button.
static QToolButton *button(const char *name, QStyle::StandardPixmap icon, const QString &hint, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(18, 18));
    return b;
}

// Indexed by finger zone from left to right, 0 for the left pinky to 7 for the right pinky. The
// order must match the zones of KeyboardWidget::zoneColour, because the same index picks hint and
// colour.
static const char *const kCounterHints[8] = {
    "Left pinky finger mistypes", "Left ring finger mistypes",   "Left middle finger mistypes",
    "Left index finger mistypes", "Right index finger mistypes", "Right middle finger mistypes",
    "Right ring finger mistypes", "Right pinky finger mistypes",
};

KeyboardPanel::KeyboardPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_keyboard"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(6, 3, 6, 3);
    col->setSpacing(2);

    auto *strip = new QHBoxLayout;
    strip->setSpacing(2);
    // The buttons are children of this container rather than of the panel, so hiding it hides all
    // three.
    m_replay = new QWidget(this);
    m_replay->setObjectName(QStringLiteral("Panel_rec"));
    auto *rec = new QHBoxLayout(m_replay);
    rec->setContentsMargins(0, 0, 0, 0);
    m_play = button("SpeedButton_rec_play", QStyle::SP_MediaPlay, QStringLiteral("Start Replay"), m_replay);
    auto *rewind =
        button("SpeedButton_rec_rewind", QStyle::SP_MediaSkipBackward, QStringLiteral("Restart Replay"), m_replay);
    auto *stop = button("SpeedButton_rec_stop", QStyle::SP_MediaStop, QStringLiteral("Exit Replay"), m_replay);
    for (QToolButton *b : {m_play, rewind, stop})
        rec->addWidget(b);
    connect(m_play, &QToolButton::clicked, this, &KeyboardPanel::playClicked);
    connect(rewind, &QToolButton::clicked, this, &KeyboardPanel::rewindClicked);
    connect(stop, &QToolButton::clicked, this, &KeyboardPanel::stopClicked);

    m_session = new QWidget(this);
    m_session->setObjectName(QStringLiteral("Panel39"));
    auto *ses = new QHBoxLayout(m_session);
    ses->setContentsMargins(0, 0, 0, 0);
    auto *restart = button("SpeedButton2", QStyle::SP_BrowserReload, QStringLiteral("Restart typing"), m_session);
    auto *pause = button("SpeedButton1", QStyle::SP_MediaPause, QStringLiteral("Pause typing"), m_session);
    auto *resume = button("SpeedButton3", QStyle::SP_MediaPlay, QStringLiteral("Continue typing"), m_session);
    for (QToolButton *b : {restart, pause, resume})
        ses->addWidget(b);
    connect(restart, &QToolButton::clicked, this, &KeyboardPanel::restartClicked);
    connect(pause, &QToolButton::clicked, this, &KeyboardPanel::pauseClicked);
    connect(resume, &QToolButton::clicked, this, &KeyboardPanel::resumeClicked);

    m_counterRow = new QWidget(this);
    auto *counters = new QHBoxLayout(m_counterRow);
    counters->setContentsMargins(0, 0, 0, 0);
    counters->setSpacing(3);
    for (int zone = 0; zone < 8; ++zone) {
        // Widens the gap between zones 3 and 4, the two index fingers, so the row splits into a
        // left and a right hand.
        if (zone == 4)
            counters->addSpacing(24);
        auto *c = new QLabel(QStringLiteral("0"), m_counterRow);
        c->setObjectName(QStringLiteral("Panel_%1").arg(zone));
        c->setToolTip(QString::fromLatin1(kCounterHints[zone]));
        c->setAlignment(Qt::AlignCenter);
        c->setFixedSize(34, 22);
        c->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;font-weight:bold;")
                             .arg(KeyboardWidget::zoneColour(zone).name()));
        // Appending in loop order is what makes the list index equal to the zone number.
        m_counters << c;
        counters->addWidget(c);
    }
    strip->addWidget(m_replay);
    strip->addWidget(m_session);
    strip->addStretch(1);
    strip->addWidget(m_counterRow);
    col->addLayout(strip);

    m_keyboard = new KeyboardWidget(KeyboardWidget::Size::Big, this);
    m_keyboard->setObjectName(QStringLiteral("Keyboard_big"));
    col->addWidget(m_keyboard, 0, Qt::AlignHCenter);
    // Takes up spare height below the keyboard, so the strip stays at the top.
    col->addStretch(1);
    // The 16 px cover the 6 px layout margin on either side and leave 4 px over.
    setFixedWidth(KeyboardWidget::kBigSize.width() + 16);
    // Must come after m_keyboard and m_counterRow exist, since it uses both. The panel starts at
    // full height with the session buttons available and the replay buttons hidden.
    setKeyboardShown(true);
    showReplayButtons(false);
}

void KeyboardPanel::setKeyboardShown(bool shown)
{
    m_keyboard->setVisible(shown);
    m_counterRow->setVisible(shown);
    setFixedHeight(shown ? kFullHeight : kStripHeight);
}

// A zone outside 0 to 7 is ignored, so callers need not check it.
void KeyboardPanel::setCounter(int zone, int value)
{
    if (zone >= 0 && zone < m_counters.size())
        m_counters[zone]->setText(QString::number(value));
}

QString KeyboardPanel::counterText(int zone) const
{
    return zone >= 0 && zone < m_counters.size() ? m_counters[zone]->text() : QString();
}

// A new style sheet replaces the old one completely, so the zone background, radius and weight are
// repeated here along with the text colour.
void KeyboardPanel::setCounterColour(const QColor &personal)
{
    for (int zone = 0; zone < m_counters.size(); ++zone)
        m_counters[zone]->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:4px;font-weight:bold;")
                                            .arg(KeyboardWidget::zoneColour(zone).name(), personal.name()));
}

void KeyboardPanel::showReplayButtons(bool shown)
{
    m_replay->setVisible(shown);
}

void KeyboardPanel::showSessionButtons(bool shown)
{
    m_session->setVisible(shown);
}

bool KeyboardPanel::replayButtonsShown() const
{
    // Uses isHidden because isVisible would also be false while the window around the panel is not
    // on screen.
    return !m_replay->isHidden();
}

void KeyboardPanel::setHintVisible(bool visible)
{
    // Kept as a flag so hintVisible need not read the style sheet; an empty sheet gives Play its
    // normal look again.
    m_hint = visible;
    m_play->setStyleSheet(visible ? QStringLiteral("QToolButton{border:2px solid #e07b00;border-radius:4px;}")
                                  : QString());
}

bool KeyboardPanel::hintVisible() const
{
    return m_hint;
}

} // namespace quindle
