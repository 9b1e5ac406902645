/*
 * Converts an account between its members in memory and one fixed-size block of bytes.
 * UserRecord::encode() and decode() place the plain fields at absolute offsets and hand each day,
 * lesson and exam to that type's own write() or read(), with the offset where its slot begins. The
 * two directions are separate hand-written lists that must agree on offset and width for each
 * field, and nothing here compares them. No value is range-checked on the way in or out.
 */
#include "accounts/userrecord.h"

#include "base/bytecodec.h"

namespace quindle {

namespace {
// Seven days of 80 bytes run from 172 to 731, and weekLessonPoints follows directly at 732.
constexpr qsizetype kDaysAt = 172;
constexpr qsizetype kLessonsAt = 800;
// The exams follow the lessons without a gap: 800 + 21 * 184 = 4664. Four exams of 184 bytes then
// end just before 5400, where lineEndMode begins, so a change to a count or slot size collides
// with later fields unless they move too.
constexpr qsizetype kExamsAt = 4664;
} // namespace

// Offsets are relative to `at`, the start of this day's slot within the whole record. For day
// index 2 that is 172 + 80 * 2 = 332, so its mistypes go to 336.
void DayStat::write(ByteWriter &w, qsizetype at) const
{
    w.i32(at + 0, typedSymbols);
    w.i32(at + 4, mistypes);
    // Each time has 36 bytes of room, 8 to 43 here and 44 to 79 for the next, which uses up the
    // slot.
    workTime.write(w, at + 8);
    typingTime.write(w, at + 44);
}

DayStat DayStat::read(const ByteReader &r, qsizetype at)
{
    DayStat d;
    d.typedSymbols = r.i32(at + 0);
    d.mistypes = r.i32(at + 4);
    d.workTime = ClockTime::read(r, at + 8);
    d.typingTime = ClockTime::read(r, at + 44);
    return d;
}

void LessonStat::write(ByteWriter &w, qsizetype at) const
{
    w.i32(at + 0, tries);
    w.i32(at + 4, bestAccuracyGrade);
    w.i32(at + 8, bestSpeedGrade);
    lastTryOn.write(w, at + 12);
    bestTryOn.write(w, at + 48);
    totalTime.write(w, at + 84);
    bestTryTime.write(w, at + 120);
    w.i32(at + 156, bestMaxSpeed);
    w.f64(at + 160, bestAvgSpeed);
    w.f64(at + 168, bestAccuracy);
    // This ends at byte 179 of a 184-byte slot. The last four bytes carry no field, and read()
    // skips them as well.
    w.i32(at + 176, bestTryIndex);
}

LessonStat LessonStat::read(const ByteReader &r, qsizetype at)
{
    LessonStat s;
    s.tries = r.i32(at + 0);
    s.bestAccuracyGrade = r.i32(at + 4);
    s.bestSpeedGrade = r.i32(at + 8);
    s.lastTryOn = StoredDate::read(r, at + 12);
    s.bestTryOn = StoredDate::read(r, at + 48);
    s.totalTime = ClockTime::read(r, at + 84);
    s.bestTryTime = ClockTime::read(r, at + 120);
    s.bestMaxSpeed = r.i32(at + 156);
    s.bestAvgSpeed = r.f64(at + 160);
    s.bestAccuracy = r.f64(at + 168);
    s.bestTryIndex = r.i32(at + 176);
    return s;
}

void ExamStat::write(ByteWriter &w, qsizetype at) const
{
    partATime.write(w, at + 0);
    // The 36 bytes of room for partATime end at 35, so 36 to 39 are a gap and the first double
    // starts at 40. A similar gap lies at 132 to 135, before partBScore.
    w.f64(at + 40, partAValue1);
    w.f64(at + 48, partAValue2);
    w.f64(at + 56, partAScore);
    w.i32(at + 64, partAPoints);
    w.i32(at + 68, partBPoints);
    w.i32(at + 72, bestAttempt);
    w.i32(at + 76, tries);
    w.i32(at + 80, attemptCounter);
    partBTime.write(w, at + 84);
    w.f64(at + 120, partBValue);
    w.i32(at + 128, partBCount);
    w.f64(at + 136, partBScore);
    w.u8(at + 144, passed);
    // The date follows the single byte of `passed` with no padding, hence the odd offset.
    bestOn.write(w, at + 145);
}

ExamStat ExamStat::read(const ByteReader &r, qsizetype at)
{
    ExamStat s;
    s.partATime = ClockTime::read(r, at + 0);
    s.partAValue1 = r.f64(at + 40);
    s.partAValue2 = r.f64(at + 48);
    s.partAScore = r.f64(at + 56);
    s.partAPoints = r.i32(at + 64);
    s.partBPoints = r.i32(at + 68);
    s.bestAttempt = r.i32(at + 72);
    s.tries = r.i32(at + 76);
    s.attemptCounter = r.i32(at + 80);
    s.partBTime = ClockTime::read(r, at + 84);
    s.partBValue = r.f64(at + 120);
    s.partBCount = r.i32(at + 128);
    s.partBScore = r.f64(at + 136);
    s.passed = r.u8(at + 144);
    s.bestOn = StoredDate::read(r, at + 145);
    return s;
}

// Each call names its own offset, so the order of the calls does not matter as long as no two
// fields overlap. Gaps such as byte 51 or 5413 to 5415 are not written by any call.
QByteArray UserRecord::encode() const
{
    ByteWriter w(kSize);
    w.text(0, kNameWidth, name);
    w.u8(30, hasPassword);
    // The digest is copied byte by byte, not as text, so a zero byte inside it does not end it and
    // all 20 positions from 31 to 50 count.
    for (int i = 0; i < kDigestSize; ++i)
        w.u8(31 + i, passwordDigest[size_t(i)]);
    w.i16(52, layout);
    w.u8(54, systematic);
    registeredOn.write(w, 55);
    lastRunOn.write(w, 91);
    w.i32(128, trainingCount);
    totalTime.write(w, 132);
    w.i32(168, weekStart);
    for (int d = 0; d < kDays; ++d)
        days[size_t(d)].write(w, kDaysAt + DayStat::kSize * d);
    w.i32(732, weekLessonPoints);
    w.i32(736, weekExamPoints);
    w.i32(740, weekLessons);
    w.i32(744, weekExtremeRacesA);
    w.i32(748, weekExtremeRacesB);
    w.i32(752, weekProblemDrills);
    w.i32(756, weekTests);
    w.i32(760, weekExams);
    weekWorkTime.write(w, 764);
    for (int i = 0; i < kLessons; ++i)
        lessons[size_t(i)].write(w, kLessonsAt + LessonStat::kSize * i);
    for (int i = 0; i < kExams; ++i)
        exams[size_t(i)].write(w, kExamsAt + ExamStat::kSize * i);
    w.i32(5400, lineEndMode);
    // The switches are stored as whole bytes, not as bool, so a value other than 0 or 1 survives
    // decode() followed by encode().
    w.u8(5404, paperA4);
    w.u8(5405, showKeyboard);
    w.u8(5406, showHands);
    w.u8(5407, statsWhileTyping);
    w.u8(5408, statsWhileReplay);
    w.u8(5409, showExtremePanel);
    w.u8(5410, showLessonReport);
    w.u8(5411, reserved);
    w.u8(5412, graphBackground);
    w.i32(5416, interfaceLanguage);
    w.u8(5420, soundCorrect);
    w.u8(5421, soundCorrectReplay);
    w.u8(5422, soundMistype);
    w.u8(5423, soundTab);
    w.u8(5424, soundMenuButton);
    w.u8(5425, soundVictory);
    w.u8(5426, soundLoss);
    w.i32(5428, speedUnit);
    w.u32(5432, colorUntyped);
    w.u32(5436, colorTyped);
    w.u32(5440, colorRival);
    w.u32(5444, colorMessage);
    w.u32(5448, colorPersonal);
    w.i32(5452, clockMode);
    w.u32(5456, colorClockText);
    w.u32(5460, colorClockBack);
    w.i32(5464, speedCoeff);
    w.i32(5468, accuracyCoeff);
    w.i32(5472, weeklyPlanMinutes);
    w.u8(5476, planInMenu);
    // The field fills 5477 to 5979, right up to the next one. With its terminating NUL it keeps at
    // most 502 bytes of text.
    w.text(5477, kPictureWidth, backgroundPicture);
    w.i32(5980, lessonRecordCount);
    w.i32(5984, extremeRecordCount);
    w.i32(5988, problemRecordCount);
    w.i32(5992, testRecordCount);
    w.i32(5996, otherRecordCount);
    w.i32(6000, examRecordCount);
    w.i32(6004, addedTextCount);
    w.i32(6008, bestMaxSpeed);
    w.f64(6016, bestAvgSpeed);
    w.f64(6024, bestOpponentSpeed);
    w.f64(6032, bestAccuracy);
    w.i32(6040, totalSymbols);
    return w.bytes();
}

UserRecord UserRecord::decode(QByteArrayView bytes)
{
    // A short block reads as if padded with zeros rather than past its end.
    QByteArray padded;
    // `padded` lives outside this block because `bytes` becomes a view into it and must stay valid
    // until the last read. An input of 6000 bytes gets 48 zeros, so examRecordCount and the fields
    // after it read as zero.
    if (bytes.size() < kSize) {
        padded = bytes.toByteArray();
        padded.append(kSize - padded.size(), '\0');
        bytes = padded;
    }
    // The size is at least kSize by now, which first() requires. Any bytes beyond that are left
    // out.
    const ByteReader r(bytes.first(kSize));
    UserRecord u;
    u.name = r.text(0, kNameWidth);
    u.hasPassword = r.u8(30);
    for (int i = 0; i < kDigestSize; ++i)
        u.passwordDigest[size_t(i)] = r.u8(31 + i);
    u.layout = r.i16(52);
    u.systematic = r.u8(54);
    u.registeredOn = StoredDate::read(r, 55);
    u.lastRunOn = StoredDate::read(r, 91);
    u.trainingCount = r.i32(128);
    u.totalTime = ClockTime::read(r, 132);
    u.weekStart = r.i32(168);
    for (int d = 0; d < kDays; ++d)
        u.days[size_t(d)] = DayStat::read(r, kDaysAt + DayStat::kSize * d);
    u.weekLessonPoints = r.i32(732);
    u.weekExamPoints = r.i32(736);
    u.weekLessons = r.i32(740);
    u.weekExtremeRacesA = r.i32(744);
    u.weekExtremeRacesB = r.i32(748);
    u.weekProblemDrills = r.i32(752);
    u.weekTests = r.i32(756);
    u.weekExams = r.i32(760);
    u.weekWorkTime = ClockTime::read(r, 764);
    for (int i = 0; i < kLessons; ++i)
        u.lessons[size_t(i)] = LessonStat::read(r, kLessonsAt + LessonStat::kSize * i);
    for (int i = 0; i < kExams; ++i)
        u.exams[size_t(i)] = ExamStat::read(r, kExamsAt + ExamStat::kSize * i);
    u.lineEndMode = r.i32(5400);
    u.paperA4 = r.u8(5404);
    u.showKeyboard = r.u8(5405);
    u.showHands = r.u8(5406);
    u.statsWhileTyping = r.u8(5407);
    u.statsWhileReplay = r.u8(5408);
    u.showExtremePanel = r.u8(5409);
    u.showLessonReport = r.u8(5410);
    u.reserved = r.u8(5411);
    u.graphBackground = r.u8(5412);
    u.interfaceLanguage = r.i32(5416);
    u.soundCorrect = r.u8(5420);
    u.soundCorrectReplay = r.u8(5421);
    u.soundMistype = r.u8(5422);
    u.soundTab = r.u8(5423);
    u.soundMenuButton = r.u8(5424);
    u.soundVictory = r.u8(5425);
    u.soundLoss = r.u8(5426);
    u.speedUnit = r.i32(5428);
    u.colorUntyped = r.u32(5432);
    u.colorTyped = r.u32(5436);
    u.colorRival = r.u32(5440);
    u.colorMessage = r.u32(5444);
    u.colorPersonal = r.u32(5448);
    u.clockMode = r.i32(5452);
    u.colorClockText = r.u32(5456);
    u.colorClockBack = r.u32(5460);
    u.speedCoeff = r.i32(5464);
    u.accuracyCoeff = r.i32(5468);
    u.weeklyPlanMinutes = r.i32(5472);
    u.planInMenu = r.u8(5476);
    u.backgroundPicture = r.text(5477, kPictureWidth);
    u.lessonRecordCount = r.i32(5980);
    u.extremeRecordCount = r.i32(5984);
    u.problemRecordCount = r.i32(5988);
    u.testRecordCount = r.i32(5992);
    u.otherRecordCount = r.i32(5996);
    u.examRecordCount = r.i32(6000);
    u.addedTextCount = r.i32(6004);
    u.bestMaxSpeed = r.i32(6008);
    u.bestAvgSpeed = r.f64(6016);
    u.bestOpponentSpeed = r.f64(6024);
    u.bestAccuracy = r.f64(6032);
    // The last field ends at 6043; bytes 6044 to 6047 only fill the record up to kSize and are not
    // read.
    u.totalSymbols = r.i32(6040);
    return u;
}

} // namespace quindle
