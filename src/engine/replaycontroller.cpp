/*
 * Feeds a logged keystroke sequence into the typing engine, one entry per timer tick, and holds it
 * to the recorded schedule. sessionStarted clears the state, play arms the timer, and each tick
 * evaluates an entry and arms the timer for the next. An entry is due at the start time plus the
 * planned intervals plus the time spent paused; pause notes its moment so that the next play can
 * add the gap. Once the replay has finished or stopped at a marker, play refuses until
 * sessionStarted is called again.
 */
#include "engine/replaycontroller.h"

#include "base/clock.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"

#include <algorithm>
#include <climits>

namespace quindle {

ReplayController::ReplayController(TypingEngine &engine, Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags,
                                   Clock &clock)
    : m_engine(engine), m_session(session), m_opponent(opponentSession), m_flags(flags), m_clock(clock),
      m_timer(clock.createTimer())
{
    // A single shot lets every tick choose its own delay; a tick that does not start the timer
    // again ends the playing state.
    m_timer->setSingleShot(true);
    m_timer->setInterval(kRestInterval);
    m_timer->setCallback([this] { tick(); });
    m_engine.attachReplay([this] { return playing(); },
                          [this] {
                              // The engine reached the end of the text.
                              m_timer->stop();
                              // Other session kinds only have the timer stopped; they neither
                              // become finished nor report it.
                              if (m_session.kind == SessionKind::Replay || m_session.kind == SessionKind::RaceReplay) {
                                  m_finished = true;
                                  if (m_callbacks.finished)
                                      m_callbacks.finished();
                              }
                          });
}

ReplayController::~ReplayController()
{
    // The engine holds callbacks that capture this object, so they must be replaced before it goes
    // away.
    m_engine.attachReplay({}, {});
}

bool ReplayController::playing() const
{
    return m_timer->isActive();
}

void ReplayController::resetTiming()
{
    m_replayStart = m_clock.tickMs();
    m_replayPlanned = 0;
    m_replayPaused = 0;
    if (m_callbacks.opponentTimingReset)
        m_callbacks.opponentTimingReset();
}

// Needed before the first play of each session, since only this clears the finished and marker
// states.
void ReplayController::sessionStarted()
{
    m_timer->stop();
    m_timer->setInterval(kRestInterval);
    m_firstPlay = true;
    m_finished = false;
    m_stoppedAtMarker = false;
    m_replayStart = m_clock.tickMs();
    m_replayPlanned = 0;
    m_replayPaused = 0;
    m_pauseStart = m_replayStart;
}

bool ReplayController::play()
{
    if (m_startLightsRunning || m_engine.clockRunning() || playing() || m_finished || m_stoppedAtMarker)
        return false;
    if (m_callbacks.hintStopped)
        m_callbacks.hintStopped();
    const quint32 now = m_clock.tickMs();
    // The first play has no pause before it, so there is nothing to add. The unsigned subtraction
    // stays right when the tick counter wraps once between pause and play.
    if (m_firstPlay)
        m_firstPlay = false;
    else
        m_replayPaused += quint32(now - m_pauseStart);
    m_engine.stopPauseMessages();
    // With nothing replayed yet, the schedule starts afresh, which also drops the pause time just
    // added.
    if (m_session.replayIndex == 0)
        resetTiming();

    const auto &log = m_session.keystrokeLog;
    const size_t index = size_t(std::max(0, m_session.replayIndex));
    // This delay stays in force when no entry is left or the log is empty; the tick that follows
    // then finds nothing to evaluate and finishes.
    int delay = kRestInterval;
    if (index < log.size()) {
        const qint32 interval = log[index].interval;
        if (interval == m_session.replayStopInterval) {
            m_stoppedAtMarker = true;
            return false;
        }
        if (index == 0) {
            delay = std::max(0, interval);
        } else {
            // The rest of the interval that the pause interrupted: the entry is due at
            // replayStart + replayPlanned + replayPaused.
            const qint64 due = m_replayPlanned + m_replayPaused - qint64(quint32(now - m_replayStart));
            // Say the entry is planned at 1000 ms, the pause came at 850 and play at 1250. The
            // pause adds 400, so 1000 + 400 - 1250 leaves 150 ms, just what was missing at the
            // pause. An overdue entry gets 0.
            delay = int(std::clamp<qint64>(due, 0, INT_MAX));
        }
    }
    m_timer->start(delay);
    m_engine.startClock();
    if (m_session.kind == SessionKind::RaceReplay && m_callbacks.opponentPlay)
        m_callbacks.opponentPlay();
    if (m_callbacks.statusHint)
        m_callbacks.statusHint(m_engine.mainMessage(40));
    return true;
}

void ReplayController::pause()
{
    if (m_startLightsRunning)
        return;
    m_pauseStart = m_clock.tickMs();
    if (m_callbacks.opponentPause)
        m_callbacks.opponentPause();
    m_engine.startPauseMessages();
    m_timer->stop();
    m_engine.stopClock();
    if (m_callbacks.statusHint)
        m_callbacks.statusHint(m_engine.mainMessage(16));
    m_flags.typingEnabled = false;
}

// Reached when the log runs out before the engine has reported the end of the text.
void ReplayController::finish()
{
    m_engine.showMainMessage(25);
    m_timer->stop();
    m_engine.stopClock();
    m_finished = true;
    if (m_callbacks.finished)
        m_callbacks.finished();
}

void ReplayController::tick()
{
    const auto &log = m_session.keystrokeLog;
    if (m_session.replayIndex < 0 || size_t(m_session.replayIndex) >= log.size()) {
        finish();
        return;
    }
    // The moment the first entry really fires becomes time zero, so the wait before it never
    // counts as drift.
    if (m_session.replayIndex == 0)
        resetTiming();

    m_engine.evaluate(log[size_t(m_session.replayIndex)].symbol, m_session);
    ++m_session.replayIndex;
    // Evaluating the symbol can end the text, and the callback given to the engine then stops the
    // timer and sets this flag. Going on would start the timer again.
    if (m_finished)
        return;

    if (size_t(m_session.replayIndex) >= log.size()) {
        m_timer->start(); // one more tick at the last interval reports the end
        return;
    }
    const qint32 interval = log[size_t(m_session.replayIndex)].interval;
    if (interval == m_session.replayStopInterval) {
        // The clock stops with the replay, so the statistics stay as they were.
        m_timer->stop();
        m_engine.stopClock();
        m_stoppedAtMarker = true;
        return;
    }
    const quint32 now = m_clock.tickMs();
    // Drift must be taken before the next interval is added to the plan. With 1000 ms planned and
    // 1030 elapsed, it is 30, so an interval of 200 becomes a wait of 170. A drift of 250 would
    // give -50, and kMinimumDelay is used instead.
    const qint64 drift = qint64(quint32(now - m_replayStart)) - (m_replayPlanned + m_replayPaused);
    m_replayPlanned += interval;
    const qint64 delay = qint64(interval) - drift;
    m_timer->start(delay > 0 ? int(std::min<qint64>(delay, INT_MAX)) : kMinimumDelay);
}

void ReplayController::stopAll()
{
    m_engine.stopClock();
    m_timer->stop();
    if (m_callbacks.stopOtherTimers)
        m_callbacks.stopOtherTimers();
}

void ReplayController::restart()
{
    stopAll();
    if (m_callbacks.restartRequested)
        m_callbacks.restartRequested();
    // Set after the callback, so typing ends up disabled whatever the restart did to the flag.
    m_flags.typingEnabled = false;
}

void ReplayController::exit()
{
    // The timers stop before the logs are cleared, because a tick reads the session's log.
    stopAll();
    clearLogs(m_session, m_opponent, m_flags);
    if (m_callbacks.exitRequested)
        m_callbacks.exitRequested();
}

} // namespace quindle
