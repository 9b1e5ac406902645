/*
 * Tests the weekly learning plan: the label and chart figures worked out from an account, the
 * clock that adds work time to it, and the menu that leads to a mode window or the week report.
 * The figure tests mostly build a UserRecord with planAccount and pass it straight to the plan
 * functions. Tests that need a store wrap the record in Store, which appends it, loads it back and
 * makes it active, and then read results through account(). Time comes in as a QDateTime or is
 * moved by a VirtualClock, so the expected values do not hang on when the tests run.
 */
#include "accounts/accountdefaults.h"
#include "accounts/accountstore.h"
#include "accounts/modemenu.h"
#include "accounts/planclock.h"
#include "accounts/planfigures.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/typingpreferences.h"
#include "support/testfolders.h"

#include <QDir>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

const QDateTime kMonday(QDate(2026, 1, 5), QTime(9, 0));

// Builds an account that follows a plan, 180 minutes unless told otherwise. The plan fields are
// set before newAccountDefaults runs, and the tests rely on that call keeping them; they also take
// weekStart from the result.
UserRecord planAccount(int planMinutes = 180)
{
    UserRecord r;
    r.name = "Ann";
    r.systematic = 1;
    r.weeklyPlanMinutes = planMinutes;
    newAccountDefaults(r, "/prog/", kMonday);
    return r;
}

// Normalising carries whole hours out of the minutes, so minutes(75) shows as 01:15:00.
ClockTime minutes(int m)
{
    ClockTime t;
    t.minutes = m;
    t.normalise();
    return t;
}

// A store holding one account, opened as the account window would open it.
struct Store {
    TestFolders folders{false};
    RecordingMessageSink messages;
    // Members are initialised in declaration order, so folders and messages must stay above the
    // store that is built from them.
    AccountStore store{folders.dataFolder(), messages};
    explicit Store(const UserRecord &r)
    {
        QDir().mkpath(folders.dataFolder());
        EXPECT_TRUE(store.appendAccount(r));
        // An ASSERT macro returns from its function and so cannot be used in a constructor.
        // Throwing ends the test here instead of letting account() dereference a missing current
        // account.
        if (store.loadAccounts() != 1)
            throw std::runtime_error("no account");
        // PlanClock stops as soon as the account is inactive, so the clock tests need this.
        store.setAccountActive(true);
    }
    // Hands out the store's own record. Tests must change and check the account through this
    // reference, because the clock and refreshMenuPlan work on the store and not on the record
    // given to the constructor.
    UserRecord &account() { return *store.currentAccount(); }
};

} // namespace

// Hours run past 24 instead of turning into days: 1500 minutes show as 25:00:00, and less 61
// worked minutes leave 1439, which is 23:59:00. Working 190 of 180 minutes leaves zero, and a
// negative plan is shown as zero.
TEST(PlanFigures, PlanTimeAndTimeLeftNeverCarryDaysNorGoNegative)
{
    struct Row {
        const char *name;
        int planMinutes;
        int workedMinutes;
        const char *plan, *left;
    } rows[] = {
        {"180 minutes", 180, 0, "03:00:00", "03:00:00"},
        {"work beyond the plan", 180, 190, "03:00:00", "00:00:00"},
        {"plan over a day", 1500, 61, "25:00:00", "23:59:00"},
        {"negative plan counts as none", -30, 0, "00:00:00", "00:00:00"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount(row.planMinutes);
        r.weekWorkTime = minutes(row.workedMinutes);
        const plan::WeekLabels l = plan::weekLabels(r, 0, kMonday);
        EXPECT_EQ(l.learnPlan, row.plan);
        EXPECT_EQ(l.timeRemain, row.left);
    }
}

// Plan days count from 0 inside the program but from 1 on the labels, so Thursday, three days
// after the start, is day 3 and reads "(4) ".
TEST(PlanFigures, WeekLabelsNumberTheDaysFromOne)
{
    UserRecord r = planAccount();
    const QDateTime thursday = kMonday.addDays(3);
    const plan::WeekLabels l = plan::weekLabels(r, computePlanDay(r, thursday), thursday);
    EXPECT_TRUE(l.firstDay.startsWith("(1) "));
    EXPECT_TRUE(l.curDay.startsWith("(4) "));
    // The prefix is four characters long, so mid(4) compares only what follows the number.
    EXPECT_NE(l.firstDay.mid(4), l.curDay.mid(4));
}

TEST(PlanFigures, PlanChartIsTheCumulativeShareOfThePlan)
{
    UserRecord r = planAccount(180);
    // Running totals are 54, 108, 144 and 162 of 180 minutes, which gives 30, 60, 80 and 90
    // percent.
    const int worked[] = {54, 54, 36, 18};
    for (int d = 0; d < 4; ++d)
        r.days[size_t(d)].workTime = minutes(worked[d]);
    const ChartSeries s = plan::planChart(r, 3);
    // Four days give five points, because the chart starts with a zero point before day 0.
    ASSERT_EQ(s.points.size(), 5u);
    const double values[] = {0, 30, 60, 80, 90};
    const quint32 colors[] = {ChartSeries::kRed, ChartSeries::kRed, ChartSeries::kGreen, ChartSeries::kGreen,
                              ChartSeries::kGold};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // This compares doubles exactly, so the worked minutes are chosen to give whole
        // percentages.
        EXPECT_EQ(s.points[i].value, values[i]);
        EXPECT_EQ(s.points[i].color, colors[i]);
    }
    EXPECT_EQ(s.axisMax, 100);

    r.days[4].workTime = minutes(18); // exactly 100 %: the axis widens
    EXPECT_EQ(plan::planChart(r, 4).axisMax, 250);
    // Past the week only the seven days exist.
    EXPECT_EQ(plan::planChart(r, 9).points.size(), 8u);
    // A plan of 0 minutes has no share to show, rather than dividing by zero.
    r.weeklyPlanMinutes = 0;
    EXPECT_EQ(plan::planChart(r, 4).points.back().value, 0);
}

