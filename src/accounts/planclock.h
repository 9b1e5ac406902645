#pragma once
// The mode menu's one-second plan clock. While a plan account is open every second
// of the program counts as working time, in the week and in the plan day; the clock
// keeps running while the menu is hidden only when it has such a second to count and
// stops by itself once the account is no longer open.

#include "base/clock.h"

#include <functional>
#include <memory>

namespace quindle {

class AccountStore;
struct UserRecord;

class PlanClock {
public:
    static constexpr int kIntervalMs = 1000;

    PlanClock(Clock &clock, AccountStore &accounts);

    void start();
    void stop();
    bool isRunning() const;

    // Called after each counted second (display refresh).
    void setOnTick(std::function<void()> onTick) { m_onTick = std::move(onTick); }
    // Whether the menu is on screen; a visible menu keeps the clock running for its
    // current-time panel.
    void setMenuVisible(std::function<bool()> visible) { m_menuVisible = std::move(visible); }

    // One second of work for a plan account: the week's working time and, for a plan
    // day within the week, that day's.
    static void countSecond(UserRecord &record, int planDay);

    void tick();

private:
    bool hasWork() const;

    AccountStore &m_accounts;
    std::unique_ptr<Timer> m_timer;
    std::function<void()> m_onTick;
    std::function<bool()> m_menuVisible;
};

} // namespace quindle
