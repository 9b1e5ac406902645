#pragma once
// Replays the session's keystroke log through the typing engine with the recorded
// timing. Each tick evaluates one entry and schedules the next one at its planned
// moment: the lateness of the current tick (the drift) is taken off the next
// interval, time spent paused is not counted as lateness, and a lagging replay still
// waits at least 30 ms between keys.

#include <QString>
#include <functional>
#include <memory>

namespace quindle {

class Clock;
class Timer;
class TypingEngine;
struct Mode_2;
struct SessionFlags;

class ReplayController {
public:
    static constexpr int kRestInterval = 200;
    static constexpr int kMinimumDelay = 30;

    // What belongs to the main window: the blinking hint, the status bar, the race
    // opponent and where restart and exit lead.
    struct Callbacks {
        std::function<void()> hintStopped;
        std::function<void(const QString &)> statusHint;
        std::function<void()> finished;      // every entry replayed, or the text done
        std::function<void()> opponentPlay;  // race replay: start the opponent
        std::function<void()> opponentPause; // race replay: pauseStart for the opponent, its timer stopped
        std::function<void()> opponentTimingReset;
        std::function<void()> stopOtherTimers;  // race timer and Timer_start
        std::function<void()> restartRequested; // start the replay session again
        std::function<void()> exitRequested;    // hide the panels, show the window the replay came from
    };

    ReplayController(TypingEngine &engine, Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags, Clock &clock);
    ~ReplayController();
    ReplayController(const ReplayController &) = delete;
    ReplayController &operator=(const ReplayController &) = delete;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    void setStartLightsRunning(bool running) { m_startLightsRunning = running; }

    // After the replay or race replay session was started on the record's text.
    void sessionStarted();
    // "Start Replay"; false when ignored (start lights, already playing, finished).
    bool play();
    // Pausing a replay (also used by the leave-session confirmation).
    void pause();
    // "Restart Replay" and "Exit Replay": the timers stop, the window does the rest.
    void restart();
    void exit();
    // One tick of Timer_rec.
    void tick();

    bool playing() const;
    bool finished() const { return m_finished; }
    // Stopped before an entry whose interval is the session's replayStopInterval.
    bool stoppedAtMarker() const { return m_stoppedAtMarker; }
    Timer &timer() { return *m_timer; }

    quint32 replayStart() const { return m_replayStart; }
    qint64 replayPlanned() const { return m_replayPlanned; }
    qint64 replayPaused() const { return m_replayPaused; }
    quint32 pauseStart() const { return m_pauseStart; }

private:
    void resetTiming();
    void stopAll();
    void finish();

    TypingEngine &m_engine;
    Mode_2 &m_session;
    Mode_2 &m_opponent;
    SessionFlags &m_flags;
    Clock &m_clock;
    Callbacks m_callbacks;
    std::unique_ptr<Timer> m_timer;
    bool m_startLightsRunning = false;
    bool m_firstPlay = true;
    bool m_finished = false;
    bool m_stoppedAtMarker = false;
    quint32 m_replayStart = 0;
    qint64 m_replayPlanned = 0;
    qint64 m_replayPaused = 0;
    quint32 m_pauseStart = 0;
};

} // namespace quindle
