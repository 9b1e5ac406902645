#pragma once
// The keyboard panel of the typing screen: the on-screen keyboard, the eight finger
// mistype counters, the replay buttons and the session buttons (restart, pause,
// resume). Without the virtual keyboard only the button strip (33 px) remains.

#include <QFrame>

class QLabel;
class QToolButton;

namespace quindle {

class KeyboardWidget;

class KeyboardPanel final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kFullHeight = 266;
    static constexpr int kStripHeight = 33;

    explicit KeyboardPanel(QWidget *parent = nullptr);

    KeyboardWidget *keyboard() const { return m_keyboard; }
    void setKeyboardShown(bool shown);
    void setCounter(int zone, int value);
    QString counterText(int zone) const;
    void setCounterColour(const QColor &personal);
    // Panel_rec (replays) and Panel39 (live sessions).
    void showReplayButtons(bool shown);
    void showSessionButtons(bool shown);
    bool replayButtonsShown() const;
    // Shape_hint: the blinking frame around Play.
    void setHintVisible(bool visible);
    bool hintVisible() const;

signals:
    void playClicked();
    void rewindClicked();
    void stopClicked();
    void restartClicked();
    void pauseClicked();
    void resumeClicked();

private:
    KeyboardWidget *m_keyboard;
    QList<QLabel *> m_counters;
    QWidget *m_counterRow;
    QWidget *m_replay;
    QWidget *m_session;
    QToolButton *m_play;
    bool m_hint = false;
};

} // namespace quindle
