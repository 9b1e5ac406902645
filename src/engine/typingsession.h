#pragma once
// The typing session of the program: the user's session and the opponent's, the
// process-wide session flags, what the main window remembers of the running activity,
// and the engine and replay controller that work on them. Modes start and end their
// sessions here; the typing screen only observes the engine and forwards keys.

#include "engine/linemeasure.h"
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
    // The typing screen while there is one (the engine's observer), else a silent one.
    TypingObserver &screen() { return m_engine.observer(); }

    // Loads the text (stored or platform path) and begins a session of `kind` on it;
    // the screen lays out its panels around the start. False when the text failed.
    bool startSession(const QString &path, SessionKind kind);
    // The lesson drill on one line: the screen lays out the drill, then the engine
    // shows its first character.
    void startLessonDrill(const QByteArray &line, const LessonDrillView &view);

    // The typing screen hands over its font metric; without one every character is
    // taken as 8 wide of 700.
    void setLineMeasure(std::function<LineMeasure()> measure) { m_lineMeasure = std::move(measure); }
    LineMeasure lineMeasure() const;

    // The global reset of the session flags: every flag and replay origin back to idle;
    // inputMode, problemSession and the exam replay origin keep their values.
    void resetSessionFlags();
    // The mode menu is up: no session runs and no exam stage is open.
    void enterModeMenu() { flags.resetForIdle(); }
    // A replay (of any kind) is running: its keys click by the replay switch.
    bool replayRunning() const
    {
        return session.kind == SessionKind::Replay || session.kind == SessionKind::RaceReplay;
    }

private:
    TypingEngine m_engine;
    ReplayController m_replay;
    std::function<LineMeasure()> m_lineMeasure;
};

} // namespace quindle
