#pragma once
// The folder of one account's record files, users\NAME_SUFFIX\ in the data folder,
// with the five mode folders the modes keep their records in.

#include <QString>
#include <QStringList>

namespace quindle {

struct UserRecord;

class AccountFolder {
public:
    // `dataFolder` is a platform path ending in '/'.
    AccountFolder(const QString &dataFolder, const UserRecord &record);
    AccountFolder(const QString &dataFolder, const QString &name, int layout);

    // learn, extreme, problematic, exam, test.
    static const QStringList &modeFolders();

    // users/NAME_SUFFIX/ in platform form.
    QString path() const { return m_path; }
    // False when the name could reach outside the users folder.
    bool isSafe() const { return m_safe; }

    // Creates the folder and its mode folders; true when they all exist afterwards.
    bool create() const;

    // Deletes the files of the five mode folders, the mode folders and then the
    // account folder itself. Links are removed as links and never followed, nothing
    // outside the account folder is touched, and other contents stay where they are.
    // Returns the paths that could not be removed (empty on success; a missing folder
    // is no failure).
    QStringList removeArchive() const;

private:
    bool insideUsersFolder(const QString &path) const;

    QString m_usersFolder;
    QString m_path;
    bool m_safe = false;
};

} // namespace quindle
