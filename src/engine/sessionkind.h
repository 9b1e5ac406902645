#pragma once

namespace quindle {

enum SessionKind : int {
    KindIdle = 0,
    KindImprovisation = 3,  // lesson part 3 text, Problem-symbols drills
    KindRealization = 4,    // lesson part 4, retries, Typing test, exam texts, calculator
    KindReplay = 5,         // replay of a record; also the kind of the opponent session
    KindRace = 6,           // Extreme or Network race, live
    KindRaceReplay = 7,     // replay of a race record
};

} // namespace quindle
