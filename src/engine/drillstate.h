#pragma once
#include <QByteArray>

namespace quindle {

// The single-symbol drill: lesson part 2 types line 0 of its text (pos 1-based),
// exam part 1 types the exam's symbol string (pos 0-based). Set up by the caller.
struct DrillState {
    QByteArray text;
    int pos = 1;
    int length = 0;
    int mistypes = 0; // drillMistypes
    int examMistypes = 0;
    bool examStarted = false;
};

} // namespace quindle