// The total decides the colour and axis, not the rounded label: 4999 and 5000 both read "5K", but
// only 5000 is green. Reaching an axis limit already moves to the next one, so 9999 keeps 10000
// while 10000 gets 25000.
TEST(PlanFigures, VolumeChartLabelsThousandsAndWidensTheAxis)
{
    struct Row {
        const char *name;
        int symbols;
        const char *label;
        quint32 color;
        int axisMax;
    } rows[] = {
        {"12600 symbols", 12600, "13K", ChartSeries::kGold, 25000},
        {"just under 5000", 4999, "5K", ChartSeries::kRed, 10000},
        {"5000", 5000, "5K", ChartSeries::kGreen, 10000},
        {"9999", 9999, "10K", ChartSeries::kGreen, 10000},
        {"10000", 10000, "10K", ChartSeries::kGold, 25000},
        {"25000", 25000, "25K", ChartSeries::kGold, 30000},
        {"30000", 30000, "30K", ChartSeries::kGold, 60000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount();
        // Splitting the total over two days shows that the chart accumulates: 4999 becomes 2499
        // and 2500, and the last point must be 4999 again.
        r.days[0].typedSymbols = row.symbols / 2;
        r.days[1].typedSymbols = row.symbols - row.symbols / 2;
        const ChartSeries s = plan::volumeChart(r, 1);
        ASSERT_EQ(s.points.size(), 3u);
        EXPECT_EQ(s.points[0].value, 0);
        EXPECT_EQ(s.points[2].value, row.symbols);
        EXPECT_EQ(s.points[2].label, row.label);
        EXPECT_EQ(s.points[2].color, row.color);
        EXPECT_EQ(s.axisMax, row.axisMax);
    }
}

// The last three rows show one day in three units: 1000 symbols in 100 seconds are 10 per second
// or 600 per minute, and at six symbols a word 100 words per minute. With 25 mistypes, 975 of 1000
// are right, hence 97.5 %. Without typing time the speed is 0 rather than a division by zero.
TEST(PlanFigures, DayLabelsInTheAccountsSpeedUnit)
{
    struct Row {
        const char *name;
        int symbols, mistypes, typingSeconds;
        SpeedUnit unit;
        const char *accuracy, *speed;
    } rows[] = {
        {.name = "nothing typed",
         .symbols = 0,
         .mistypes = 0,
         .typingSeconds = 0,
         .unit = SpeedUnit::SymbolsPerMinute,
         .accuracy = "100%",
         .speed = "0 cpm"},
        {.name = "symbols but no typing time",
         .symbols = 10,
         .mistypes = 1,
         .typingSeconds = 0,
         .unit = SpeedUnit::SymbolsPerMinute,
         .accuracy = "90.0 %",
         .speed = "0 cpm"},
        {.name = "characters per second",
         .symbols = 1000,
         .mistypes = 25,
         .typingSeconds = 100,
         .unit = SpeedUnit::SymbolsPerSecond,
         .accuracy = "97.5 %",
         .speed = "10.00 cps"},
        {.name = "characters per minute",
         .symbols = 1000,
         .mistypes = 25,
         .typingSeconds = 100,
         .unit = SpeedUnit::SymbolsPerMinute,
         .accuracy = "97.5 %",
         .speed = "600 cpm"},
        {.name = "words per minute",
         .symbols = 1000,
         .mistypes = 25,
         .typingSeconds = 100,
         .unit = SpeedUnit::WordsPerMinute,
         .accuracy = "97.5 %",
         .speed = "100 wpm"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount();
        r.speedUnit = qint32(row.unit);
        DayStat &d = r.days[2];
        d.typedSymbols = row.symbols;
        d.mistypes = row.mistypes;
        // 100 seconds are stored as 1 minute 40, so the speed has to be worked out from both
        // fields.
        d.typingTime.minutes = row.typingSeconds / 60;
        d.typingTime.seconds = row.typingSeconds % 60;
        // Work time differs from typing time on purpose: it appears in timeToday and must not
        // affect the speed.
        d.workTime = minutes(75);
        const plan::DayLabels l = plan::dayLabels(r, 2);
        EXPECT_EQ(l.timeToday, "01:15:00");
        EXPECT_EQ(l.textVolume, QString("%1 sym").arg(row.symbols));
        EXPECT_EQ(l.errors, QString::number(row.mistypes));
        EXPECT_EQ(l.accuracy, row.accuracy);
        EXPECT_EQ(l.speedAvg, row.speed);
    }
    // A plan day past the week shows an empty day, not memory beyond the seven days.
    EXPECT_EQ(plan::dayLabels(planAccount(), 7).textVolume, "0 sym");
}

// A clock slightly behind the week start is tolerated as day 0, while one two days behind starts a
// new week and clears the week's time and the day entries.
TEST(PlanFigures, ClockBehindTheWeekStartRestartsTheWeek)
{
    struct Row {
        const char *name;
        qint64 offsetSeconds; // from weekStart
        bool restarted;
        int planDay;
    } rows[] = {
        {"two days before", -2 * 86400, true, 0},
        {"an hour before: still day 0", -3600, false, 0},
        {"day 3", 3 * 86400 + 10, false, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount();
        r.weekWorkTime = minutes(40);
        r.days[0].typedSymbols = 99;
        Store s(r);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(qint64(r.weekStart) + row.offsetSeconds);
        const plan::MenuPlanView v = plan::refreshMenuPlan(s.store, now);
        EXPECT_EQ(v.weekRestarted, row.restarted);
        EXPECT_EQ(v.planDay, row.planDay);
        // The day must also reach the store, since PlanClock takes from there which day entry to
        // count into.
        EXPECT_EQ(s.store.planDay(), row.planDay);
        EXPECT_EQ(s.account().weekWorkTime == ClockTime{}, row.restarted);
        EXPECT_EQ(s.account().days[0].typedSymbols, row.restarted ? 0 : 99);
        if (row.restarted) {
            // The new week begins at midnight of the current date, not at the moment of the
            // refresh.
            EXPECT_EQ(s.account().weekStart, QDateTime(now.date(), QTime(0, 0)).toSecsSinceEpoch());
        }
    }
}

// Modes 1 and 2 show the week's 90 minutes, mode 3 the day's 20. The percentage stays that of the
// week in all three, 90 of 180, as 20 of 180 would be 11.1. Without a plan the caller's own text
// comes back.
TEST(PlanFigures, PlanStatusFollowsTheClockMode)
{
    struct Row {
        const char *name;
        int clockMode;
        bool systematic;
        const char *text;
    } rows[] = {
        {"since the beginning of the week", 1, true, "01:30:00  (50.0%)  03:00:00"},
        {"till the end of the week", 2, true, "01:30:00  (50.0%)  03:00:00"},
        {"since launch: today", 3, true, "00:20:00  (50.0%)  03:00:00"},
        {"independent learning", 1, false, "No plan"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount(180);
        r.systematic = row.systematic;
        r.clockMode = row.clockMode;
        r.weekWorkTime = minutes(90);
        r.days[1].workTime = minutes(20);
        EXPECT_EQ(plan::planStatusText(r, 1, "No plan"), row.text);
    }
}

TEST(PlanClock, CountsEverySecondIntoTheWeekAndTheDay)
{
    Store s(planAccount());
    // Starting at 00:59:58 makes three ticks carry through seconds and minutes into the hour,
    // ending at 01:00:01.
    s.account().weekWorkTime.seconds = 58;
    s.account().weekWorkTime.minutes = 59;
    s.store.setPlanDay(2);
    VirtualClock clock;
    PlanClock pc(clock, s.store);
    int refreshed = 0;
    pc.setOnTick([&] { ++refreshed; });
    pc.setMenuVisible([] { return false; });
    pc.start();
    // Ticks come every 1000 ms, so one millisecond short of three seconds has given only two.
    clock.advance(2999);
    EXPECT_EQ(refreshed, 2);
    clock.advance(1);
    EXPECT_EQ(refreshed, 3);
    EXPECT_EQ(plan::clockText(s.account().weekWorkTime), "01:00:01");
    EXPECT_EQ(plan::clockText(s.account().days[2].workTime), "00:00:03");
    EXPECT_TRUE(pc.isRunning()); // hidden menu, open plan account: still counting

    // Past the week the day entries stay as they are.
    s.store.setPlanDay(7);
    clock.advance(1000);
    EXPECT_EQ(plan::clockText(s.account().weekWorkTime), "01:00:02");
    for (const DayStat &d : s.account().days)
        EXPECT_LE(d.workTime.seconds, 3);

    // The account window closes the account: the clock stops without counting.
    s.store.setAccountActive(false);
    clock.advance(5000);
    EXPECT_FALSE(pc.isRunning());
    EXPECT_EQ(plan::clockText(s.account().weekWorkTime), "01:00:02");
    // The clock has to release its timer itself, as nothing here calls a stop method.
    EXPECT_EQ(clock.activeTimers(), 0);
}

// Unlike a plan account, which counts on behind a hidden menu, an independent one has nothing to
// count, so its clock lives only as long as the menu is visible.
TEST(PlanClock, IndependentAccountCountsNothingAndStopsWhenTheMenuHides)
{
    UserRecord r = planAccount();
    r.systematic = 0;
    Store s(r);
    VirtualClock clock;
    PlanClock pc(clock, s.store);
    bool visible = true;
    int refreshed = 0;
    pc.setOnTick([&] { ++refreshed; });
    pc.setMenuVisible([&] { return visible; });
    pc.start();
    clock.advance(3000);
    EXPECT_EQ(refreshed, 3); // the current-time panel still ticks
    EXPECT_EQ(s.account().weekWorkTime, ClockTime{});
    EXPECT_EQ(s.account().days[0].workTime, ClockTime{});
    visible = false;
    clock.advance(1000);
    EXPECT_FALSE(pc.isRunning());
    // The tick that finds the menu hidden stops the clock without calling the refresh callback.
    EXPECT_EQ(refreshed, 3);
}

// The selection does not wrap round: up() at 0 and down() at 5 return false and leave it in place.
// select() likewise refuses indexes outside 0 to 5.
TEST(ModeMenu, ArrowsStopAtTheEndsAndStartOpensTheModesWindow)
{
    ModeMenu m;
    EXPECT_FALSE(m.up());
    EXPECT_EQ(m.selected(), 0);
    EXPECT_EQ(m.startTarget(), WindowId::Lesson);
    for (int i = 1; i < ModeMenu::kModes; ++i)
        EXPECT_TRUE(m.down());
    EXPECT_FALSE(m.down());
    EXPECT_EQ(m.selected(), 5);
    EXPECT_EQ(m.startTarget(), WindowId::Network);
    EXPECT_FALSE(m.select(6));
    EXPECT_FALSE(m.select(-1));
    EXPECT_TRUE(m.select(4));
    EXPECT_EQ(m.startTarget(), WindowId::ExamMenu);
}

// The report is due from the first second of plan day 7; an hour earlier the menu still opens.
// Independent accounts have no plan week to finish, so even 30 days lead to the menu.
TEST(ModeMenu, AFinishedPlanWeekLeadsToTheReport)
{
    struct Row {
        const char *name;
        bool systematic;
        qint64 offsetSeconds;
        ModeMenu::Opening opening;
    } rows[] = {
        {"plan day 6, 23 hours", true, 6 * 86400 + 23 * 3600, ModeMenu::Opening::Menu},
        {"plan day 7", true, 7 * 86400, ModeMenu::Opening::WeekReport},
        {"independent learning, week long over", false, 30 * 86400, ModeMenu::Opening::Menu},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord r = planAccount();
        r.systematic = row.systematic;
        Store s(r);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(qint64(r.weekStart) + row.offsetSeconds);
        EXPECT_EQ(ModeMenu::openingFor(s.store, now), row.opening);
    }
}
