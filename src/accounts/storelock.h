#pragma once
// Keeps a second running copy of the program from writing the same users.dat: the
// lock file lives in the data folder for as long as the program runs. A lock left
// behind by a crashed copy is taken over (QLockFile's stale-lock rules).

#include <QLockFile>
#include <QString>

namespace quindle {

class StoreLock {
public:
    // `dataFolder` is a platform path ending in '/'.
    explicit StoreLock(const QString &dataFolder);

    // False when another copy holds the lock (or the lock file cannot be created).
    bool tryLock();
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace quindle
