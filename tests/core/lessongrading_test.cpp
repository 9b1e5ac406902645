/*
 * Checks what follows a typing session: grades with their comments, recommendations, account
 * statistics, the preset for a follow-up drill, the speed chart and the printed reports. Speed and
 * accuracy grades of at most 50 each add up to a sum, and these three numbers decide the colours,
 * messages and advice. The chart is rebuilt from a log of key intervals and becomes part of the
 * lesson report. Speeds are symbols per second until they are formatted in the account's unit.
 * Result lines are compared by message number, since their text is filled in later from a format
 * and arguments.
 */
#include "accounts/userrecord.h"
#include "engine/mode2.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessongrading.h"
#include "modes/lesson/lessonlevel.h"
#include "modes/lesson/messageargs.h"
#include "modes/lesson/speedcurve.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quindle;
using namespace quindle::lesson;

namespace {

// Reduces result lines to their message numbers, in order and with headings included, so that a
// whole result can be compared with one list.
QList<int> messages(const QList<ResultLine> &lines)
{
    QList<int> out;
    for (const ResultLine &l : lines)
        out << l.message;
    return out;
}

} // namespace

TEST(LessonGrading, GradesWithTheAccountsCoefficients)
{
    // The speed grade is K times the speed, the accuracy grade 50 minus C for each percent below
    // 100; both are cut to whole numbers and kept within 0 to 50. With C 5, 97.5 % gives 50 - 12.5
    // = 37.5, so 37. The 97.8 % row guards the cut: in floating point 50 - 5 x 2.2 can land just
    // under 39, and plain truncation would then give 38.
    struct Row {
        const char *name;
        double avgSpeed, accuracy;
        int k, c;
        int speed, acc;
    } rows[] = {
        {"K 12, 3.9 sps truncates 46.8", 3.9, 100, 12, 5, 46, 50},
        {"K 12, 4.2 sps caps 50.4 at 50", 4.2, 100, 12, 5, 50, 50},
        {"C 5, 97.5 % gives 37", 0, 97.5, 12, 5, 0, 37},
        {"C 5, 90 % gives exactly 0", 0, 90, 12, 5, 0, 0},
        {"C 5, 85 % gives 0, not -25", 0, 85, 12, 5, 0, 0},
        {"a non-number speed grades 0", std::nan(""), 100, 12, 5, 0, 50},
        {"489 of 500 keys (97.8 %) with C 5 is 39, not cut short by rounding", 0, 489 * 100.0 / 500, 12, 5, 0, 39},
        {"K 10 at 2.9 sps is 29", 2.9, 100, 10, 5, 29, 50},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(speedGrade(row.avgSpeed, row.k), row.speed);
        EXPECT_EQ(accuracyGrade(row.accuracy, row.c), row.acc);
    }
}

