#pragma once
// A duration of nine 32-bit integers (seconds, minutes, hours, days, five spare),
// 36 bytes wherever it is stored; normalised with carries at 60, 60 and 24.

#include <QtGlobal>
#include <array>

namespace quindle {

class ByteReader;
class ByteWriter;

struct ClockTime {
    qint32 seconds = 0;
    qint32 minutes = 0;
    qint32 hours = 0;
    qint32 days = 0;
    std::array<qint32, 5> spare{};

    static constexpr int kSize = 36;

    void zero() { *this = ClockTime{}; }
    void normalise();
    void add(const ClockTime &other);
    void subtract(const ClockTime &other);
    void scale(double factor);
    // One second more; carries seconds into minutes and minutes into hours, never into days.
    void tick();
    // `count` ticks at once, with the same carries as one tick after another.
    void tick(qint64 count);
    // later - earlier in hours, minutes, seconds (days ignored); 0 when earlier is later.
    static ClockTime difference(const ClockTime &later, const ClockTime &earlier);

    qint64 totalSeconds() const { return ((qint64(days) * 24 + hours) * 60 + minutes) * 60 + seconds; }

    void write(ByteWriter &w, qsizetype at) const;
    static ClockTime read(const ByteReader &r, qsizetype at);

    bool operator==(const ClockTime &) const = default;

private:
    // Normalised from wide parts; days beyond qint32 stop at its limits.
    void setParts(qint64 s, qint64 m, qint64 h, qint64 d);
};

} // namespace quindle
