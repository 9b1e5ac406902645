/*
 * Pins the arithmetic of ClockTime and the reset rules of Mode_2 with fixed examples. The clock
 * tests feed raw field values into one operation and compare the fields afterwards, including
 * values at the ends of qint32. The session tests start from a session filled with values that
 * differ from the reset ones, run one reset, and check both what was cleared and what had to
 * survive. What survives depends on the session kind: replays keep the recorded keystrokes, and
 * race kinds also reset the opponent's fields.
 */
#include "engine/clocktime.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quindle;

namespace {

// Stores the four numbers as given, with no carrying, so a row can hold 60 seconds or -61 minutes.
// Fields outside these four keep what a default ClockTime gives them.
ClockTime hms(qint32 days, qint32 hours, qint32 minutes, qint32 seconds)
{
    ClockTime t;
    t.days = days;
    t.hours = hours;
    t.minutes = minutes;
    t.seconds = seconds;
    return t;
}

// Checks the fields one by one, so a failure names the field that differs; other fields, such as
// spare, are not looked at.
void expectTime(const ClockTime &t, qint32 days, qint32 hours, qint32 minutes, qint32 seconds)
{
    EXPECT_EQ(t.days, days);
    EXPECT_EQ(t.hours, hours);
    EXPECT_EQ(t.minutes, minutes);
    EXPECT_EQ(t.seconds, seconds);
}

struct TimeRow {
    const char *name;
    ClockTime in;
    ClockTime expected;
};

} // namespace

// Carries run from seconds up to days and round downwards, so below the days each field ends
// inside its normal range and only the days carry the sign. For -1 s, the seconds become 59 and
// borrow a minute, which borrows an hour, which borrows a day: -1 day, 23:59:59. For 1 h and -61
// min, the minutes become 59 and borrow two hours, leaving hour -1, which turns into 23 of day -1.
TEST(ClockTime, Normalise)
{
    const TimeRow rows[] = {
        {"60 s at 23:59 carries into a day", hms(0, 23, 59, 60), hms(1, 0, 0, 0)},
        {"-1 s borrows down to the days", hms(0, 0, 0, -1), hms(-1, 23, 59, 59)},
        {"several minutes of seconds", hms(0, 0, 0, 125), hms(0, 0, 2, 5)},
        {"hours beyond a day", hms(2, 49, 0, 0), hms(4, 1, 0, 0)},
        {"negative minutes", hms(0, 1, -61, 0), hms(-1, 23, 59, 0)},
        {"already normal", hms(3, 4, 5, 6), hms(3, 4, 5, 6)},
    };
    for (const TimeRow &row : rows) {
        SCOPED_TRACE(row.name);
        ClockTime t = row.in;
        t.normalise();
        EXPECT_EQ(t, row.expected);
    }
}

// A tick lets the hours grow past 23, unlike normalise(): 23:59:59 becomes 24:00:00 with the days
// still 0. Code that shows or compares a ticking clock must therefore accept hours of 24 and more.
TEST(ClockTime, TickCarriesIntoHoursButNeverDays)
{
    const TimeRow rows[] = {
        {"plain second", hms(0, 0, 0, 5), hms(0, 0, 0, 6)},
        {"minute carry", hms(0, 0, 0, 59), hms(0, 0, 1, 0)},
        {"0:59:59 to 1:00:00", hms(0, 0, 59, 59), hms(0, 1, 0, 0)},
        {"23:59:59 to 24:00:00", hms(0, 23, 59, 59), hms(0, 24, 0, 0)},
    };
    for (const TimeRow &row : rows) {
        SCOPED_TRACE(row.name);
        ClockTime t = row.in;
        t.tick();
        EXPECT_EQ(t, row.expected);
    }
}

