/*
 * Turns a stored or live local time into display text through strftime; live moments are first
 * converted to a StoredDate, so both follow one path.
 */
#include "base/dateformat.h"

#include <clocale>
#include <ctime>

namespace quindle {

QString formatStoredDate(const StoredDate &d, const char *format)
{
    std::tm tm{};
    tm.tm_sec = d.sec;
    tm.tm_min = d.min;
    tm.tm_hour = d.hour;
    tm.tm_mday = d.mday;
    tm.tm_mon = d.mon;
    tm.tm_year = d.year;
    tm.tm_wday = d.wday;
    tm.tm_yday = d.yday;
    tm.tm_isdst = d.isdst;
    char buf[128];
    // Text that does not fit in 128 bytes with its terminator makes strftime return 0, which gives
    // an empty string.
    const size_t n = std::strftime(buf, sizeof buf, format, &tm);
    return QString::fromLocal8Bit(buf, qsizetype(n));
}

QString formatLocalTime(const QDateTime &moment, const char *format)
{
    return formatStoredDate(StoredDate::fromLocal(moment), format);
}

} // namespace quindle
