#pragma once

namespace quindle {

// The account's "End of string" setting, and the rule in force for an evaluation.
enum class LineEndMode {
    Automatic = 0, // the line advances after its last character
    Enter = 1,     // an Enter (typed as 0) ends the line
    Space = 2,     // a space after the last character ends the line
};

} // namespace quindle
