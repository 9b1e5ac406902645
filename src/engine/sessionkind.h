#pragma once

namespace quindle {

enum class SessionKind {
    Idle = 0,
    Improvisation = 3, // lesson part 3 text, Problem-symbols drills
    Realization = 4,   // lesson part 4, retries, Typing test, exam texts, calculator
    Replay = 5,        // replay of a record; also the kind of the opponent session
    Race = 6,          // Extreme or Network race, live
    RaceReplay = 7,    // replay of a race record
};

} // namespace quindle
