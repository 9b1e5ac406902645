/*
 * Tests how typing sessions are saved to and read from binary record files: a 792-byte header,
 * eight bytes for each keystroke and, for problem-symbol records, a 232-byte trailer. Expected
 * bytes are laid out by hand with Fixture, so writer and reader are each held to the same layout
 * instead of merely agreeing with each other. The later tests feed such bytes through real files
 * to readRecordFile, loadRecord and rebuildText. They cover damaged files, the state a session is
 * left in, and the text recovered from the keystrokes.
 */
#include "engine/mode2.h"
#include "engine/recordfile.h"
#include "support/filesizelimit.h"
#include "support/testfolders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstring>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

// Builds expected bytes at explicit offsets, independently of the codecs under test.
struct Fixture {
    QByteArray b;
    // Zero filling matters: bytes that no call sets are expected to be zero, and text gets its
    // terminator from them.
    explicit Fixture(int size) : b(size, '\0') {}
    uchar *at(int offset) { return reinterpret_cast<uchar *>(b.data()) + offset; }
    void u8(int offset, quint8 v) { b[offset] = char(v); }
    // Writes the low byte first whatever the host's byte order; the offset need not be aligned.
    void i32(int offset, qint32 v) { qToLittleEndian(v, at(offset)); }
    void u32(int offset, quint32 v) { qToLittleEndian(v, at(offset)); }
    void f64(int offset, double v)
    {
        // The bits go through an integer of the same size so that the byte order can be fixed as
        // for the other numbers.
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        qToLittleEndian(bits, at(offset));
    }
    // Neither a terminator is written nor the length checked, so the text must fit its field.
    void text(int offset, const QByteArray &v) { std::memcpy(at(offset), v.constData(), size_t(v.size())); }
};

// Each entry takes eight bytes: the interval in the first four, the symbol in the fifth and three
// zero bytes. {212, 'H'} becomes D4 00 00 00 48 00 00 00.
QByteArray entryBytes(const std::vector<Printed_sym> &entries)
{
    Fixture f(int(entries.size()) * 8);
    for (size_t i = 0; i < entries.size(); ++i) {
        f.i32(int(i) * 8, entries[i].interval);
        f.u8(int(i) * 8 + 4, entries[i].symbol);
    }
    return f.b;
}

// A header holding only a kind and a count, for reader tests.
QByteArray bareHeader(qint32 count, qint32 kind = RecordLesson, quint8 lineEnd = 0)
{
    Fixture f(792);
    f.u8(0, lineEnd);
    f.i32(108, kind);
    // The count is the last field of the header; entries start at offset 792.
    f.i32(784, count);
    return f.b;
}

const QByteArray kUserName("\xC8\xE2\xE0\xED"); // a Russian name in Windows-1251
const QByteArray kTextName("learn\\rus\\les03_4.txt");
// Stored as nine 32-bit integers in this order from offset 556. A fixed value keeps the written
// bytes the same on every run.
const StoredDate kSavedAt{12, 34, 15, 7, 2, 126, 6, 65, 0};

// The values are nearly all different, so a field written at another field's offset shows up in
// the byte comparison.
Mode_2 finishedSession()
{
    Mode_2 s;
    s.totalSymbols = 42;
    s.fingerMistypes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.elapsed.seconds = 5;
    s.elapsed.minutes = 3;
    s.elapsed.hours = 1;
    s.avgSpeed = 2.75;
    s.maxSpeed = 6;
    s.leftCorrect = 30;
    // 30 correct symbols in 12000 ms give the left-hand speed of 2.5 per second that
    // expectedRecord holds at offset 648.
    s.leftTimeMs = 12000;
    s.rightCorrect = 10;
    s.rightTimeMs = 0; // no right-hand time: speed 0, not a division by zero
    s.leftAccuracy = 96.5;
    s.rightAccuracy = 88.25;
    s.accuracy = 93.0;
    s.symbolInterval = 14.5;
    s.timeInterval = 6.25;
    // An odd interval marks a mistyped key, here the 'x', and symbol 0 a line end. 0xE9 checks
    // that symbols above 127 survive.
    s.keystrokeLog = {{212, 'H'}, {97, 'x'}, {150, 0xE9}, {30, 0}};
    return s;
}

