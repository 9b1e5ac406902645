/*
 * Converts between QDateTime, the broken-down local time and its 36-byte little-endian form. write
 * and read must list the nine fields in the same order, or stored dates change meaning.
 */
#include "base/storeddate.h"

#include "base/bytecodec.h"

#include <ctime>

namespace quindle {

StoredDate StoredDate::fromLocal(const QDateTime &moment)
{
    const std::time_t t = std::time_t(moment.toSecsSinceEpoch());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_sec, tm.tm_min, tm.tm_hour, tm.tm_mday, tm.tm_mon, tm.tm_year, tm.tm_wday, tm.tm_yday, tm.tm_isdst};
}

QDateTime StoredDate::toLocal() const
{
    // Year 124 and mon 0 give January 2024. A null date has mday 0, which makes the result's date
    // invalid.
    return QDateTime(QDate(year + 1900, mon + 1, mday), QTime(hour, min, sec));
}

void StoredDate::write(ByteWriter &w, qsizetype at) const
{
    const std::array<qint32, 9> v{sec, min, hour, mday, mon, year, wday, yday, isdst};
    // Field i sits at byte 4 * i, so year (i = 5) starts 20 bytes in.
    for (int i = 0; i < 9; ++i)
        w.i32(at + 4 * i, v[size_t(i)]);
}

StoredDate StoredDate::read(const ByteReader &r, qsizetype at)
{
    StoredDate d;
    qint32 *fields[9] = {&d.sec, &d.min, &d.hour, &d.mday, &d.mon, &d.year, &d.wday, &d.yday, &d.isdst};
    for (int i = 0; i < 9; ++i)
        *fields[i] = r.i32(at + 4 * i);
    return d;
}

} // namespace quindle
