#pragma once
// The in-memory table of accounts read from users.dat, the current account and the
// store's flags. Every change of the file rewrites it whole through a temporary file
// that replaces users.dat only once it is completely written, so a failed write
// never costs the accounts already stored.

#include "accounts/userrecord.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace quindle {

class MessageSink;

// Opens users.dat for reading (tests pass a device whose reads fail midway).
using UsersDeviceFactory = std::function<std::unique_ptr<QIODevice>(const QString &path)>;

class AccountStore {
public:
    // `dataFolder` is a platform path ending in '/'.
    AccountStore(const QString &dataFolder, MessageSink &messages, UsersDeviceFactory openUsers = {});

    QString usersFilePath() const { return m_dataFolder + QStringLiteral("users.dat"); }

    // Reads every whole record of users.dat (a trailing partial record is ignored);
    // a missing or unreadable file gives an empty table. Selects the first account
    // and clears demoAccountLoaded. Returns the number of accounts. A read that
    // breaks off inside the table shows "ERROR: cannot read the file %s", gives an
    // empty table and refuses every write of users.dat until a load succeeds, so the
    // accounts past the break are never written away. Temporaries left beside
    // users.dat by an interrupted save are removed first.
    int loadAccounts();
    // Writes the table over users.dat; does nothing while the demonstration account
    // is loaded or when the table is empty. Shows "ERROR: cannot open the file %s"
    // and keeps the table (and the old file) when the file cannot be written. False,
    // writing nothing, after a load that broke off.
    bool saveAccounts();
    // Adds a record after the whole records of users.dat and discards the table (the
    // account window reloads it). False, with nothing changed, when users.dat cannot
    // be read or written; the caller reports it.
    bool appendAccount(const UserRecord &record);
    // Rewrites users.dat without the account at `index`. The table is discarded and
    // the selection reset whether or not the write succeeds.
    bool removeAccount(int index);
    // False (selection unchanged) when `index` is out of range.
    bool selectAccount(int index);

    // Replaces the table by the introduction tour's in-memory account; saving is
    // suspended until the next load.
    void loadDemoAccount(const UserRecord &demo);

    // The current account's plan week starts at `now`; the plan day becomes 0.
    void startCurrentPlanWeek(const QDateTime &now);

    const std::vector<UserRecord> &accounts() const { return m_accounts; }
    UserRecord *account(int index);
    // Null when the table is empty.
    UserRecord *currentAccount();
    const UserRecord *currentAccount() const;
    // The current account's keyboard layout; US QWERTY when the table is empty.
    int currentLayout() const;
    int currentIndex() const { return m_currentIndex; }

    int planDay() const { return m_planDay; }
    void setPlanDay(int day) { m_planDay = day; }
    bool demoAccountLoaded() const { return m_demoAccountLoaded; }
    bool accountActive() const { return m_accountActive; }
    void setAccountActive(bool active) { m_accountActive = active; }
    bool openForTraining() const { return m_openForTraining; }
    void setOpenForTraining(bool training) { m_openForTraining = training; }

private:
    enum class ReadStatus { Read, Unreadable, Broken };
    struct ReadResult {
        ReadStatus status = ReadStatus::Read;
        std::vector<UserRecord> records;
    };
    // Read and empty when the file is missing; Unreadable when it cannot be opened;
    // Broken when a read fails inside the table.
    ReadResult readFile() const;
    bool writeFile(const std::vector<UserRecord> &records) const;
    void removeOrphanedTemporaries() const;
    void discardTable();

    QString m_dataFolder;
    MessageSink &m_messages;
    UsersDeviceFactory m_openUsers;
    std::vector<UserRecord> m_accounts;
    bool m_readBroken = false;
    int m_currentIndex = 0;
    int m_planDay = 0;
    bool m_demoAccountLoaded = false;
    bool m_accountActive = false;
    bool m_openForTraining = false;
};

} // namespace quindle