// Sets only what the caller of writeRecord supplies. The user name, date, session figures and
// count are added by writeRecord, which is why the header is passed on by reference.
RecordHeader callerHeader()
{
    RecordHeader h;
    h.recordKind = RecordExtremeText;
    h.number = 3;
    h.textName = kTextName;
    h.opponentRecordName = "rec\\rus\\extr0001_rus.qlr";
    h.speedGrade = 37;
    h.accuracyGrade = 45;
    h.opponentValue = 4.5;
    h.opponentAccelMax = 1.25;
    h.opponentAvgSpeed = 3.5;
    h.opponentHeadStart = 10;
    // A negative lead makes sure the field is written and read as signed.
    h.finalLead = -3;
    h.bonus = 2;
    h.startLights = 1;
    return h;
}

// The whole record is 824 bytes, 792 of header and 32 for four entries. Offsets that are not set
// here are gaps and must be written as zero.
QByteArray expectedRecord()
{
    Fixture f(792);
    // The flag is 1 because written() uses LineEndMode::Space by default.
    f.u8(0, 1);
    f.i32(4, 3);
    f.text(8, kUserName);
    f.i32(108, 1);
    f.i32(112, 3);
    f.text(116, kTextName);
    f.text(316, "rec\\rus\\extr0001_rus.qlr");
    f.i32(516, 42);
    // The nine counters fill offsets 520 to 555, right up to the date.
    for (int i = 0; i < 9; ++i)
        f.i32(520 + 4 * i, i + 1);
    const qint32 date[9] = {12, 34, 15, 7, 2, 126, 6, 65, 0};
    for (int i = 0; i < 9; ++i)
        f.i32(556 + 4 * i, date[i]);
    f.i32(592, 5);
    f.i32(596, 3);
    f.i32(600, 1);
    f.f64(632, 2.75);
    f.f64(640, 6.0);
    f.f64(648, 2.5);
    f.f64(656, 0.0);
    f.f64(672, 96.5);
    f.f64(680, 88.25);
    f.f64(688, 93.0);
    f.i32(696, 37);
    f.i32(700, 45);
    f.f64(704, 4.5);
    f.f64(712, 1.25);
    f.f64(728, 3.5);
    f.i32(736, 10);
    f.i32(740, -3);
    f.i32(744, 2);
    f.u8(752, 1);
    f.f64(760, 14.5);
    f.f64(768, 6.25);
    f.u32(776, 12000);
    f.u32(780, 0);
    f.i32(784, 4);
    return f.b + entryBytes({{212, 'H'}, {97, 'x'}, {150, 0xE9}, {30, 0}});
}

// Writes to memory, so the bytes can be compared without a file. On return h holds the completed
// header.
QByteArray written(const Mode_2 &s, RecordHeader &h, LineEndMode lineEndSetting = LineEndMode::Space)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    writeRecord(s, h, buf, 3, kUserName, lineEndSetting, kSavedAt);
    return buf.data();
}

} // namespace

