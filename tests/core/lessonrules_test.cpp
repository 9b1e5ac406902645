/*
 * Checks the lesson rules by plain calls, without opening a window: which lesson is offered next,
 * which parts may be skipped, what the chart shows and where record files lie. The tests build
 * LessonStat values with graded(), and the sum of its two grades is what the borders 60 and 80 are
 * compared with. Table-driven tests name the current row through SCOPED_TRACE, so a failure tells
 * which case broke. The last test builds a LessonPage from an account record and compares the
 * finished display strings, so a change of formatting shows up there.
 */
#include "accounts/lessonkeycounts.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessonpage.h"
#include "modes/lesson/lessonrules.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quindle;
using namespace quindle::lesson;

namespace {

// Fills in just the grades and the try count; speeds, times and dates keep the defaults of
// LessonStat. One try is the default because a second one already changes the answer about
// improvisation.
LessonStat graded(int accuracy, int speed, int tries = 1)
{
    LessonStat s;
    s.bestAccuracyGrade = accuracy;
    s.bestSpeedGrade = speed;
    s.tries = tries;
    return s;
}

} // namespace

TEST(LessonRules, RecommendedLesson)
{
    struct Row {
        const char *name;
        std::vector<int> sums; // grade sums of lessons 1...
        // Counted from 0: in the second row the sum 79 is the first below 80, so index 3 stands
        // for lesson 4.
        int expected;          // index
    } rows[] = {
        {"nothing begun", {}, 0},
        {"first below 80", {85, 92, 80, 79, 95}, 3},
        {"79 is below", {79}, 0},
        {"a gap after passed lessons", {80, 80, 0, 90}, 2},
        {"every lesson passed shows lesson 21", std::vector<int>(21, 80), 20},
        {"only lesson 21 left",
         [] {
             // Gives the same index as the row above for another reason: here lesson 21 itself is
             // below 80, there no lesson is.
             auto v = std::vector<int>(20, 99);
             v.push_back(10);
             return v;
         }(),
         20},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LessonStats stats{};
        // Splits the sum so that odd ones survive the integer division: 79 becomes 39 for accuracy
        // and 40 for speed. Lessons past the end of the row keep their defaults and count as not
        // passed.
        for (size_t i = 0; i < row.sums.size(); ++i)
            stats[i] = graded(row.sums[i] / 2, row.sums[i] - row.sums[i] / 2);
        EXPECT_EQ(LessonRules::recommendedLesson(stats), row.expected);
    }
}

// Adding two such grades as plain int would overflow, which is undefined behaviour, so the sum has
// to stop at the limits of int. INT_MAX plus INT_MIN does fit and must give the true -1.
TEST(LessonRules, GradeSumsOfExtremeStoredGradesSaturate)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        const char *name;
        int accuracy, speed;
        int sum;
    } rows[] = {
        {"both at INT_MAX", kMax, kMax, kMax},
        {"both at INT_MIN", kMin, kMin, kMin},
        {"opposite limits", kMax, kMin, -1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const LessonStat s = graded(row.accuracy, row.speed);
        EXPECT_EQ(LessonRules::gradeSum(s), row.sum);
        LessonStats stats{};
        // All lessons start out passed with 90 + 0, so index 4 alone decides: a sum below 80 makes
        // it the recommended lesson, while INT_MAX leaves all of them passed and gives 20.
        stats.fill(graded(90, 0));
        stats[4] = s;
        EXPECT_EQ(LessonRules::recommendedLesson(stats), row.sum < 80 ? 4 : 20);
        // The bar needs the saturated sum too; a chart that added the grades in its own way could
        // disagree with the recommendation.
        EXPECT_EQ(LessonRules::chart(stats, ChartResult).points[4].value, row.sum);
    }
}

