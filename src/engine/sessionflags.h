#pragma once
// The process-wide flags a mode sets before it starts a session.

namespace quindle {

// What the typing box's keys go to.
enum class InputMode {
    None,        // keys are ignored
    LessonDrill, // the single-symbol drill of a lesson
    ExamDrill,   // the single-symbol drill of an exam
    Text,        // typing a text
};

struct SessionFlags {
    InputMode inputMode = InputMode::None;
    bool typingEnabled = true; // input is evaluated only while set
    int textLayout = 1;        // LayoutId of the text being typed
    bool problemSession = false;
    bool freeTextSession = false;
    int examStage = 0;
    bool remotePartner = false;
    bool raceStartLights = false;
    bool recordOpponent = false;

    // The global reset of the main window; inputMode and problemSession stay.
    void resetForIdle()
    {
        typingEnabled = true;
        textLayout = 1;
        freeTextSession = false;
        examStage = 0;
        remotePartner = false;
        raceStartLights = false;
        recordOpponent = false;
    }
};

} // namespace quindle
