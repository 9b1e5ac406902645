#pragma once
// The state of one typing session. Two live for the whole run: the user's `session`
// and the race opponent's `opponentSession`. The counters are changed by the
// keystroke evaluation; the keystroke log is the body of a record file.

#include "engine/clocktime.h"
#include "engine/printedsym.h"
#include "engine/sessionkind.h"

#include <array>
#include <vector>

namespace quindle {

struct SessionFlags;

struct Mode_2 {
    static constexpr int kSymbolSlots = 70;
    static constexpr int kFingerSlots = 9;
    static constexpr int kSpeedSamples = 10;
    static constexpr quint32 kNoTick = 0xFFFFFFFFu;

    qint32 recordedLineEnd = 0;
    SessionKind kind = SessionKind::Idle;
    quint8 paused = 0;
    qint32 totalSymbols = 0;
    qint32 typedSymbols = 0;
    qint32 leftCorrect = 0;
    qint32 rightCorrect = 0;
    qint32 leftMistypes = 0;
    qint32 rightMistypes = 0;
    qint32 keystrokes = 0;
    std::array<quint8, 4> reservedFlags{};
    qint32 replayIndex = 0;
    std::array<qint32, kSpeedSamples> speedSamples{};
    qint32 speedSampleCount = kSpeedSamples;
    qint32 typedAtLastTick = 0;
    std::vector<Printed_sym> keystrokeLog;
    quint32 lastKeyTick = kNoTick;
    quint32 lastInputTick = kNoTick;
    qint32 replayStopInterval = 0;
    double timeInterval = 0;
    double symbolInterval = 0;
    quint32 column = 1;
    qint32 lineIndex = 0;
    std::array<qint32, kSymbolSlots> leftMistypesBySymbol{};
    std::array<qint32, kSymbolSlots> rightMistypesBySymbol{};
    std::array<qint32, kFingerSlots> fingerMistypes{};
    double accuracy = 0;
    double leftAccuracy = 0;
    double rightAccuracy = 0;
    qint32 maxSpeed = 0;
    double avgSpeed = 0;
    ClockTime elapsed;
    quint32 leftTimeMs = 0;
    quint32 rightTimeMs = 0;

    // Race fields.
    qint32 opponentPos = 0;
    qint32 opponentLine = 0;
    qint32 opponentLineStart = 1;
    std::vector<qint32> opponentProgress;
    qint32 opponentLastCount = 0;
    qint32 keyboardLayout = 1;
    quint8 speedMessageOn = 0;
    double opponentSpeed = 0;
    double opponentAccelMax = 0;
    qint32 opponentBonus = 0;
    qint32 opponentFaultStart = 0;
    qint32 opponentCount = 0;
    double opponentSpeedGain = 0;

    qint32 problemMistypes = 0;

    // Prepares the session for a new text. Replays keep the loaded log.
    void reset(qint32 totalSymbols, SessionKind kind);
    void resetRace(double opponentSpeed, qint32 bonus, qint32 faultStart, double accelMax, qint32 layout, bool live);
    void clearMistypeCounters();
};

// Empties the logs of both sessions and re-enables typing (the global stop).
void clearLogs(Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags);

} // namespace quindle
