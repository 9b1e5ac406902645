/*
 * Checks the byte layout of the saved user record in both directions. A fixture puts a value at a
 * literal offset and hands the same value to the matching field, so neither encode nor decode
 * takes part in building the expectation. The tests then compare encoded bytes with the block and
 * decoded fields with the record, and cover the gaps between fields, overlong texts and a block
 * that is cut short.
 */
#include "accounts/userrecord.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace quindle;

namespace {

// Writes distinctive values at explicit offsets of a zeroed block and hands each
// value back, so the test fills the expected record and the fixture side by side.
class Fixture {
public:
    // Starts all zero, so the gaps between fields are expected as zeros in the encoded record too.
    QByteArray bytes = QByteArray(UserRecord::kSize, '\0');

    qint32 i32(int at) { return qint32(put(at, 4, quint64(next()))); }
    quint32 u32(int at) { return quint32(put(at, 4, 0x80000000u | quint32(next()))); }
    qint16 i16(int at) { return qint16(put(at, 2, quint64(next() & 0x7fff))); }
    // Gives 1 to 250, so a skipped byte cannot pass as a zero. The first draw, 1007, becomes 1007
    // % 250 + 1 = 8.
    quint8 u8(int at) { return quint8(put(at, 1, quint64(next() % 250 + 1))); }
    double f64(int at)
    {
        // An eighth is exact in binary, so the value can be compared with == after the round trip.
        const double v = next() + 0.125;
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        put(at, 8, bits);
        return v;
    }
    StoredDate date(int at)
    {
        StoredDate d;
        // Nine 32-bit values make 36 bytes: the date at 55 ends where the one at 91 begins.
        qint32 *f[9] = {&d.sec, &d.min, &d.hour, &d.mday, &d.mon, &d.year, &d.wday, &d.yday, &d.isdst};
        for (int i = 0; i < 9; ++i)
            *f[i] = i32(at + 4 * i);
        return d;
    }
    ClockTime clock(int at)
    {
        ClockTime t;
        t.seconds = i32(at);
        t.minutes = i32(at + 4);
        t.hours = i32(at + 8);
        t.days = i32(at + 12);
        for (int i = 0; i < 5; ++i)
            t.spare[size_t(i)] = i32(at + 16 + 4 * i);
        return t;
    }
    QByteArray text(int at, const QByteArray &value)
    {
        // No terminator is written, because the zeroed block supplies it. The caller must keep the
        // value inside its field, as memcpy checks nothing.
        std::memcpy(bytes.data() + at, value.constData(), size_t(value.size()));
        return value;
    }

private:
    // Each draw is 7 above the last (1007, 1014, 1021), so swapped fields show up. As 7 and 250
    // share no factor, even u8 values repeat only after 250 draws.
    int next() { return 1000 + 7 * m_seed++; }
    // Stores the low byte first by shifting, so the expected block is little-endian on any host.
    // Bytes of v above width are dropped from the block, but v is returned whole.
    quint64 put(int at, int width, quint64 v)
    {
        for (int i = 0; i < width; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xff);
        return v;
    }
    int m_seed = 1;
};

struct Built {
    QByteArray bytes;
    UserRecord record;
};

Built buildFixture()
{
    Fixture fx;
    UserRecord u;
    u.name = fx.text(0, "Zoe Kowalska");
    u.hasPassword = fx.u8(30);
    for (int i = 0; i < 20; ++i)
        u.passwordDigest[size_t(i)] = fx.u8(31 + i);
    u.layout = fx.i16(52);
    u.systematic = fx.u8(54);
    u.registeredOn = fx.date(55);
    u.lastRunOn = fx.date(91);
    u.trainingCount = fx.i32(128);
    u.totalTime = fx.clock(132);
    u.weekStart = fx.i32(168);
    for (int d = 0; d < 7; ++d) {
        // A day takes 80 bytes: two counters (8) and two clocks (36 each). Seven days from 172 end
        // at 732, where the weekly totals start.
        const int at = 172 + 80 * d;
        DayStat &s = u.days[size_t(d)];
        s.typedSymbols = fx.i32(at);
        s.mistypes = fx.i32(at + 4);
        s.workTime = fx.clock(at + 8);
        s.typingTime = fx.clock(at + 44);
    }
    u.weekLessonPoints = fx.i32(732);
    u.weekExamPoints = fx.i32(736);
    u.weekLessons = fx.i32(740);
    u.weekExtremeRacesA = fx.i32(744);
    u.weekExtremeRacesB = fx.i32(748);
    u.weekProblemDrills = fx.i32(752);
    u.weekTests = fx.i32(756);
    u.weekExams = fx.i32(760);
    u.weekWorkTime = fx.clock(764);
    for (int i = 0; i < 21; ++i) {
        // The last field of a lesson ends at 180 of its 184 bytes, which leaves four unused. 21
        // lessons end at 800 + 21 * 184 = 4664, the first exam.
        const int at = 800 + 184 * i;
        LessonStat &s = u.lessons[size_t(i)];
        s.tries = fx.i32(at);
        s.bestAccuracyGrade = fx.i32(at + 4);
        s.bestSpeedGrade = fx.i32(at + 8);
        s.lastTryOn = fx.date(at + 12);
        s.bestTryOn = fx.date(at + 48);
        s.totalTime = fx.clock(at + 84);
        s.bestTryTime = fx.clock(at + 120);
        s.bestMaxSpeed = fx.i32(at + 156);
        s.bestAvgSpeed = fx.f64(at + 160);
        s.bestAccuracy = fx.f64(at + 168);
        s.bestTryIndex = fx.i32(at + 176);
    }
    for (int i = 0; i < 4; ++i) {
        // The clock ends at 36 but the first double sits at 40, so four bytes lie idle, and four
        // more at 132. The date at 145 follows a single byte and is unaligned.
        const int at = 4664 + 184 * i;
        ExamStat &s = u.exams[size_t(i)];
        s.partATime = fx.clock(at);
        s.partAValue1 = fx.f64(at + 40);
        s.partAValue2 = fx.f64(at + 48);
        s.partAScore = fx.f64(at + 56);
        s.partAPoints = fx.i32(at + 64);
        s.partBPoints = fx.i32(at + 68);
        s.bestAttempt = fx.i32(at + 72);
        s.tries = fx.i32(at + 76);
        s.attemptCounter = fx.i32(at + 80);
        s.partBTime = fx.clock(at + 84);
        s.partBValue = fx.f64(at + 120);
        s.partBCount = fx.i32(at + 128);
        s.partBScore = fx.f64(at + 136);
        s.passed = fx.u8(at + 144);
        s.bestOn = fx.date(at + 145);
    }
    u.lineEndMode = fx.i32(5400);
    u.paperA4 = fx.u8(5404);
    u.showKeyboard = fx.u8(5405);
    u.showHands = fx.u8(5406);
    u.statsWhileTyping = fx.u8(5407);
    u.statsWhileReplay = fx.u8(5408);
    u.showExtremePanel = fx.u8(5409);
    u.showLessonReport = fx.u8(5410);
    u.reserved = fx.u8(5411);
    u.graphBackground = fx.u8(5412);
    u.interfaceLanguage = fx.i32(5416);
    u.soundCorrect = fx.u8(5420);
    u.soundCorrectReplay = fx.u8(5421);
    u.soundMistype = fx.u8(5422);
    u.soundTab = fx.u8(5423);
    u.soundMenuButton = fx.u8(5424);
    u.soundVictory = fx.u8(5425);
    u.soundLoss = fx.u8(5426);
    u.speedUnit = fx.i32(5428);
    u.colorUntyped = fx.u32(5432);
    u.colorTyped = fx.u32(5436);
    u.colorRival = fx.u32(5440);
    u.colorMessage = fx.u32(5444);
    u.colorPersonal = fx.u32(5448);
    u.clockMode = fx.i32(5452);
    u.colorClockText = fx.u32(5456);
    u.colorClockBack = fx.u32(5460);
    u.speedCoeff = fx.i32(5464);
    u.accuracyCoeff = fx.i32(5468);
    u.weeklyPlanMinutes = fx.i32(5472);
    u.planInMenu = fx.u8(5476);
    u.backgroundPicture = fx.text(5477, "C:\\Program Files\\Typing\\ql_pro_back1.jpg");
    u.lessonRecordCount = fx.i32(5980);
    u.extremeRecordCount = fx.i32(5984);
    u.problemRecordCount = fx.i32(5988);
    u.testRecordCount = fx.i32(5992);
    u.otherRecordCount = fx.i32(5996);
    u.examRecordCount = fx.i32(6000);
    u.addedTextCount = fx.i32(6004);
    u.bestMaxSpeed = fx.i32(6008);
    u.bestAvgSpeed = fx.f64(6016);
    u.bestOpponentSpeed = fx.f64(6024);
    u.bestAccuracy = fx.f64(6032);
    u.totalSymbols = fx.i32(6040);
    return {fx.bytes, u};
}

// The first offset at which two blocks differ, for a readable failure.
int firstDifference(const QByteArray &a, const QByteArray &b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return i;
    // -1 means equal. If one block is a prefix of the other, the shorter length is returned, so a
    // size mismatch also counts as a difference.
    return a.size() == b.size() ? -1 : int(std::min(a.size(), b.size()));
}

} // namespace

