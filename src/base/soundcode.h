#pragma once
// The program's sound effects by name. The values are the sound table's slots; 3 and 4
// are unused.

namespace quindle {

enum class SoundCode {
    CorrectSymbol = 0,
    StartBeep = 1,
    StartBeepLast = 2,
    MenuButton = 5,
    TabChange = 6,
    LessonNormal = 7,
    LessonGood = 8,
    RaceLost = 9,
    RaceWon = 10,
};

} // namespace quindle