TEST(LessonGrading, CommentsColoursMoodsAndSounds)
{
    // Comments come as heading and remark pairs for accuracy (29), speed (42) and sum (75). The
    // rows sit on band edges: 3.9 sps grades 39 and 98 % grades 40, so a sum of 79 has a gold
    // accuracy but a green speed and sum. For a drill the accuracy remark also depends on the
    // problem mistypes: 34 with two, 35 with three at the same accuracy.
    struct Row {
        const char *name;
        double avgSpeed, accuracy;
        bool drill = false;
        int problemMistypes = 0;
        int sum;
        std::optional<SoundCode> sound = std::nullopt; // none below 60
        int mood;
        quint32 accColour, speedColour, sumColour;
        QList<int> comments;
        int status;
    } rows[] = {
        // K 10, C 5: speed grade = 10 x speed, accuracy grade = 50 - 5 x (100 - accuracy).
        {.name = "80 is the high band: lesson_g, gold, message 54",
         .avgSpeed = 4.0,
         .accuracy = 98,
         .sum = 80,
         .sound = SoundCode::LessonGood,
         .mood = kMoodHigh,
         .accColour = kColourGold,
         .speedColour = kColourGold,
         .sumColour = kColourGold,
         .comments = {29, 32, 42, 44, 75, 54},
         .status = 56},
        {.name = "79 is the middle band: lesson_n, green, message 57",
         .avgSpeed = 3.9,
         .accuracy = 98,
         .sum = 79,
         .sound = SoundCode::LessonNormal,
         .mood = kMoodMiddle,
         .accColour = kColourGold,
         .speedColour = kColourGreen,
         .sumColour = kColourGreen,
         .comments = {29, 32, 42, 45, 75, 57},
         .status = 59},
        {.name = "100 is perfect",
         .avgSpeed = 5.0,
         .accuracy = 100,
         .sum = 100,
         .sound = SoundCode::LessonGood,
         .mood = kMoodHigh,
         .accColour = kColourGold,
         .speedColour = kColourGold,
         .sumColour = kColourGold,
         .comments = {29, 30, 42, 43, 75, 52},
         .status = 53},
        {.name = "59 is low, no sound",
         .avgSpeed = 2.0,
         .accuracy = 97.9,
         .sum = 59,
         .mood = kMoodLow,
         .accColour = kColourGreen,
         .speedColour = kColourGreen,
         .sumColour = kColourRed,
         .comments = {29, 36, 42, 47, 75, 61},
         .status = 60},
        {.name = "lowest band of both",
         .avgSpeed = 1.0,
         .accuracy = 90,
         .sum = 10,
         .mood = kMoodLow,
         .accColour = kColourRed,
         .speedColour = kColourRed,
         .sumColour = kColourRed,
         .comments = {29, 39, 42, 49, 75, 61},
         .status = 60},
        {.name = "drill 40-49 with two problem mistypes",
         .avgSpeed = 4.5,
         .accuracy = 98,
         .drill = true,
         .problemMistypes = 2,
         .sum = 85,
         .sound = SoundCode::LessonGood,
         .mood = kMoodHigh,
         .accColour = kColourGold,
         .speedColour = kColourGold,
         .sumColour = kColourGold,
         .comments = {29, 34, 42, 44, 75, 55},
         .status = 56},
        {.name = "drill 40-49 with three problem mistypes",
         .avgSpeed = 4.5,
         .accuracy = 98,
         .drill = true,
         .problemMistypes = 3,
         .sum = 85,
         .sound = SoundCode::LessonGood,
         .mood = kMoodHigh,
         .accColour = kColourGold,
         .speedColour = kColourGold,
         .sumColour = kColourGold,
         .comments = {29, 35, 42, 44, 75, 55},
         .status = 56},
        {.name = "drill speed 20-30 without problem mistypes",
         .avgSpeed = 2.5,
         .accuracy = 96,
         .drill = true,
         .sum = 55,
         .mood = kMoodLow,
         .accColour = kColourGreen,
         .speedColour = kColourGreen,
         .sumColour = kColourRed,
         .comments = {29, 38, 42, 48, 75, 62},
         .status = 60},
        {.name = "drill low accuracy with problem mistypes",
         .avgSpeed = 1.0,
         .accuracy = 80,
         .drill = true,
         .problemMistypes = 1,
         .sum = 10,
         .mood = kMoodLow,
         .accColour = kColourRed,
         .speedColour = kColourRed,
         .sumColour = kColourRed,
         .comments = {29, 40, 42, 50, 75, 62},
         .status = 60},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Grading g = gradeSession({.avgSpeed = row.avgSpeed,
                                        .accuracy = row.accuracy,
                                        .speedCoeff = 10,
                                        .accuracyCoeff = 5,
                                        .drill = row.drill,
                                        .problemMistypes = row.problemMistypes,
                                        .accountName = "Ann"});
        EXPECT_EQ(g.gradeSum, row.sum);
        EXPECT_EQ(g.sound, row.sound);
        EXPECT_EQ(g.mood, row.mood);
        EXPECT_EQ(g.accuracyColour, row.accColour);
        EXPECT_EQ(g.speedColour, row.speedColour);
        EXPECT_EQ(g.sumColour, row.sumColour);
        EXPECT_EQ(messages(g.comments), row.comments);
        EXPECT_EQ(g.statusMessage, row.status);
        // The caption tells a drill (63) from a lesson (64) and does not depend on the grades.
        EXPECT_EQ(g.gradeCaptionMessage, row.drill ? 63 : 64);
        EXPECT_TRUE(g.comments[0].heading);
        EXPECT_FALSE(g.comments[1].heading);
    }
    // The account name fills the lines that address the user.
    const Grading perfect =
        gradeSession({.avgSpeed = 5.0, .accuracy = 100, .speedCoeff = 10, .accuracyCoeff = 5, .accountName = "Ann"});
    // A stand-alone text source: it knows message 30 alone and gives an empty string for others.
    // At 100 % accuracy comments[1] is message 30, whose %s takes the account name.
    const auto text = [](int n) { return n == 30 ? QStringLiteral("Well done, %s!") : QString(); };
    EXPECT_EQ(perfect.comments[1].text(text), "Well done, Ann!");
}

TEST(LessonGrading, MoodColoursAndShownStatus)
{
    // The mood is a number whose colour goes from red through green to gold as it rises.
    EXPECT_EQ(moodColour(-5), kColourRed);
    EXPECT_EQ(moodColour(5), kColourGreen);
    EXPECT_EQ(moodColour(30), kColourGold);
    // These numbers come from the grade sum alone and differ from the statusMessage of
    // gradeSession: a sum of 80 gives 69 here and 56 there. The two sets must not be mixed.
    EXPECT_EQ(shownStatusMessage(100), 68);
    EXPECT_EQ(shownStatusMessage(80), 69);
    EXPECT_EQ(shownStatusMessage(79), 70);
    EXPECT_EQ(shownStatusMessage(59), 71);
}

