/*
 * Feeds invented weeks to the weekly report and checks the score, messages, charts and labels
 * computed from them, then the closing of a week on disk. Week holds the inputs of a case and
 * turns them into a full record, which compute reads together with the date of the eighth day. The
 * last test goes through an account store instead, because closing a week also saves it.
 */
#include "accounts/accountdefaults.h"
#include "accounts/accountstore.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "accounts/weekreport.h"
#include "base/messagesink.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

const QDateTime kMonday(QDate(2026, 1, 5), QTime(9, 0));

// A finished week: the report is read on the eighth day.
struct Week {
    // Minutes planned for the whole week, not per day; rows that leave it out are measured against
    // 180.
    int planMinutes = 180;
    int workMinutesPerDay = 0;
    std::array<int, 7> symbols{};
    int mistypesPerDay = 0;
    int typingSecondsPerDay = 0;
    int lessonPoints = 0, examPoints = 0;
    std::array<int, 6> launches{}; // lessons, record races, text races, drills, tests, exams

    UserRecord record() const
    {
        UserRecord r;
        r.name = "Ann";
        r.systematic = 1;
        r.weeklyPlanMinutes = planMinutes;
        // Days and weekly counters are filled after this call, so whatever the defaults put there
        // cannot replace the values of the case.
        newAccountDefaults(r, "/prog/", kMonday);
        for (int d = 0; d < 7; ++d) {
            DayStat &day = r.days[size_t(d)];
            day.workTime.minutes = workMinutesPerDay;
            day.workTime.normalise();
            day.typedSymbols = symbols[size_t(d)];
            day.mistypes = mistypesPerDay;
            day.typingTime.seconds = typingSecondsPerDay;
            day.typingTime.normalise();
        }
        r.weekLessonPoints = lessonPoints;
        r.weekExamPoints = examPoints;
        r.weekLessons = launches[0];
        r.weekExtremeRacesA = launches[1];
        r.weekExtremeRacesB = launches[2];
        r.weekProblemDrills = launches[3];
        r.weekTests = launches[4];
        r.weekExams = launches[5];
        return r;
    }
};

// Monday 12 January 2026, 09:00. It must stay below kMonday: these objects are initialised in
// order of definition, and addDays needs a finished value.
const QDateTime kEighthDay = kMonday.addDays(7);

} // namespace