TEST(UserRecord, EncodesEveryFieldAtItsOffset)
{
    const Built f = buildFixture();
    const QByteArray encoded = f.record.encode();
    ASSERT_EQ(encoded.size(), UserRecord::kSize);
    EXPECT_EQ(firstDifference(encoded, f.bytes), -1);
}

TEST(UserRecord, DecodesTheFixtureAndWritesItAgain)
{
    const Built f = buildFixture();
    const UserRecord decoded = UserRecord::decode(f.bytes);
    EXPECT_EQ(decoded, f.record);
    // Spot checks that do not rest on operator== alone.
    EXPECT_EQ(decoded.name, QByteArray("Zoe Kowalska"));
    EXPECT_EQ(decoded.exams[3].bestOn, f.record.exams[3].bestOn);
    EXPECT_EQ(decoded.lessons[20].bestTryIndex, f.record.lessons[20].bestTryIndex);
    EXPECT_EQ(firstDifference(decoded.encode(), f.bytes), -1);
}

TEST(UserRecord, UnusedBytesAreWrittenAsZero)
{
    Built f = buildFixture();
    const int unused[] = {51,
                          127,
                          5413,
                          5414,
                          5415,
                          5427,
                          6012,
                          6013,
                          6014,
                          6015,
                          6044,
                          6047,
                          800 + 180,
                          4664 + 36,
                          4664 + 132,
                          4664 + 181,
                          4664 + 3 * 184 + 183};
    QByteArray dirty = f.bytes;
    for (int at : unused)
        dirty[at] = char(0xEE);
    // decode must drop the 0xEE bytes and encode must put zeros back; carrying the raw block along
    // would fail here.
    EXPECT_EQ(firstDifference(UserRecord::decode(dirty).encode(), f.bytes), -1);
}

