#pragma once
// A record replayed without a window on a virtual clock, through the same evaluation
// as the typing screen: Play at time 0, then time moves only from timer to timer.

#include "engine/mode2.h"
#include "engine/recordfile.h"

#include <QString>
#include <variant>

namespace quindle {

// Beyond this the record cannot be a real session; replaying it would only burn time.
inline constexpr qint64 kLongestReplayMs = 31LL * 24 * 3600 * 1000;

// The session after the replay, or why the record cannot be replayed.
std::variant<Mode_2, QString> replayHeadless(RecordFile record);

} // namespace quindle
