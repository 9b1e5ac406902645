/*
 * Adds a finished session to the account in memory: finishSession() updates the date, total time
 * and bests, then hands the counters to accumulateIntoAccount(). Each call adds again, so a
 * session must be passed once.
 */
#include "accounts/sessionaccounting.h"

#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "engine/mode2.h"

namespace quindle {

void accumulateIntoAccount(UserRecord &account, int planDay, const Mode_2 &session)
{
    if (account.systematic && planDay >= 0 && planDay < kPlanDays) {
        DayStat &day = account.days[size_t(planDay)];
        day.typedSymbols += session.typedSymbols;
        day.mistypes += session.leftMistypes + session.rightMistypes;
        // Days of the session's duration are not carried into the day's typing time.
        day.typingTime.seconds += session.elapsed.seconds;
        day.typingTime.minutes += session.elapsed.minutes;
        day.typingTime.hours += session.elapsed.hours;
        // The fields were added one by one, so 50 s and 30 s stand as 80 s until carried here.
        day.typingTime.normalise();
    }
    account.totalSymbols += session.typedSymbols;
}

void finishSession(UserRecord &account, int planDay, const Mode_2 &session, const StoredDate &savedAt)
{
    account.lastRunOn = savedAt;
    account.totalTime.add(session.elapsed);
    // Each best is raised on its own, so the three may come from different sessions.
    if (account.bestMaxSpeed < session.maxSpeed)
        account.bestMaxSpeed = session.maxSpeed;
    if (account.bestAvgSpeed < session.avgSpeed)
        account.bestAvgSpeed = session.avgSpeed;
    if (account.bestAccuracy < session.accuracy)
        account.bestAccuracy = session.accuracy;
    accumulateIntoAccount(account, planDay, session);
}

} // namespace quindle
