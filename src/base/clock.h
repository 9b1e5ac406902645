#pragma once
// Time is injected: every session, replay and race reads the millisecond tick and
// the local time from a Clock and schedules its work on Timers that the clock makes.
// The program uses SystemClock; tests use VirtualClock and drive time themselves.

#include <QDateTime>
#include <functional>
#include <memory>

namespace quindle {

class Timer {
public:
    virtual ~Timer() = default;
    // Single-shot timers fire once; repeating ones every interval until stopped.
    virtual void start(int intervalMs) = 0;
    virtual void start() = 0; // with the last interval
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual void setInterval(int ms) = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    void setCallback(std::function<void()> cb) { m_callback = std::move(cb); }
    // For a repeating timer whose run of firings can be summed up: a clock that jumps
    // time (the virtual one) hands it `firings` due firings with nothing else due in
    // between, in one call. Real clocks never use it.
    void setCatchUpCallback(std::function<void(qint64 firings)> cb) { m_catchUp = std::move(cb); }
    bool canCatchUp() const { return bool(m_catchUp); }

protected:
    void fire()
    {
        if (m_callback)
            m_callback();
    }
    void fireMany(qint64 firings)
    {
        if (m_catchUp)
            m_catchUp(firings);
        else
            for (qint64 i = 0; i < firings; ++i)
                fire();
    }

private:
    std::function<void()> m_callback;
    std::function<void(qint64)> m_catchUp;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The millisecond tick counter (wraps at 2^32, like the system's).
    virtual quint32 tickMs() const = 0;
    // Wall-clock local time.
    virtual QDateTime now() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

} // namespace quindle
