#pragma once
// The learning plan's week: it starts at local midnight of the day it is begun and
// its days are counted from there in whole 24-hour steps.

#include <QDateTime>

namespace quindle {

struct UserRecord;

constexpr int kPlanDays = 7;
constexpr qint32 kSecondsPerDay = 86400;

// Sets weekStart to local midnight of `now` and clears the week's counters and the
// seven days. Returns the plan day of a new week, 0.
int startPlanWeek(UserRecord &record, const QDateTime &now);

// Whole days since weekStart, truncated toward zero: negative when the clock runs
// behind the week's start by a day or more.
int computePlanDay(const UserRecord &record, const QDateTime &now);

bool planWeekOver(const UserRecord &record, const QDateTime &now);

} // namespace quindle
