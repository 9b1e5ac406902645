/*
 * Does arithmetic on durations held as separate fields, and stores them as consecutive 32-bit
 * integers. Adding, subtracting and scaling end in one routine that brings seconds, minutes and
 * hours into range and lets days take the rest. Ticking follows its own carry rules instead and
 * leaves out-of-range fields as they are.
 */
#include "engine/clocktime.h"

#include "base/bytecodec.h"
#include "base/saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quindle {

namespace {

// Floor division and its remainder, so that negative fields borrow like positive ones carry.
void carry(qint64 &low, qint64 &high, qint64 base)
{
    // C++ division rounds toward zero, so a negative remainder is moved up by one base: -5 seconds
    // gives 0 and -5, corrected to 55 seconds and -1 minute.
    qint64 q = low / base;
    qint64 r = low % base;
    if (r < 0) {
        r += base;
        --q;
    }
    low = r;
    high += q;
}

} // namespace

void ClockTime::normalise()
{
    setParts(seconds, minutes, hours, days);
}

void ClockTime::setParts(qint64 s, qint64 m, qint64 h, qint64 d)
{
    // The parts are sums of two qint32 values at most: no carry can overflow qint64.
    carry(s, m, 60);
    // The order matters: minutes must already hold the carry from seconds, so that 59 minutes and
    // 60 seconds become a full hour.
    carry(m, h, 60);
    carry(h, d, 24);
    seconds = qint32(s);
    minutes = qint32(m);
    hours = qint32(h);
    days = saturatedInt(d);
}

void ClockTime::add(const ClockTime &o)
{
    // The first two spare values are summed without carries; the other three keep this object's
    // values.
    spare[0] = saturatedSum(spare[0], o.spare[0]);
    spare[1] = saturatedSum(spare[1], o.spare[1]);
    setParts(qint64(seconds) + o.seconds, qint64(minutes) + o.minutes, qint64(hours) + o.hours, qint64(days) + o.days);
}

void ClockTime::subtract(const ClockTime &o)
{
    spare[0] = saturatedInt(qint64(spare[0]) - o.spare[0]);
    spare[1] = saturatedInt(qint64(spare[1]) - o.spare[1]);
    setParts(qint64(seconds) - o.seconds, qint64(minutes) - o.minutes, qint64(hours) - o.hours, qint64(days) - o.days);
}

void ClockTime::scale(double factor)
{
    days = truncatedInt(std::trunc(days * factor));
    hours = truncatedInt(std::trunc(hours * factor));
    minutes = truncatedInt(std::trunc(minutes * factor));
    seconds = truncatedInt(std::trunc(seconds * factor));
    normalise();
}

void ClockTime::tick()
{
    if (seconds == 59) {
        seconds = 0;
        minutes = saturatedInt(qint64(minutes) + 1);
    } else {
        seconds = saturatedInt(qint64(seconds) + 1);
    }
    // Checked after either branch, so a stored 60 is settled even when the seconds did not carry.
    if (minutes == 60) {
        minutes = 0;
        hours = saturatedInt(qint64(hours) + 1);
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
        seconds = saturatedInt(qint64(seconds) + count);
    } else {
        const qint64 total = qint64(seconds) + count;
        if (total <= 59) {
            seconds = qint32(total);
        } else {
            // From 30 seconds, 130 more give a total of 160: 100 / 60 + 1 = 2 carries, and 40
            // seconds remain.
            carries = (total - 60) / 60 + 1;
            seconds = qint32((total - 60) % 60);
        }
    }
    if (minutes > 60) {
        minutes = saturatedInt(qint64(minutes) + carries);
    } else {
        const qint64 total = qint64(minutes) + carries;
        if (total < 60) {
            minutes = qint32(total);
        } else {
            // The same count as for seconds, now of hours: the first carry comes at 60 and another
            // after each further 60.
            hours = saturatedInt(qint64(hours) + (total - 60) / 60 + 1);
            minutes = qint32((total - 60) % 60);
        }
    }
}

ClockTime ClockTime::difference(const ClockTime &later, const ClockTime &earlier)
{
    const qint64 a = qint64(later.hours) * 3600 + qint64(later.minutes) * 60 + later.seconds;
    const qint64 b = qint64(earlier.hours) * 3600 + qint64(earlier.minutes) * 60 + earlier.seconds;
    const qint64 d = a > b ? a - b : 0;
    ClockTime r;
    r.hours = saturatedInt(d / 3600);
    // A difference of 3725 seconds gives 1 hour, 2 minutes and 5 seconds.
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
    // The fields are taken as stored, without normalising, so out-of-range values survive reading
    // and writing back unchanged.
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
