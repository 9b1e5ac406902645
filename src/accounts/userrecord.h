/*
 * Holds an account's figures, settings and texts as plain members, with the nested day, lesson and
 * exam figures in fixed-size arrays. UserRecord::decode() builds the whole value from a block of
 * bytes, callers change the members freely, and encode() produces a new block. The nested types
 * convert only their own slot, at an offset the record gives them. The number beside each member
 * is its place in the file, relative to the slot in the nested types, so a new field needs a free
 * place plus matching lines in both directions.
 */
#pragma once
// One account as stored in users.dat: a packed 6048-byte record. The field order and
// offsets are the file format; encode() and decode() are the only way in and out.

#include "base/storeddate.h"
#include "engine/clocktime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace quindle {

// Forward declarations are enough here because both types appear only as references in the
// signatures below.
class ByteReader;
class ByteWriter;

// The plan week by day (80 bytes).
struct DayStat {
    // This is the distance between two days in the file, not sizeof(DayStat), which depends on the
    // members in memory.
    static constexpr int kSize = 80;

    qint32 typedSymbols = 0; // 0
    qint32 mistypes = 0;     // 4
    ClockTime workTime;      // 8
    ClockTime typingTime;    // 44

    void write(ByteWriter &w, qsizetype at) const;
    static DayStat read(const ByteReader &r, qsizetype at);
    bool operator==(const DayStat &) const = default;
};

// One lesson of the course (184 bytes).
struct LessonStat {
    // The distance between lessons in the file. Fields end at 180, and the remaining four bytes
    // are unused.
    static constexpr int kSize = 184;

    qint32 tries = 0;             // 0
    qint32 bestAccuracyGrade = 0; // 4
    qint32 bestSpeedGrade = 0;    // 8
    StoredDate lastTryOn;         // 12
    StoredDate bestTryOn;         // 48
    ClockTime totalTime;          // 84
    ClockTime bestTryTime;        // 120
    qint32 bestMaxSpeed = 0;      // 156
    double bestAvgSpeed = 0;      // 160
    double bestAccuracy = 0;      // 168
    qint32 bestTryIndex = 0;      // 176

    // Looks at the grades only, so a lesson with tries but two zero grades does not count as
    // begun, while grades 0 and 3 do. One operand is widened to 64 bits so that the sum of two
    // large 32-bit values cannot overflow.
    bool begun() const { return qint64(bestAccuracyGrade) + bestSpeedGrade != 0; }

    void write(ByteWriter &w, qsizetype at) const;
    static LessonStat read(const ByteReader &r, qsizetype at);
    bool operator==(const LessonStat &) const = default;
};

// The best result of one exam (184 bytes).
struct ExamStat {
    // The same size as a lesson slot but a different layout, so only the position in the record
    // tells the two apart.
    static constexpr int kSize = 184;

    ClockTime partATime;       // 0
    double partAValue1 = 0;    // 40
    double partAValue2 = 0;    // 48
    double partAScore = 0;     // 56
    qint32 partAPoints = 0;    // 64
    qint32 partBPoints = 0;    // 68
    qint32 bestAttempt = 0;    // 72
    qint32 tries = 0;          // 76
    qint32 attemptCounter = 0; // 80
    ClockTime partBTime;       // 84
    double partBValue = 0;     // 120
    qint32 partBCount = 0;     // 128
    double partBScore = 0;     // 136
    quint8 passed = 0;         // 144
    StoredDate bestOn;         // 145

    void write(ByteWriter &w, qsizetype at) const;
    static ExamStat read(const ByteReader &r, qsizetype at);
    // Compares member by member, doubles included, so a NaN in one of the values makes a result
    // unequal even to its own copy.
    bool operator==(const ExamStat &) const = default;
};

// Members keep the stored numbers unconverted. Since decoding accepts whatever the bytes say, a
// field such as `layout` or `speedUnit` can hold any value its type allows.
struct UserRecord {
    // Fixed by the format: the last field ends at 6044 and four unused bytes complete the record.
    // It is unrelated to sizeof(UserRecord), as the texts here are QByteArray objects.
    static constexpr int kSize = 6048;
    static constexpr int kDays = 7;
    // Array lengths are part of the layout: 21 lessons of 184 bytes take 3864 bytes, exactly the
    // space between 800 and 4664.
    static constexpr int kLessons = 21;
    static constexpr int kExams = 4;
    // The width includes the terminating NUL, so 29 bytes of the name are kept. These are bytes,
    // not characters, so a multi-byte encoding fits fewer letters.
    static constexpr int kNameWidth = 30;
    static constexpr int kDigestSize = 20;
    static constexpr int kPictureWidth = 503;

