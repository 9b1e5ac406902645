/*
 * Implements the clock interface on real time: ticks count milliseconds from construction, the
 * date comes from the system, and timers are thin wrappers that pass a QTimer's timeout to the
 * timer's callback.
 */
#include "base/systemclock.h"

#include <QTimer>

namespace quindle {
namespace {

class QtTimer final : public Timer {
public:
    QtTimer()
    {
        // Qt's default coarse timers may be off by about 5 percent.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    void start(int ms) override { m_timer.start(ms); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    void setSingleShot(bool s) override { m_timer.setSingleShot(s); }

private:
    QTimer m_timer;
};

} // namespace

SystemClock::SystemClock()
{
    m_elapsed.start();
}

quint32 SystemClock::tickMs() const
{
    // Wraps to 0 after 2^32 ms, about 49.7 days.
    return quint32(m_elapsed.elapsed());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<Timer> SystemClock::createTimer()
{
    return std::make_unique<QtTimer>();
}

} // namespace quindle
