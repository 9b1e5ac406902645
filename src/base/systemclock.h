#pragma once
#include "base/clock.h"

#include <QElapsedTimer>

namespace quindle {

// Real time: a monotonic tick and Qt timers on the calling thread's event loop.
class SystemClock final : public Clock {
public:
    SystemClock();
    quint32 tickMs() const override;
    QDateTime now() const override;
    std::unique_ptr<Timer> createTimer() override;

private:
    QElapsedTimer m_elapsed;
};

} // namespace quindle
