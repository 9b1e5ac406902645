/*
 * Puts the state of a typing session back to its starting values. The general reset serves each
 * kind of session, and the race reset runs it first and then fills in the opponent's values.
 * Replays need their record loaded before the reset, because the log is kept for them and cleared
 * for other kinds.
 */
#include "engine/mode2.h"

#include "engine/sessionflags.h"

namespace quindle {

void Mode_2::reset(qint32 total, SessionKind newKind)
{
    totalSymbols = total;
    typedSymbols = 0;
    leftCorrect = 0;
    rightCorrect = 0;
    problemMistypes = 0;

    speedSampleCount = kSpeedSamples;
    speedSamples.fill(0);

    // Replays run on the log that loadRecord has just filled.
    if (newKind != SessionKind::Replay && newKind != SessionKind::RaceReplay)
        keystrokeLog.clear();

    speedMessageOn = 0;
    paused = 0;
    leftMistypes = 0;
    rightMistypes = 0;
    reservedFlags.fill(0);
    keystrokes = 0;
    replayStopInterval = 0;
    typedAtLastTick = 0;
    lineIndex = 0;
    // kNoTick marks that there is no earlier key; 0 would not do, since it is a valid tick.
    lastKeyTick = kNoTick;
    lastInputTick = kNoTick;
    kind = newKind;
    timeInterval = 0;
    symbolInterval = 0;
    column = 1;
    leftMistypesBySymbol.fill(0);
    rightMistypesBySymbol.fill(0);
    accuracy = 0;
    leftAccuracy = 0;
    rightAccuracy = 0;
    maxSpeed = 0;
    avgSpeed = 0;
    elapsed.zero();
    leftTimeMs = 0;
    rightTimeMs = 0;

    if (newKind == SessionKind::Race || newKind == SessionKind::RaceReplay) {
        opponentPos = 0;
        opponentLine = 0;
        opponentCount = 0;
        opponentAccelMax = 0;
        opponentSpeedGain = 0;
        opponentLineStart = 1;
        keyboardLayout = 1;
    }
    // recordedLineEnd, replayIndex and fingerMistypes are left to the session start.
}

void Mode_2::resetRace(double speed, qint32 bonus, qint32 faultStart, double accelMax, qint32 layout, bool live)
{
    // Must come first: for both race kinds it zeroes the acceleration limit and sets the layout to
    // 1, which would undo the assignments below.
    reset(totalSymbols, live ? SessionKind::Race : SessionKind::RaceReplay);
    opponentSpeed = speed;
    opponentBonus = bonus;
    opponentFaultStart = faultStart;
    opponentAccelMax = accelMax;
    opponentLine = 0;
    keyboardLayout = layout;
    // A race replay keeps the opponent's recorded progress and last count; a live race starts them
    // afresh.
    if (live) {
        opponentProgress.clear();
        opponentLastCount = 0;
        opponentSpeedGain = 0;
    }
}

void Mode_2::clearMistypeCounters()
{
    // Per-finger and problem-symbol mistypes are not touched here.
    leftMistypes = 0;
    rightMistypes = 0;
    reservedFlags.fill(0);
    leftMistypesBySymbol.fill(0);
    rightMistypesBySymbol.fill(0);
}

void clearLogs(Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags)
{
    // Only the logs are emptied; the counters of both sessions keep their values until a reset.
    session.keystrokeLog.clear();
    opponentSession.keystrokeLog.clear();
    session.opponentProgress.clear();
    opponentSession.opponentProgress.clear();
    flags.typingEnabled = true;
}

} // namespace quindle
