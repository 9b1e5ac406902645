#pragma once
// What a finished typing session adds to its account.

namespace quindle {

struct Mode_2;
struct StoredDate;
struct UserRecord;

// Plan day `planDay` (when the account follows the plan and the day is 0-6) gets the
// session's symbols, mistypes and typing time; totalSymbols grows in every case.
void accumulateIntoAccount(UserRecord &account, int planDay, const Mode_2 &session);

// Before a session's record file is written: last run, total time, personal bests,
// then accumulateSession.
void finishSession(UserRecord &account, int planDay, const Mode_2 &session, const StoredDate &savedAt);

} // namespace quindle
