#pragma once
// Where a finished session goes: the window that follows each kind of session, and
// what happens to its results on the way.

#include "base/windowregistry.h"
#include "engine/sessionkind.h"

namespace quindle {

struct HandOverInputs {
    SessionKind kind = SessionKind::Idle;
    int examStage = 0;
    bool freeTextSession = false; // a Typing test
    bool remotePartner = false;
    bool archiveReplay = false;
    bool lessonReplay = false;
    bool examReplay = false;
    bool tourRunning = false;
    double accuracy = 0;
    double avgSpeed = 0;
    int lead = 0; // typedSymbols - opponentCount
};

struct HandOverDecision {
    WindowId window = WindowId::Main;
    bool hidePanels = true;
    bool addToAccountAndSave = false; // exam part 2 typed live: the session counts and the table is saved
    bool examPartPassed = false;
    bool raceAgain = false;      // exam part 3 not won: the race starts again at once
    bool showCalculator = false; // a Typing test inside the tour
    bool saveTestRecord = false;
    bool evaluate = false; // the results window grades the session
    bool networkResultsFirst = false;
};

// Exam part 2 is passed above 98 % accuracy at 3.5 symbols per second or more.
constexpr bool examPart2Passed(double accuracy, double avgSpeed)
{
    return accuracy > 98.0 && avgSpeed >= 3.5;
}

HandOverDecision decideHandOver(const HandOverInputs &in);

} // namespace quindle
