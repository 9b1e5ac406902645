/*
 * Decides from its inputs alone which window follows a finished session and which flags go with
 * it. The session kind selects the rules for text sessions or for races; any other kind gets the
 * default decision, the main window with the panels hidden. Both rule sets test the exam stage
 * first and then the replay and tour flags in a fixed order, so the earlier test wins when several
 * are set.
 */
#include "mainwin/handover.h"

#include "engine/sessionkind.h"

namespace quindle {

static HandOverDecision textSession(const HandOverInputs &in)
{
    HandOverDecision d;
    if (in.examStage == 2) {
        // Worked out for replays too, but only a live session is added to the account. Accuracy of
        // exactly 98.0 fails, speed of exactly 3.5 passes.
        d.examPartPassed = examPart2Passed(in.accuracy, in.avgSpeed);
        if (in.kind == SessionKind::Realization) {
            d.addToAccountAndSave = true;
            d.window = WindowId::ExamProgress;
        } else {
            d.window = in.examReplay      ? WindowId::ExamMenu
                       : in.archiveReplay ? WindowId::Archive
                                          : WindowId::ExamResults;
        }
        return d;
    }
    if (in.freeTextSession) {
        if (in.archiveReplay) {
            d.window = WindowId::Archive;
        } else if (in.tourRunning) {
            d.window = WindowId::Tour;
            d.showCalculator = true;
        } else {
            d.window = WindowId::TypingTestResults;
            // A replay reaches the same results window without saving a record.
            d.saveTestRecord = in.kind == SessionKind::Realization;
        }
        return d;
    }
    if (in.archiveReplay)
        d.window = WindowId::Archive;
    else if (in.lessonReplay)
        d.window = WindowId::Lesson;
    else if (in.tourRunning)
        d.window = WindowId::Tour;
    else {
        d.window = WindowId::LessonResults;
        d.evaluate = true;
    }
    return d;
}

static HandOverDecision race(const HandOverInputs &in)
{
    HandOverDecision d;
    if (in.examStage == 3) {
        // A tie counts as not won: 70 symbols against 70 gives lead 0 and another race. A replay
        // never restarts.
        if (in.lead <= 0 && in.kind == SessionKind::Race) {
            d.raceAgain = true;
            d.hidePanels = false;
            d.window = WindowId::Main;
            return d;
        }
        d.window = in.archiveReplay ? WindowId::Archive : in.examReplay ? WindowId::ExamMenu : WindowId::ExamResults;
        d.evaluate = d.window == WindowId::ExamResults;
        return d;
    }
    if (in.examStage != 0) {
        d.window = in.examReplay ? WindowId::ExamMenu : WindowId::ExamResults;
        return d;
    }
    if (in.archiveReplay) {
        d.window = WindowId::Archive;
    } else if (in.tourRunning) {
        d.window = WindowId::Tour;
    } else if (in.remotePartner) {
        d.window = WindowId::NetworkResults;
        d.networkResultsFirst = true;
        // Only a live race is graded; a replay just shows the window.
        d.evaluate = in.kind == SessionKind::Race;
    } else {
        d.window = WindowId::ExtremeResults;
        d.evaluate = in.kind == SessionKind::Race;
    }
    return d;
}

HandOverDecision decideHandOver(const HandOverInputs &in)
{
    HandOverDecision d;
    if (in.kind == SessionKind::Realization || in.kind == SessionKind::Replay)
        d = textSession(in);
    else if (in.kind == SessionKind::Race || in.kind == SessionKind::RaceReplay)
        d = race(in);
    return d;
}

} // namespace quindle
