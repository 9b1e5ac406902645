#pragma once
// The figures of the learning plan as the mode menu and the week report show them:
// the plan time, the week and day labels, the two charts of the week and the plan
// status line. Everything here is computed from the account alone.

#include "accounts/chartseries.h"
#include "engine/clocktime.h"

#include <QDateTime>
#include <QString>

namespace quindle {

struct UserRecord;
struct DayStat;
class AccountStore;

namespace plan {

// weeklyPlanMinutes as hours, minutes and seconds, hours not carried into days. A
// negative plan counts as none.
ClockTime planTime(qint32 weeklyPlanMinutes);
// "%H:%M:%S" of a duration's hours, minutes and seconds (hours may pass 23).
QString clockText(const ClockTime &t);
qint64 hmsSeconds(const ClockTime &t);
// "100%" below one symbol, else "%.1f %" of the correct share.
QString accuracyText(qint64 symbols, qint64 mistypes);

// A day's share of the weekly plan in percent; 0 for a plan of 0 minutes, where the
// share has no meaning (and would divide by zero).
double dayShare(const DayStat &day, qint32 weeklyPlanMinutes);

// Plan completion by days 0..lastDay (cumulative percent of the plan, truncated).
ChartSeries planChart(const UserRecord &record, int lastDay);
// Typed symbols by days 0..lastDay (cumulative), labelled in thousands.
ChartSeries volumeChart(const UserRecord &record, int lastDay);

struct WeekLabels {
    QString firstDay;   // Label_first_day
    QString curDay;     // Label_cur_day
    QString learnPlan;  // Label_learn_plan
    QString workTime;   // Label_work_time
    QString timeRemain; // Label_time_remain
};

struct DayLabels {
    QString timeToday;  // Label_time_today
    QString textVolume; // Label_text_volume
    QString errors;     // Label_errors
    QString accuracy;   // Label_accuracy
    QString speedAvg;   // Label_speed_avg
};

WeekLabels weekLabels(const UserRecord &record, int planDay, const QDateTime &now);
// The day figures of entry planDay; a plan day outside the week shows an empty day.
DayLabels dayLabels(const UserRecord &record, int planDay);

// The mode menu's plan panel at `now`.
struct MenuPlanView {
    int planDay = 0;
    bool weekRestarted = false;
    WeekLabels week;
    DayLabels day;
    ChartSeries planChart;
    ChartSeries volumeChart;
};

// Computes the plan day of the current account and keeps it in the store; a clock set
// back before the week's start begins a new week at today's midnight first.
MenuPlanView refreshMenuPlan(AccountStore &accounts, const QDateTime &now);

// The account window's plan status (main-window status panel 1), by clockMode:
// 1 the week's working time, 2 the time left of the plan, 3 today's working time.
// `noPlanText` is shown for accounts that do not follow the plan.
QString planStatusText(const UserRecord &record, int planDay, const QString &noPlanText);

} // namespace plan
} // namespace quindle