TEST(WeekReport, ScoreBannerAndCommentsFollowTheWeek)
{
    struct Row {
        const char *name;
        Week week;
        // Points plus one for every 50 symbols. Six days of 1500 give 6 * 30 = 180, and 120 lesson
        // points make it 300; 1999 symbols give 39. A day below 50 adds nothing, so three days of
        // 49 score 0 although they sum to 147. Work time does not score.
        qint64 score;
        // Both follow the score. In the rows the banner is 0 for 300, 1 for 200, 2 for 100, 3 for
        // 50, 4 for 20 to 40 and 5 for 0; the status is 7 from 200 up, 8 for 100, 9 for 50 and 10
        // for the lower scores.
        int banner, status;
        // Headings stay at 13, 16 and 20 while mood and line vary. Plan compares minutes worked
        // with the plan: 7 * 24 = 168 of 180 is 93 percent, mood 5. Progress follows the points,
        // not the symbols: none still gives mood 5, while 120 or 200 give 90. Volume takes the
        // week's sum of symbols: 1999 gives mood -5, 2000 gives 5 and 10000 gives 90.
        WeekReport::Comment plan, progress, volume; // {heading, mood, line}
    } rows[] = {
        {.name = "7 x 30 minutes on 180: plan done",
         .week = {.workMinutesPerDay = 30},
         .score = 0,
         .banner = 5,
         .status = 10,
         .plan = {13, 90, 11},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
        {.name = "the same on a 120-minute plan",
         .week = {.planMinutes = 120, .workMinutesPerDay = 30},
         .score = 0,
         .banner = 5,
         .status = 10,
         .plan = {13, 90, 12},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
        {.name = "between 85 and 100 percent",
         .week = {.workMinutesPerDay = 24},
         .score = 0,
         .banner = 5,
         .status = 10,
         .plan = {13, 5, 14},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
        {.name = "120 lesson points and 1500 symbols on six days",
         .week = {.symbols = {1500, 1500, 1500, 1500, 1500, 1500, 0}, .lessonPoints = 120},
         .score = 300,
         .banner = 0,
         .status = 7,
         .plan = {13, -5, 15},
         .progress = {16, 90, 18},
         .volume = {20, 5, 23}},
        {.name = "200 points: the best progress line",
         .week = {.lessonPoints = 150, .examPoints = 50},
         .score = 200,
         .banner = 1,
         .status = 7,
         .plan = {13, -5, 15},
         .progress = {16, 90, 17},
         .volume = {20, -5, 25}},
        {.name = "score 100-199",
         .week = {.symbols = {5000}},
         .score = 100,
         .banner = 2,
         .status = 8,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, 5, 23}},
        {.name = "score 50-99",
         .week = {.symbols = {2500}},
         .score = 50,
         .banner = 3,
         .status = 9,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, 5, 24}},
        {.name = "score 20-49",
         .week = {.symbols = {1000}},
         .score = 20,
         .banner = 4,
         .status = 10,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
        {.name = "1999 symbols",
         .week = {.symbols = {1999}},
         .score = 39,
         .banner = 4,
         .status = 10,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
        {.name = "2000 symbols",
         .week = {.symbols = {1000, 1000}},
         .score = 40,
         .banner = 4,
         .status = 10,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, 5, 24}},
        {.name = "10000 symbols",
         .week = {.symbols = {10000}},
         .score = 200,
         .banner = 1,
         .status = 7,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, 90, 22}},
        {.name = "15000 symbols",
         .week = {.symbols = {15000}},
         .score = 300,
         .banner = 0,
         .status = 7,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, 90, 21}},
        {.name = "symbols below 50 a day do not score",
         .week = {.symbols = {49, 49, 49}},
         .score = 0,
         .banner = 5,
         .status = 10,
         .plan = {13, -5, 15},
         .progress = {16, 5, 19},
         .volume = {20, -5, 25}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const WeekReport w = WeekReport::compute(row.week.record(), kEighthDay);
        EXPECT_EQ(w.score, row.score);
        EXPECT_EQ(w.bannerMessage, row.banner);
        EXPECT_EQ(w.statusMessage, row.status);
        EXPECT_EQ(w.comments[0], row.plan);
        EXPECT_EQ(w.comments[1], row.progress);
        EXPECT_EQ(w.comments[2], row.volume);
    }
}

TEST(WeekReport, PlanCompletionAndCharts)
{
    Week week;
    week.workMinutesPerDay = 30;
    const WeekReport w = WeekReport::compute(week.record(), kEighthDay);
    // 7 * 30 = 210 minutes of 180 are 116.67 percent; the chart point below drops the fraction and
    // holds 116.
    EXPECT_NEAR(w.completion, 116.67, 0.01);
    // Seven days and a closing point for the whole week. The ASSERT must come first, since back()
    // on an empty list is undefined.
    ASSERT_EQ(w.planChart.points.size(), 8u);
    EXPECT_EQ(w.planChart.points.back().value, 116);
    EXPECT_EQ(w.planChart.points.back().color, ChartSeries::kGold);
    EXPECT_EQ(w.planChart.axisMax, 250);
    EXPECT_EQ(w.week.curDay.left(4), "(8) ");
    EXPECT_EQ(w.week.learnPlan, "03:00:00");
    EXPECT_EQ(WeekReport::moodColor(-5), ChartSeries::kRed);
    EXPECT_EQ(WeekReport::moodColor(5), ChartSeries::kGreen);
    EXPECT_EQ(WeekReport::moodColor(90), ChartSeries::kGold);

    Week volume;
    volume.symbols = {3000, 3000, 3000, 3000, 600, 0, 0};
    const WeekReport v = WeekReport::compute(volume.record(), kEighthDay);
    ASSERT_EQ(v.volumeChart.points.size(), 8u);
    EXPECT_EQ(v.volumeChart.points[2].color, ChartSeries::kGreen);
    // 4 * 3000 + 600 = 12600, shown in thousands and rounded up to 13.
    EXPECT_EQ(v.volumeChart.points.back().label, "13K");
    EXPECT_EQ(v.volumeChart.axisMax, 25000);
}

TEST(WeekReport, LaunchesTypingAndProgressLabels)
{
    struct Row {
        const char *name;
        Week week;
        // The first row has 12 + 3 + 5 + 0 + 4 + 1 = 25 launches, so 12 lessons are 48.0 percent.
        // With no launches the shares must come out as 0.0, not as a division by zero.
        const char *total, *lessons, *qlr, *txt, *exam;
        // 7 * 50 = 350 mistypes in 2000 symbols are 17.5 percent, which leaves 82.5, and 2000
        // symbols in 7 * 100 = 700 seconds make 171 a minute. With nothing typed, accuracy falls
        // back to 100% (written without a space) and speed to 0.
        const char *volume, *accuracy, *speed, *progLearn;
    } rows[] = {
        {.name = "25 launches",
         .week = {.lessonPoints = 7, .launches = {12, 3, 5, 0, 4, 1}},
         .total = "25",
         .lessons = "12 (48.0%)",
         .qlr = "3 (12.0%)",
         .txt = "5 (20.0%)",
         .exam = "1 (4.0%)",
         .volume = "0 sym",
         .accuracy = "100%",
         .speed = "0 cpm",
         .progLearn = "+7"},
        {.name = "no launches, no typing",
         .week = {},
         .total = "0",
         .lessons = "0 (0.0%)",
         .qlr = "0 (0.0%)",
         .txt = "0 (0.0%)",
         .exam = "0 (0.0%)",
         .volume = "0 sym",
         .accuracy = "100%",
         .speed = "0 cpm",
         .progLearn = "+0"},
        {.name = "typing over the week",
         .week = {.symbols = {1000, 1000}, .mistypesPerDay = 50, .typingSecondsPerDay = 100},
         .total = "0",
         .lessons = "0 (0.0%)",
         .qlr = "0 (0.0%)",
         .txt = "0 (0.0%)",
         .exam = "0 (0.0%)",
         .volume = "2000 sym",
         .accuracy = "82.5 %",
         .speed = "171 cpm",
         .progLearn = "+0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const WeekReport w = WeekReport::compute(row.week.record(), kEighthDay);
        EXPECT_EQ(w.totalWeek, row.total);
        EXPECT_EQ(w.launchLabels[WeekReport::Lessons], row.lessons);
        EXPECT_EQ(w.launchLabels[WeekReport::ExtremeQlr], row.qlr);
        EXPECT_EQ(w.launchLabels[WeekReport::ExtremeTxt], row.txt);
        EXPECT_EQ(w.launchLabels[WeekReport::Exam], row.exam);
        EXPECT_EQ(w.textVolume, row.volume);
        EXPECT_EQ(w.accuracy, row.accuracy);
        EXPECT_EQ(w.speedAvg, row.speed);
        EXPECT_EQ(w.progLearn, row.progLearn);
        // No row sets exam points; the plus sign is expected even before a zero.
        EXPECT_EQ(w.progExam, "+0");
    }
}

TEST(WeekReport, ClosingTheWeekStartsTheNextOneAndSavesIt)
{
    TestFolders folders(false);
    QDir().mkpath(folders.dataFolder());
    RecordingMessageSink messages;
    AccountStore store(folders.dataFolder(), messages);
    Week week;
    week.workMinutesPerDay = 30;
    week.symbols = {500};
    week.launches = {2, 0, 0, 0, 0, 0};
    ASSERT_TRUE(store.appendAccount(week.record()));
    ASSERT_EQ(store.loadAccounts(), 1);
    store.setPlanDay(7);

    ASSERT_TRUE(WeekReport::closeWeek(store, kEighthDay));
    EXPECT_EQ(store.planDay(), 0);
    // A second store reads the file afresh, so the checks below see what was saved and not what
    // the first store holds in memory.
    AccountStore reread(folders.dataFolder(), messages);
    ASSERT_EQ(reread.loadAccounts(), 1);
    const UserRecord &r = *reread.currentAccount();
    // The new week starts at midnight of the closing day, although it was closed at 09:00.
    EXPECT_EQ(r.weekStart, QDateTime(kEighthDay.date(), QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(r.weekLessons, 0);
    EXPECT_EQ(r.days[0].typedSymbols, 0);
    EXPECT_EQ(r.weekWorkTime, ClockTime{});
    EXPECT_FALSE(planWeekOver(r, kEighthDay));
    // Still the size of one record: the account was replaced in the file, not appended again.
    EXPECT_EQ(QFileInfo(store.usersFilePath()).size(), UserRecord::kSize);
}