// Covers values where plain qint32 arithmetic would overflow. INT_MAX minutes give 35791394 hours
// and 7 minutes; added to INT_MAX hours that makes 2183275041, beyond qint32, so the carry has to
// be computed in a wider type. Divided by 24 it gives 90969793 days and 9 hours. Days have no
// larger field to carry into, so they stop at the limit of qint32.
TEST(ClockTime, ExtremeStoredValuesNormaliseAtOnceAndSaturate)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    const TimeRow rows[] = {
        {"INT_MAX seconds", hms(0, 0, 0, kMax), hms(24855, 3, 14, 7)},
        {"INT_MIN seconds", hms(0, 0, 0, kMin), hms(-24856, 20, 45, 52)},
        {"INT_MAX minutes and hours", hms(0, kMax, kMax, 0), hms(90969793, 9, 7, 0)},
        {"days at their limit stay there", hms(kMax, 48, 0, 0), hms(kMax, 0, 0, 0)},
        {"days at their low limit stay there", hms(kMin, -48, 0, 0), hms(kMin, 0, 0, 0)},
    };
    for (const TimeRow &row : rows) {
        SCOPED_TRACE(row.name);
        ClockTime t = row.in;
        t.normalise();
        EXPECT_EQ(t, row.expected);
    }

    // Sums of two stored values go past qint32 before the carries bring them back.
    ClockTime a = hms(0, 0, 0, kMax);
    // The sum is 4294967294 s, which is 49710 whole days and 23294 s, or 6:28:14.
    a.add(hms(0, 0, 0, kMax));
    EXPECT_EQ(a, hms(49710, 6, 28, 14));
    ClockTime b = hms(0, 0, 0, kMin);
    b.subtract(hms(0, 0, 0, kMax));
    // Here the total is -4294967295 s. Rounding down gives -49711 days, and the 63105 s left over
    // are 17:31:45.
    expectTime(b, -49711, 17, 31, 45);
    // Both day counts are already at the maximum and the 46 hours carry one more day, so the
    // result has to stay at kMax instead of wrapping to a negative number.
    ClockTime full = hms(kMax, 23, 0, 0);
    full.add(hms(kMax, 23, 0, 0));
    EXPECT_EQ(full.days, kMax);
    full.spare[0] = kMax;
    // The object is its own argument here, and the spare field saturates in the same way as the
    // days.
    full.add(full);
    EXPECT_EQ(full.spare[0], kMax);

    // Scaling by NaN or a huge factor is no conversion out of range.
    ClockTime nan = hms(0, 1, 2, 3);
    nan.scale(std::numeric_limits<double>::quiet_NaN());
    // Converting NaN or an oversized double to an integer is undefined in C++, so scale() has to
    // settle these cases first. NaN turns every field into 0.
    EXPECT_EQ(nan, hms(0, 0, 0, 0));
    ClockTime huge = hms(0, 0, 0, 1);
    huge.scale(1e300);
    // The scaled seconds are clamped to INT_MAX before the carries, hence the same result as the
    // INT_MAX seconds row above.
    EXPECT_EQ(huge, hms(24855, 3, 14, 7));

    // The minutes and seconds would carry the hours beyond kMax, so the hours stop there. For the
    // minutes, only the absence of a negative value is required.
    const ClockTime d = ClockTime::difference(hms(0, kMax, kMax, kMax), hms(0, 0, 0, 0));
    EXPECT_EQ(d.hours, kMax);
    EXPECT_GE(d.minutes, 0);
}

// There is no expected column: the loop of single ticks is the reference, and tick(count) has to
// reach the same fields, odd starting values included. This matters for starts outside the normal
// range, where simply adding the seconds and normalising could give something else.
TEST(ClockTime, ManyTicksAtOnceMatchOneAfterAnother)
{
    struct Row {
        const char *name;
        ClockTime start;
    } rows[] = {
        {"zero", hms(0, 0, 0, 0)},
        {"just before an hour", hms(0, 0, 59, 58)},
        {"stored minutes of exactly 60", hms(0, 2, 60, 10)},
        {"minutes above their range", hms(0, 0, 75, 59)},
        {"seconds above their range", hms(0, 0, 3, 90)},
        {"negative seconds and minutes", hms(0, 1, -2, -70)},
    };
    // The counts sit on and beside the minute and hour carries. The largest, 100000 from zero,
    // ends at 27:46:40 with no day counted.
    const qint64 counts[] = {0, 1, 2, 59, 60, 61, 3599, 3600, 3601, 100000};
    for (const Row &row : rows) {
        for (qint64 count : counts) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(count) + " ticks");
            ClockTime one = row.start;
            for (qint64 i = 0; i < count; ++i)
                one.tick();
            ClockTime many = row.start;
            many.tick(count);
            EXPECT_EQ(many, one);
        }
    }
}

