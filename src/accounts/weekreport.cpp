/*
 * Sums an account's plan days and weekly counters into the figures of the week report, then grades
 * them. compute only reads the record and returns a self-contained value, while closeWeek changes
 * the account store. The grading functions return message numbers and moods, not text, so the
 * window can supply the wording in its language.
 */
#include "accounts/weekreport.h"
#include "accounts/accountpreferences.h"

#include "accounts/accountstore.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "engine/sessionstatistics.h"

#include <cstdio>

namespace quindle {

namespace {

// Formats a count with its share of the total: 3 of 8 gives "3 (37.5%)". A total of 0 is divided
// as 1, so an empty week reads "0 (0.0%)".
QString launchText(qint32 count, qint64 total)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%i (%.1f%%)", int(count), double(count) / double(total == 0 ? 1 : total) * 100);
    return QString::fromLatin1(buf);
}

// One score band; from is its inclusive lower bound.
struct Band {
    qint64 from;
    int banner;
    int status;
};

WeekReport::Comment planComment(double c, qint32 planMinutes)
{
    if (c >= 100)
        return {13, 90, planMinutes < 180 ? 12 : 11};
    if (c >= 85)
        return {13, 5, 14};
    return {13, -5, 15};
}

WeekReport::Comment progressComment(qint64 g)
{
    if (g >= 200)
        return {16, 90, 17};
    if (g >= 100)
        return {16, 90, 18};
    return {16, 5, 19};
}

WeekReport::Comment volumeComment(qint64 v)
{
    if (v >= 15000)
        return {20, 90, 21};
    if (v >= 10000)
        return {20, 90, 22};
    if (v >= 5000)
        return {20, 5, 23};
    if (v >= 2000)
        return {20, 5, 24};
    return {20, -5, 25};
}

} // namespace

WeekReport WeekReport::compute(const UserRecord &r, const QDateTime &now)
{
    WeekReport w;
    const int planDay = computePlanDay(r, now);
    w.week = plan::weekLabels(r, planDay, now);
    w.planChart = plan::planChart(r, kPlanDays - 1);
    w.volumeChart = plan::volumeChart(r, kPlanDays - 1);

    qint64 perFifty = 0;
    for (const DayStat &day : r.days) {
        w.completion += plan::dayShare(day, r.weeklyPlanMinutes);
        w.symbols += day.typedSymbols;
        w.mistypes += day.mistypes;
        w.typingSeconds += plan::hmsSeconds(day.typingTime);
        // The division is done per day and drops each day's remainder: two days of 75 symbols add
        // 1 + 1 = 2, not 150 / 50 = 3.
        perFifty += day.typedSymbols / 50;
    }
    // The cast on the first term makes the whole sum 64-bit.
    w.launches = qint64(r.weekLessons) + r.weekExtremeRacesA + r.weekExtremeRacesB + r.weekProblemDrills + r.weekTests +
                 r.weekExams;
    w.progress = qint64(r.weekLessonPoints) + r.weekExamPoints;
    w.score = w.progress + perFifty;

    w.textVolume = QStringLiteral("%1 sym").arg(w.symbols);
    w.accuracy = plan::accuracyText(w.symbols, w.mistypes);
    w.speedAvg = speedText(w.typingSeconds != 0 ? double(w.symbols) / double(w.typingSeconds) : 0, &r);
    w.progLearn = QStringLiteral("+%1").arg(r.weekLessonPoints);
    w.progExam = QStringLiteral("+%1").arg(r.weekExamPoints);

    w.totalWeek = QString::number(w.launches);
    w.launchLabels[Lessons] = launchText(r.weekLessons, w.launches);
    // The letters cross over: ExtremeTxt takes the B counter and ExtremeQlr the A counter.
    w.launchLabels[ExtremeTxt] = launchText(r.weekExtremeRacesB, w.launches);
    w.launchLabels[ExtremeQlr] = launchText(r.weekExtremeRacesA, w.launches);
    w.launchLabels[Problematic] = launchText(r.weekProblemDrills, w.launches);
    w.launchLabels[Freestyle] = launchText(r.weekTests, w.launches);
    w.launchLabels[Exam] = launchText(r.weekExams, w.launches);

    // A negative score (only from damaged counters) falls into the lowest band.
    static constexpr Band bands[] = {{300, 0, 7}, {200, 1, 7}, {100, 2, 8}, {50, 3, 9}, {20, 4, 10}};
    w.bannerMessage = 5;
    w.statusMessage = 10;
    // The first match wins, so bands must run from high to low. A score of 120 skips 300 and 200
    // and takes banner 2 with status 8; below 20 the defaults stay.
    for (const Band &b : bands) {
        if (w.score >= b.from) {
            w.bannerMessage = b.banner;
            w.statusMessage = b.status;
            break;
        }
    }
    w.comments = {planComment(w.completion, r.weeklyPlanMinutes), progressComment(w.progress),
                  volumeComment(w.symbols)};
    return w;
}

quint32 WeekReport::moodColor(int mood)
{
    if (mood < 0)
        return ChartSeries::kRed;
    return mood <= 15 ? ChartSeries::kGreen : ChartSeries::kGold;
}

bool WeekReport::closeWeek(AccountStore &accounts, const QDateTime &now)
{
    if (!accounts.currentAccount())
        return false;
    // The new week starts in memory before saving, so false can also mean that just the save
    // failed.
    accounts.startCurrentPlanWeek(now);
    return accounts.saveAccounts();
}

} // namespace quindle
