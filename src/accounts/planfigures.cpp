/*
 * Turns an account's stored counters into the texts and chart points of the learning plan. The
 * small helpers convert durations to seconds and format them; the label, chart and status
 * functions are built on them. refreshMenuPlan() ties them together: it works out the plan day,
 * restarts the week when that day is negative, stores the day and then fills the whole view from
 * the same record.
 */
#include "accounts/planfigures.h"
#include "accounts/accountpreferences.h"

#include "accounts/accountstore.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "base/dateformat.h"
#include "engine/sessionstatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quindle::plan {

namespace {

QString printf1(const char *format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return QString::fromLatin1(buf);
}

QString dateText(const QDateTime &moment)
{
    return formatLocalTime(moment, "%x");
}

const DayStat &dayOrEmpty(const UserRecord &record, int planDay)
{
    // Static because the function returns a reference, which must outlive the call.
    static const DayStat empty;
    return planDay >= 0 && planDay < kPlanDays ? record.days[size_t(planDay)] : empty;
}

} // namespace

ClockTime planTime(qint32 weeklyPlanMinutes)
{
    // Widened before multiplying so that a large plan cannot overflow; 90 minutes give 5400
    // seconds, split into 1 h 30 min 0 s.
    const qint64 total = qint64(std::max(weeklyPlanMinutes, 0)) * 60;
    ClockTime t;
    t.hours = qint32(total / 3600);
    t.minutes = qint32(total % 3600 / 60);
    t.seconds = qint32(total % 60);
    return t;
}

QString clockText(const ClockTime &t)
{
    return QString::asprintf("%02d:%02d:%02d", int(t.hours), int(t.minutes), int(t.seconds));
}

qint64 hmsSeconds(const ClockTime &t)
{
    return qint64(t.hours) * 3600 + qint64(t.minutes) * 60 + t.seconds;
}

QString accuracyText(qint64 symbols, qint64 mistypes)
{
    if (symbols < 1)
        return QStringLiteral("100%");
    // 200 symbols with 3 mistypes give 197 * 100 / 200, shown as "98.5 %".
    return printf1("%.1f %%", double(symbols - mistypes) * 100 / double(symbols));
}

double dayShare(const DayStat &day, qint32 weeklyPlanMinutes)
{
    const double plan = double(weeklyPlanMinutes) * 60;
    if (plan <= 0)
        return 0;
    // With a plan of 300 minutes, 45 minutes of work are 2700 / 18000, or 15 percent.
    return double(hmsSeconds(day.workTime)) / plan * 100;
}

ChartSeries planChart(const UserRecord &record, int lastDay)
{
    ChartSeries s;
    // A zero point comes before the days, so day d is at index d + 1 and a negative lastDay leaves
    // this point alone.
    s.points.push_back({0, ChartSeries::kRed, QStringLiteral("0")});
    double sum = 0;
    for (int d = 0; d <= std::min(lastDay, kPlanDays - 1); ++d) {
        sum += dayShare(record.days[size_t(d)], record.weeklyPlanMinutes);
        // The colour goes by the sum before truncation: 89.6 is green and labelled 89, while
        // exactly 50 is still red.
        const quint32 color = sum >= 90 ? ChartSeries::kGold : sum > 50 ? ChartSeries::kGreen : ChartSeries::kRed;
        const double value = std::trunc(sum);
        s.points.push_back({value, color, QString::number(qint64(value))});
        // Each pass overwrites the axis, so the last day's sum decides: 99.9 gives 100 and 100
        // gives 250.
        s.axisMax = sum >= 100 ? 250 : 100;
    }
    return s;
}

ChartSeries volumeChart(const UserRecord &record, int lastDay)
{
    ChartSeries s;
    s.points.push_back({0, ChartSeries::kRed, QStringLiteral("0K")});
    s.axisMax = 10000;
    double sum = 0;
    for (int d = 0; d <= std::min(lastDay, kPlanDays - 1); ++d) {
        sum += record.days[size_t(d)].typedSymbols;
        // Exactly 5000 is green and 10000 gold; 12345 is labelled "12K".
        const quint32 color = sum >= 10000 ? ChartSeries::kGold : sum < 5000 ? ChartSeries::kRed : ChartSeries::kGreen;
        s.points.push_back({sum, color, printf1("%.0fK", sum * 0.001)});
        s.axisMax = sum < 10000 ? 10000 : sum < 25000 ? 25000 : sum < 30000 ? 30000 : 60000;
    }
    return s;
}

WeekLabels weekLabels(const UserRecord &record, int planDay, const QDateTime &now)
{
    WeekLabels l;
    l.firstDay = QStringLiteral("(1) ") + dateText(QDateTime::fromSecsSinceEpoch(record.weekStart));
    l.curDay = QStringLiteral("(%1) ").arg(planDay + 1) + dateText(now);
    const ClockTime plan = planTime(record.weeklyPlanMinutes);
    l.learnPlan = clockText(plan);
    l.workTime = clockText(record.weekWorkTime);
    l.timeRemain = clockText(ClockTime::difference(plan, record.weekWorkTime));
    return l;
}

DayLabels dayLabels(const UserRecord &record, int planDay)
{
    const DayStat &day = dayOrEmpty(record, planDay);
    DayLabels l;
    l.timeToday = clockText(day.workTime);
    l.textVolume = QStringLiteral("%1 sym").arg(day.typedSymbols);
    l.errors = QString::number(day.mistypes);
    l.accuracy = accuracyText(day.typedSymbols, day.mistypes);
    const qint64 seconds = hmsSeconds(day.typingTime);
    // 600 symbols in 300 seconds pass 2 symbols per second to speedText(); no typing time gives 0
    // instead of a division by zero.
    l.speedAvg = quindle::speedText(seconds != 0 ? double(day.typedSymbols) / double(seconds) : 0, &record);
    return l;
}

MenuPlanView refreshMenuPlan(AccountStore &accounts, const QDateTime &now)
{
    MenuPlanView v;
    UserRecord *record = accounts.currentAccount();
    if (!record)
        return v;
    v.planDay = computePlanDay(*record, now);
    // Only a negative day restarts the week. Day 9 stays 9: it gives the label "(10)", empty day
    // figures and charts of all seven days.
    if (v.planDay < 0) {
        accounts.startCurrentPlanWeek(now);
        v.weekRestarted = true;
        v.planDay = computePlanDay(*record, now);
    }
    accounts.setPlanDay(v.planDay);
    v.week = weekLabels(*record, v.planDay, now);
    v.day = dayLabels(*record, v.planDay);
    v.planChart = planChart(*record, v.planDay);
    v.volumeChart = volumeChart(*record, v.planDay);
    return v;
}

QString planStatusText(const UserRecord &record, int planDay, const QString &noPlanText)
{
    if (!record.systematic)
        return noPlanText;
    const ClockTime plan = planTime(record.weeklyPlanMinutes);
    const qint64 planSeconds = hmsSeconds(plan);
    const double percent = planSeconds > 0 ? double(hmsSeconds(record.weekWorkTime)) / double(planSeconds) * 100 : 0;
    // Mode 1 and unknown modes keep the week's time. With a 300-minute plan and 2:30:00 worked,
    // the line reads "02:30:00  (50.0%)  05:00:00".
    ClockTime shown = record.weekWorkTime;
    if (record.clockMode == 2)
        shown = ClockTime::difference(plan, record.weekWorkTime);
    else if (record.clockMode == 3)
        shown = dayOrEmpty(record, planDay).workTime;
    return clockText(shown) + printf1("  (%.1f%%)  ", percent) + clockText(plan);
}

} // namespace quindle::plan
