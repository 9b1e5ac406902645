#pragma once
#include "base/storeddate.h"

class QIODevice;

namespace quindle {

struct Mode_2;
struct RecordHeader;
struct UserRecord;

// Ends a graded session: the account takes the session's time, bests and totals (and
// the plan day's figures when it follows the plan), then the header and keystrokes
// are written. The caller has filled its own header fields and writes a trailer, if
// any, afterwards. False when the file could not be written completely.
bool saveRecord(const Mode_2 &session, RecordHeader &header, QIODevice &out, UserRecord &account, int planDay,
                const StoredDate &savedAt);

} // namespace quindle
