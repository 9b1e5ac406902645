#include "engine/typingsession.h"

namespace quindle {

TypingSession::TypingSession(Clock &clock, MessageSink &messages, const QString &programFolder)
    : m_engine(session, opponentSession, flags, clock, messages, {}),
      m_replay(m_engine, session, opponentSession, flags, clock)
{
    m_engine.setProgramFolder(programFolder);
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
