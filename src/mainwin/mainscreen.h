#pragma once
// What the main window's commands need from the typing screen. The main window
// implements it; tests replace it.

#include "engine/sessionkind.h"

#include <QString>

namespace quindle {

class MainScreen {
public:
    virtual ~MainScreen() = default;
    // Timer_main or Timer_start is running (a live session or the start lights).
    virtual bool sessionClockRunning() const = 0;
    // The replay buttons are showing (a replay is loaded).
    virtual bool replayButtonsShown() const = 0;
    // Pauses the replay or the session; resumes it again.
    virtual void pauseForQuestion() = 0;
    virtual void resumeAfterQuestion() = 0;
    virtual void focusTypingBox() = 0;
    // Stops every timer of the main window.
    virtual void stopAllTimers() = 0;
    // Hides the text, hands, race, statistics, keyboard, help keyboard and drill panels.
    virtual void hideSessionPanels() = 0;
    // Starts a session on a text (stored path relative to a root, or absolute).
    virtual void startSession(const QString &path, SessionKind kind) = 0;
    virtual void setMessageLine(const QString &text) = 0;
};

} // namespace quindle
