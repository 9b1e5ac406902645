#pragma once
#include "base/clock.h"

#include <vector>

namespace quindle {

// A clock that moves only when told. Timers fire in the order of their due time;
// timers due at the same moment fire in the order they were scheduled. Time during
// advance() jumps from one due timer to the next, so a callback reads the tick at
// which its timer was due. A repeating timer with a catch-up callback gets its run of
// firings before the next other timer in one call, so that long idle stretches cost
// one step, not one per firing.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(quint32 startTick = 0, QDateTime startTime = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    ~VirtualClock() override;

    quint32 tickMs() const override { return m_tick; }
    QDateTime now() const override { return m_startTime.addMSecs(qint64(m_elapsed)); }
    std::unique_ptr<Timer> createTimer() override;

    // Moves time forward by `ms`, firing every timer that falls due on the way.
    void advance(qint64 ms);
    // Fires timers until none is active or `limitMs` have passed; returns the time moved.
    qint64 runUntilIdle(qint64 limitMs = 24LL * 3600 * 1000);
    void setNow(const QDateTime &t);
    int activeTimers() const;

private:
    friend class VirtualTimer;
    void schedule(class VirtualTimer *t, qint64 due);
    void unschedule(class VirtualTimer *t);
    bool fireNext(qint64 until);
    void catchUp(class VirtualTimer *t, qint64 until);

    quint32 m_tick;
    qint64 m_elapsed = 0;
    QDateTime m_startTime;
    quint64 m_sequence = 0;
    std::vector<class VirtualTimer *> m_timers;
};

} // namespace quindle
