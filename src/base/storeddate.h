#pragma once
// A local date and time as stored in the program's files: nine 32-bit integers in
// the order of the C library's broken-down time (36 bytes).

#include <QDateTime>
#include <array>

namespace quindle {

class ByteReader;
class ByteWriter;

struct StoredDate {
    qint32 sec = 0;
    qint32 min = 0;
    qint32 hour = 0;
    qint32 mday = 0;
    qint32 mon = 0;  // 0-11
    qint32 year = 0; // years since 1900
    qint32 wday = 0; // 0 = Sunday
    qint32 yday = 0; // 0-365
    qint32 isdst = 0;

    static constexpr int kSize = 36;

    // Broken-down local time of a moment, as localtime() gives it.
    static StoredDate fromLocal(const QDateTime &moment);
    QDateTime toLocal() const;
    bool isNull() const { return mday == 0; }

    void write(ByteWriter &w, qsizetype at) const;
    static StoredDate read(const ByteReader &r, qsizetype at);

    bool operator==(const StoredDate &) const = default;
};

} // namespace quindle
