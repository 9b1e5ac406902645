#include "accounts/accountfolder.h"

#include "accounts/accountname.h"
#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quindle {

AccountFolder::AccountFolder(const QString &dataFolder, const UserRecord &record)
    : AccountFolder(dataFolder, codepage::toUnicode(record.name, record.layout), record.layout)
{
}

AccountFolder::AccountFolder(const QString &dataFolder, const QString &name, int layout)
    : m_usersFolder(dataFolder + QStringLiteral("users/")), m_safe(isSafeAccountName(name) && isValidLayout(layout))
{
    if (m_safe)
        m_path = m_usersFolder + name + QLatin1Char('_') + QLatin1String(keyboard::layoutInfo(layout).suffix) +
                 QLatin1Char('/');
}

const QStringList &AccountFolder::modeFolders()
{
    static const QStringList folders = {"learn", "extreme", "problematic", "exam", "test"};
    return folders;
}

bool AccountFolder::create() const
{
    if (!m_safe)
        return false;
    QDir dir;
    bool ok = dir.mkpath(m_path);
    for (const QString &sub : modeFolders())
        ok = dir.mkpath(m_path + sub) && ok;
    return ok;
}

// The canonical path of the parent must be the users folder itself: a link anywhere
// above the entry would otherwise lead the deletion elsewhere.
bool AccountFolder::insideUsersFolder(const QString &path) const
{
    const QString users = QFileInfo(m_usersFolder).canonicalFilePath();
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !users.isEmpty() && parent == users;
}

static bool removeEntry(const QFileInfo &entry)
{
    // QFile::remove on a link removes the link, never its target.
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.absoluteFilePath());
    return QDir().rmdir(entry.absoluteFilePath());
}

QStringList AccountFolder::removeArchive() const
{
    if (!m_safe)
        return {m_path};
    const QString account = m_path.chopped(1);
    const QFileInfo accountInfo(account);
    if (!accountInfo.exists() && !accountInfo.isSymLink())
        return {};
    if (!insideUsersFolder(account))
        return {account};
    if (accountInfo.isSymLink() || !accountInfo.isDir())
        return removeEntry(accountInfo) ? QStringList() : QStringList{account};

    QStringList failures;
    for (const QString &sub : modeFolders()) {
        const QFileInfo mode(account + QLatin1Char('/') + sub);
        if (!mode.exists() && !mode.isSymLink())
            continue;
        if (mode.isDir() && !mode.isSymLink()) {
            const QFileInfoList files =
                QDir(mode.absoluteFilePath())
                    .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QFileInfo &f : files) {
                if (f.isDir() && !f.isSymLink())
                    failures << f.absoluteFilePath(); // only files are deleted
                else if (!removeEntry(f))
                    failures << f.absoluteFilePath();
            }
        }
        if (!removeEntry(mode))
            failures << mode.absoluteFilePath();
    }
    if (!QDir().rmdir(account))
        failures << account;
    return failures;
}

} // namespace quindle
