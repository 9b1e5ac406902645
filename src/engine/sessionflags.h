#pragma once
// The process-wide flags a mode sets before it starts a session.

namespace quindle {

struct SessionFlags {
    int inputMode = 0;          // 1 lesson drill, 8 exam drill, 2 text typing, else ignored
    bool typingEnabled = true;  // input is evaluated only while set
    int textLayout = 1;         // LayoutId of the text being typed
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
