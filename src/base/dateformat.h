#pragma once
// Dates and times shown to the user follow the C library's strftime conventions:
// "%x" is the system's short date, "%H:%M:%S" the time, "%c" date and time.

#include "base/storeddate.h"

#include <QString>

namespace quindle {

QString formatStoredDate(const StoredDate &date, const char *format);
QString formatLocalTime(const QDateTime &moment, const char *format);

} // namespace quindle
