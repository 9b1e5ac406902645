#pragma once
// The 792-byte header of a record file (".qlr"). Some fields are filled by the
// record writer from the session, the others by the mode that saves the record.

#include "base/storeddate.h"
#include "engine/clocktime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace quindle {

enum RecordKind : int {
    RecordLesson = 0,
    RecordExtremeText = 1,   // Extreme race against a text
    RecordExtremeRecord = 2, // Extreme race against a record
    RecordProblemSymbols = 3,
    RecordExamPart = 4,
    RecordExamResult = 5,
    RecordTypingTest = 6,
};

struct RecordHeader {
    static constexpr int kSize = 792;
    static constexpr int kNameSize = 100;
    static constexpr int kTextNameSize = 200;

    quint8 lineEndFlag = 0; // 1 = lines were ended by a keystroke
    qint32 layout = 0;
    QByteArray userName;
    qint32 recordKind = RecordLesson;
    qint32 number = 0; // lesson or exam number
    QByteArray textName;
    QByteArray opponentRecordName;
    qint32 totalSymbols = 0;
    std::array<qint32, 9> fingerMistypes{};
    StoredDate savedAt;
    ClockTime elapsed;
    double avgSpeed = 0;
    double maxSpeed = 0;
    double leftSpeed = 0;
    double rightSpeed = 0;
    std::array<quint8, 4> reservedFlags{};
    double leftAccuracy = 0;
    double rightAccuracy = 0;
    double accuracy = 0;
    qint32 speedGrade = 0;
    qint32 accuracyGrade = 0;
    // Opponent speed, replay speed factor or exam value, by record kind.
    double opponentValue = 0;
    double opponentAccelMax = 0;
    double opponentAvgSpeed = 0;
    qint32 opponentHeadStart = 0;
    qint32 finalLead = 0;
    qint32 bonus = 0;
    quint8 startLights = 0;
    double symbolInterval = 0;
    double timeInterval = 0;
    quint32 leftTimeMs = 0;
    quint32 rightTimeMs = 0;
    qint32 count = 0;

    // The bytes not assigned to a field are written as zero.
    QByteArray encode() const;
    // Reads the first kSize bytes; readers check the size first (a shorter block reads as zero-padded).
    static RecordHeader decode(QByteArrayView bytes);

    bool operator==(const RecordHeader &) const = default;
};

} // namespace quindle