TEST(RecordFile, WriterMatchesTheByteLayoutAndReadsBack)
{
    const Mode_2 session = finishedSession();
    RecordHeader header = callerHeader();
    const QByteArray bytes = written(session, header);
    const QByteArray expected = expectedRecord();
    // Sizes must match first, or the loop below could read past the end of expected.
    ASSERT_EQ(bytes.size(), expected.size());
    for (int i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(quint8(bytes[i]), quint8(expected[i])) << "at offset " << i;
    EXPECT_EQ(header.count, 4); // the caller's header is filled in place

    TestFolders folders(false);
    const QString path = folders.dataFolder() + "rec.qlr";
    // The reader gets the hand-made bytes, not the writer's output, so a mistake shared by both
    // cannot cancel out.
    TestFolders::writeFile(path, expected);
    QString error;
    const std::optional<RecordFile> record = readRecordFile(path, &error);
    ASSERT_TRUE(record) << error.toStdString();
    EXPECT_EQ(record->header, header);
    EXPECT_EQ(record->header.userName, kUserName);
    EXPECT_EQ(record->header.savedAt, kSavedAt);
    EXPECT_EQ(record->entries, session.keystrokeLog);
    // A trailer is looked for only in problem-symbol records, and this one is of kind
    // RecordExtremeText.
    EXPECT_FALSE(record->trailer);
    EXPECT_EQ(record->header.encode(), expected.left(792));
}

// The flag tells only whether a key press ends a line, so Enter and space both give 1.
TEST(RecordFile, LineEndFlagFollowsTheAccountSetting)
{
    const struct {
        const char *name;
        LineEndMode setting;
        quint8 flag;
    } rows[] = {{"automatic line advance", LineEndMode::Automatic, 0},
                {"Enter ends lines", LineEndMode::Enter, 1},
                {"space ends lines", LineEndMode::Space, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RecordHeader h;
        EXPECT_EQ(quint8(written(finishedSession(), h, row.setting)[0]), row.flag);
    }
}

TEST(RecordFile, DecodeIgnoresUnspecifiedBytes)
{
    QByteArray bytes = expectedRecord().left(792);
    // These offsets lie in the gaps between fields, such as 1 to 3 after the one-byte flag.
    // Decoding must skip them and encoding must write them as zero again.
    for (int offset : {1, 2, 3, 628, 631, 668, 720, 727, 748, 753, 759, 788, 791})
        bytes[offset] = char(0xAB);
    const RecordHeader h = RecordHeader::decode(bytes);
    EXPECT_EQ(h.encode(), expectedRecord().left(792));
}

TEST(ProblemTrailer, MatchesTheByteLayoutAndReadsBack)
{
    ProblemSettings s;
    s.separators = ",;";
    s.separatorCount = 2;
    s.wordMin = 3;
    s.wordMax = 8;
    s.volume = 200;
    s.concentration = 20;
    s.problem = "qz";
    s.accompanying = "asdf";

    // The separators take four bytes, the five numbers follow from offset 4, and the two texts
    // have 100 bytes each from 32 and 132.
    Fixture f(232);
    f.text(0, ",;");
    f.i32(4, 2);
    f.i32(8, 3);
    f.i32(12, 8);
    f.i32(16, 200);
    f.i32(20, 20);
    f.text(32, "qz");
    f.text(132, "asdf");
    EXPECT_EQ(s.encodeTrailer(), f.b);
    EXPECT_EQ(ProblemSettings::decodeTrailer(f.b), s);

    // The reserved bytes carry nothing; four separators leave no room for a terminator.
    Fixture full = f;
    for (int i = 24; i < 32; ++i)
        full.u8(i, 0xFF);
    // Four separators run right up to the count at offset 4, so decoding must stop after four
    // bytes instead of looking for a zero.
    full.text(0, ",.;:");
    const ProblemSettings all = ProblemSettings::decodeTrailer(full.b);
    EXPECT_EQ(all.separators, ",.;:");
    EXPECT_EQ(all.volume, 200);
    Fixture rewritten = full;
    for (int i = 24; i < 32; ++i)
        rewritten.u8(i, 0);
    // The separator count is still 2 beside four separators, so it has to be written back as
    // stored, not recounted.
    EXPECT_EQ(all.encodeTrailer(), rewritten.b);
}

// A missing trailer, or one of 231 bytes, does not spoil the record: both entries load and the
// trailer stays empty. Extra bytes after any other kind of record are not taken for a trailer.
TEST(ProblemTrailer, ReadOnlyFromProblemRecordsThatHoldIt)
{
    ProblemSettings s;
    s.separators = ".";
    s.separatorCount = 1;
    s.wordMin = 2;
    s.wordMax = 6;
    s.volume = 150;
    s.concentration = 50;
    s.problem = "jk";
    s.accompanying = "fdsa";
    const QByteArray trailer = s.encodeTrailer();
    const QByteArray body = entryBytes({{100, 'j'}, {120, 'f'}});

    const struct {
        const char *name;
        QByteArray bytes;
        bool hasTrailer;
    } rows[] = {
        {"Problem-symbols record", bareHeader(2, RecordProblemSymbols) + body + trailer, true},
        {"Problem-symbols record without trailer", bareHeader(2, RecordProblemSymbols) + body, false},
        {"trailer cut short", bareHeader(2, RecordProblemSymbols) + body + trailer.left(231), false},
        {"other kind with trailing bytes", bareHeader(2, RecordTypingTest) + body + trailer, false},
    };
    TestFolders folders(false);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folders.dataFolder() + "p.qlr";
        TestFolders::writeFile(path, row.bytes);
        const std::optional<RecordFile> record = readRecordFile(path);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->entries.size(), 2u);
        // Stops the test on a mismatch, so the trailer is never dereferenced when it is absent.
        ASSERT_EQ(record->trailer.has_value(), row.hasTrailer);
        if (row.hasTrailer)
            EXPECT_EQ(*record->trailer, s);
    }
}

