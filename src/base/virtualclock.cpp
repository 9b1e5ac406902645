/*
 * Simulates time for timers without waiting. The clock keeps plain pointers to the timers it
 * created, while their callers own them; each side detaches from the other on destruction. Moving
 * time repeatedly picks the earliest active timer, sets the clock to its due time and triggers it,
 * then tries to merge the repeats that follow into one call. Elapsed time and tick move together
 * by the same steps.
 */
#include "base/virtualclock.h"

#include <algorithm>
#include <limits>

namespace quindle {

class VirtualTimer final : public Timer {
public:
    explicit VirtualTimer(VirtualClock *clock) : m_clock(clock) {}
    ~VirtualTimer() override
    {
        if (m_clock)
            m_clock->unschedule(this);
    }
    void start(int ms) override
    {
        m_interval = ms;
        start();
    }
    void start() override
    {
        m_active = true;
        m_clock->schedule(this, m_clock->m_elapsed + std::max(0, m_interval));
    }
    // The timer stays in the clock's list with its old due time; being inactive is enough for it
    // to be skipped.
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void setInterval(int ms) override
    {
        m_interval = ms;
        if (m_active)
            start();
    }
    void setSingleShot(bool s) override { m_singleShot = s; }

    void trigger()
    {
        // State is settled before the callback runs, so a stop or restart made there stands. The
        // next due time counts from the last one, and the minimum of 1 ms keeps a zero interval
        // from repeating forever at one moment.
        if (m_singleShot)
            m_active = false;
        else
            m_clock->schedule(this, m_due + std::max(1, m_interval));
        fire();
    }
    void triggerMany(qint64 firings, qint64 last)
    {
        m_clock->schedule(this, last + std::max(1, m_interval));
        fireMany(firings);
    }

    VirtualClock *m_clock;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_due = 0;
    quint64 m_sequence = 0;
};

VirtualClock::VirtualClock(quint32 startTick, QDateTime startTime)
    : m_tick(startTick), m_startTime(std::move(startTime))
{
}

VirtualClock::~VirtualClock()
{
    // A timer that outlives the clock must not unschedule itself from it.
    for (VirtualTimer *t : m_timers)
        t->m_clock = nullptr;
}

std::unique_ptr<Timer> VirtualClock::createTimer()
{
    auto t = std::make_unique<VirtualTimer>(this);
    m_timers.push_back(t.get());
    return t;
}

void VirtualClock::schedule(VirtualTimer *t, qint64 due)
{
    t->m_due = due;
    // A restart takes a new number, so the timer goes behind others due at the same moment.
    t->m_sequence = ++m_sequence;
}

void VirtualClock::unschedule(VirtualTimer *t)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), t), m_timers.end());
}

bool VirtualClock::fireNext(qint64 until)
{
    VirtualTimer *next = nullptr;
    for (VirtualTimer *t : m_timers) {
        if (!t->m_active || t->m_due > until)
            continue;
        if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_sequence < next->m_sequence))
            next = t;
    }
    if (!next)
        return false;
    const qint64 step = next->m_due - m_elapsed;
    if (step > 0) {
        m_elapsed += step;
        m_tick += quint32(step);
    }
    next->trigger();
    catchUp(next, until);
    return true;
}

void VirtualClock::catchUp(VirtualTimer *t, qint64 until)
{
    // The callback may have stopped or deleted the timer.
    if (std::find(m_timers.begin(), m_timers.end(), t) == m_timers.end() || !t->m_active || t->m_singleShot ||
        !t->canCatchUp())
        return;
    // Another timer due at the same moment fires first: it was scheduled earlier.
    qint64 bound = until;
    for (VirtualTimer *o : m_timers)
        if (o != t && o->m_active)
            bound = std::min(bound, o->m_due - 1);
    const qint64 step = std::max(1, t->m_interval);
    if (t->m_due > bound)
        return;
    const qint64 firings = (bound - t->m_due) / step + 1;
    if (firings < 2)
        return;
    // With the next firing due at 100, a step of 10 and a bound of 145, there are 5 firings, the
    // last at 140, and the timer is then scheduled for 150.
    const qint64 last = t->m_due + (firings - 1) * step;
    m_tick += quint32(last - m_elapsed);
    m_elapsed = last;
    t->triggerMany(firings, last);
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 until = m_elapsed + ms;
    while (fireNext(until)) {
    }
    m_tick += quint32(until - m_elapsed);
    m_elapsed = until;
}

qint64 VirtualClock::runUntilIdle(qint64 limitMs)
{
    const qint64 start = m_elapsed;
    const qint64 until = m_elapsed + limitMs;
    while (fireNext(until)) {
    }
    return m_elapsed - start;
}

void VirtualClock::setNow(const QDateTime &t)
{
    // now() adds the elapsed time back, so it returns t at this moment.
    m_startTime = t.addMSecs(-m_elapsed);
}

int VirtualClock::activeTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](VirtualTimer *t) { return t->m_active; }));
}

} // namespace quindle
