#pragma once
// The account settings the typing engine reads, taken from an account record.

#include "engine/typingpreferences.h"

#include <QString>

namespace quindle {

struct UserRecord;

// The stored "End of string" setting; a value outside the three modes reads as automatic.
LineEndMode lineEndModeFromStored(qint32 stored);
qint32 storedLineEndMode(LineEndMode mode);

TypingPreferences preferencesOf(const UserRecord &account);
// None without an account.
OptionalPreferences preferencesOf(const UserRecord *account);
SpeedUnit speedUnitOf(const UserRecord *account);
// A speed in symbols per second in the account's unit (symbols per minute without one).
QString speedText(double symbolsPerSecond, const UserRecord *account);

} // namespace quindle
