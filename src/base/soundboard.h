#pragma once
// The program's sound effects: a request carries a code, the current account's sound
// switches decide whether it is heard, and the file is played through a SoundSink.

#include "base/soundcode.h"

#include <QString>
#include <array>

namespace quindle {

class SoundSink;

// The current account's sound fields.
struct SoundSwitches {
    bool soundCorrect = true;
    bool soundCorrectReplay = true;
    bool soundTab = true;
    bool soundMenuButton = true;
    bool soundVictory = true;
    bool soundLoss = true;
};

class SoundBoard {
public:
    // programFolder: platform path ending in '/'.
    SoundBoard(const QString &programFolder, SoundSink &sink);

    // switches: the account's switches, or null when no account table is loaded (then
    // only the menu-button and tab sounds are heard).
    void playSound(SoundCode code, const SoundSwitches *switches, bool replayRunning);

    // The file of a code; empty for a code without a sound.
    QString pathOf(SoundCode code) const;
    static bool isAudible(SoundCode code, const SoundSwitches *switches, bool replayRunning);

private:
    std::array<QString, 11> m_paths;
    SoundSink &m_sink;
};

} // namespace quindle
