/*
 * Exercises the account table kept in users.dat, together with the folder lock, password digests,
 * new account values, the plan week and session totals. The store tests share a fixture: they put
 * raw record bytes on disk, drive the store, then compare the file with freshly encoded records.
 * Messages go to a recording sink, so a test can demand one exact error or silence. Accounts have
 * to be loaded before one can be selected or changed, and a successful append or removal empties
 * the table until the next load. The record tests work in memory and pass in fixed times.
 */
#include "accounts/accountdefaults.h"
#include "accounts/accountstore.h"
#include "accounts/password.h"
#include "accounts/planweek.h"
#include "accounts/sessionaccounting.h"
#include "accounts/storelock.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "engine/mode2.h"
#include "keyboard/layouts.h"
#include "support/failingdevice.h"
#include "support/filesizelimit.h"
#include "support/testfolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ctime>

using namespace quindle;
using quindle::test::FailingDevice;
using quindle::test::FileSizeLimit;
using quindle::test::TestFolders;

namespace {

constexpr int kRec = UserRecord::kSize;

// Runs a test in a fixed time zone and restores the previous one afterwards.
class ZoneGuard {
public:
    // Saves the old state before the body overwrites it. The separate flag is needed because the
    // saved text is empty both when TZ was unset and when it was set to nothing, and the
    // destructor has to restore the two differently.
    explicit ZoneGuard(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has worked out, so it must be told to read TZ again
        // after a change.
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// The fields not named here keep their defaults, so two calls with the same arguments encode to
// the same bytes. The tests rely on this when they compare a file with records built anew.
UserRecord named(const char *name, qint32 totalSymbols = 0)
{
    UserRecord u;
    u.name = name;
    u.totalSymbols = totalSymbols;
    return u;
}

// Nothing is put between or around the records, which is also the layout of users.dat: the record
// with index i starts at byte i * kRec.
QByteArray encodeAll(std::initializer_list<UserRecord> records)
{
    QByteArray out;
    for (const UserRecord &u : records)
        out += u.encode();
    return out;
}

// Gives each test its own folders, sink and store. The member order matters: the store is
// constructed from the folder path and the sink, so both must be declared before it, and they are
// then destroyed after it. SetUp creates the data folder once the store already exists.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(folders.dataFolder()); }
    // Joined without a separator, so dataFolder() has to end in a slash.
    QString usersDat() const { return folders.dataFolder() + "users.dat"; }
    void writeUsers(const QByteArray &bytes) const { TestFolders::writeFile(usersDat(), bytes); }
    QByteArray readUsers() const { return TestFolders::readFile(usersDat()); }

    TestFolders folders{false};
    RecordingMessageSink messages;
    AccountStore store{folders.dataFolder(), messages};
};

// Names and totals all differ, so a byte comparison notices swapped or mixed records as well as
// lost ones.
const QByteArray kThreeAccounts = encodeAll({named("Ann", 10), named("Bob", 20), named("Cid", 30)});

} // namespace

// A record counts only when all its bytes are there: kRec - 1 bytes give no account, and three
// records with 100 bytes behind them give three. currentAccount() must be null exactly when
// nothing was loaded. A missing, empty or cut-off file is no error here, so no message may appear.
TEST_F(StoreTest, LoadCountsOnlyWholeRecords)
{
    struct Row {
        const char *name;
        std::optional<QByteArray> file;
        QList<QByteArray> names;
    };
    const Row rows[] = {
        {"missing file", std::nullopt, {}},
        {"empty file", QByteArray(), {}},
        {"one byte short of a record", QByteArray(kRec - 1, 'x'), {}},
        {"three records and 100 bytes", kThreeAccounts + QByteArray(100, 'x'), {"Ann", "Bob", "Cid"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Removing the file first lets nullopt mean a missing file wherever such a row stands in
        // the table.
        QFile::remove(usersDat());
        if (row.file)
            writeUsers(*row.file);
        store.selectAccount(2);
        EXPECT_EQ(store.loadAccounts(), row.names.size());
        QList<QByteArray> loaded;
        for (const UserRecord &u : store.accounts())
            loaded << u.name;
        EXPECT_EQ(loaded, row.names);
        EXPECT_EQ(store.currentIndex(), 0);
        EXPECT_EQ(store.currentAccount() == nullptr, row.names.isEmpty());
    }
    EXPECT_TRUE(messages.shown().empty());
}

// The change is made through the pointer to the selected entry, so it reaches the disk only with
// the save. The 100 odd bytes never became an account, and a file written from the table therefore
// ends after the third record.
TEST_F(StoreTest, SaveWritesTheWholeRecordsAndDropsATrailingPart)
{
    writeUsers(kThreeAccounts + QByteArray(100, 'x'));
    store.loadAccounts();
    ASSERT_TRUE(store.selectAccount(1));
    store.currentAccount()->totalSymbols = 99;
    EXPECT_TRUE(store.saveAccounts());
    EXPECT_EQ(readUsers(), encodeAll({named("Ann", 10), named("Bob", 99), named("Cid", 30)}));
    EXPECT_TRUE(messages.shown().empty());
}

// The demo account takes the place of the current account, while users.dat must keep its three
// records through a save and an attempted removal. The result of saveAccounts is not looked at;
// the bytes on disk decide. An ordinary load brings the stored accounts back and ends the demo
// state.
TEST_F(StoreTest, DemoAccountIsNeverSaved)
{
    writeUsers(kThreeAccounts);
    store.loadDemoAccount(named("Demo"));
    EXPECT_TRUE(store.demoAccountLoaded());
    ASSERT_NE(store.currentAccount(), nullptr);
    EXPECT_EQ(store.currentAccount()->name, QByteArray("Demo"));
    store.currentAccount()->totalSymbols = 5;
    store.saveAccounts();
    EXPECT_FALSE(store.removeAccount(0));
    EXPECT_EQ(readUsers(), kThreeAccounts);

    EXPECT_EQ(store.loadAccounts(), 3);
    EXPECT_FALSE(store.demoAccountLoaded());
}

// Removal works on the file and leaves the table empty, so the selection falls from 2 to 0 and the
// caller has to load again before it can go on. After that load the first remaining account is
// current.
TEST_F(StoreTest, RemovingTheSecondOfThreeKeepsFirstAndThird)
{
    writeUsers(kThreeAccounts);
    store.loadAccounts();
    store.selectAccount(2);
    EXPECT_TRUE(store.removeAccount(1));
    EXPECT_TRUE(store.accounts().empty());
    EXPECT_EQ(store.currentIndex(), 0);
    EXPECT_EQ(readUsers(), encodeAll({named("Ann", 10), named("Cid", 30)}));
    // Two records of 6048 bytes. The literal makes a changed record size fail here, where a
    // comparison through kRec would simply follow the change.
    EXPECT_EQ(readUsers().size(), 12096);
    EXPECT_EQ(store.loadAccounts(), 2);
    EXPECT_EQ(store.currentAccount()->name, QByteArray("Ann"));
}

TEST_F(StoreTest, AppendPlacesTheRecordAfterTheWholeRecords)
{
    // Appending at the end of a file with a partial record would misalign the new
    // account; the partial bytes are dropped instead.
    writeUsers(kThreeAccounts + QByteArray(100, 'x'));
    store.loadAccounts();
    EXPECT_TRUE(store.appendAccount(named("Dee", 40)));
    EXPECT_TRUE(store.accounts().empty());
    EXPECT_EQ(readUsers(), kThreeAccounts + named("Dee", 40).encode());

    // With no file at all, the append creates one that holds just the new record.
    QFile::remove(usersDat());
    EXPECT_TRUE(store.appendAccount(named("First")));
    EXPECT_EQ(readUsers(), named("First").encode());
}

// A missing file may be started afresh, but something that exists and cannot be read may not:
// writing a new table there could replace accounts that are only unreadable at the moment. The
// folder must therefore still be in place afterwards.
TEST_F(StoreTest, AppendRefusesWhenTheOldFileCannotBeRead)
{
    QDir().mkpath(usersDat()); // a folder where the file should be
    EXPECT_FALSE(store.appendAccount(named("Dee")));
    EXPECT_TRUE(QFileInfo(usersDat()).isDir());
    EXPECT_TRUE(messages.shown().empty()); // the wizard reports it
}

TEST_F(StoreTest, InterruptedSaveLeavesTheOldFileReadable)
{
    // A file size limit stands for a full disk. Below one record every byte is still
    // in the write buffer when the limit bites, so only the final flush can see it.
    struct Row {
        const char *name;
        QByteArray old;
        rlim_t limit;
    };
    // With records of 6048 bytes, limits of 100 and 6047 stop the write before the first record is
    // complete, 6548 stops it inside the second, and 12097 stops it one byte into the third. The
    // outcome must be the same at each depth.
    const Row rows[] = {
        {"one account, limit below a record", named("Ann", 10).encode(), 100},
        {"three accounts, limit below a record", kThreeAccounts, kRec - 1},
        {"three accounts, limit inside the second", kThreeAccounts, kRec + 500},
        {"three accounts, limit inside the third", kThreeAccounts, 2 * kRec + 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        writeUsers(row.old);
        const int count = store.loadAccounts();
        store.currentAccount()->totalSymbols = 1234;

        bool saved = true;
        {
            // The inner block ends the limit before the checks, so that the second save in this
            // row can succeed. ASSERT_TRUE leaves the test if the limit cannot be set, since the
            // save would then prove nothing.
            FileSizeLimit limit(row.limit);
            ASSERT_TRUE(limit.set());
            saved = store.saveAccounts();
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(readUsers(), row.old);
        // Hidden files are listed too, so a temporary whose name starts with a dot would also be
        // noticed.
        EXPECT_EQ(QDir(folders.dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"users.dat"});
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].kind, RecordingMessageSink::Kind::Error);
        EXPECT_EQ(messages.shown()[0].text, "ERROR: cannot open the file " + usersDat());

        // The table is kept, so a later save succeeds.
        EXPECT_EQ(store.currentAccount()->totalSymbols, 1234);
        EXPECT_TRUE(store.saveAccounts());
        EXPECT_EQ(readUsers().size(), count * kRec);
        // Only the first account was changed, so the first kRec bytes are Ann with 1234 and the
        // rest must equal the old file. In the row with one account, mid(kRec) is empty on both
        // sides.
        EXPECT_EQ(readUsers().left(kRec), named("Ann", 1234).encode());
        EXPECT_EQ(readUsers().mid(kRec), row.old.mid(kRec));
    }
}

// The limit stays in force to the end of the test; it restrains writes, not reads. An append needs
// room for four records and a removal for two, so neither fits in kRec - 1 bytes. The load between
// them gives the removal a full table to start from, whatever the failed append left behind.
TEST_F(StoreTest, AppendAndRemoveOnAFullDiskKeepTheOldFile)
{
    writeUsers(kThreeAccounts);
    store.loadAccounts();
    FileSizeLimit limit(kRec - 1);
    ASSERT_TRUE(limit.set());
    EXPECT_FALSE(store.appendAccount(named("Dee")));
    store.loadAccounts();
    EXPECT_FALSE(store.removeAccount(1));
    EXPECT_EQ(readUsers(), kThreeAccounts);
    EXPECT_EQ(QDir(folders.dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"users.dat"});
}

TEST_F(StoreTest, AReadBrokenInsideTheTableRefusesEveryWrite)
{
    // The second record cannot be read: the accounts after it must not be lost.
    writeUsers(kThreeAccounts);
    bool breakReads = true;
    RecordingMessageSink sink;
    // The lambda captures breakReads by reference, so the same store can later be switched from
    // the failing device to the real file. The failure point kRec + 100 lies 100 bytes into the
    // second record, which leaves the first one whole.
    AccountStore broken(folders.dataFolder(), sink, [&](const QString &path) -> std::unique_ptr<QIODevice> {
        if (breakReads)
            return std::make_unique<FailingDevice>(kThreeAccounts, kRec + 100);
        return std::make_unique<QFile>(path);
    });
    // One whole record came before the failure, yet the load must report none. A table holding
    // only Ann would look complete, and saving it would drop Bob and Cid from the file.
    EXPECT_EQ(broken.loadAccounts(), 0);
    EXPECT_EQ(sink.texts(), QStringList{"ERROR: cannot read the file " + usersDat()});
    // The real users.dat is intact and could be written, so these three refusals can only stem
    // from the failed read.
    EXPECT_FALSE(broken.saveAccounts());
    EXPECT_FALSE(broken.appendAccount(named("Dee")));
    EXPECT_FALSE(broken.removeAccount(0));
    EXPECT_EQ(readUsers(), kThreeAccounts);

    // Once the file reads again, so does the store.
    breakReads = false;
    sink.clear();
    EXPECT_EQ(broken.loadAccounts(), 3);
    broken.currentAccount()->totalSymbols = 11;
    EXPECT_TRUE(broken.saveAccounts());
    EXPECT_EQ(readUsers(), encodeAll({named("Ann", 11), named("Bob", 20), named("Cid", 30)}));
    EXPECT_TRUE(sink.shown().empty());
}

// A temporary to be removed is named users.dat, a dot and six letters or digits. The kept names
// each differ from this in one respect: five or seven characters, a hyphen among the six, a
// further suffix, another base name, or an ending of only three characters.
TEST_F(StoreTest, LoadRemovesOnlyTheTemporariesOfInterruptedSaves)
{
    writeUsers(kThreeAccounts);
    const QStringList kept = {"users.dat",        "users.dat.abc12",      "users.dat.abc1234",
                              "users.dat.ab-12C", "users.dat.ab12CD.bak", "other.dat.ab12CD",
                              "users.dat.bak"};
    // Skips users.dat, which already holds the accounts and must not be overwritten with the
    // filler text.
    for (const QString &name : kept.mid(1))
        TestFolders::writeFile(folders.dataFolder() + name, "keep");
    for (const QString &name : {"users.dat.ab12CD", "users.dat.Zz9yX0"})
        TestFolders::writeFile(folders.dataFolder() + name, "orphan");
    // The ending has six letters and so fits the pattern by name; only its being a folder keeps
    // it.
    QDir().mkpath(folders.dataFolder() + "users.dat.FOLDER"); // not a temporary file

    EXPECT_EQ(store.loadAccounts(), 3);
    QStringList left = QDir(folders.dataFolder()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected = kept;
    // entryList has its own sort order, so both lists are sorted the same way and the comparison
    // depends on the names alone.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo(folders.dataFolder() + "users.dat.FOLDER").isDir());
    EXPECT_EQ(readUsers(), kThreeAccounts);
}

// First there is nothing to store: the load replaces the demo account with an empty table, and the
// save succeeds although its folder does not exist. Then three accounts are loaded and the folder
// is deleted under them, so the save has records to write but nowhere to put them and must say so.
TEST_F(StoreTest, SaveIntoAMissingFolderShowsTheError)
{
    RecordingMessageSink sink;
    AccountStore elsewhere(folders.dataFolder() + "gone/", sink);
    elsewhere.loadDemoAccount(named("X"));
    elsewhere.loadAccounts(); // empty: saving an empty table writes nothing
    EXPECT_TRUE(elsewhere.saveAccounts());
    EXPECT_TRUE(sink.shown().empty());

    writeUsers(kThreeAccounts);
    store.loadAccounts();
    QFile::remove(usersDat());
    QDir(folders.dataFolder()).removeRecursively();
    EXPECT_FALSE(store.saveAccounts());
    EXPECT_EQ(messages.texts(), QStringList{"ERROR: cannot open the file " + usersDat()});
}

// A refused index leaves the selection as it was: after 2 has been accepted, neither 3, one past
// the end, nor -1 moves it.
TEST_F(StoreTest, SelectionStaysInsideTheTable)
{
    writeUsers(kThreeAccounts);
    store.loadAccounts();
    EXPECT_TRUE(store.selectAccount(2));
    EXPECT_FALSE(store.selectAccount(3));
    EXPECT_FALSE(store.selectAccount(-1));
    EXPECT_EQ(store.currentIndex(), 2);
    store.currentAccount()->trainingCount = 7; // updates land in the table itself
    EXPECT_EQ(store.accounts()[2].trainingCount, 7);
}

TEST_F(StoreTest, CurrentLayoutIsTheSelectedAccountsOrUsQwertyWithoutOne)
{
    // Asked before any load, so there is no account to take the layout from. Afterwards the answer
    // follows the selection: index 0 gives the Russian record and index 1 the German one.
    EXPECT_EQ(store.currentLayout(), LayoutEng);
    UserRecord russian = named("Ivan"), german = named("Jan");
    russian.layout = LayoutRus;
    german.layout = LayoutGer;
    writeUsers(encodeAll({russian, german}));
    store.loadAccounts();
    EXPECT_EQ(store.currentLayout(), LayoutRus);
    store.selectAccount(1);
    EXPECT_EQ(store.currentLayout(), LayoutGer);
}

// Two lock objects in one process stand for two running copies. The last two checks reverse the
// roles: once the second object holds the lock, the first is refused like any newcomer.
TEST(StoreLock, SecondLockOnTheSameFolderIsRefusedUntilReleased)
{
    TestFolders folders(false);
    QDir().mkpath(folders.dataFolder());
    StoreLock first(folders.dataFolder());
    StoreLock second(folders.dataFolder());
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(QFileInfo::exists(folders.dataFolder() + "users.lock"));
    EXPECT_FALSE(second.tryLock());
    first.unlock();
    EXPECT_TRUE(second.tryLock());
    EXPECT_FALSE(first.tryLock());
}

// lockRefusalFor takes the outcome as plain values, so a read-only folder and a full disk can be
// tested without producing either. Of the errors listed, only LockFailedError means that another
// copy holds the lock. The messages must keep the cases apart, or a user with an unwritable folder
// would search for a running copy that does not exist.
TEST(StoreLock, RefusalTellsAnotherCopyFromAnUnwritableFolder)
{
    struct Row {
        const char *name;
        bool locked;
        QLockFile::LockError error;
        LockRefusal expected;
    };
    const Row rows[] = {
        {"taken", true, QLockFile::NoError, LockRefusal::None},
        {"held by another copy", false, QLockFile::LockFailedError, LockRefusal::HeldByAnotherCopy},
        {"read-only folder", false, QLockFile::PermissionError, LockRefusal::FolderNotWritable},
        {"full disk", false, QLockFile::UnknownError, LockRefusal::FolderNotWritable},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lockRefusalFor(row.locked, row.error), row.expected);
    }
    const QString folder = QStringLiteral("/home/ann/.local/share/Quindle/");
    EXPECT_TRUE(lockRefusalMessage(LockRefusal::HeldByAnotherCopy, folder).contains("already running"));
    const QString unwritable = lockRefusalMessage(LockRefusal::FolderNotWritable, folder);
    EXPECT_FALSE(unwritable.contains("already running"));
    EXPECT_TRUE(unwritable.contains(folder));
}

// Draws the same distinction with real folders. Each refusal() is read after a tryLock() on that
// object, and a success has to give None.
TEST(StoreLock, MissingFolderIsReportedAsUnwritableNotAsAnotherCopy)
{
    TestFolders folders(false);
    StoreLock lock(folders.dataFolder() + "no/such/folder/");
    EXPECT_FALSE(lock.tryLock());
    EXPECT_EQ(lock.refusal(), LockRefusal::FolderNotWritable);

    QDir().mkpath(folders.dataFolder());
    StoreLock first(folders.dataFolder());
    StoreLock second(folders.dataFolder());
    ASSERT_TRUE(first.tryLock());
    EXPECT_EQ(first.refusal(), LockRefusal::None);
    EXPECT_FALSE(second.tryLock());
    EXPECT_EQ(second.refusal(), LockRefusal::HeldByAnotherCopy);
}

// The first two rows share one digest, because abc with d and ab with cd both put abcd into the
// buffer: name and password are joined with no separator before the zero padding. Any change to
// that layout would alter the digests, and passwords stored earlier would stop matching.
TEST(Password, DigestIsSha1OfTheZeroPaddedBuffer)
{
    struct Row {
        const char *name;
        QByteArray user, password;
        const char *hex;
    };
    const Row rows[] = {
        {"three letters and one", "abc", "d", "9d615c2d6ce8f0b1843835ff7c86ee921308da75"},
        {"two letters and two", "ab", "cd", "9d615c2d6ce8f0b1843835ff7c86ee921308da75"},
        {"name and password", "Ann", "secret", "75bebcea6a87eb40c786a73eb985939157687ef9"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto digest = passwordDigest(row.user, row.password);
        // ASSERT rather than EXPECT, because the digest is dereferenced next and must hold a
        // value.
        ASSERT_TRUE(digest);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(digest->data()), 20).toHex(), QByteArray(row.hex));
    }
}

TEST(Password, CheckAndTheLengthLimit)
{
    UserRecord u;
    u.name = "Ann";
    u.hasPassword = 1;
    u.passwordDigest = *passwordDigest("Ann", "secret");
    EXPECT_TRUE(checkPassword(u, "secret"));
    EXPECT_FALSE(checkPassword(u, "secreT"));
    EXPECT_FALSE(checkPassword(u, ""));

    struct Row {
        const char *name;
        int nameLength, passwordLength;
        bool fits;
    };
    // The limit is on the sum: 20 + 29 bytes fit and 20 + 30 do not, and an empty name does not
    // help a password of 50. credentialsFit and passwordDigest must agree on this, the latter by
    // returning no value.
    const Row rows[] = {
        {"49 in all", 20, 29, true},
        {"50 in all", 20, 30, false},
        {"long password alone", 0, 50, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray name(row.nameLength, 'n');
        const QByteArray password(row.passwordLength, 'p');
        EXPECT_EQ(credentialsFit(name, password), row.fits);
        EXPECT_EQ(passwordDigest(name, password).has_value(), row.fits);
    }

    // An entry too long to have been stored never matches, even against a record
    // whose digest happens to be that of the cut-off buffer.
    UserRecord longName;
    longName.name = QByteArray(20, 'n');
    longName.passwordDigest = *passwordDigest(longName.name, QByteArray(29, 'p'));
    EXPECT_TRUE(checkPassword(longName, QByteArray(29, 'p')));
    // The added q makes 50 bytes, one too many, although the first 49 are exactly those accepted
    // just before.
    EXPECT_FALSE(checkPassword(longName, QByteArray(29, 'p') + 'q'));
}

// The caller fills in the choices made for the account before the call. Those checked here must
// survive it, while the counters return to zero and the dates, colours and flags are set.
TEST(AccountDefaults, NewAccountValues)
{
    // In UTC the local time equals the one given in now, so the expected hour is 9 on every
    // machine.
    ZoneGuard zone("UTC");
    UserRecord u;
    u.name = "Ann";
    u.layout = 3;
    u.systematic = 1;
    u.speedCoeff = 120;
    u.accuracyCoeff = 3;
    u.weeklyPlanMinutes = 90;
    u.interfaceLanguage = 1;
    u.totalSymbols = 500; // left over: a new account starts from zero
    u.lessons[4].tries = 2;
    const QDateTime now(QDate(2011, 3, 1), QTime(9, 5, 7), Qt::UTC);
    newAccountDefaults(u, "/opt/quindle/", now);

    EXPECT_EQ(u.name, QByteArray("Ann"));
    EXPECT_EQ(u.layout, 3);
    EXPECT_EQ(u.speedCoeff, 120);
    EXPECT_EQ(u.weeklyPlanMinutes, 90);
    EXPECT_EQ(u.interfaceLanguage, 1);
    EXPECT_EQ(u.totalSymbols, 0);
    EXPECT_EQ(u.lessons[4].tries, 0);

    // The fields follow the order of struct tm: 7 seconds, 5 minutes, 9 hours, day 1, month 2
    // counted from zero for March, 111 years after 1900, weekday 2 for Tuesday, day 59 of the year
    // counted from zero (31 + 28), and no daylight saving.
    const StoredDate expected{7, 5, 9, 1, 2, 111, 2, 59, 0};
    EXPECT_EQ(u.registeredOn, expected);
    EXPECT_EQ(u.lastRunOn, expected);
    const QByteArray bytes = u.encode();
    const qint32 ints[9] = {7, 5, 9, 1, 2, 111, 2, 59, 0};
    // Pins the place of the date in the stored record: nine integers of four bytes each, starting
    // at offset 55.
    EXPECT_EQ(bytes.mid(55, 36), QByteArray(reinterpret_cast<const char *>(ints), 36)); // little-endian host
    // The week begins at midnight of the registration day, not at 09:05:07.
    EXPECT_EQ(u.weekStart, qint32(QDateTime(QDate(2011, 3, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));

    // The program folder is passed with slashes but stored with backslashes.
    EXPECT_EQ(u.backgroundPicture, QByteArray("\\opt\\quindle\\ql_pro_back1.jpg"));
    EXPECT_EQ(u.speedUnit, 2);
    EXPECT_EQ(u.clockMode, 1);
    EXPECT_EQ(u.colorUntyped, 0x000000u);
    EXPECT_EQ(u.colorTyped, 0xFF0000u);
    EXPECT_EQ(u.colorRival, 0x0000FFu);
    EXPECT_EQ(u.colorMessage, 0x000080u);
    EXPECT_EQ(u.colorPersonal, 0x800000u);
    EXPECT_EQ(u.colorClockText, 0x00FFFFu);
    EXPECT_EQ(u.colorClockBack, 0x8000000Du);
    // Flags at 5404-5426 and planInMenu, read back from the bytes.
    const QByteArray flags = bytes.mid(5404, 23);
    // Two hex digits stand for one flag byte, so the string fixes position as well as value: the
    // first 00 is the eighth byte, at offset 5411.
    EXPECT_EQ(flags.toHex(), QByteArray("0101010101010100010000000100000000010101010100"));
    EXPECT_EQ(bytes[5476], '\1');
}

TEST(PlanWeek, StartsAtLocalMidnightAndClearsTheWeek)
{
    // POSIX zone strings count hours westwards, hence the minus sign for a zone in the east.
    ZoneGuard zone("XXX-3"); // three hours east of UTC, no daylight saving
    UserRecord u;
    u.weekLessons = 4;
    u.weekExamPoints = 2;
    u.weekWorkTime.minutes = 30;
    u.days[6].typedSymbols = 100;
    u.days[3].typingTime.hours = 1;
    u.days[2].workTime.spare[4] = 9;
    u.totalSymbols = 77;
    // 01:30 local on 1 March is still 28 February in UTC.
    const QDateTime now = QDateTime(QDate(2011, 2, 28), QTime(22, 30), Qt::UTC);
    EXPECT_EQ(startPlanWeek(u, now), 0);
    // Midnight of 1 March in this zone is 21:00 UTC on 28 February. Taking midnight in UTC instead
    // would start the week 21 hours too early.
    EXPECT_EQ(u.weekStart, qint32(QDateTime(QDate(2011, 2, 28), QTime(21, 0), Qt::UTC).toSecsSinceEpoch()));
    EXPECT_EQ(u.weekLessons, 0);
    EXPECT_EQ(u.weekExamPoints, 0);
    EXPECT_EQ(u.weekWorkTime, ClockTime{});
    EXPECT_EQ(u.days[6].typedSymbols, 0);
    EXPECT_EQ(u.days[3].typingTime, ClockTime{});
    EXPECT_EQ(u.days[2].workTime.spare[4], 9); // only the first eight integers are cleared
    EXPECT_EQ(u.totalSymbols, 77);
}

// The day is the number of full 86400-second days since weekStart, with the fraction cut off
// toward zero. An hour early gives 0 where rounding down would give -1, and 25 hours early gives
// -1, not -2. Day 7 ends the week, whereas a clock that has fallen behind does not.
TEST(PlanWeek, PlanDayCountsWholeDaysTowardZero)
{
    UserRecord u;
    const QDateTime start(QDate(2011, 3, 7), QTime(0, 0), Qt::UTC);
    u.weekStart = qint32(start.toSecsSinceEpoch());
    struct Row {
        const char *name;
        qint64 offsetSeconds;
        int day;
        bool over;
    };
    const Row rows[] = {
        {"at the start", 0, 0, false},
        {"clock an hour behind", -3600, 0, false},
        {"6 days 23 hours later", 6 * 86400 + 23 * 3600, 6, false},
        {"7 days later", 7 * 86400, 7, true},
        {"clock two days behind", -2 * 86400, -2, false},
        {"clock a day and an hour behind", -86400 - 3600, -1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QDateTime now = start.addSecs(row.offsetSeconds);
        EXPECT_EQ(computePlanDay(u, now), row.day);
        EXPECT_EQ(planWeekOver(u, now), row.over);
    }
}

TEST_F(StoreTest, StartingTheCurrentWeekResetsThePlanDay)
{
    writeUsers(kThreeAccounts);
    store.loadAccounts();
    store.setPlanDay(5);
    // This time is in the machine's own zone, so the number for its midnight varies; the test can
    // only ask that weekStart is no longer zero.
    store.startCurrentPlanWeek(QDateTime(QDate(2011, 3, 1), QTime(9, 5, 7)));
    EXPECT_EQ(store.planDay(), 0);
    EXPECT_NE(store.currentAccount()->weekStart, 0);
}

namespace {
// At 1:59:50 the time is ten seconds short of a full hour, so adding 15 or 20 seconds carries
// through both seconds and minutes. The mistypes of the two hands differ, and their sum of 7 shows
// that both are counted.
Mode_2 finishedSession()
{
    Mode_2 s;
    s.typedSymbols = 300;
    s.leftMistypes = 4;
    s.rightMistypes = 3;
    s.elapsed.seconds = 50;
    s.elapsed.minutes = 59;
    s.elapsed.hours = 1;
    s.elapsed.days = 1; // not carried into the day's typing time
    s.maxSpeed = 9;
    s.avgSpeed = 4.5;
    s.accuracy = 97.5;
    return s;
}
} // namespace

// The account's total grows in every row, but a day changes only when the account is systematic
// and the plan day lies between 0 and 6. Days 7 and -1 would otherwise index outside the week.
TEST(SessionAccounting, AccumulatesIntoThePlanDayOnlyForSystematicAccounts)
{
    struct Row {
        const char *name;
        quint8 systematic;
        int planDay;
        bool dayChanged;
    };
    const Row rows[] = {
        {"systematic, day 2", 1, 2, true},       {"systematic, last day", 1, 6, true},
        {"independent learning", 0, 2, false},   {"week over", 1, 7, false},
        {"clock behind the week", 1, -1, false},
    };
    const Mode_2 s = finishedSession();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord u;
        u.systematic = row.systematic;
        u.totalSymbols = 1000;
        for (DayStat &d : u.days) {
            d.typedSymbols = 10;
            d.mistypes = 1;
            d.typingTime.seconds = 20;
        }
        const UserRecord before = u;
        accumulateIntoAccount(u, row.planDay, s);
        EXPECT_EQ(u.totalSymbols, 1300);
        for (int d = 0; d < 7; ++d) {
            if (row.dayChanged && d == row.planDay) {
                EXPECT_EQ(u.days[size_t(d)].typedSymbols, 310);
                EXPECT_EQ(u.days[size_t(d)].mistypes, 8);
                const ClockTime t = u.days[size_t(d)].typingTime;
                // 20 + 50 seconds make 70, so 10 stay and a minute is carried; 59 + 1 minutes give
                // 0 and carry an hour, which makes 2 hours.
                EXPECT_EQ((std::array<qint32, 4>{t.seconds, t.minutes, t.hours, t.days}),
                          (std::array<qint32, 4>{10, 0, 2, 0}));
            } else {
                EXPECT_EQ(u.days[size_t(d)], before.days[size_t(d)]) << "day " << d;
            }
        }
    }
}

TEST(SessionAccounting, FinishKeepsTheBestsAndAddsTheTime)
{
    const Mode_2 s = finishedSession();
    const StoredDate savedAt{7, 5, 9, 1, 2, 111, 2, 59, 0};
    struct Row {
        const char *name;
        qint32 maxSpeed;
        double avgSpeed, accuracy;
        qint32 expectMax;
        double expectAvg, expectAccuracy;
    };
    const Row rows[] = {
        {.name = "session beats every best",
         .maxSpeed = 5,
         .avgSpeed = 3.0,
         .accuracy = 90.0,
         .expectMax = 9,
         .expectAvg = 4.5,
         .expectAccuracy = 97.5},
        {.name = "bests stand",
         .maxSpeed = 12,
         .avgSpeed = 6.0,
         .accuracy = 99.0,
         .expectMax = 12,
         .expectAvg = 6.0,
         .expectAccuracy = 99.0},
        {.name = "equal bests stay",
         .maxSpeed = 9,
         .avgSpeed = 4.5,
         .accuracy = 97.5,
         .expectMax = 9,
         .expectAvg = 4.5,
         .expectAccuracy = 97.5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord u;
        u.bestMaxSpeed = row.maxSpeed;
        u.bestAvgSpeed = row.avgSpeed;
        u.bestAccuracy = row.accuracy;
        u.totalTime.seconds = 15;
        u.totalTime.hours = 23;
        finishSession(u, 0, s, savedAt);
        EXPECT_EQ(u.lastRunOn, savedAt);
        EXPECT_EQ(u.bestMaxSpeed, row.expectMax);
        EXPECT_EQ(u.bestAvgSpeed, row.expectAvg);
        EXPECT_EQ(u.bestAccuracy, row.expectAccuracy);
        // 15 + 50 seconds leave 5 and carry a minute; 59 + 1 minutes leave 0 and carry an hour; 23
        // + 1 + 1 hours leave 1 and carry a day. With the session's own day that makes 2, so here,
        // unlike in the plan day, the days do count.
        EXPECT_EQ(
            (std::array<qint32, 4>{u.totalTime.seconds, u.totalTime.minutes, u.totalTime.hours, u.totalTime.days}),
            (std::array<qint32, 4>{5, 0, 1, 2}));
        EXPECT_EQ(u.totalSymbols, 300);
        EXPECT_EQ(u.days[0].typedSymbols, 0); // not systematic
    }
}
