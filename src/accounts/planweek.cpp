#include "accounts/planweek.h"

#include "accounts/userrecord.h"

namespace quindle {

namespace {
// Clearing a stored duration zeroes its first eight integers; the ninth is left as it is.
void clearClock(ClockTime &t)
{
    const qint32 last = t.spare[4];
    t.zero();
    t.spare[4] = last;
}
} // namespace

int startPlanWeek(UserRecord &record, const QDateTime &now)
{
    // The local time of day taken off `now`, not a midnight lookup: on a day the clock
    // changes for daylight saving this is an hour off, as in the stored accounts.
    const QTime local = now.toLocalTime().time();
    const qint64 sinceMidnight = local.hour() * 3600 + local.minute() * 60 + local.second();
    record.weekStart = qint32(now.toSecsSinceEpoch() - sinceMidnight);

    record.weekLessonPoints = 0;
    record.weekExamPoints = 0;
    record.weekLessons = 0;
    record.weekExtremeRacesA = 0;
    record.weekExtremeRacesB = 0;
    record.weekProblemDrills = 0;
    record.weekTests = 0;
    record.weekExams = 0;
    clearClock(record.weekWorkTime);
    for (DayStat &day : record.days) {
        day.typedSymbols = 0;
        day.mistypes = 0;
        clearClock(day.workTime);
        clearClock(day.typingTime);
    }
    return 0;
}

int computePlanDay(const UserRecord &record, const QDateTime &now)
{
    const qint32 elapsed = qint32(now.toSecsSinceEpoch() - record.weekStart);
    return elapsed / kSecondsPerDay;
}

bool planWeekOver(const UserRecord &record, const QDateTime &now)
{
    return computePlanDay(record, now) >= kPlanDays;
}

} // namespace quindle