TEST(RecordFile, MalformedFilesAreRejectedWithoutSideEffects)
{
    TestFolders folders(false);
    const QString dir = folders.dataFolder();
    QDir().mkpath(dir + "folder.qlr");
    // Opening a pipe without a writer would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "pipe.qlr").constData(), 0600), 0);
    // Each row fails a different check. Two entries take 16 bytes, so 15 cut the last one short.
    // INT_MAX entries of eight bytes need more than 32 bits, so the size check must not overflow
    // and let the count through.
    const struct {
        const char *name;
        const char *file;
        std::optional<QByteArray> bytes; // nothing: the file is not written
    } rows[] = {
        {"missing file", "missing.qlr", std::nullopt},
        {"folder", "folder.qlr", std::nullopt},
        {"named pipe", "pipe.qlr", std::nullopt},
        {"empty file", "empty.qlr", QByteArray()},
        {"one byte short of a header", "short.qlr", bareHeader(0).left(791)},
        {"negative count", "negative.qlr", bareHeader(-1) + entryBytes({{100, 'a'}})},
        {"count beyond the file", "beyond.qlr", bareHeader(3) + entryBytes({{100, 'a'}, {102, 'b'}})},
        {"last entry cut short", "cut.qlr", bareHeader(2) + entryBytes({{100, 'a'}, {102, 'b'}}).left(15)},
        {"huge count", "huge.qlr", bareHeader(INT_MAX)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir + row.file;
        if (row.bytes)
            TestFolders::writeFile(path, *row.bytes);
        QString error;
        EXPECT_FALSE(readRecordFile(path, &error));
        EXPECT_FALSE(error.isEmpty());
        // The reason must be a single line.
        EXPECT_FALSE(error.contains('\n'));

        // The session starts with a log and a replay position, so the checks below can tell
        // clearing from never having been set. The line-end flag, in contrast, keeps its old value
        // when loading fails.
        Mode_2 session = finishedSession();
        session.replayIndex = 3;
        session.recordedLineEnd = 1;
        // Nothing of the session loaded before is left to replay.
        EXPECT_FALSE(loadRecord(session, path));
        EXPECT_TRUE(session.keystrokeLog.empty());
        EXPECT_EQ(session.replayIndex, 0);
        EXPECT_EQ(session.recordedLineEnd, 1);

        const QString textPath = dir + "temp_text.txt";
        EXPECT_FALSE(rebuildText(path, textPath));
        // An unreadable record must not even leave an empty text file behind.
        EXPECT_FALSE(QFile::exists(textPath));
    }
}

TEST(RecordFile, LoadRecordFillsTheReplayLog)
{
    TestFolders folders(false);
    const QString path = folders.dataFolder() + "r.qlr";
    const std::vector<Printed_sym> entries{{100, 'a'}, {51, 'x'}, {120, 'b'}};
    // Bytes after the entries (here three) are not part of a lesson record and are ignored.
    TestFolders::writeFile(path, bareHeader(3, RecordLesson, 1) + entryBytes(entries) + "xyz");

    // Starts from a used session to show what loading resets: the log is replaced, and the replay
    // position and typed count return to 0. The mistyped 'x' stays in the log, since a replay
    // needs it.
    Mode_2 session = finishedSession();
    session.replayIndex = 7;
    session.typedSymbols = 9;
    ASSERT_TRUE(loadRecord(session, path));
    EXPECT_EQ(session.recordedLineEnd, 1);
    EXPECT_EQ(session.keystrokeLog, entries);
    EXPECT_EQ(session.replayIndex, 0);
    EXPECT_EQ(session.typedSymbols, 0);
    EXPECT_EQ(session.totalSymbols, 42); // the replay's session start sets the rest
}

// Even intervals are kept and odd ones dropped, so 100 'a', 51 'x', 120 'b' gives "ab". Symbol 0
// becomes CR LF unless it was mistyped, and a last CR LF is always added, even with no keystrokes.
TEST(RecordFile, RebuildTextKeepsOnlyCorrectKeystrokes)
{
    const struct {
        const char *name;
        std::vector<Printed_sym> entries;
        QByteArray text;
    } rows[] = {
        {"second of three keystrokes mistyped", {{100, 'a'}, {51, 'x'}, {120, 'b'}}, "ab\r\n"},
        {"automatic line advance", {{100, 'a'}, {102, 'b'}, {30, 0}, {104, 'c'}, {106, 'd'}}, "ab\r\ncd\r\n"},
        {"mistyped line end is skipped", {{100, 'a'}, {77, 0}, {30, 0}, {104, 'c'}}, "a\r\nc\r\n"},
        {"code-page bytes unchanged", {{100, 0xE9}, {100, 0xFF}}, "\xE9\xFF\r\n"},
        {"no keystrokes", {}, "\r\n"},
    };
    TestFolders folders(false);
    const QString recordPath = folders.dataFolder() + "r.qlr";
    const QString textPath = folders.dataFolder() + "system/temp_text.txt";
    // The folder is made beforehand, because rebuildText fails when the folder of the text does
    // not exist.
    QDir().mkpath(folders.dataFolder() + "system");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TestFolders::writeFile(recordPath, bareHeader(qint32(row.entries.size())) + entryBytes(row.entries));
        TestFolders::writeFile(textPath, QByteArray(500, 'z')); // a longer old text is truncated
        ASSERT_TRUE(rebuildText(recordPath, textPath));
        EXPECT_EQ(TestFolders::readFile(textPath), row.text);
    }
}

TEST(RecordFile, RebuildTextFailsWhenTheTextCannotBeCreated)
{
    TestFolders folders(false);
    const QString recordPath = folders.dataFolder() + "r.qlr";
    TestFolders::writeFile(recordPath, bareHeader(1) + entryBytes({{100, 'a'}}));
    EXPECT_FALSE(rebuildText(recordPath, folders.dataFolder() + "no/such/folder/t.txt"));

    // On a full disk the old text stays whole.
    const QString textPath = folders.dataFolder() + "t.txt";
    TestFolders::writeFile(textPath, "old");
    // The limit is set only after both files are written, since it would stop those writes too.
    // Rebuilding must then report failure without having emptied the old text.
    test::FileSizeLimit full(0);
    ASSERT_TRUE(full.set());
    EXPECT_FALSE(rebuildText(recordPath, textPath));
    EXPECT_EQ(TestFolders::readFile(textPath), "old");
}
