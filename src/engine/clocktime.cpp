#include "engine/clocktime.h"

#include "base/bytecodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quindle {

namespace {

qint32 saturated(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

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
        minutes = saturated(qint64(minutes) + 1);
    } else {
        seconds = saturated(qint64(seconds) + 1);
    }
    if (minutes == 60) {
        minutes = 0;
        hours = saturated(qint64(hours) + 1);
    }
}

void ClockTime::tick(qint64 count)
{
    if (count <= 0)
        return;
    // A first single tick settles a stored minutes value of exactly 60; after it the
    // carries follow from the counts. A field above its range never carries (it is
    // never met at 59 or 60) and only grows.
    tick();
    --count;
    qint64 carries = 0;
    if (seconds > 59) {
        seconds = saturated(qint64(seconds) + count);
    } else {
        const qint64 total = qint64(seconds) + count;
        if (total <= 59) {
            seconds = qint32(total);
        } else {
            carries = (total - 60) / 60 + 1;
            seconds = qint32((total - 60) % 60);
        }
    }
    if (minutes > 60) {
        minutes = saturated(qint64(minutes) + carries);
    } else {
        const qint64 total = qint64(minutes) + carries;
        if (total < 60) {
            minutes = qint32(total);
        } else {
            hours = saturated(qint64(hours) + (total - 60) / 60 + 1);
            minutes = qint32((total - 60) % 60);
        }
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
