/*
 * Ties the user's and the opponent's sessions, their shared flags and the engine together, and
 * wraps each start made here in calls to the screen. The screen hears of a start before the engine
 * touches the text, and of the result afterwards.
 */
#include "engine/typingsession.h"

namespace quindle {

// The engine and the replay controller work on these same session and flag objects; the public
// members are declared before m_engine and m_replay, so they exist when the two are built.
TypingSession::TypingSession(Clock &clock, MessageSink &messages, const QString &programFolder)
    : m_engine(session, opponentSession, flags, clock, messages, {}),
      m_replay(m_engine, session, opponentSession, flags, clock)
{
    m_engine.setProgramFolder(programFolder);
}

bool TypingSession::startSession(const QString &path, SessionKind kind)
{
    screen().sessionStarting(kind);
    const bool started = m_engine.startSession(path, kind);
    // Reported on failure too, so the screen can settle the panels it prepared.
    screen().sessionStarted(kind, started);
    return started;
}

void TypingSession::startLessonDrill(const QByteArray &line, const LessonDrillView &view)
{
    screen().lessonDrillStarted(view);
    m_engine.beginLessonDrill(line);
    screen().focusTypingBox();
}

LineMeasure TypingSession::lineMeasure() const
{
    if (m_lineMeasure)
        return m_lineMeasure();
    // At 8 a character, 87 characters take 696 of the 700.
    return {[](const QString &line) { return 8 * int(line.size()); }, 700};
}

void TypingSession::resetSessionFlags()
{
    flags.resetForIdle();
    run.startLightsPending = false;
    run.startLightPhase = 0;
    run.archiveReplay = false;
    run.lessonReplay = false;
    run.tourRunning = false;
    run.resultsReplay = false;
    session.kind = SessionKind::Idle;
    opponentSession.kind = SessionKind::Idle;
}

} // namespace quindle
