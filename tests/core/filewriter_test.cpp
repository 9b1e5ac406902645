/*
 * Checks that FileWriter reports success only if every step of a write succeeded, and that
 * replacing a file is all or nothing. A device with a chosen failing step drives the open, write
 * and commit sequence, while real files under a size limit test the static writeFile(). An error
 * is remembered inside the writer, so callers may skip the result of single writes and rely on
 * commit().
 */
#include "base/filewriter.h"
#include "support/failingdevice.h"
#include "support/filesizelimit.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::FailingDevice;
using quindle::test::FileSizeLimit;
using quindle::test::TestFolders;

TEST(FileWriter, EveryStepOfADeviceWriteIsChecked)
{
    using Fail = FailingDevice::Fail;
    struct Row {
        const char *name;
        Fail fail;
        bool committed;
        QByteArray landed;
    };
    const Row rows[] = {
        {"nothing fails", Fail::Nothing, true, "headerbody"},
        {"open fails", Fail::Open, false, ""},
        {"write fails", Fail::Write, false, ""},
        {"flush fails", Fail::Flush, false, ""},
        {"close fails", Fail::Close, false, "headerbody"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Shared with the device because the writer owns and may destroy it; the bytes must stay
        // readable after commit().
        auto landed = std::make_shared<QByteArray>();
        FileWriter writer(std::make_unique<FailingDevice>(row.fail, landed));
        EXPECT_EQ(writer.open(), row.fail != Fail::Open);
        // The results are ignored on purpose: a failed open or write has to show in commit()
        // below. In the close row all bytes have landed and commit() still returns false.
        writer.write("header");
        writer.write("body");
        EXPECT_EQ(writer.commit(), row.committed);
        EXPECT_EQ(*landed, row.landed);
    }
}

TEST(FileWriter, AShortWriteReportedByTheCallerFailsTheWhole)
{
    FileWriter writer(std::make_unique<FailingDevice>());
    ASSERT_TRUE(writer.open());
    // Writing through device() goes past the writer's own checks, so the caller has to report a
    // short write with fail(). After that, write() and commit() both refuse.
    EXPECT_EQ(writer.device().write("abc"), 3);
    writer.fail();
    EXPECT_FALSE(writer.write("def"));
    EXPECT_FALSE(writer.commit());

    // A writer without a device fails at open() and at commit().
    FileWriter unopened(std::unique_ptr<QIODevice>{});
    EXPECT_FALSE(unopened.open());
    EXPECT_FALSE(unopened.commit());
}

TEST(FileWriter, AReplacedFileChangesOnlyWhenTheWholeIsWritten)
{
    TestFolders folders(false);
    const QString path = folders.dataFolder() + "text.txt";
    // At 3000 bytes the old text differs in length from the new ones, so a partly overwritten file
    // cannot pass for either.
    const QByteArray old(3000, 'o');
    struct Row {
        const char *name;
        QByteArray bytes;
        rlim_t limit; // 0: none
        bool written;
    };
    const Row rows[] = {
        {"written", QByteArray(5000, 'n'), 0, true},
        {"empty", QByteArray(), 0, true},
        // Both fit the write buffer, so only the flush before the rename hits the limit.
        {"limit below the size", QByteArray(5000, 'n'), 4000, false},
        {"nothing fits", QByteArray(10, 'n'), 1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TestFolders::writeFile(path, old);
        bool written = false;
        if (row.limit) {
            // The limit lives only in this block; the read back and the next row's old text come
            // after it.
            FileSizeLimit limit(row.limit);
            ASSERT_TRUE(limit.set());
            written = FileWriter::writeFile(path, row.bytes);
        } else {
            written = FileWriter::writeFile(path, row.bytes);
        }
        EXPECT_EQ(written, row.written);
        EXPECT_EQ(TestFolders::readFile(path), row.written ? row.bytes : old);
        // Hidden files are listed too, so a temporary file left behind by a failed write would be
        // found.
        EXPECT_EQ(QDir(folders.dataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"text.txt"});
    }

    // A missing folder is an error and is not created on the way.
    EXPECT_FALSE(FileWriter::writeFile(folders.dataFolder() + "no/such/folder/t.txt", "x"));
    EXPECT_FALSE(QFileInfo::exists(folders.dataFolder() + "no"));
}