TEST(LessonGrading, LessonRecommendations)
{
    // After an opening line, each item is a numbered heading (12) followed by its advice, and 17
    // and 16 close the list. Items keep a fixed order: speed, extreme record, accuracy, exam. In
    // these rows a speed grade of 40 brings no speed item, 39 aims at 40 / K, and 10 or 20 aim at
    // 30 / K. The accuracy item looks at the percentage, not at the accuracy grade, and starts
    // below 98 %.
    struct Row {
        const char *name;
        int lesson, speedGrade, accuracyGrade;
        double accuracy;
        QList<int> messages;
        // Slots fill from the front in the order of the items, and 0 marks an unused one. Slot 0
        // thus belongs to item 1, whichever action that is.
        std::array<int, 4> actions;
        int exam = 0;
        double speed = 0; // 0 = none
    } rows[] = {
        {.name = "lesson 3 at 91 offers exam 1 with message 14",
         .lesson = 3,
         .speedGrade = 41,
         .accuracyGrade = 50,
         .accuracy = 100,
         .messages = {3, 12, 11, 12, 14, 17, 16},
         .actions = {ActionExtremeRecord, ActionExam, 0, 0},
         .exam = 1},
        {.name = "lesson 3 at 90 offers no exam",
         .lesson = 3,
         .speedGrade = 40,
         .accuracyGrade = 50,
         .accuracy = 100,
         .messages = {3, 12, 11, 17, 16},
         .actions = {ActionExtremeRecord, 0, 0, 0}},
        {.name = "lesson 4 at 50 offers exam 1 with message 15",
         .lesson = 4,
         .speedGrade = 10,
         .accuracyGrade = 40,
         .accuracy = 99,
         .messages = {4, 12, 9, 12, 11, 12, 15, 17, 16},
         .actions = {ActionExtremeText, ActionExtremeRecord, ActionExam, 0},
         .exam = 1,
         .speed = 3.0},
        {.name = "lesson 13 names exam 2",
         .lesson = 13,
         .speedGrade = 46,
         .accuracyGrade = 45,
         .accuracy = 99,
         .messages = {3, 12, 11, 12, 14, 17, 16},
         .actions = {ActionExtremeRecord, ActionExam, 0, 0},
         .exam = 2},
        {.name = "lesson 21 names exam 4",
         .lesson = 21,
         .speedGrade = 46,
         .accuracyGrade = 45,
         .accuracy = 99,
         .messages = {3, 12, 11, 12, 14, 17, 16},
         .actions = {ActionExtremeRecord, ActionExam, 0, 0},
         .exam = 4},
        {.name = "98.0 % is no accuracy item; grade 39 recommends 40 / K",
         .lesson = 2,
         .speedGrade = 39,
         .accuracyGrade = 40,
         .accuracy = 98.0,
         .messages = {5, 12, 10, 12, 11, 17, 16},
         .actions = {ActionExtremeText, ActionExtremeRecord, 0, 0},
         .speed = 4.0},
        {.name = "below 98 % the accuracy item comes",
         .lesson = 2,
         .speedGrade = 40,
         .accuracyGrade = 30,
         .accuracy = 97.9,
         .messages = {5, 12, 11, 12, 13, 17, 16},
         .actions = {ActionExtremeRecord, ActionProblemSymbols, 0, 0}},
        {.name = "all four items",
         .lesson = 5,
         .speedGrade = 20,
         .accuracyGrade = 20,
         .accuracy = 90,
         .messages = {4, 12, 9, 12, 11, 12, 13, 12, 15, 17, 16},
         .actions = {ActionExtremeText, ActionExtremeRecord, ActionProblemSymbols, ActionExam},
         .exam = 1,
         .speed = 3.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecommendationInputs in;
        in.lessonNumber = row.lesson;
        in.speedGrade = row.speedGrade;
        in.accuracyGrade = row.accuracyGrade;
        // The sum is an input of its own, so whoever fills the struct has to keep it in step with
        // the two grades.
        in.gradeSum = row.speedGrade + row.accuracyGrade;
        in.mood = kMoodHigh;
        in.accuracy = row.accuracy;
        in.speedCoeff = 10;
        // The caller supplies the formatting, so the recommendation code needs no knowledge of the
        // account's speed unit. Here symbols per second become characters per minute.
        in.speedText = [](double v) { return QString::number(v * 60) + " cpm"; };
        const Recommendations r = buildRecommendations(in);
        EXPECT_EQ(messages(r.lines), row.messages);
        EXPECT_EQ(r.recommendationSlots, row.actions);
        EXPECT_EQ(r.exam, row.exam);
        // An absent speed reads as 0, which matches the table's default for rows without speed
        // advice.
        EXPECT_EQ(r.recommendedSpeed.value_or(0), row.speed);
        // Item headings carry their number and the mood.
        EXPECT_EQ(r.lines[1].args, QList<MessageArg>{1});
        EXPECT_EQ(r.lines[1].mood, kMoodHigh);
    }
    // The speed item of a slow lesson names the speed in the account's unit.
    RecommendationInputs slow;
    slow.lessonNumber = 2;
    slow.speedGrade = 10;
    slow.speedCoeff = 10;
    slow.speedText = [](double v) { return QString::number(v * 60) + " cpm"; };
    EXPECT_EQ(buildRecommendations(slow).lines[2].args, QList<MessageArg>{QStringLiteral("180 cpm")});
}

TEST(LessonGrading, DrillRecommendations)
{
    // Drills use messages of their own (18 to 26) around the same heading 12. The level counts
    // lessons from 0, so level 5 means lesson 6. In the good drills an exam comes first, then that
    // lesson: 24 if its best sum is 0, 25 if it is 70, and no item at 80. The two slow rows get
    // neither, although their level is also 5.
    struct Row {
        const char *name;
        int speedGrade, accuracyGrade, level, levelBest = 0;
        QList<int> messages;
        std::array<int, 4> actions;
    } rows[] = {
        {.name = "slow but accurate: speed advice at 30 div K",
         .speedGrade = 20,
         .accuracyGrade = 45,
         .level = 5,
         .messages = {7, 12, 18, 12, 20, 17, 26},
         .actions = {ActionExtremeText, ActionExtremeRecord, 0, 0}},
        {.name = "slow and inaccurate",
         .speedGrade = 20,
         .accuracyGrade = 40,
         .level = 5,
         .messages = {8, 12, 19, 12, 20, 17, 26},
         .actions = {ActionExtremeText, ActionExtremeRecord, 0, 0}},
        {.name = "good drill of lesson 6 keys: exam and an untried lesson",
         .speedGrade = 45,
         .accuracyGrade = 45,
         .level = 5,
         .messages = {6, 12, 20, 12, 23, 12, 24, 17, 26},
         .actions = {ActionExtremeRecord, ActionExam, ActionLesson, 0}},
        {.name = "that lesson at 70 is named with its sum",
         .speedGrade = 40,
         .accuracyGrade = 45,
         .level = 5,
         .levelBest = 70,
         .messages = {7, 12, 20, 12, 23, 12, 25, 17, 26},
         .actions = {ActionExtremeRecord, ActionExam, ActionLesson, 0}},
        {.name = "that lesson at 80 needs no item",
         .speedGrade = 40,
         .accuracyGrade = 45,
         .level = 5,
         .levelBest = 80,
         .messages = {7, 12, 20, 12, 23, 17, 26},
         .actions = {ActionExtremeRecord, ActionExam, 0, 0}},
        {.name = "level 0 has no lesson to send to",
         .speedGrade = 45,
         .accuracyGrade = 45,
         .level = 0,
         .messages = {6, 12, 20, 17, 26},
         .actions = {ActionExtremeRecord, 0, 0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecommendationInputs in;
        in.drill = true;
        in.speedGrade = row.speedGrade;
        in.accuracyGrade = row.accuracyGrade;
        in.gradeSum = row.speedGrade + row.accuracyGrade;
        in.accuracy = 99;
        // A coefficient that does not divide 30 shows that the target speed uses whole-number
        // division: 30 / 7 gives 4, not 4.29.
        in.speedCoeff = 7;
        in.drillLevel = row.level;
        in.drillLevelBestSum = row.levelBest;
        in.speedText = [](double v) { return QString::number(v); };
        const Recommendations r = buildRecommendations(in);
        EXPECT_EQ(messages(r.lines), row.messages);
        EXPECT_EQ(r.recommendationSlots, row.actions);
        if (row.speedGrade < 30) {
            // The fallback of -1 makes a missing recommendation fail here instead of passing as
            // some speed.
            EXPECT_EQ(r.recommendedSpeed.value_or(-1), 4.0); // 30 div 7
        }
    }
}

TEST(LessonGrading, ZeroSpeedCoefficientDividesByOne)
{
    RecommendationInputs in;
    in.lessonNumber = 2;
    in.speedGrade = 0;
    in.speedCoeff = 0;
    // A stored coefficient of 0 is treated as 1, so the target is 30 / 1 = 30. Without that, the
    // whole-number division would divide by zero.
    EXPECT_EQ(buildRecommendations(in).recommendedSpeed.value_or(0), 30.0);
}

TEST(LessonGrading, ExamOfLesson)
{
    // The pairs sit on the edges of the ranges: lesson 13 alone leads to exam 2 and lesson 21 to
    // exam 4. An exam of 0 means none, both for the first two lessons and for a number past the
    // course.
    const std::pair<int, int> rows[] = {{1, 0}, {2, 0}, {3, 1}, {12, 1}, {13, 2}, {14, 3}, {20, 3}, {21, 4}, {22, 0}};
    for (auto [lesson, exam] : rows)
        EXPECT_EQ(examOfLesson(lesson), exam) << lesson;
}

TEST(LessonGrading, RecordFileNames)
{
    // Two digits are a minimum width for the second number, not a limit: 100 is written in full
    // and makes the name one character longer. The problem record pads its single number to four
    // digits.
    EXPECT_EQ(lessonRecordName(3, 0, "eng"), "learn0300_eng.qlr");
    EXPECT_EQ(lessonRecordName(3, 10, "eng"), "learn0310_eng.qlr");
    EXPECT_EQ(lessonRecordName(3, 100, "eng"), "learn03100_eng.qlr");
    EXPECT_EQ(lessonRecordName(21, 5, "ger"), "learn2105_ger.qlr");
    EXPECT_EQ(problemRecordName(7, "rus"), "prob0007_rus.qlr");
}

TEST(LessonGrading, LessonStatisticsKeepTheBestAndCountTheWeek)
{
    UserRecord a;
    // A reference into the account, so the checks on s below see what storeLessonStatistics writes
    // to a.
    LessonStat &s = a.lessons[2];
    s.tries = 4;
    s.bestAccuracyGrade = 40;
    s.bestSpeedGrade = 30;
    s.bestTryIndex = 1;
    s.totalTime.minutes = 59;
    s.totalTime.seconds = 50;
    a.weekLessonPoints = 5;

    LessonTry t;
    // The index counts from 0, so 2 is lesson 3 and has to match the element set up above.
    t.lessonIndex = 2;
    t.speedGrade = 35;
    t.accuracyGrade = 35;
    t.elapsed.seconds = 20;
    t.avgSpeed = 3.5;
    t.accuracy = 97;
    t.maxSpeed = 6;
    t.now.year = 124;
    t.now.mday = 3;

    // An equal sum is no new best, but still a try.
    LessonStatChange c = storeLessonStatistics(a, t);
    EXPECT_FALSE(c.newBest);
    EXPECT_EQ(s.tries, 5);
    // The seconds carry through: 59 min 50 s plus 20 s is 1 h 0 min 10 s.
    EXPECT_EQ(s.totalTime.hours, 1);
    EXPECT_EQ(s.totalTime.seconds, 10);
    EXPECT_EQ(s.bestAccuracyGrade, 40);
    EXPECT_EQ(s.bestTryIndex, 1);
    // The try has a sum of 35 + 35 = 70, equal to the stored 40 + 30, so it earns no points for
    // the week, yet it raises the lesson count.
    EXPECT_EQ(a.weekLessonPoints, 5);
    EXPECT_EQ(a.weekLessons, 1);
    EXPECT_EQ(s.lastTryOn, t.now);

    t.accuracyGrade = 50;
    c = storeLessonStatistics(a, t);
    EXPECT_TRUE(c.newBest);
    EXPECT_TRUE(c.askBestRecord);
    // The week gains the improvement, not the whole sum: 85 now against 70 before adds 15.
    EXPECT_EQ(a.weekLessonPoints, 5 + 15);
    EXPECT_EQ(s.bestAccuracyGrade, 50);
    EXPECT_EQ(s.bestSpeedGrade, 35);
    // The best try is stored as an index from 0. Five tries were counted before this one, so it is
    // the sixth and its index is 5.
    EXPECT_EQ(s.bestTryIndex, 5);
    EXPECT_EQ(s.bestAvgSpeed, 3.5);
    EXPECT_EQ(s.bestAccuracy, 97);
    EXPECT_EQ(s.bestMaxSpeed, 6);
    EXPECT_EQ(s.bestTryTime, t.elapsed);
    EXPECT_EQ(s.bestTryOn, t.now);

    // A drill counts a try of the lesson and a drill of the week, nothing else.
    const UserRecord before = a;
    t.drill = true;
    // Perfect grades, so that a drill wrongly compared with the best try would show up as a new
    // best.
    t.accuracyGrade = t.speedGrade = 50;
    c = storeLessonStatistics(a, t);
    EXPECT_FALSE(c.newBest);
    EXPECT_EQ(s.tries, 7);
    EXPECT_EQ(a.weekProblemDrills, 1);
    EXPECT_EQ(a.weekLessons, before.weekLessons);
    EXPECT_EQ(s.totalTime, before.lessons[2].totalTime);
    EXPECT_EQ(s.bestSpeedGrade, 35);

    // An index outside the course changes nothing.
    const UserRecord kept = a;
    // The course has 21 lessons with indices 0 to 20, which makes 21 the first index out of range.
    // The comparison with the copy covers the week's counters too.
    t.lessonIndex = 21;
    storeLessonStatistics(a, t);
    EXPECT_EQ(a, kept);

    // The flag selects the counter: false counts a lesson record, true a problem record.
    countRecordWritten(a, false);
    countRecordWritten(a, true);
    EXPECT_EQ(a.lessonRecordCount, 1);
    EXPECT_EQ(a.problemRecordCount, 1);
}

TEST(LessonLevel, LastSymbolThatALessonHoldsDecides)
{
    // The level is the index from 0 of the lesson holding the symbol, and a later symbol overrides
    // an earlier one even when its lesson is lower. The semicolon belongs to lesson 2 and gives 1,
    // while q gives 7. The space would give 20 if lesson 21 were searched, but the level stays at
    // the 7 from p.
    struct Row {
        const char *name;
        QByteArray symbols;
        int level;
    } rows[] = {
        {"q then semicolon", "q;", 1},
        {"semicolon then q", ";q", 7},
        {"a symbol of no lesson keeps the level", "q\x01", 7},
        {"nothing", "", 0},
        {"the space of lesson 21 is not looked at", "p ", 7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lessonLevel(row.symbols, LayoutEng), row.level);
    }
}

TEST(LessonLevel, ProblemDrillAfterALesson)
{
    const QByteArray row = keyboard::symbolRow(LayoutEng);
    Mode_2 s;
    // Mistypes are counted by position in the layout's symbol row, not by character code. The
    // character must occur in that row: indexOf returns -1 otherwise, which turns into a huge
    // index after the cast.
    s.rightMistypesBySymbol[size_t(row.indexOf('j'))] = 2;
    ProblemPreset p = problemPresetAfterLesson(s, LayoutEng);
    EXPECT_EQ(p.problem, "j");
    EXPECT_EQ(p.level, 1);
    // The accompanying symbols are the keys of the lessons up to the level, less the problem
    // symbol: asdf and jkl:; without j.
    EXPECT_EQ(p.accompanying, "asdfkl:;");
    EXPECT_EQ(p.separators, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(p.volume, 250);
    EXPECT_EQ(p.concentration, 40);

    // Both hands on one symbol list it twice; the space is never a problem symbol.
    s.leftMistypesBySymbol[size_t(row.indexOf('j'))] = 1;
    // The space gets the highest count on purpose, so that leaving it out cannot be a matter of a
    // low number.
    s.leftMistypesBySymbol[size_t(row.indexOf(' '))] = 3;
    p = problemPresetAfterLesson(s, LayoutEng);
    EXPECT_EQ(p.problem, "jj");
    // The doubled j changes neither the level's key set nor the removal of j from it.
    EXPECT_EQ(p.accompanying, "asdfkl:;");
}

TEST(SpeedChart, PointsPerSecond)
{
    // Pairs each interval with the next letter of the text, which makes every entry a correct key.
    // The text has ten letters, so a list may hold at most ten intervals.
    auto keys = [](std::initializer_list<int> intervals) {
        std::vector<Printed_sym> log;
        const char text[] = "abcdefghij";
        int i = 0;
        for (int iv : intervals)
            log.push_back({iv, quint8(text[i++])});
        return log;
    };
    const QList<QByteArray> lines{"abcdefghij"};
    // Points start with a 0, then give symbols per whole second. A key that crosses a second
    // boundary counts in the last second it completes: with three keys 400 ms apart, the third
    // arrives at 1200 ms and still belongs to the first point. With 400 and 3100 ms the second key
    // arrives at 3500 ms, so second two stays empty and the key counts in second three.
    struct Row {
        const char *name;
        std::vector<Printed_sym> log;
        int limit;
        std::vector<int> points;
    } rows[] = {
        {"three keys 400 ms apart: a last point of 0", keys({400, 400, 400}), 100, {0, 3, 0}},
        {"five keys: no last point", keys({400, 400, 400, 400, 400}), 100, {0, 3, 2}},
        {"a long pause adds empty seconds", keys({400, 3100}), 100, {0, 1, 0, 1}},
        {"the limit ends the chart at once", keys({400, 400, 400, 400, 400}), 1, {0, 3}},
        {"a mistype adds time but no symbol", {{400, 'a'}, {401, 'x'}, {400, 'b'}}, 100, {0, 2, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SpeedCurveOptions o;
        // The limit does not include the starting 0: a limit of 1 leaves two points.
        o.pointLimit = row.limit;
        o.lineEndsKeyed = true;
        EXPECT_EQ(buildSpeedChart(lines, row.log, o).speed, row.points);
    }

    // 900 ms and 5 symbols counted, then a key 1500 ms later: points 5 and 1, 400 ms
    // left; a key 600 ms later closes the next second with one symbol.
    SpeedCurveOptions o;
    o.lineEndsKeyed = true;
    // After 400 ms left over, 599 ms makes 999 and closes no second, while 600 makes exactly 1000
    // and does. The pair pins the boundary to the millisecond.
    EXPECT_EQ(buildSpeedChart(lines, keys({100, 200, 200, 200, 200, 1500, 599}), o).speed, (std::vector<int>{0, 5, 1}));
    EXPECT_EQ(buildSpeedChart(lines, keys({100, 200, 200, 200, 200, 1500, 600}), o).speed,
              (std::vector<int>{0, 5, 1, 1}));
}

TEST(SpeedChart, LineEndsAndTheReportVariant)
{
    const QList<QByteArray> lines{"ab", "cd"};
    // Lines advancing by themselves: the automatic {30, 0} entry after "b" is skipped.
    const std::vector<Printed_sym> automatic{{400, 'a'}, {400, 'b'}, {30, 0}, {400, 'c'}, {400, 'd'}};
    SpeedCurveOptions o;
    // The keys arrive at 400, 800, 1200 and 1600 ms: a, b and c fill the first second, and d is
    // left for the last point.
    EXPECT_EQ(buildSpeedChart(lines, automatic, o).speed, (std::vector<int>{0, 3, 1}));

    // Keyed line ends count as symbols only when asked.
    const std::vector<Printed_sym> keyed{{300, 'a'}, {300, 'b'}, {300, 0}, {300, 'c'}, {300, 'd'}};
    o.lineEndsKeyed = true;
    // The entries arrive every 300 ms, so the fourth, at 1200 ms, closes the first second. It
    // holds a, b, the line end and c, which is 3 symbols here and 4 once line ends count.
    EXPECT_EQ(buildSpeedChart(lines, keyed, o).speed, (std::vector<int>{0, 3, 1}));
    o.countLineEnds = true;
    EXPECT_EQ(buildSpeedChart(lines, keyed, o).speed, (std::vector<int>{0, 4, 1}));

    // The report plots the unfinished second whenever time remains, and the mistypes so far.
    const std::vector<Printed_sym> report{{400, 'a'}, {401, 'x'}, {400, 'b'}, {300, 0},
                                          {400, 'c'}, {400, 'd'}, {300, 0}};
    SpeedCurveOptions r;
    r.lineEndsKeyed = r.countLineEnds = true;
    r.report = true;
    const SpeedCurve c = buildSpeedChart(lines, report, r);
    // Key b closes the first second at 1201 ms with a and b, as the mistyped x adds time but no
    // symbol. The line end, c and d fill the next second, and the final line end remains for the
    // unfinished one.
    EXPECT_EQ(c.speed, (std::vector<int>{0, 2, 3, 1}));
    // This series is a running total beside the speeds, so the one early mistype stays at 1 to the
    // end.
    EXPECT_EQ(c.mistypes, (std::vector<int>{0, 1, 1, 1}));
}

TEST(SpeedChart, ReadsTextLinesWithoutLineEnds)
{
    test::TestFolders folders(false);
    const QString path = folders.dataFolder() + "t.txt";
    test::TestFolders::writeFile(path, "ab\r\ncd\r\n");
    // The final line break does not produce an empty third line, which would otherwise shift the
    // text against the key log.
    EXPECT_EQ(readTextLines(path), (QList<QByteArray>{"ab", "cd"}));
    // A missing file gives an empty list, not an error, so a caller cannot tell it from an empty
    // text by the result alone.
    EXPECT_TRUE(readTextLines(folders.dataFolder() + "missing.txt").isEmpty());
}

TEST(MessageArgs, FillsPlaceholdersInOrderAndSafely)
{
    // Values are used from left to right. A placeholder with no value left stays as it stands, and
    // so do an unknown conversion and a lone percent sign at the end; a printf call with such a
    // format would be undefined behaviour. The type of a value need not match its placeholder: 7.9
    // for %i is cut to 7.
    struct Row {
        const char *name;
        QString format;
        QList<MessageArg> args;
        QString out;
    } rows[] = {
        {"text and integer", "Lesson No.%i Results, Try %i", {4, 1}, "Lesson No.4 Results, Try 1"},
        {"name", "Well done, %s!", {QStringLiteral("Ann")}, "Well done, Ann!"},
        {"precision", "%.2f sps", {3.14159}, "3.14 sps"},
        {"integer from a double truncates", "%i", {7.9}, "7"},
        {"percent sign and a trailing lone percent", "100%% or %.1f%", {97.5}, "100% or 97.5%"},
        {"a missing value leaves the placeholder", "%s and %s", {QStringLiteral("a")}, "a and %s"},
        {"an unknown conversion is literal", "%n %p", {1}, "%n %p"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fillPlaceholders(row.format, row.args), row.out);
    }
}

#include "engine/recordfile.h"
#include "modes/lesson/reportcontent.h"
#include "modes/lesson/reporttexts.h"

TEST(LessonReport, FiguresFromTheRecordHeader)
{
    RecordFile record;
    RecordHeader &h = record.header;
    h.userName = "Ann";
    h.totalSymbols = 200;
    // Nine counts: the first four are shown for the left hand, the next four for the right. The
    // ninth appears in neither list but does enter the total, which is why the total is 7 and not
    // 6.
    h.fingerMistypes = {1, 0, 2, 0, 0, 3, 0, 0, 1};
    h.avgSpeed = 4.0;
    h.accuracy = 80.0;
    h.leftAccuracy = 98.5;
    h.speedGrade = 38;
    h.accuracyGrade = 45;
    // Despite its name this field holds the mistyped symbols. The report sorts them by hand, a and
    // s to the left and j to the right, and the 0 is no symbol.
    h.reservedFlags = {'a', 's', 'j', 0};
    h.leftTimeMs = 1000;
    h.rightTimeMs = 3000;
    h.timeInterval = 2.25;
    UserRecord account;
    account.speedUnit = 1; // cps
    account.paperA4 = 0;
    const ReportTexts texts;

    // The clock fields are given as seconds, minutes, hours, so {5, 3, 0} reads 03:05. Hours
    // appear in the text once there are some. The line width changes between 100 and 101 seconds.
    struct Row {
        const char *name;
        ClockTime elapsed;
        QString time;
        int lineWidth;
    } rows[] = {
        {"minutes and seconds", {5, 3, 0}, "03:05", 1},
        {"with hours", {3, 2, 1}, "01:02:03", 1},
        {"100 seconds draw wide lines", {40, 1, 0}, "01:40", 2},
        {"101 seconds draw thin ones", {41, 1, 0}, "01:41", 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // h refers to the header inside record, so this also changes what in.record points to. The
        // inputs hold pointers, and both record and account have to outlive the call.
        h.elapsed = row.elapsed;
        LessonReportInputs in;
        in.record = &record;
        in.lessonNumber = 19;
        in.account = &account;
        const ReportContent c = buildLessonReport(in, texts);
        EXPECT_EQ(c.value("QRLabel_time"), row.time);
        EXPECT_EQ(c.lineWidth, row.lineWidth);
        // The gross speed is the net speed divided by the accuracy: 4.0 / 0.80 = 5.0.
        EXPECT_EQ(c.value("QRLabel_gross_speed"), "5.00 cps");
        EXPECT_EQ(c.value("QRLabel_net_speed"), "4.00 cps");
        EXPECT_EQ(c.value("QRLabel_left_acc"), "98.50%");
        EXPECT_EQ(c.value("QRLabel_error_hits"), "7");
        // Gross hits are the 200 symbols plus the 7 mistypes.
        EXPECT_EQ(c.value("QRLabel_gross_hits"), "207");
        EXPECT_EQ(c.value("QRLabel_left_indicator"), "1:0:2:0");
        EXPECT_EQ(c.value("QRLabel_right_indicator"), "0:3:0:0");
        EXPECT_EQ(c.value("QRLabel_left_mis"), "\"a\" \"s\"");
        EXPECT_EQ(c.value("QRLabel_right_mis"), "\"j\"");
        // The left hand's share of both times: 1000 of 1000 + 3000 ms.
        EXPECT_EQ(c.value("QRLabel_left_time"), "25.00%");
        // 2.25 lies exactly between two printable values and comes out as 2.2, not 2.3.
        EXPECT_EQ(c.value("QRLabel_interval"), "2.2 sec");
        // The name is that of the fourth part of lesson 19, and the next check shows that lesson's
        // keys separated by spaces.
        EXPECT_EQ(c.value("QRLabel_file_name"), "les19_4.txt");
        EXPECT_EQ(c.value("QRLabel_new_syms"), "7 8 & *");
        EXPECT_EQ(c.value("QRLabel_final_grade"), "83");
        EXPECT_EQ(c.name, "Ann");
        // Letter paper: band 986, chart 125, the signature 17 below the chart.
        EXPECT_FALSE(c.a4);
        EXPECT_EQ(c.bandHeight, 986);
        EXPECT_EQ(c.chartHeight, 125);
        EXPECT_EQ(c.signatureTop, c.chartTop + 125 + 17);
    }
    // No mistypes of a hand read "no"; a zero accuracy gives no gross speed.
    h.reservedFlags = {};
    // The gross speed divides by the accuracy, so 0 needs a case of its own; the report then shows
    // 0.00.
    h.accuracy = 0;
    LessonReportInputs in;
    in.record = &record;
    in.lessonNumber = 1;
    account.paperA4 = 1;
    in.account = &account;
    const ReportContent c = buildLessonReport(in, texts);
    EXPECT_EQ(c.value("QRLabel_left_mis"), "no");
    EXPECT_EQ(c.value("QRLabel_gross_speed"), "0.00 cps");
    // A4 paper makes the band higher than on letter paper, and the chart grows with it from 125 to
    // 193.
    EXPECT_EQ(c.bandHeight, 1051);
    EXPECT_EQ(c.chartHeight, 193);
}

TEST(LessonReport, CorruptIntervalsAndElapsedTimeCannotBlowUpTheSpeedChart)
{
    // Twenty keystrokes almost 25 days apart each: without a bound this is tens of
    // millions of chart points from a record of under a kilobyte.
    RecordFile record;
    record.header.lineEndFlag = 1;
    for (int i = 0; i < 20; ++i)
        record.entries.push_back({std::numeric_limits<qint32>::max() - 1, 0});
    const ReportTexts texts;
    // The chart gets as many points as the elapsed time has seconds, plus the first: 1 min 30 s
    // gives 90 + 1 = 91. A zero or negative time still allows one second, hence 2 points. The last
    // row's days times 86400 exceed 32 bits, so the time has to be clamped without wrapping first.
    struct Row {
        const char *name;
        ClockTime elapsed;
        size_t maxPoints; // including the first
    } rows[] = {
        {"the record's own elapsed time bounds it", {30, 1, 0}, 91},
        {"no elapsed time still bounds it", {}, 2},
        {"a negative elapsed time", {-5, 0, 0}, 2},
        {"an elapsed time of years hits the fixed cap", {0, 0, 0, 5000}, size_t(kMaxSpeedChartPoints) + 1},
        {"an elapsed time past any integer",
         {0, 0, 0, std::numeric_limits<qint32>::max()},
         size_t(kMaxSpeedChartPoints) + 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        record.header.elapsed = row.elapsed;
        LessonReportInputs in;
        in.record = &record;
        const ReportContent c = buildLessonReport(in, texts);
        EXPECT_EQ(c.curve.speed.size(), row.maxPoints);
        // Both series share the time axis, so they must stay equally long even when the limit cuts
        // them off.
        EXPECT_EQ(c.curve.mistypes.size(), c.curve.speed.size());
    }

    // The chart builder keeps the cap even when its caller sets no limit.
    SpeedCurveOptions o;
    // The entries hold symbol 0, the mark of a line end. With automatic line ends such entries are
    // skipped, and the log would then add no time to the chart.
    o.lineEndsKeyed = true;
    EXPECT_EQ(buildSpeedChart({}, record.entries, o).speed.size(), size_t(kMaxSpeedChartPoints) + 1);
}

TEST(LessonReport, ExtremeStoredCountsAndGradesDoNotWrap)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    RecordFile record;
    RecordHeader &h = record.header;
    // All nine counts at the 32-bit maximum: their total, and the one with the symbols added, fit
    // in 64 bits only.
    h.fingerMistypes.fill(kMax);
    h.totalSymbols = kMax;
    h.speedGrade = kMax;
    h.accuracyGrade = kMax;
    LessonReportInputs in;
    in.record = &record;
    const ReportTexts texts;
    const ReportContent c = buildLessonReport(in, texts);
    EXPECT_EQ(c.value("QRLabel_error_hits"), QString::number(9LL * kMax));
    EXPECT_EQ(c.value("QRLabel_gross_hits"), QString::number(10LL * kMax));
    EXPECT_EQ(c.value("QRLabel_final_grade"), QString::number(2LL * kMax));

    UserRecord a;
    a.lessons[0].tries = 1;
    a.lessons[0].bestTryIndex = kMax;
    a.lessons[0].bestAccuracyGrade = kMax;
    a.lessons[0].bestSpeedGrade = kMax;
    const ReportContent p = buildProgressReport(a, "", "", texts);
    // The stored index counts from 0 and the report shows it from 1, so even this single addition
    // must be done in 64 bits.
    EXPECT_EQ(p.rows[0].values[2], QStringLiteral("%1/1").arg(qint64(kMax) + 1));
    // One arg call replaces both %1 marks, and the sum fills %2.
    EXPECT_EQ(p.rows[0].values[5], QStringLiteral("%1 + %1 = %2").arg(kMax).arg(2LL * kMax));
    // The text shows the full sum of twice the maximum, but the bar's value stops at the 32-bit
    // maximum. A wrapped value would be negative and draw a red bar in place of a gold one.
    EXPECT_EQ(p.bars[0][1].value, kMax);
    EXPECT_EQ(p.bars[0][1].colour, kColourGold);
}

TEST(LessonReport, ProgressRowsAndBars)
{
    UserRecord a;
    // Unit 2 is characters per minute, so the 4.0 sps stored below print as 240 cpm.
    a.speedUnit = 2;
    a.paperA4 = 0;
    a.lessons[0].tries = 4;
    a.lessons[0].bestTryIndex = 2;
    a.lessons[0].bestAccuracyGrade = 45;
    a.lessons[0].bestSpeedGrade = 38;
    a.lessons[0].bestAccuracy = 98.5;
    a.lessons[0].bestAvgSpeed = 4.0;
    const ReportContent c = buildProgressReport(a, "03/05/24", "< US QWERTY >", ReportTexts());
    // ASSERT stops the test here, since the checks below index into the rows.
    ASSERT_EQ(c.rows.size(), 21);
    EXPECT_EQ(c.rows[0].caption, "Lesson 1");
    EXPECT_EQ(c.value("QRLabel_L1_1"), "a s d f");
    // Index 2 is shown as try 3 of 4. An untrained lesson reads 0/0, so the step from index to
    // number does not apply when there are no tries.
    EXPECT_EQ(c.value("QRLabel_L1_3"), "3/4");
    EXPECT_EQ(c.value("QRLabel_L1_4"), "240 cpm");
    EXPECT_EQ(c.value("QRLabel_L1_5"), "98.50%");
    EXPECT_EQ(c.value("QRLabel_L1_6"), "45 + 38 = 83");
    EXPECT_EQ(c.value("QRLabel_L2_2"), "Untrained");
    EXPECT_EQ(c.value("QRLabel_L2_3"), "0/0");
    EXPECT_EQ(c.value("QRLabel_L2_6"), "0 + 0 = 0");
    EXPECT_EQ(c.bandHeight, 986);
    EXPECT_EQ(c.chartHeight, 115);
    // Each chart starts with a red bar of 1, then one bar per lesson.
    for (const auto &bars : c.bars) {
        // 21 lessons plus the leading bar, which also means that bar n belongs to lesson n.
        ASSERT_EQ(bars.size(), 22);
        EXPECT_EQ(bars[0].value, 1);
        EXPECT_EQ(bars[0].colour, kColourRed);
    }
    // The three charts show the sum, the accuracy grade and the speed grade in that order: 83 and
    // 45 are gold, 38 is green.
    EXPECT_EQ(c.bars[0][1].colour, kColourGold);
    EXPECT_EQ(c.bars[0][1].label, "83");
    EXPECT_EQ(c.bars[1][1].colour, kColourGold);
    EXPECT_EQ(c.bars[2][1].colour, kColourGreen);
    EXPECT_EQ(c.bars[0][2].colour, kColourRed);

    // The limits are exclusive: a sum needs more than 80 for gold and more than 60 for green, a
    // single grade more than 40 and more than 30. This differs from gradeSession, where a sum of
    // 80 is already gold and a speed grade of 20 is green, so the two colour rules cannot be
    // merged.
    const std::tuple<int, bool, quint32> colours[] = {
        {81, true, kColourGold},  {80, true, kColourGreen},  {61, true, kColourGreen}, {60, true, kColourRed},
        {41, false, kColourGold}, {31, false, kColourGreen}, {30, false, kColourRed}};
    for (auto [value, sum, colour] : colours)
        EXPECT_EQ(progressBarColour(value, sum), colour) << value;
}
