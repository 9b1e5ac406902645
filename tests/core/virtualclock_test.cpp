/*
 * Steps a clock by hand and checks which timer callbacks run, in what order and at what tick. The
 * callbacks run inside advance, so their results can be read as soon as it returns.
 */
#include "base/virtualclock.h"

#include <gtest/gtest.h>

using namespace quindle;

TEST(VirtualClock, FiresDueTimersInDueThenScheduleOrder)
{
    VirtualClock clock(1000);
    std::vector<std::pair<char, quint32>> fired;
    auto a = clock.createTimer();
    auto b = clock.createTimer();
    auto c = clock.createTimer();
    a->setCallback([&] { fired.emplace_back('a', clock.tickMs()); });
    b->setCallback([&] { fired.emplace_back('b', clock.tickMs()); });
    c->setCallback([&] { fired.emplace_back('c', clock.tickMs()); });
    b->setSingleShot(true);
    c->setSingleShot(true);
    a->start(100); // repeating: 1100, 1200, 1300
    b->start(200); // due with a's second run, but scheduled first
    c->start(50);
    clock.advance(300);
    // Each callback sees the tick it was due at, not the final 1300, and a timer due exactly at
    // the end still runs.
    const std::vector<std::pair<char, quint32>> expected{
        {'c', 1050}, {'a', 1100}, {'b', 1200}, {'a', 1200}, {'a', 1300}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.tickMs(), 1300u);
}

TEST(VirtualClock, StoppedAndDestroyedTimersDoNotFire)
{
    VirtualClock clock;
    int n = 0;
    auto a = clock.createTimer();
    a->setCallback([&] {
        ++n;
        a->stop();
    });
    a->start(10);
    {
        auto b = clock.createTimer();
        // Adds 100 so that a stray run would show in n; b is destroyed with this block, before it
        // is due.
        b->setCallback([&] { n += 100; });
        b->start(5);
    }
    clock.advance(100);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(clock.activeTimers(), 0);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 1, 5), QTime(9, 0)).addMSecs(100));
}
