/*
 * Guards the data folder with a QLockFile and turns a failed attempt into a reason and a message
 * for the user. tryLock() records the reason, refusal() hands it out, and lockRefusalMessage()
 * words it.
 */
#include "accounts/storelock.h"

#include <QDir>

namespace quindle {

LockRefusal lockRefusalFor(bool locked, QLockFile::LockError error)
{
    if (locked)
        return LockRefusal::None;
    if (error == QLockFile::LockFailedError)
        return LockRefusal::HeldByAnotherCopy;
    // PermissionError, UnknownError (e.g. a full disk) and anything else: the file could not be made.
    return LockRefusal::FolderNotWritable;
}

QString lockRefusalMessage(LockRefusal refusal, const QString &dataFolder)
{
    switch (refusal) {
    case LockRefusal::None:
        return {};
    case LockRefusal::HeldByAnotherCopy:
        return QStringLiteral("Quindle PRO is already running for this user. "
                              "Please switch to the running copy; a second copy is not started, "
                              "so that the two cannot overwrite each other's accounts.");
    case LockRefusal::FolderNotWritable:
        return QStringLiteral("Quindle PRO cannot write to its data folder %1. "
                              "Please check that the folder exists, that you may write to it "
                              "and that the disk is not full.")
            .arg(QDir::toNativeSeparators(dataFolder));
    }
    return {};
}

// m_path is declared before m_lock and so is ready when the lock is built from it; swapping the
// two members would break this.
StoreLock::StoreLock(const QString &dataFolder) : m_path(dataFolder + QStringLiteral("users.lock")), m_lock(m_path) {}

bool StoreLock::tryLock()
{
    // A lock already held here counts as success without another try, and a timeout of 0 means no
    // waiting for another holder.
    const bool locked = m_lock.isLocked() || m_lock.tryLock(0);
    // Refreshed at each call, so a success clears an earlier refusal.
    m_refusal = lockRefusalFor(locked, m_lock.error());
    return locked;
}

void StoreLock::unlock()
{
    m_lock.unlock();
}

} // namespace quindle