// Works on the time of day alone: days take no part, hours are not folded into days, and a
// negative result becomes zero. Across the hour, 1:00:05 is 3605 s and 0:59:10 is 3550 s, which
// leaves 55 s.
TEST(ClockTime, Difference)
{
    struct Row {
        const char *name;
        ClockTime later, earlier, expected;
    } const rows[] = {
        {"20 s minus 10 s", hms(0, 0, 0, 20), hms(0, 0, 0, 10), hms(0, 0, 0, 10)},
        {"earlier is later gives 0", hms(0, 0, 0, 10), hms(0, 0, 0, 20), hms(0, 0, 0, 0)},
        {"across an hour", hms(0, 1, 0, 5), hms(0, 0, 59, 10), hms(0, 0, 0, 55)},
        {"days are ignored", hms(5, 2, 0, 0), hms(0, 1, 30, 0), hms(0, 0, 30, 0)},
        {"hours beyond 24 count", hms(0, 25, 0, 0), hms(0, 0, 0, 0), hms(0, 25, 0, 0)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClockTime::difference(row.later, row.earlier), row.expected);
    }
}

// All three operations normalise their result, so a negative total ends as a negative day with a
// positive time of day.
TEST(ClockTime, AddSubtractScale)
{
    ClockTime a = hms(0, 0, 0, 50);
    a.add(hms(0, 0, 0, 20));
    expectTime(a, 0, 0, 1, 10);

    ClockTime b = hms(0, 0, 1, 0);
    b.subtract(hms(0, 0, 0, 1));
    expectTime(b, 0, 0, 0, 59);

    ClockTime c = hms(0, 0, 0, 0);
    c.subtract(hms(0, 0, 0, 1));
    expectTime(c, -1, 23, 59, 59);

    // Each field is scaled and truncated on its own: half of 1:30 is 0:15, not 0:45.
    ClockTime d = hms(0, 0, 1, 30);
    d.scale(0.5);
    expectTime(d, 0, 0, 0, 15);

    ClockTime e = hms(1, 13, 0, 45);
    e.scale(2.0);
    // Doubling gives 2 days, 26 h, 0 min and 90 s. The carries then turn 90 s into 1:30 and 26 h
    // into a day and 2 h.
    expectTime(e, 3, 2, 1, 30);

    ClockTime f = hms(0, 0, 0, 59);
    f.scale(-0.5); // truncation toward zero: -29.5 -> -29
    // The -29 s borrow through minutes and hours from the day, leaving 60 - 29 = 31 seconds.
    expectTime(f, -1, 23, 59, 31);
}

