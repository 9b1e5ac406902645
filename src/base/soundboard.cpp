/*
 * Maps sound codes to WAV files under the program folder and decides per request whether one is
 * played. The constructor fills the path table once; playSound then looks up the path, asks
 * isAudible and checks that the file exists before it reaches the sink. The sink is held by
 * reference and must outlive the board.
 */
#include "base/soundboard.h"

#include "base/paths.h"
#include "base/soundsink.h"

#include <QFileInfo>

namespace quindle {

SoundBoard::SoundBoard(const QString &programFolder, SoundSink &sink) : m_sink(sink)
{
    const auto set = [&](SoundCode code, const char *relative) {
        // The enum value is the array index, so a new code above 10 needs a larger m_paths.
        m_paths[size_t(code)] = joinPath(programFolder, QString::fromLatin1(relative));
    };
    set(SoundCode::CorrectSymbol, "sounds\\but1.wav");
    set(SoundCode::StartBeep, "sounds\\Beep.wav");
    set(SoundCode::StartBeepLast, "sounds\\Beep2.wav");
    set(SoundCode::MenuButton, "sounds\\click.wav");
    set(SoundCode::TabChange, "sounds\\fp.wav");
    set(SoundCode::LessonNormal, "sounds\\lesson_n.wav");
    set(SoundCode::LessonGood, "sounds\\lesson_g.wav");
    set(SoundCode::RaceLost, "sounds\\lose_e.wav");
    set(SoundCode::RaceWon, "sounds\\win_ex_g.wav");
}

QString SoundBoard::pathOf(SoundCode code) const
{
    const int slot = int(code);
    // Guards against values cast from outside the enum; slots 3 and 4 pass this check but hold
    // empty strings.
    if (slot < 0 || slot >= int(m_paths.size()))
        return {};
    return m_paths[size_t(slot)];
}

bool SoundBoard::isAudible(SoundCode code, const SoundSwitches *switches, bool replayRunning)
{
    if (!switches)
        return code == SoundCode::MenuButton || code == SoundCode::TabChange;
    switch (code) {
    case SoundCode::CorrectSymbol:
        // A running replay has its own switch, so keystroke sounds can be on while typing and off
        // in replays.
        return replayRunning ? switches->soundCorrectReplay : switches->soundCorrect;
    case SoundCode::StartBeep:
    case SoundCode::StartBeepLast:
        // The start beeps have no switch and are heard whenever an account table is loaded.
        return true;
    case SoundCode::MenuButton:
        return switches->soundMenuButton;
    case SoundCode::TabChange:
        return switches->soundTab;
    case SoundCode::LessonNormal:
    case SoundCode::LessonGood:
    case SoundCode::RaceWon:
        return switches->soundVictory;
    case SoundCode::RaceLost:
        return switches->soundLoss;
    default:
        return false;
    }
}

void SoundBoard::playSound(SoundCode code, const SoundSwitches *switches, bool replayRunning)
{
    const QString path = pathOf(code);
    if (path.isEmpty() || !isAudible(code, switches, replayRunning))
        return;
    // A missing file is simply not heard.
    if (!QFileInfo(path).isFile())
        return;
    m_sink.play(path);
}

} // namespace quindle
