#pragma once
// The typing session of the program: the user's session and the opponent's, the
// process-wide session flags, what the main window remembers of the running activity,
// and the engine and replay controller that work on them. Modes start and end their
// sessions here; the typing screen only observes the engine and forwards keys.

#include "engine/mainrunstate.h"
#include "engine/mode2.h"
#include "engine/replaycontroller.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"

namespace quindle {

class Clock;
class MessageSink;

class TypingSession {
public:
    TypingSession(Clock &clock, MessageSink &messages, const QString &programFolder);
    TypingSession(const TypingSession &) = delete;
    TypingSession &operator=(const TypingSession &) = delete;

    Mode_2 session;
    Mode_2 opponentSession;
    SessionFlags flags;
    MainRunState run;

    TypingEngine &engine() { return m_engine; }
    ReplayController &replay() { return m_replay; }

    // The global reset of the session flags: every flag and replay origin back to idle;
    // inputMode, problemSession and the exam replay origin keep their values.
    void resetSessionFlags();
    // The mode menu is up: no session runs and no exam stage is open.
    void enterModeMenu() { flags.resetForIdle(); }
    // A replay (of any kind) is running: its keys click by the replay switch.
    bool replayRunning() const { return session.kind == SessionKind::Replay || session.kind == SessionKind::RaceReplay; }

private:
    TypingEngine m_engine;
    ReplayController m_replay;
};

} // namespace quindle
