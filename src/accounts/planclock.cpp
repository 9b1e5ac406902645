/*
 * Runs a repeating one-second timer that adds working time to the open plan account and refreshes
 * the display. Each tick first asks hasWork() and stops the timer when there is neither a visible
 * menu nor an active plan account, so start() has to be called again later.
 */
#include "accounts/planclock.h"

#include "accounts/accountstore.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"

namespace quindle {

PlanClock::PlanClock(Clock &clock, AccountStore &accounts) : m_accounts(accounts), m_timer(clock.createTimer())
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(kIntervalMs);
    m_timer->setCallback([this] { tick(); });
}

void PlanClock::start()
{
    // Leaves a running timer alone, so repeated calls do not disturb the second under way.
    if (!m_timer->isActive())
        m_timer->start(kIntervalMs);
}

void PlanClock::stop()
{
    m_timer->stop();
}

bool PlanClock::isRunning() const
{
    return m_timer->isActive();
}

void PlanClock::countSecond(UserRecord &record, int planDay)
{
    record.weekWorkTime.tick();
    if (planDay >= 0 && planDay < kPlanDays)
        record.days[size_t(planDay)].workTime.tick();
}

bool PlanClock::hasWork() const
{
    if (m_menuVisible && m_menuVisible())
        return true;
    const UserRecord *account = m_accounts.accountActive() ? m_accounts.currentAccount() : nullptr;
    return account && account->systematic;
}

void PlanClock::tick()
{
    // The account window clears accountActive when it opens: nothing is counted from then on.
    if (!hasWork()) {
        stop();
        return;
    }
    // A visible menu alone is enough for hasWork(), so the account is tested again before anything
    // is counted.
    UserRecord *account = m_accounts.accountActive() ? m_accounts.currentAccount() : nullptr;
    if (account && account->systematic)
        countSecond(*account, m_accounts.planDay());
    if (m_onTick)
        m_onTick();
}

} // namespace quindle
