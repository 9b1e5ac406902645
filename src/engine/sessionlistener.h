#pragma once
// How a drill or a text that a mode started comes to its end. The mode's core object
// listens here, so that it moves on without a window in between; the typing screen
// hears the same ends through its TypingObserver.

#include "engine/sessionkind.h"

namespace quindle {

class SessionListener {
public:
    virtual ~SessionListener() = default;
    // The lesson drill's line is typed; the drill stood at `drillPos`.
    virtual void lessonDrillFinished(int drillPos) {}
    // The last symbol of the session's text was typed (kind after any end-of-text change).
    virtual void textFinished(SessionKind kind, bool opponentSession) {}
};

} // namespace quindle
