#pragma once
// The few account settings the typing engine and its statistics read: a value the
// owner of the account hands over, so the engine knows nothing of account records.

#include "engine/lineendmode.h"

#include <optional>

namespace quindle {

// How speeds are shown; held in symbols per second whatever the unit.
enum class SpeedUnit : int {
    SymbolsPerSecond = 1,
    SymbolsPerMinute = 2,
    WordsPerMinute = 3,
};

struct TypingPreferences {
    int layout = 0; // LayoutId of the account
    LineEndMode lineEndMode = LineEndMode::Automatic;
    bool soundMistype = false;
    SpeedUnit speedUnit = SpeedUnit::SymbolsPerMinute;
};

// No account is open: the engine falls back to the text's layout and the defaults.
using OptionalPreferences = std::optional<TypingPreferences>;

} // namespace quindle
