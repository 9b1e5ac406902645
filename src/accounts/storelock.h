#pragma once
// Keeps a second running copy of the program from writing the same users.dat: the
// lock file lives in the data folder for as long as the program runs. A lock left
// behind by a crashed copy is taken over (QLockFile's stale-lock rules).

#include <QLockFile>
#include <QString>

namespace quindle {

// Why the lock was not taken: another copy holds it, or the data folder cannot be
// written at all (read-only, full, missing rights) - the two need different advice.
enum class LockRefusal { None, HeldByAnotherCopy, FolderNotWritable };

LockRefusal lockRefusalFor(bool locked, QLockFile::LockError error);

// The message shown for a refusal; `dataFolder` is named when it is the cause.
QString lockRefusalMessage(LockRefusal refusal, const QString &dataFolder);

class StoreLock {
public:
    // `dataFolder` is a platform path ending in '/'.
    explicit StoreLock(const QString &dataFolder);

    // False when another copy holds the lock (or the lock file cannot be created);
    // refusal() then says which.
    bool tryLock();
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }
    QString lockFilePath() const { return m_path; }
    LockRefusal refusal() const { return m_refusal; }

private:
    QString m_path;
    QLockFile m_lock;
    LockRefusal m_refusal = LockRefusal::None;
};

} // namespace quindle
