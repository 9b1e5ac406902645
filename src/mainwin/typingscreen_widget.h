#pragma once
// The typing screen: the background picture with the mode shapes and, over it, the
// panels of a session (text, statistics, keyboard, hands, help keyboard, drill). It
// owns the typing engine and the replay controller, shows what they report and
// forwards the keys of its typing box to them.

#include "engine/linemeasure.h"
#include "engine/replaycontroller.h"
#include "engine/typingengine.h"
#include "engine/typingobserver.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

class QLabel;
class QPainter;

namespace quindle {

class AppContext;
class DrillPanel;
class HandWidget;
class KeyboardPanel;
class KeyboardWidget;
class StatisticsPanel;
class TypingBox;
class TypingPanel;
struct UserRecord;

class TypingScreen final : public QWidget, public TypingObserver {
    Q_OBJECT
public:
    TypingScreen(AppContext &ctx, MessageLookup mainMessage, QWidget *parent = nullptr);
    ~TypingScreen() override;

    TypingEngine &engine() { return *m_engine; }
    ReplayController &replay() { return *m_replay; }

    // Starts a session on a text file (stored or absolute path) through the typing
    // session; the screen follows as its observer.
    bool startSession(const QString &path, SessionKind kind);
    // The account's colours, pictures and switches; call when the account changes.
    void applyAccount();
    void hideSessionPanels() override;
    void stopAllTimers();
    bool sessionClockRunning() const;
    bool replayButtonsShown() const;
    void pauseSession();
    void resumeSession();
    void focusTypingBox() override;
    void setMessageLine(const QString &text);
    QString messageLine() const;

    // The lesson help keyboard (step 1-4, top in pixels, 0 = keep) and its animation.
    void showHelpKeyboard(int step, int top);
    void animateSymbols(const QByteArray &symbols, int top, int lessonNumber);
    void hideHelpKeyboard();
    void showDrillPanel(bool shown);

    TypingPanel *textPanel()
    {
        ensurePanels();
        return m_textPanel;
    }
    StatisticsPanel *statisticsPanel()
    {
        ensurePanels();
        return m_stats;
    }
    KeyboardPanel *keyboardPanel()
    {
        ensurePanels();
        return m_keyboardPanel;
    }
    HandWidget *leftHand()
    {
        ensurePanels();
        return m_leftHand;
    }
    HandWidget *rightHand()
    {
        ensurePanels();
        return m_rightHand;
    }
    KeyboardWidget *helpKeyboard()
    {
        ensurePanels();
        return m_helpKeyboard;
    }
    DrillPanel *drillPanel()
    {
        ensurePanels();
        return m_drill;
    }
    TypingBox *typingBox() const { return m_typingBox; }
    int pictureHeight() const;

signals:
    // Timer_load_res fired after the end of a text.
    void handOverRequested();
    void statusHint(const QString &text);
    // A mouse press on a mode shape of the background (its object name), or the site link.
    void backgroundPressed(QPoint pos);
    void replayExitRequested();
    void replayRestartRequested();
    // "Restart typing": the session's text from its beginning.
    void restartRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;

    // TypingObserver
    void textLoaded(const TypingText &text, int layout) override;
    void showMessage(const QString &text, MessageStyle style) override;
    void setMessageStyle(MessageStyle style) override;
    void characterTyped(int position, const QString &character) override;
    void lineFinished() override;
    void highlightKey(quint8 character, int layout) override;
    void showFinger(const FingerHint &hint) override;
    void statisticsChanged(const StatisticsTexts &texts) override;
    void fingerCounterChanged(int zone, int value) override;
    void speedChartChanged(const std::array<qint32, 10> &samples, int scaleMax) override;
    void elapsedTimeChanged(const QString &text) override;
    void textFinished(SessionKind kind, bool opponentSession) override;
    void soundRequested(SoundCode code) override;
    void clearStatusHint() override;
    void drillMessage(const QString &text, MessageStyle style) override;
    void setDrillMessageStyle(MessageStyle style) override;
    void drillPanelChanged(const DrillPanelTexts &texts) override;
    void drillProgressChanged(int percent) override;
    void sessionStarting(SessionKind kind) override;
    void sessionStarted(SessionKind kind, bool started) override;
    void showLessonSymbols(LessonSymbolsRequest &request) override;
    void hideLessonHelp() override;
    void lessonDrillStarted(const LessonDrillView &view) override;
    void lessonDrillEnded() override;

private:
    void ensurePanels();
    void paintPicture(QPainter &p, const QRect &r);
    void applyPanelColours();
    void refreshLines();
    void stackPanels(SessionKind kind);
    void placeHands();
    void centreHorizontally(QWidget *w, int top);
    QColor panelBack() const;
    QColor panelText() const;
    const UserRecord *account() const;
    void wireReplay();
    void onShowSymsTick();
    LineMeasure lineMeasure();

    AppContext &m_ctx;
    MessageLookup m_mainMessage;
    // The session's engine and replay, owned by the context; the screen observes them.
    TypingEngine *m_engine;
    ReplayController *m_replay;
    std::unique_ptr<Timer> m_timerLoadRes;
    std::unique_ptr<Timer> m_timerHint;
    std::unique_ptr<Timer> m_timerShowSyms;

    TypingPanel *m_textPanel = nullptr;
    StatisticsPanel *m_stats = nullptr;
    KeyboardPanel *m_keyboardPanel = nullptr;
    HandWidget *m_leftHand = nullptr;
    HandWidget *m_rightHand = nullptr;
    QWidget *m_helpPanel = nullptr;
    KeyboardWidget *m_helpKeyboard = nullptr;
    QLabel *m_helpCaption = nullptr;
    DrillPanel *m_drill = nullptr;
    TypingBox *m_typingBox;

    QPixmap m_background;
    QPixmap m_composed;
    bool m_backgroundLoaded = false;
    QString m_backgroundPath;
    int m_typedInLine = 0;
    bool m_handsBeforeStart = false;
    QByteArray m_animationSymbols;
    int m_animationIndex = 0;
};

} // namespace quindle
