#include "accounts/accountstore.h"

#include "base/logging.h"

#include "accounts/planweek.h"
#include "base/messagesink.h"
#include "keyboard/layouts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quindle {

AccountStore::AccountStore(const QString &dataFolder, MessageSink &messages)
    : m_dataFolder(dataFolder), m_messages(messages)
{
}

std::optional<std::vector<UserRecord>> AccountStore::readFile() const
{
    QFile file(usersFilePath());
    if (!file.exists())
        return std::vector<UserRecord>{};
    if (QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<UserRecord> records;
    const qint64 count = file.size() / UserRecord::kSize;
    records.reserve(size_t(count));
    // Only whole records count; the bytes of a trailing partial one are dropped, and
    // the next rewrite leaves them out of the file.
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray block = file.read(UserRecord::kSize);
        if (block.size() < UserRecord::kSize)
            break;
        records.push_back(UserRecord::decode(block));
    }
    return records;
}

bool AccountStore::writeFile(const std::vector<UserRecord> &records) const
{
    // QSaveFile writes a temporary file beside users.dat and renames it over the old
    // file only after every byte was written; on any failure the old file stays.
    QSaveFile file(usersFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const UserRecord &record : records) {
        if (file.write(record.encode()) != UserRecord::kSize) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

void AccountStore::discardTable()
{
    m_accounts.clear();
    m_currentIndex = 0;
}

int AccountStore::loadAccounts()
{
    m_accounts = readFile().value_or(std::vector<UserRecord>{});
    m_currentIndex = 0;
    m_demoAccountLoaded = false;
    qCDebug(log::accounts) << "loaded" << m_accounts.size() << "accounts from" << usersFilePath();
    return int(m_accounts.size());
}

bool AccountStore::saveAccounts()
{
    if (m_demoAccountLoaded || m_accounts.empty())
        return true;
    if (writeFile(m_accounts)) {
        qCDebug(log::accounts) << "saved" << m_accounts.size() << "accounts";
        return true;
    }
    qCDebug(log::accounts) << "saving failed:" << usersFilePath();
    m_messages.error(QStringLiteral("ERROR: cannot open the file %1").arg(usersFilePath()));
    return false;
}

bool AccountStore::appendAccount(const UserRecord &record)
{
    std::optional<std::vector<UserRecord>> records = readFile();
    if (!records)
        return false;
    records->push_back(record);
    if (!writeFile(*records))
        return false;
    discardTable();
    return true;
}

bool AccountStore::removeAccount(int index)
{
    bool written = false;
    if (!m_demoAccountLoaded && index >= 0 && index < int(m_accounts.size())) {
        std::vector<UserRecord> rest = m_accounts;
        rest.erase(rest.begin() + index);
        written = writeFile(rest);
    }
    discardTable();
    return written;
}

bool AccountStore::selectAccount(int index)
{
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
    return m_currentIndex >= 0 && m_currentIndex < int(m_accounts.size()) ? &m_accounts[size_t(m_currentIndex)]
                                                                          : nullptr;
}

int AccountStore::currentLayout() const
{
    const UserRecord *a = currentAccount();
    return a ? int(a->layout) : int(LayoutEng);
}

} // namespace quindle
