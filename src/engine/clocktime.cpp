#include "engine/clocktime.h"

#include "base/bytecodec.h"

#include <cmath>

namespace quindle {

void ClockTime::normalise()
{
    while (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    while (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    while (hours >= 24) {
        hours -= 24;
        ++days;
    }
    while (seconds < 0) {
        seconds += 60;
        --minutes;
    }
    while (minutes < 0) {
        minutes += 60;
        --hours;
    }
    while (hours < 0) {
        hours += 24;
        --days;
    }
}

void ClockTime::add(const ClockTime &o)
{
    seconds += o.seconds;
    minutes += o.minutes;
    hours += o.hours;
    days += o.days;
    spare[0] += o.spare[0];
    spare[1] += o.spare[1];
    normalise();
}

void ClockTime::subtract(const ClockTime &o)
{
    seconds -= o.seconds;
    minutes -= o.minutes;
    hours -= o.hours;
    days -= o.days;
    spare[0] -= o.spare[0];
    spare[1] -= o.spare[1];
    normalise();
}

void ClockTime::scale(double factor)
{
    days = qint32(std::trunc(days * factor));
    hours = qint32(std::trunc(hours * factor));
    minutes = qint32(std::trunc(minutes * factor));
    seconds = qint32(std::trunc(seconds * factor));
    normalise();
}

void ClockTime::tick()
{
    if (seconds == 59) {
        seconds = 0;
        ++minutes;
    } else {
        ++seconds;
    }
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
}

ClockTime ClockTime::difference(const ClockTime &later, const ClockTime &earlier)
{
    const qint64 a = qint64(later.hours) * 3600 + later.minutes * 60 + later.seconds;
    const qint64 b = qint64(earlier.hours) * 3600 + earlier.minutes * 60 + earlier.seconds;
    const qint64 d = a > b ? a - b : 0;
    ClockTime r;
    r.hours = qint32(d / 3600);
    r.minutes = qint32(d % 3600 / 60);
    r.seconds = qint32(d % 60);
    return r;
}

void ClockTime::write(ByteWriter &w, qsizetype at) const
{
    w.i32(at, seconds);
    w.i32(at + 4, minutes);
    w.i32(at + 8, hours);
    w.i32(at + 12, days);
    for (int i = 0; i < 5; ++i)
        w.i32(at + 16 + 4 * i, spare[size_t(i)]);
}

ClockTime ClockTime::read(const ByteReader &r, qsizetype at)
{
    ClockTime t;
    t.seconds = r.i32(at);
    t.minutes = r.i32(at + 4);
    t.hours = r.i32(at + 8);
    t.days = r.i32(at + 12);
    for (int i = 0; i < 5; ++i)
        t.spare[size_t(i)] = r.i32(at + 16 + 4 * i);
    return t;
}

} // namespace quindle