    using Digest = std::array<quint8, kDigestSize>;

    QByteArray name;                            // 0, char[30]
    quint8 hasPassword = 0;                     // 30
    // Raw bytes with no terminator, ending at 50; byte 51 is unused.
    Digest passwordDigest{};                    // 31
    qint16 layout = 0;                          // 52
    quint8 systematic = 0;                      // 54
    StoredDate registeredOn;                    // 55
    // The date has 36 bytes of room, 91 to 126, which leaves byte 127 free before the next number.
    StoredDate lastRunOn;                       // 91
    qint32 trainingCount = 0;                   // 128
    ClockTime totalTime;                        // 132
    qint32 weekStart = 0;                       // 168
    // Days are addressed by index alone, so each keeps its slot even when its figures are zero.
    std::array<DayStat, kDays> days{};          // 172
    qint32 weekLessonPoints = 0;                // 732
    qint32 weekExamPoints = 0;                  // 736
    qint32 weekLessons = 0;                     // 740
    qint32 weekExtremeRacesA = 0;               // 744
    qint32 weekExtremeRacesB = 0;               // 748
    qint32 weekProblemDrills = 0;               // 752
    qint32 weekTests = 0;                       // 756
    qint32 weekExams = 0;                       // 760
    ClockTime weekWorkTime;                     // 764
    std::array<LessonStat, kLessons> lessons{}; // 800
    std::array<ExamStat, kExams> exams{};       // 4664
    qint32 lineEndMode = 0;                     // 5400
    quint8 paperA4 = 0;                         // 5404
    quint8 showKeyboard = 0;                    // 5405
    quint8 showHands = 0;                       // 5406
    quint8 statsWhileTyping = 0;                // 5407
    quint8 statsWhileReplay = 0;                // 5408
    quint8 showExtremePanel = 0;                // 5409
    quint8 showLessonReport = 0;                // 5410
    quint8 reserved = 0;                        // 5411, always written as read
    quint8 graphBackground = 0;                 // 5412
    qint32 interfaceLanguage = 0;               // 5416
    quint8 soundCorrect = 0;                    // 5420
    quint8 soundCorrectReplay = 0;              // 5421
    quint8 soundMistype = 0;                    // 5422
    quint8 soundTab = 0;                        // 5423
    quint8 soundMenuButton = 0;                 // 5424
    quint8 soundVictory = 0;                    // 5425
    quint8 soundLoss = 0;                       // 5426
    qint32 speedUnit = 0;                       // 5428
    quint32 colorUntyped = 0;                   // 5432
    quint32 colorTyped = 0;                     // 5436
    quint32 colorRival = 0;                     // 5440
    quint32 colorMessage = 0;                   // 5444
    quint32 colorPersonal = 0;                  // 5448
    qint32 clockMode = 0;                       // 5452
    quint32 colorClockText = 0;                 // 5456
    quint32 colorClockBack = 0;                 // 5460
    qint32 speedCoeff = 0;                      // 5464
    qint32 accuracyCoeff = 0;                   // 5468
    qint32 weeklyPlanMinutes = 0;               // 5472
    quint8 planInMenu = 0;                      // 5476
    // Starts at an odd offset, straight after the single byte of planInMenu.
    QByteArray backgroundPicture;               // 5477, char[503]
    qint32 lessonRecordCount = 0;               // 5980
    qint32 extremeRecordCount = 0;              // 5984
    qint32 problemRecordCount = 0;              // 5988
    qint32 testRecordCount = 0;                 // 5992
    qint32 otherRecordCount = 0;                // 5996
    qint32 examRecordCount = 0;                 // 6000
    qint32 addedTextCount = 0;                  // 6004
    qint32 bestMaxSpeed = 0;                    // 6008
    double bestAvgSpeed = 0;                    // 6016
    double bestOpponentSpeed = 0;               // 6024
    double bestAccuracy = 0;                    // 6032
    qint32 totalSymbols = 0;                    // 6040

    // Exactly kSize bytes; unused bytes are zero. Texts longer than their field are
    // cut so that the terminating NUL fits.
    QByteArray encode() const;
    // `bytes` must hold at least kSize bytes; only the first kSize are read.
    static UserRecord decode(QByteArrayView bytes);

    // Compares decoded members, so differences in the unused bytes of two blocks do not count. A
    // record whose name was cut by encode() is not equal to the one decoded from the result.
    bool operator==(const UserRecord &) const = default;
};

} // namespace quindle