namespace {

// A session with every counter away from its reset value.
Mode_2 usedSession()
{
    Mode_2 s;
    s.recordedLineEnd = 1;
    s.kind = SessionKind::Realization;
    s.paused = 1;
    s.totalSymbols = 77;
    s.typedSymbols = 40;
    s.leftCorrect = 20;
    s.rightCorrect = 19;
    s.leftMistypes = 3;
    s.rightMistypes = 4;
    s.keystrokes = 50;
    s.reservedFlags = {1, 1, 1, 1};
    s.replayIndex = 9;
    s.speedSamples.fill(7);
    s.speedSampleCount = 3;
    s.typedAtLastTick = 33;
    s.keystrokeLog = {{100, 'a'}, {201, 'b'}};
    s.lastKeyTick = 1234;
    s.lastInputTick = 1240;
    s.replayStopInterval = 5;
    s.timeInterval = 2.5;
    s.symbolInterval = 8.0;
    s.column = 12;
    s.lineIndex = 2;
    s.leftMistypesBySymbol.fill(2);
    s.rightMistypesBySymbol.fill(3);
    s.fingerMistypes.fill(4);
    s.accuracy = 90;
    s.leftAccuracy = 91;
    s.rightAccuracy = 92;
    s.maxSpeed = 6;
    s.avgSpeed = 3.5;
    s.elapsed = hms(0, 0, 1, 2);
    s.leftTimeMs = 5000;
    s.rightTimeMs = 6000;
    s.opponentPos = 10;
    s.opponentLine = 2;
    s.opponentLineStart = 5;
    s.opponentProgress = {1, 2, 3};
    s.opponentLastCount = 6;
    s.keyboardLayout = 3;
    s.speedMessageOn = 1;
    s.opponentSpeed = 4.5;
    s.opponentAccelMax = 1.5;
    s.opponentBonus = 2;
    s.opponentFaultStart = 3;
    s.opponentCount = 30;
    s.opponentSpeedGain = 0.25;
    s.problemMistypes = 5;
    return s;
}

// Holds what the kinds of reset have in common; the log and the opponent's fields depend on the
// kind and are checked by the callers. Not everything goes to zero: speedSampleCount returns to
// 10, column to 1 and the two key ticks to kNoTick.
void expectCountersReset(const Mode_2 &s, qint32 total, SessionKind kind)
{
    EXPECT_EQ(s.totalSymbols, total);
    EXPECT_EQ(s.kind, kind);
    EXPECT_EQ(s.typedSymbols, 0);
    EXPECT_EQ(s.leftCorrect, 0);
    EXPECT_EQ(s.rightCorrect, 0);
    EXPECT_EQ(s.problemMistypes, 0);
    EXPECT_EQ(s.speedSampleCount, 10);
    EXPECT_EQ(s.speedSamples, (std::array<qint32, 10>{}));
    EXPECT_EQ(s.speedMessageOn, 0);
    EXPECT_EQ(s.paused, 0);
    EXPECT_EQ(s.leftMistypes, 0);
    EXPECT_EQ(s.rightMistypes, 0);
    EXPECT_EQ(s.reservedFlags, (std::array<quint8, 4>{}));
    EXPECT_EQ(s.keystrokes, 0);
    EXPECT_EQ(s.replayStopInterval, 0);
    EXPECT_EQ(s.typedAtLastTick, 0);
    EXPECT_EQ(s.lineIndex, 0);
    EXPECT_EQ(s.lastKeyTick, Mode_2::kNoTick);
    EXPECT_EQ(s.lastInputTick, Mode_2::kNoTick);
    EXPECT_EQ(s.timeInterval, 0);
    EXPECT_EQ(s.symbolInterval, 0);
    EXPECT_EQ(s.column, 1u);
    EXPECT_EQ(s.leftMistypesBySymbol, (std::array<qint32, 70>{}));
    EXPECT_EQ(s.rightMistypesBySymbol, (std::array<qint32, 70>{}));
    EXPECT_EQ(s.accuracy, 0);
    EXPECT_EQ(s.leftAccuracy, 0);
    EXPECT_EQ(s.rightAccuracy, 0);
    EXPECT_EQ(s.maxSpeed, 0);
    EXPECT_EQ(s.avgSpeed, 0);
    EXPECT_EQ(s.elapsed, ClockTime{});
    EXPECT_EQ(s.leftTimeMs, 0u);
    EXPECT_EQ(s.rightTimeMs, 0u);
    // Left for the session start.
    EXPECT_EQ(s.recordedLineEnd, 1);
    // Still the values from usedSession(), which proves that the reset left these fields alone.
    EXPECT_EQ(s.replayIndex, 9);
    EXPECT_EQ(s.fingerMistypes[0], 4);
}

} // namespace

