#pragma once
// The judge of the tutor: receives each typed key, compares it with the next
// character of the text, keeps the keystroke log, advances through the text, detects
// its end and recomputes the statistics. The same evaluation serves live typing,
// replays and a race opponent. Everything it has to show goes to a TypingObserver.

#include "engine/drillstate.h"
#include "engine/lineendmode.h"
#include "engine/sessionlistener.h"
#include "engine/sessionstatistics.h"
#include "engine/statisticstexts.h"
#include "engine/typingobserver.h"
#include "engine/typingpreferences.h"
#include "engine/typingtext.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace quindle {

class Clock;
class MessageSink;
class Timer;
struct Mode_2;
struct SessionFlags;

class TypingEngine {
public:
    TypingEngine(Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags, Clock &clock, MessageSink &messages,
                 MessageLookup mainMessage);
    ~TypingEngine();
    TypingEngine(const TypingEngine &) = delete;
    TypingEngine &operator=(const TypingEngine &) = delete;

    // Null puts the silent observer back.
    void setObserver(TypingObserver *observer);
    // A screen follows the engine: its statistics texts are those it showed last.
    bool observed() const { return m_observer != &m_silent; }
    TypingObserver &observer() { return *m_observer; }
    // Listeners hear the end of a drill or text after the observer.
    void addListener(SessionListener *listener);
    void removeListener(SessionListener *listener);
    // The main window's message list, once its language file is read.
    void setMainMessages(MessageLookup mainMessage) { m_mainMessage = std::move(mainMessage); }
    // Where the open account's settings come from; read anew at every use, so a
    // settings change counts from the next key on.
    void setPreferenceSource(std::function<OptionalPreferences()> source) { m_preferenceSource = std::move(source); }
    // Fixed settings (a record replayed on its own, tests).
    void setPreferences(const OptionalPreferences &preferences)
    {
        m_preferenceSource = [preferences] { return preferences; };
    }
    // Texts whose path begins with "li" are read from here (ends in a separator).
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    // The partner's line-end setting, delivered by the network link (automatic without one).
    void setOpponentLineEndRule(LineEndMode rule) { m_opponentRule = rule; }
    // While the race start lights run, pausing is refused.
    void setStartLightsRunning(bool running) { m_startLightsRunning = running; }
    // The drilled symbols of a Problem-symbols session.
    void setProblemSymbols(const QByteArray &symbols) { m_problemSymbols = symbols; }
    // The replay timer: input is ignored while it runs; the end of the text stops it.
    void attachReplay(std::function<bool()> running, std::function<void()> stop);

    TypingText &text() { return m_text; }
    TypingText &opponentText() { return m_opponentText; }
    DrillState &drill() { return m_drill; }
    const StatisticsTexts &statistics() const { return m_texts; }

    // countTextSymbols on the session's text.
    int countTextSymbols(const QString &path);
    // Loads the text ("File not exists!" when it is missing, "Cannot open file: PATH"
    // when it cannot be read) and begins the session on it.
    bool startSession(const QString &path, SessionKind kind);
    // Begins a session of `kind` on the text already loaded: counters reset (races
    // reset their sessions themselves), clock stopped, screen told what to show.
    void beginSession(SessionKind kind);

    // The change event of the typing box: dispatches by inputMode.
    void onTypingBoxChanged(quint8 typed);
    // One text keystroke of the user (0 = Enter).
    void onTextKey(quint8 typed);
    // Judges one character typed into `s` (the session or the opponent's).
    void evaluate(quint8 typed, Mode_2 &s);
    LineEndMode lineEndRule(const Mode_2 &s) const;
    void refreshStatistics();
    void onSecondTick();
    void onSecondTicks(qint64 count);
    QString speedText(double symbolsPerSecond) const;
    void onDrillKey(quint8 typed);
    // Lesson part 2 begins on `line`: the drill restarts at its first character, whose
    // key, finger and drill panel are shown.
    void beginLessonDrill(const QByteArray &line);

    bool pauseSession();
    void resumeSession();
    // The rotating messages of a pause (also shown while a replay is paused).
    void startPauseMessages();
    void stopPauseMessages();
    // The pause length still to be taken off the next keystroke interval.
    qint64 pendingPauseMs() const { return m_pauseLengthMs; }

    // Timer_main.
    bool clockRunning() const;
    void startClock();
    void stopClock();
    Timer &mainTimer() { return *m_mainTimer; }
    Timer &pauseTimer() { return *m_pauseTimer; }

    void showMainMessage(int number, MessageStyle style = MessageStyle::Normal);
    QString mainMessage(int number) const { return m_mainMessage ? m_mainMessage(number) : QString(); }

private:
    bool isUser(const Mode_2 &s) const { return &s == &m_session; }
    TypingText &textOf(const Mode_2 &s) { return isUser(s) ? m_text : m_opponentText; }
    int accountLayout() const;
    LineEndMode accountLineEnd() const;
    bool mistypeSound() const;
    OptionalPreferences preferences() const { return m_preferenceSource ? m_preferenceSource() : std::nullopt; }
    SpeedUnit speedUnit() const;
    int highlightLayout() const;
    quint8 expectedFor(Mode_2 &s);
    QString displayChar(quint8 c) const;
    QString mistypeMessage(quint8 typed, quint8 expected) const;
    void logKeystroke(quint8 typed, qint64 interval);
    void correctKey(Mode_2 &s, quint8 expected);
    void mistype(Mode_2 &s, quint8 expected, quint8 typed);
    void opponentMistype(Mode_2 &s, quint8 expected);
    void countFinger(Mode_2 &s, quint8 expected);
    void endOfText(Mode_2 &s);
    void showNext();
    void showDrillNext(quint8 next);
    void onPauseTick();
    void emitChart();

    Mode_2 &m_session;
    Mode_2 &m_opponent;
    SessionFlags &m_flags;
    Clock &m_clock;
    MessageSink &m_messages;
    MessageLookup m_mainMessage;
    TypingObserver m_silent;
    TypingObserver *m_observer = &m_silent;
    std::vector<SessionListener *> m_listeners;
    std::function<OptionalPreferences()> m_preferenceSource;
    QString m_programFolder;
    LineEndMode m_opponentRule = LineEndMode::Automatic;
    bool m_startLightsRunning = false;
    QByteArray m_problemSymbols;
    std::function<bool()> m_replayRunning;
    std::function<void()> m_stopReplay;

    TypingText m_text;
    TypingText m_opponentText;
    DrillState m_drill;
    StatisticsTexts m_texts;
    int m_chartScale = 5;

    std::unique_ptr<Timer> m_mainTimer;
    std::unique_ptr<Timer> m_pauseTimer;
    quint32 m_pauseStart = 0;
    qint64 m_pauseLengthMs = 0;
    int m_nextPauseMessage = 56;
};

} // namespace quindle
