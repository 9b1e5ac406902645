#include "accounts/storelock.h"

namespace quindle {

StoreLock::StoreLock(const QString &dataFolder) : m_path(dataFolder + QStringLiteral("users.lock")), m_lock(m_path) {}

bool StoreLock::tryLock()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

void StoreLock::unlock()
{
    m_lock.unlock();
}

} // namespace quindle