TEST(LessonRules, SkipButtons)
{
    struct Row {
        const char *name;
        LessonStat stat;
        int lesson;
        // False by default, so a row names only the answers it expects to be true.
        bool skipAdaptation = false, skipImprovisation = false, backFromRealization = false,
             beginsWithRealization = false;
    } rows[] = {
        {.name = "never passed, one try", .stat = graded(20, 20, 1), .lesson = 3, .backFromRealization = true},
        {.name = "never passed, second try",
         .stat = graded(20, 20, 2),
         .lesson = 3,
         .skipImprovisation = true,
         .backFromRealization = true},
        {.name = "60 reached",
         .stat = graded(30, 30, 1),
         .lesson = 3,
         .skipAdaptation = true,
         .skipImprovisation = true,
         .backFromRealization = true},
        {.name = "59", .stat = graded(30, 29, 0), .lesson = 3, .backFromRealization = true},
        {.name = "lesson 21 with good grades",
         .stat = graded(50, 50, 5),
         .lesson = 20,
         .skipImprovisation = true,
         .beginsWithRealization = true},
        {.name = "lesson 21 never tried", .stat = graded(0, 0, 0), .lesson = 20, .beginsWithRealization = true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Opens at a grade sum of 60: 30 + 30 is enough, 30 + 29 is not. Lesson 21 stays closed
        // even with 50 + 50.
        EXPECT_EQ(LessonRules::adaptationSkippable(row.stat, row.lesson), row.skipAdaptation);
        // Opens at the same 60 or with the second try: 20 + 20 is refused after one try and
        // allowed after two. The lesson index plays no part.
        EXPECT_EQ(LessonRules::improvisationSkippable(row.stat), row.skipImprovisation);
        // These two answers are opposites in the rows: lesson 21 begins with realization and so
        // has no way back from it.
        EXPECT_EQ(LessonRules::realizationBackEnabled(row.lesson), row.backFromRealization);
        EXPECT_EQ(LessonRules::beginsWithRealization(row.lesson), row.beginsWithRealization);
    }
}

TEST(LessonRules, AdaptationCommentAndCaptions)
{
    // Pairs of mistypes and message number, set at the borders: 0 gives 3, 1 and 6 give 4, 7 and
    // 40 give 5.
    const std::pair<int, int> comments[] = {{0, 3}, {1, 4}, {6, 4}, {7, 5}, {40, 5}};
    for (auto [mistypes, message] : comments)
        EXPECT_EQ(LessonRules::adaptationCommentMessage(mistypes), message) << mistypes;
    // Both arrays are indexed by layout number up to kLayoutCount, so a new layout needs an entry
    // in each, or the loop reads past their end.
    const int window[] = {14, 15, 16, 17, 18, 25};
    const int partOne[] = {5, 6, 7, 8, 9, 25};
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        EXPECT_EQ(LessonRules::lessonCaptionMessage(layout), window[layout]);
        EXPECT_EQ(LessonRules::partOneCaptionMessage(layout), partOne[layout]);
    }
}

TEST(LessonRules, ChartValuesAndColours)
{
    LessonStats stats{};
    stats[0] = graded(40, 40); // 80
    stats[1] = graded(40, 39); // 79
    stats[2] = graded(30, 30); // 60
    stats[3] = graded(29, 30); // 59
    // For the sum, gold starts at 80 and green at 60, so 79 and 60 are both green and 59 is red.
    const ChartSeries result = LessonRules::chart(stats, ChartResult);
    ASSERT_EQ(result.points.size(), 21u);
    EXPECT_EQ(result.points[0].label, "  1");
    EXPECT_EQ(result.points[20].label, "  21");
    const quint32 expected[] = {ChartSeries::kGold, ChartSeries::kGreen, ChartSeries::kGreen, ChartSeries::kRed};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(result.points[size_t(i)].color, expected[i]) << i;
    EXPECT_EQ(result.points[1].value, 79);

    // A single grade is judged by half those borders: 40 is gold, 39 and 30 are green, 29 is red.
    const ChartSeries speed = LessonRules::chart(stats, ChartSpeed);
    EXPECT_EQ(speed.points[1].value, 39);
    EXPECT_EQ(speed.points[1].color, ChartSeries::kGreen);
    EXPECT_EQ(speed.points[0].color, ChartSeries::kGold);
    const ChartSeries accuracy = LessonRules::chart(stats, ChartAccuracy);
    EXPECT_EQ(accuracy.points[3].value, 29);
    EXPECT_EQ(accuracy.points[3].color, ChartSeries::kRed);
    EXPECT_EQ(accuracy.points[2].color, ChartSeries::kGreen);

    // Bars start at 42 and lie 20 apart, with an extra offset that has grown to 1 at bar 4 and to
    // 5 at bar 20, which gives 123 and 467.
    EXPECT_EQ(LessonRules::barFrameLeft(0), 42);
    EXPECT_EQ(LessonRules::barFrameLeft(4), 42 + 80 + 1);
    EXPECT_EQ(LessonRules::barFrameLeft(20), 42 + 400 + 5);
}

