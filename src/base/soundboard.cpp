#include "base/soundboard.h"

#include "base/paths.h"
#include "base/soundsink.h"

#include <QFileInfo>

namespace quindle {

SoundBoard::SoundBoard(const QString &programFolder, SoundSink &sink)
    : m_sink(sink)
{
    const auto set = [&](int code, const char *relative) {
        m_paths[size_t(code)] = joinPath(programFolder, QString::fromLatin1(relative));
    };
    set(CorrectSymbol, "sounds\\but1.wav");
    set(StartBeep, "sounds\\Beep.wav");
    set(StartBeepLast, "sounds\\Beep2.wav");
    set(MenuButton, "sounds\\click.wav");
    set(TabChange, "sounds\\fp.wav");
    set(LessonNormal, "sounds\\lesson_n.wav");
    set(LessonGood, "sounds\\lesson_g.wav");
    set(RaceLost, "sounds\\lose_e.wav");
    set(RaceWon, "sounds\\win_ex_g.wav");
}

QString SoundBoard::pathOf(int code) const
{
    if (code < 0 || code >= int(m_paths.size()))
        return {};
    return m_paths[size_t(code)];
}

bool SoundBoard::isAudible(int code, const SoundSwitches *switches, bool replayRunning)
{
    if (!switches)
        return code == MenuButton || code == TabChange;
    switch (code) {
    case CorrectSymbol:
        return replayRunning ? switches->soundCorrectReplay : switches->soundCorrect;
    case StartBeep:
    case StartBeepLast:
        return true;
    case MenuButton:
        return switches->soundMenuButton;
    case TabChange:
        return switches->soundTab;
    case LessonNormal:
    case LessonGood:
    case RaceWon:
        return switches->soundVictory;
    case RaceLost:
        return switches->soundLoss;
    default:
        return false;
    }
}

void SoundBoard::playSound(int code, const SoundSwitches *switches, bool replayRunning)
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