TEST(UserRecord, TextsKeepTheirTerminatorInsideTheField)
{
    UserRecord u;
    // 40 and 600 characters overrun fields of 30 and 503 bytes, so 29 and 502 remain, each
    // followed by a zero. Without the cut the name would spill into hasPassword at 30 and the
    // picture into lessonRecordCount at 5980.
    u.name = QByteArray(40, 'n');
    u.backgroundPicture = QByteArray(600, 'p');
    const QByteArray bytes = u.encode();
    EXPECT_EQ(bytes[29], '\0');
    EXPECT_EQ(bytes[30], '\0'); // hasPassword untouched
    EXPECT_EQ(bytes[5477 + 502], '\0');
    const UserRecord back = UserRecord::decode(bytes);
    EXPECT_EQ(back.name, QByteArray(29, 'n'));
    EXPECT_EQ(back.backgroundPicture, QByteArray(502, 'p'));
}

TEST(UserRecord, ShortBlockDecodesAsZeroPadded)
{
    const Built f = buildFixture();
    // 100 bytes hold the whole name but cut lastRunOn (91 to 126) inside its hour; totalSymbols at
    // 6040 lies far beyond the end.
    const UserRecord u = UserRecord::decode(QByteArrayView(f.bytes).first(100));
    EXPECT_EQ(u.name, f.record.name);
    EXPECT_EQ(u.totalSymbols, 0);
}