TEST(LessonRules, RecordPathsCarryLessonTryAndSuffix)
{
    UserRecord a;
    a.name = "Anna";
    a.layout = LayoutUk;
    a.lessons[2].bestTryIndex = 7;
    // The name joins the lesson, counted from 1 with two digits, and the try, padded to two digits
    // but not cut: index 20 with try 123 gives 21123.
    EXPECT_EQ(LessonRules::recordPath("/d/", a, 0, 0), "/d/users/Anna_uk/learn/learn0100_uk.qlr");
    EXPECT_EQ(LessonRules::recordPath("/d/", a, 20, 123), "/d/users/Anna_uk/learn/learn21123_uk.qlr");
    // Takes the try from bestTryIndex of that lesson, so index 2 with try 7 gives 0307.
    EXPECT_EQ(LessonRules::bestRecordPath("/d/", a, 2), "/d/users/Anna_uk/learn/learn0307_uk.qlr");
    // A name that would lead out of the users folder gives an empty path, so a caller has to test
    // for that before opening a file.
    a.name = "../x";
    EXPECT_TRUE(LessonRules::recordPath("/d/", a, 0, 0).isEmpty());
}

TEST(LessonRules, AdaptationFileBecomesOneLine)
{
    struct Row {
        const char *name;
        QByteArray file, line;
    } rows[] = {
        {"one line", "aaa sss", "aaa sss"},
        {"CR LF between lines", "aaa\r\nsss\r\n", "aaa sss"},
        {"LF and CR alone", "a\nb\rc", "a b c"},
        {"only one trailing space goes", "a  ", "a "},
        {"empty", "", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Line ends turn into single spaces, CR LF counting as one, and then at most one trailing
        // space goes: the second row passes through "aaa sss " on its way to "aaa sss".
        EXPECT_EQ(LessonRules::adaptationLine(row.file), row.line);
    }
}

TEST(LessonPage, StatisticsOfOneLesson)
{
    UserRecord a;
    a.name = "Anna";
    a.layout = LayoutEng;
    a.speedUnit = 2;
    LessonStat &s = a.lessons[2];
    s.tries = 3;
    s.bestAccuracyGrade = 41;
    s.bestSpeedGrade = 30;
    s.bestAvgSpeed = 2.5;
    s.bestMaxSpeed = 4;
    s.bestAccuracy = 97.456;
    s.totalTime.hours = 1;
    s.totalTime.minutes = 5;
    s.totalTime.seconds = 7;
    s.bestTryTime.minutes = 2;
    s.bestTryTime.seconds = 3;
    s.lastTryOn.year = 124;
    s.lastTryOn.mday = 2;
    s.bestTryOn.year = 124;
    s.bestTryOn.mday = 2;

    const LessonPage p = LessonPage::build(a, 2, 345, "never");
    EXPECT_EQ(p.lang, "US QWERTY");
    EXPECT_EQ(p.newSymbols, "g h ' \"");
    // The left number counts the keys that came before the lesson: 9 ahead of lesson 3, 0 ahead of
    // lesson 1.
    EXPECT_EQ(p.before, QStringLiteral("9/%1").arg(courseKeyTotal(LayoutEng)));
    EXPECT_EQ(p.textVolume, "345");
    EXPECT_EQ(p.runs, "3");
    EXPECT_EQ(p.time, " 05:07");
    EXPECT_TRUE(p.hasBestDate);
    // Stored speeds are multiplied by 60 for this unit: the maximum 4 becomes 240 and the average
    // 2.5 becomes 150.
    EXPECT_EQ(p.speed, "240 cpm");
    EXPECT_EQ(p.averageSpeed, "150 cpm");
    EXPECT_EQ(p.accuracy, "97.46");
    EXPECT_EQ(p.bestTime, "02:03");
    EXPECT_EQ(p.resultSum, "41 + 30 = 71");

    // Lesson 1 was left untouched, so the page falls back to "No" and to the text passed in for a
    // missing best date.
    const LessonPage first = LessonPage::build(a, 0, 0, "never");
    EXPECT_EQ(first.before, QStringLiteral("0/%1").arg(courseKeyTotal(LayoutEng)));
    EXPECT_EQ(first.last, "No");
    EXPECT_EQ(first.bestDate, "never");
    EXPECT_FALSE(first.hasBestDate);
    EXPECT_EQ(LessonPage::build(a, 18, 0, "").newSymbols, "7 8 & *");
    // The symbols follow the account's layout, so the same record now gives the German ones.
    // Lesson 21 brings no new keys and shows a single space.
    a.layout = LayoutGer;
    EXPECT_EQ(LessonPage::build(a, 19, 0, "").newSymbols, "9 0 ) =");
    EXPECT_EQ(LessonPage::build(a, 20, 0, "").newSymbols, " ");
}