// Two separate choices hang on the kind. Replay and RaceReplay need the recorded keys as their
// input, so the log must survive; Race and RaceReplay reset the opponent's position and the
// layout. RaceReplay is the one kind where both apply.
TEST(Mode2Reset, ReplaysKeepTheLogOtherKindsEmptyIt)
{
    const struct Row {
        const char *name;
        SessionKind kind;
        bool keepsLog;
        bool resetsRaceFields;
    } rows[] = {
        {"lesson part 3", SessionKind::Improvisation, false, false},
        {"text typing", SessionKind::Realization, false, false},
        {"replay", SessionKind::Replay, true, false},
        {"live race", SessionKind::Race, false, true},
        {"race replay", SessionKind::RaceReplay, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Mode_2 s = usedSession();
        // 120 differs from the 77 in usedSession(), so a total that was not taken over would be
        // noticed.
        s.reset(120, row.kind);
        expectCountersReset(s, 120, row.kind);
        EXPECT_EQ(s.keystrokeLog.size(), row.keepsLog ? 2u : 0u);
        if (row.resetsRaceFields) {
            EXPECT_EQ(s.opponentPos, 0);
            EXPECT_EQ(s.opponentLine, 0);
            EXPECT_EQ(s.opponentCount, 0);
            EXPECT_EQ(s.opponentAccelMax, 0);
            EXPECT_EQ(s.opponentSpeedGain, 0);
            EXPECT_EQ(s.opponentLineStart, 1);
            EXPECT_EQ(s.keyboardLayout, 1);
        } else {
            EXPECT_EQ(s.opponentPos, 10);
            EXPECT_EQ(s.opponentLineStart, 5);
            EXPECT_EQ(s.keyboardLayout, 3);
        }
        // Never touched by a reset.
        EXPECT_EQ(s.opponentSpeed, 4.5);
        EXPECT_EQ(s.opponentBonus, 2);
        EXPECT_EQ(s.opponentProgress.size(), 3u);
        EXPECT_EQ(s.opponentLastCount, 6);
    }
}

// The last argument picks the kind: true gives Race, false gives RaceReplay. The total is not
// passed, so the session keeps its own 77.
TEST(Mode2Reset, ResetRace)
{
    Mode_2 live = usedSession();
    live.resetRace(3.25, 4, 15, 0.75, 5, true);
    expectCountersReset(live, 77, SessionKind::Race);
    EXPECT_TRUE(live.keystrokeLog.empty());
    EXPECT_EQ(live.opponentSpeed, 3.25);
    EXPECT_EQ(live.opponentBonus, 4);
    EXPECT_EQ(live.opponentFaultStart, 15);
    // A plain race reset sets this field to 0 and the layout to 1, so the arguments can only
    // survive if they are stored after that reset.
    EXPECT_EQ(live.opponentAccelMax, 0.75);
    EXPECT_EQ(live.opponentLine, 0);
    EXPECT_EQ(live.keyboardLayout, 5);
    EXPECT_TRUE(live.opponentProgress.empty());
    EXPECT_EQ(live.opponentLastCount, 0);
    EXPECT_EQ(live.opponentSpeedGain, 0);

    Mode_2 replay = usedSession();
    replay.resetRace(3.25, 4, 15, 0.75, 5, false);
    expectCountersReset(replay, 77, SessionKind::RaceReplay);
    EXPECT_EQ(replay.keystrokeLog.size(), 2u);
    EXPECT_EQ(replay.opponentAccelMax, 0.75);
    EXPECT_EQ(replay.keyboardLayout, 5);
    // A race replay keeps the opponent's recorded progress and last count along with the keystroke
    // log, while a live race starts with all three cleared.
    EXPECT_EQ(replay.opponentProgress.size(), 3u);
    EXPECT_EQ(replay.opponentLastCount, 6);
}

// The counts per finger are not part of this clearing, although they also count mistypes; they
// keep their 4.
TEST(Mode2Reset, ClearMistypeCountersTouchesOnlyMistypes)
{
    Mode_2 s = usedSession();
    s.clearMistypeCounters();
    EXPECT_EQ(s.leftMistypes, 0);
    EXPECT_EQ(s.rightMistypes, 0);
    EXPECT_EQ(s.reservedFlags, (std::array<quint8, 4>{}));
    EXPECT_EQ(s.leftMistypesBySymbol, (std::array<qint32, 70>{}));
    EXPECT_EQ(s.rightMistypesBySymbol, (std::array<qint32, 70>{}));
    EXPECT_EQ(s.typedSymbols, 40);
    EXPECT_EQ(s.fingerMistypes[8], 4);
    EXPECT_EQ(s.keystrokeLog.size(), 2u);
}

TEST(Mode2Reset, ClearLogsEmptiesBothSessionsAndEnablesTyping)
{
    Mode_2 user = usedSession();
    Mode_2 opponent = usedSession();
    SessionFlags flags;
    flags.typingEnabled = false;
    clearLogs(user, opponent, flags);
    EXPECT_TRUE(user.keystrokeLog.empty());
    EXPECT_TRUE(opponent.keystrokeLog.empty());
    EXPECT_TRUE(user.opponentProgress.empty());
    EXPECT_TRUE(opponent.opponentProgress.empty());
    EXPECT_TRUE(flags.typingEnabled);
    // Only the logs go; the counters of the session stay as they were.
    EXPECT_EQ(user.typedSymbols, 40);
}
