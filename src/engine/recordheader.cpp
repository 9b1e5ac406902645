/*
 * Converts a record header between its struct form and a fixed 792-byte block. Both directions
 * take their positions from the same table of byte offsets, so a field that encode writes is found
 * again by decode at the same place. Adding or moving a field therefore means changing the table
 * and both functions together. Values pass through as they are: neither direction checks a kind, a
 * grade or a count for a sensible range.
 */
#include "engine/recordheader.h"

#include "base/bytecodec.h"

namespace quindle {

namespace {
// Offsets are absolute, and some leave gaps: the flag takes byte 0 and the next field starts at 4,
// so bytes 1 to 3 belong to nothing. Moving a constant makes existing files unreadable.
constexpr qsizetype kLineEndFlag = 0;
constexpr qsizetype kLayout = 4;
constexpr qsizetype kUserName = 8;
constexpr qsizetype kRecordKind = 108;
constexpr qsizetype kNumber = 112;
constexpr qsizetype kTextName = 116;
constexpr qsizetype kOpponentRecordName = 316;
constexpr qsizetype kTotalSymbols = 516;
// Nine counters of 4 bytes fill 520 to 555, right up to kSavedAt at 556. A tenth would overwrite
// the date.
constexpr qsizetype kFingerMistypes = 520;
constexpr qsizetype kSavedAt = 556;
constexpr qsizetype kElapsed = 592;
constexpr qsizetype kAvgSpeed = 632;
constexpr qsizetype kMaxSpeed = 640;
constexpr qsizetype kLeftSpeed = 648;
constexpr qsizetype kRightSpeed = 656;
constexpr qsizetype kReservedFlags = 664;
constexpr qsizetype kLeftAccuracy = 672;
constexpr qsizetype kRightAccuracy = 680;
constexpr qsizetype kAccuracy = 688;
constexpr qsizetype kSpeedGrade = 696;
constexpr qsizetype kAccuracyGrade = 700;
constexpr qsizetype kOpponentValue = 704;
// This value ends at 720 while the next field starts at 728, so eight bytes in between stay
// unassigned.
constexpr qsizetype kOpponentAccelMax = 712;
constexpr qsizetype kOpponentAvgSpeed = 728;
constexpr qsizetype kOpponentHeadStart = 736;
constexpr qsizetype kFinalLead = 740;
constexpr qsizetype kBonus = 744;
constexpr qsizetype kStartLights = 752;
constexpr qsizetype kSymbolInterval = 760;
constexpr qsizetype kTimeInterval = 768;
constexpr qsizetype kLeftTimeMs = 776;
constexpr qsizetype kRightTimeMs = 780;
// The count ends at 788; the last four bytes of the block are unassigned but still part of kSize.
constexpr qsizetype kCount = 784;
} // namespace

// Each write names its own offset, so the order of the calls does not affect the layout; it
// follows the table to make a forgotten field easy to spot.
QByteArray RecordHeader::encode() const
{
    ByteWriter w(kSize);
    w.u8(kLineEndFlag, lineEndFlag);
    w.i32(kLayout, layout);
    w.text(kUserName, kNameSize, userName);
    w.i32(kRecordKind, recordKind);
    w.i32(kNumber, number);
    w.text(kTextName, kTextNameSize, textName);
    w.text(kOpponentRecordName, kTextNameSize, opponentRecordName);
    w.i32(kTotalSymbols, totalSymbols);
    for (size_t i = 0; i < fingerMistypes.size(); ++i)
        w.i32(kFingerMistypes + 4 * qsizetype(i), fingerMistypes[i]);
    savedAt.write(w, kSavedAt);
    elapsed.write(w, kElapsed);
    w.f64(kAvgSpeed, avgSpeed);
    w.f64(kMaxSpeed, maxSpeed);
    w.f64(kLeftSpeed, leftSpeed);
    w.f64(kRightSpeed, rightSpeed);
    for (size_t i = 0; i < reservedFlags.size(); ++i)
        w.u8(kReservedFlags + qsizetype(i), reservedFlags[i]);
    w.f64(kLeftAccuracy, leftAccuracy);
    w.f64(kRightAccuracy, rightAccuracy);
    w.f64(kAccuracy, accuracy);
    w.i32(kSpeedGrade, speedGrade);
    w.i32(kAccuracyGrade, accuracyGrade);
    w.f64(kOpponentValue, opponentValue);
    w.f64(kOpponentAccelMax, opponentAccelMax);
    w.f64(kOpponentAvgSpeed, opponentAvgSpeed);
    w.i32(kOpponentHeadStart, opponentHeadStart);
    w.i32(kFinalLead, finalLead);
    w.i32(kBonus, bonus);
    w.u8(kStartLights, startLights);
    w.f64(kSymbolInterval, symbolInterval);
    w.f64(kTimeInterval, timeInterval);
    w.u32(kLeftTimeMs, leftTimeMs);
    w.u32(kRightTimeMs, rightTimeMs);
    w.i32(kCount, count);
    return w.bytes();
}

RecordHeader RecordHeader::decode(QByteArrayView bytes)
{
    // A short block reads as if padded with zeros rather than past its end.
    QByteArray padded;
    if (bytes.size() < kSize) {
        // The view is pointed at the padded copy, so that copy is declared outside this block and
        // lives until the last read. A 700-byte input gains 92 zeros: the grades before byte 700
        // keep their stored values or are cut there, and the count at 784 reads as 0.
        padded = bytes.toByteArray();
        padded.resize(kSize, '\0');
        bytes = padded;
    }
    const ByteReader r(bytes);
    RecordHeader h;
    h.lineEndFlag = r.u8(kLineEndFlag);
    h.layout = r.i32(kLayout);
    h.userName = r.text(kUserName, kNameSize);
    h.recordKind = r.i32(kRecordKind);
    h.number = r.i32(kNumber);
    h.textName = r.text(kTextName, kTextNameSize);
    h.opponentRecordName = r.text(kOpponentRecordName, kTextNameSize);
    h.totalSymbols = r.i32(kTotalSymbols);
    for (size_t i = 0; i < h.fingerMistypes.size(); ++i)
        h.fingerMistypes[i] = r.i32(kFingerMistypes + 4 * qsizetype(i));
    h.savedAt = StoredDate::read(r, kSavedAt);
    h.elapsed = ClockTime::read(r, kElapsed);
    h.avgSpeed = r.f64(kAvgSpeed);
    h.maxSpeed = r.f64(kMaxSpeed);
    h.leftSpeed = r.f64(kLeftSpeed);
    h.rightSpeed = r.f64(kRightSpeed);
    for (size_t i = 0; i < h.reservedFlags.size(); ++i)
        h.reservedFlags[i] = r.u8(kReservedFlags + qsizetype(i));
    h.leftAccuracy = r.f64(kLeftAccuracy);
    h.rightAccuracy = r.f64(kRightAccuracy);
    h.accuracy = r.f64(kAccuracy);
    h.speedGrade = r.i32(kSpeedGrade);
    h.accuracyGrade = r.i32(kAccuracyGrade);
    h.opponentValue = r.f64(kOpponentValue);
    h.opponentAccelMax = r.f64(kOpponentAccelMax);
    h.opponentAvgSpeed = r.f64(kOpponentAvgSpeed);
    h.opponentHeadStart = r.i32(kOpponentHeadStart);
    h.finalLead = r.i32(kFinalLead);
    h.bonus = r.i32(kBonus);
    h.startLights = r.u8(kStartLights);
    h.symbolInterval = r.f64(kSymbolInterval);
    h.timeInterval = r.f64(kTimeInterval);
    h.leftTimeMs = r.u32(kLeftTimeMs);
    h.rightTimeMs = r.u32(kRightTimeMs);
    // The count is returned as stored, even if negative. Comparing it with the entries that follow
    // needs the rest of the file, which is not looked at here.
    h.count = r.i32(kCount);
    return h;
}

} // namespace quindle
