/*
 * Holds the accounts in memory and turns each change into a rewrite of the whole users.dat.
 * readFile tells a missing file, one that cannot be opened and one that breaks off apart, and
 * loadAccounts keeps the last case in m_readBroken, which makes writeFile refuse. Saving writes
 * the table itself, while appending works from a fresh read of the file. A successful append and
 * any removal leave the table empty, so loadAccounts has to run again before accounts are used.
 */
#include "accounts/accountstore.h"

#include "base/logging.h"

#include "accounts/planweek.h"
#include "base/filewriter.h"
#include "base/messagesink.h"
#include "keyboard/layouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace quindle {

namespace {

std::unique_ptr<QIODevice> openFile(const QString &path)
{
    return std::make_unique<QFile>(path);
}

} // namespace

AccountStore::AccountStore(const QString &dataFolder, MessageSink &messages, UsersDeviceFactory openUsers)
    : m_dataFolder(dataFolder), m_messages(messages),
      m_openUsers(openUsers ? std::move(openUsers) : UsersDeviceFactory(openFile))
{
}

AccountStore::ReadResult AccountStore::readFile() const
{
    // A missing file counts as a successful read of no records, which lets appendAccount create
    // the file with its first account.
    const QFileInfo info(usersFilePath());
    if (!info.exists())
        return ReadResult{};
    const std::unique_ptr<QIODevice> file = m_openUsers(usersFilePath());
    if (info.isDir() || !file || !file->open(QIODevice::ReadOnly))
        return ReadResult{ReadStatus::Unreadable, {}};
    ReadResult result;
    // Whole division: a file of two records and ten more bytes gives 2.
    const qint64 count = info.size() / UserRecord::kSize;
    result.records.reserve(size_t(count));
    // Only whole records count; the bytes of a trailing partial one are dropped, and
    // the next rewrite leaves them out of the file. A record that cannot be read in
    // full before that is a read error, not the end of the table.
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray block = file->read(UserRecord::kSize);
        if (block.size() < UserRecord::kSize)
            return ReadResult{ReadStatus::Broken, {}};
        result.records.push_back(UserRecord::decode(block));
    }
    return result;
}

bool AccountStore::writeFile(const std::vector<UserRecord> &records) const
{
    // The check sits here as well as in saveAccounts because appendAccount and removeAccount also
    // write through this method.
    if (m_readBroken)
        return false;
    FileWriter writer(usersFilePath());
    writer.open();
    for (const UserRecord &record : records)
        writer.write(record.encode());
    return writer.commit();
}

void AccountStore::removeOrphanedTemporaries() const
{
    // The temporaries of writes cut short by a crash: users.dat and six letters or
    // digits, the names QSaveFile gives them.
    static const QRegularExpression orphan(QStringLiteral("^users\\.dat\\.[A-Za-z0-9]{6}$"));
    const QDir folder(m_dataFolder);
    // The wildcard is wider than the temporaries' names, so the expression decides:
    // users.dat.a1B2c3 is deleted, users.dat.old stays.
    for (const QString &name : folder.entryList({QStringLiteral("users.dat.*")}, QDir::Files | QDir::Hidden)) {
        if (orphan.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

void AccountStore::discardTable()
{
    // Pointers handed out by account() and currentAccount() dangle after this. The demonstration
    // flag is left as it is; loadAccounts clears it.
    m_accounts.clear();
    m_currentIndex = 0;
}

int AccountStore::loadAccounts()
{
    removeOrphanedTemporaries();
    ReadResult read = readFile();
    // Only a broken read sets the flag and shows a message; a file that cannot be opened just
    // gives an empty table.
    m_readBroken = read.status == ReadStatus::Broken;
    if (m_readBroken)
        m_messages.error(QStringLiteral("ERROR: cannot read the file %1").arg(usersFilePath()));
    m_accounts = std::move(read.records);
    m_currentIndex = 0;
    m_demoAccountLoaded = false;
    qCDebug(log::accounts) << "loaded" << m_accounts.size() << "accounts from" << usersFilePath();
    return int(m_accounts.size());
}

bool AccountStore::saveAccounts()
{
    // After a broken load the table is not the file's: the load has said so already.
    if (m_readBroken)
        return false;
    // Having nothing to save counts as success. The empty case also covers the time between an
    // append or removal and the next load, when writing the table would wipe the file.
    if (m_demoAccountLoaded || m_accounts.empty())
        return true;
    if (writeFile(m_accounts)) {
        qCDebug(log::accounts) << "saved" << m_accounts.size() << "accounts";
        return true;
    }
    qCDebug(log::accounts) << "saving failed:" << usersFilePath();
    m_messages.error(cannotWriteMessage(usersFilePath()));
    return false;
}

bool AccountStore::appendAccount(const UserRecord &record)
{
    // The file is read again instead of using the table, so unsaved edits in memory are not
    // written and are lost when the table is discarded.
    ReadResult read = readFile();
    if (read.status != ReadStatus::Read)
        return false;
    read.records.push_back(record);
    if (!writeFile(read.records))
        return false;
    discardTable();
    return true;
}

bool AccountStore::removeAccount(int index)
{
    bool written = false;
    if (!m_demoAccountLoaded && index >= 0 && index < int(m_accounts.size())) {
        // The copy comes from memory, so unsaved edits to the remaining accounts are written too.
        // Removing index 1 of three keeps 0 and 2; removing the last remaining account writes a
        // file without records, which saveAccounts would not do.
        std::vector<UserRecord> rest = m_accounts;
        rest.erase(rest.begin() + index);
        written = writeFile(rest);
    }
    discardTable();
    return written;
}

bool AccountStore::selectAccount(int index)
{
    // An empty table refuses index 0 as well, although m_currentIndex rests at 0 then.
    if (index < 0 || index >= int(m_accounts.size()))
        return false;
    m_currentIndex = index;
    qCDebug(log::accounts) << "account" << index << "selected";
    return true;
}

void AccountStore::loadDemoAccount(const UserRecord &demo)
{
    m_accounts = {demo};
    m_currentIndex = 0;
    m_demoAccountLoaded = true;
}

void AccountStore::startCurrentPlanWeek(const QDateTime &now)
{
    // Without a current account the plan day keeps its old value.
    if (UserRecord *account = currentAccount())
        m_planDay = startPlanWeek(*account, now);
}

UserRecord *AccountStore::account(int index)
{
    return index >= 0 && index < int(m_accounts.size()) ? &m_accounts[size_t(index)] : nullptr;
}

UserRecord *AccountStore::currentAccount()
{
    return account(m_currentIndex);
}

const UserRecord *AccountStore::currentAccount() const
{
    // The bounds check is repeated because account() is not const. It matters in the ordinary
    // empty state, where the index is 0 and no record exists.
    return m_currentIndex >= 0 && m_currentIndex < int(m_accounts.size()) ? &m_accounts[size_t(m_currentIndex)]
                                                                          : nullptr;
}

int AccountStore::currentLayout() const
{
    const UserRecord *a = currentAccount();
    return a ? int(a->layout) : int(LayoutEng);
}

} // namespace quindle
