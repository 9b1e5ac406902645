#pragma once
// The statistics of a session as the typing screen shows them: derived values are
// stored back into the session, the label texts into StatisticsTexts.

#include "engine/statisticstexts.h"
#include "engine/typingpreferences.h"

#include <QString>
#include <functional>

namespace quindle {

struct ClockTime;
struct Mode_2;

using MessageLookup = std::function<QString(int)>;

// A speed held in symbols per second, in the account's unit: "%.2f cps", "%.0f cpm"
// or "%.0f wpm" (a word is six characters); cpm without an account.
QString speedText(double symbolsPerSecond, SpeedUnit unit);

// "H:MM:SS" once an hour has passed, else "MM:SS".
QString elapsedText(const ClockTime &elapsed);

// One decimal and a percent sign.
QString percentText(double value);

// Recomputes symbolInterval, timeInterval, avgSpeed and the three accuracies of `s`
// and the label texts. `textLayout` picks the symbol row of the frequent mistypes.
void refreshStatistics(Mode_2 &s, int textLayout, SpeedUnit unit, const MessageLookup &message, StatisticsTexts &texts);

} // namespace quindle
