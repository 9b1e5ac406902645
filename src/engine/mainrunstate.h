#pragma once
// What the main window remembers about the activity that is running: where a replay
// came from, the text of the session (for restarts) and of the race, and which setup
// window receives a Library folder.

#include <QString>

namespace quindle {

enum class LibraryTarget { ExtremeTyping, TypingTest };

struct MainRunState {
    bool archiveReplay = false; // the replay was started from the records archive
    bool lessonReplay = false;  // ... from the lesson window
    bool examReplay = false;    // ... from the exam menu
    bool resultsReplay = false; // ... from a results window
    bool tourRunning = false;   // the introduction tour drives the windows
    bool tourStartedByUser = false;
    bool evaluateResults = true; // the results window grades the session it receives
    QString currentTextName;     // relative stored path, or absolute in Typing tests
    QString raceText;
    LibraryTarget libraryTarget = LibraryTarget::ExtremeTyping;
    int startLightPhase = 0;
    bool startLightsPending = false;
};

} // namespace quindle
