/*
 * Saves a typing session as a record, reads records back and turns them into text again. A record
 * is a header, then the keystrokes in 8-byte entries, and for some kinds a settings trailer.
 * Reading runs in layers: the file layer checks the path and fetches the bytes, the decoder checks
 * sizes and builds the record, and callers load it into a session or rebuild its text. A failure
 * at a lower layer passes up as an empty result, with a reason for those who ask.
 */
#include "engine/recordfile.h"

#include "base/logging.h"

#include "base/bytecodec.h"
#include "base/filewriter.h"
#include "engine/mode2.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace quindle {

namespace {

double handSpeed(qint32 correct, quint32 timeMs)
{
    // Correct symbols per second: 120 in 60000 ms gives 2.0. A hand that has no time recorded gets
    // 0 instead of a division by zero.
    return timeMs == 0 ? 0.0 : correct / (timeMs * 0.001);
}

QByteArray encodeEntries(const std::vector<Printed_sym> &entries)
{
    ByteWriter w(qsizetype(entries.size()) * Printed_sym::kSize);
    qsizetype at = 0;
    for (const Printed_sym &e : entries) {
        w.i32(at, e.interval);
        // The symbol takes one byte after the interval; the step to the next entry is still the
        // full 8 bytes.
        w.u8(at + 4, e.symbol);
        at += Printed_sym::kSize;
    }
    return w.bytes();
}

} // namespace

bool writeRecord(const Mode_2 &session, RecordHeader &header, QIODevice &out, int accountLayout,
                 const QByteArray &accountName, LineEndMode lineEndSetting, const StoredDate &savedAt)
{
    header.lineEndFlag = lineEndSetting != LineEndMode::Automatic ? 1 : 0;
    header.layout = accountLayout;
    header.userName = accountName;
    header.totalSymbols = session.totalSymbols;
    header.fingerMistypes = session.fingerMistypes;
    header.savedAt = savedAt;
    // Cleared first so that days and the spare values are stored as zero; only the three fields
    // below are copied.
    header.elapsed = ClockTime{};
    header.elapsed.seconds = session.elapsed.seconds;
    header.elapsed.minutes = session.elapsed.minutes;
    header.elapsed.hours = session.elapsed.hours;
    header.avgSpeed = session.avgSpeed;
    header.maxSpeed = session.maxSpeed;
    header.leftSpeed = handSpeed(session.leftCorrect, session.leftTimeMs);
    header.rightSpeed = handSpeed(session.rightCorrect, session.rightTimeMs);
    const quint8 f0 = session.reservedFlags[0];
    const quint8 f1 = session.reservedFlags[1];
    header.reservedFlags = {f0, f0, f1, f1};
    header.leftAccuracy = session.leftAccuracy;
    header.rightAccuracy = session.rightAccuracy;
    header.accuracy = session.accuracy;
    header.symbolInterval = session.symbolInterval;
    header.timeInterval = session.timeInterval;
    header.leftTimeMs = session.leftTimeMs;
    header.rightTimeMs = session.rightTimeMs;
    // Decoding relies on this count to find where the entries end.
    header.count = qint32(session.keystrokeLog.size());

    // Header and entries go out in one write, so a partial write shows up as a smaller byte count
    // and returns false.
    const QByteArray bytes = header.encode() + encodeEntries(session.keystrokeLog);
    return out.write(bytes) == bytes.size();
}

std::optional<RecordFile> decodeRecord(QByteArrayView bytes, QString *why)
{
    auto failed = [&](const QString &reason) -> std::optional<RecordFile> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const qint64 size = bytes.size();
    if (size < RecordHeader::kSize)
        return failed(
            QStringLiteral("too short for a record header (%1 of %2 bytes)").arg(size).arg(RecordHeader::kSize));
    RecordFile record;
    record.header = RecordHeader::decode(bytes.first(RecordHeader::kSize));

    // The count is checked against the file before anything is allocated for it.
    const qint32 count = record.header.count;
    const qint64 available = size - RecordHeader::kSize;
    if (count < 0)
        return failed(QStringLiteral("entry count %1 is negative").arg(count));
    // Computed in 64 bits, because a large count times 8 exceeds the 32-bit range and could
    // otherwise pass the check below.
    const qint64 needed = qint64(count) * Printed_sym::kSize;
    if (needed > available)
        return failed(QStringLiteral("entry count %1 needs %2 bytes but only %3 follow the header")
                          .arg(count)
                          .arg(needed)
                          .arg(available));

    const ByteReader r(bytes.sliced(RecordHeader::kSize, needed));
    record.entries.reserve(size_t(count));
    for (qint32 i = 0; i < count; ++i) {
        const qsizetype at = qsizetype(i) * Printed_sym::kSize;
        record.entries.push_back(Printed_sym{r.i32(at), r.u8(at + 4)});
    }

    const qsizetype trailerAt = RecordHeader::kSize + qsizetype(needed);
    // The trailer is optional: with another kind, or fewer than 232 bytes left over, the record is
    // still returned, just without one. Other bytes after the entries are ignored.
    if (record.header.recordKind == RecordProblemSymbols && available - needed >= ProblemSettings::kTrailerSize)
        record.trailer = ProblemSettings::decodeTrailer(bytes.sliced(trailerAt, ProblemSettings::kTrailerSize));
    return record;
}

std::optional<RecordFile> readRecordFile(const QString &path, QString *error)
{
    // Each failure below goes through here, so it is logged and reported with the path in front of
    // the reason.
    auto failed = [&](const QString &why) -> std::optional<RecordFile> {
        qCDebug(log::records) << "record not read:" << path << why;
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    };

    const QFileInfo info(path);
    if (!info.exists())
        return failed(QStringLiteral("no such file"));
    if (info.isDir())
        return failed(QStringLiteral("is a folder, not a record file"));
    // A device or pipe has no size to check the count against and may never end.
    if (!info.isFile())
        return failed(QStringLiteral("is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("cannot be opened (%1)").arg(file.errorString()));

    const qint64 size = file.size();
    const QByteArray bytes = file.read(size);
    // A short read counts as a failure, so a partly read file never reaches the decoder.
    if (bytes.size() != size)
        return failed(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    QString why;
    std::optional<RecordFile> record = decodeRecord(bytes, &why);
    if (!record)
        return failed(why);
    return record;
}

bool loadRecord(Mode_2 &session, const QString &path)
{
    std::optional<RecordFile> record = readRecordFile(path);
    if (!record) {
        // A later replay must not play the session that was loaded before.
        session.keystrokeLog.clear();
        session.replayIndex = 0;
        return false;
    }
    // Any nonzero flag becomes 1.
    session.recordedLineEnd = record->header.lineEndFlag != 0 ? 1 : 0;
    session.keystrokeLog = std::move(record->entries);
    // Replay starts at the first entry. Mode_2::reset does not set this index, so it has to be
    // done here.
    session.replayIndex = 0;
    session.typedSymbols = 0;
    return true;
}

// Mistyped entries are skipped and symbol 0 becomes a line break. Entries for H, a mistyped x, i
// give "Hi" and a line break; a record without entries gives a single line break.
QByteArray rebuiltText(const RecordFile &record)
{
    QByteArray text;
    for (const Printed_sym &e : record.entries) {
        if (e.isMistype())
            continue;
        if (e.symbol == 0)
            text += "\r\n";
        else
            text += char(e.symbol);
    }
    text += "\r\n";
    return text;
}

bool rebuildText(const QString &recordPath, const QString &textPath)
{
    // The record is checked before the text file is touched, so a bad record never
    // leaves a truncated text behind.
    const std::optional<RecordFile> record = readRecordFile(recordPath);
    if (!record)
        return false;
    return FileWriter::writeFile(textPath, rebuiltText(*record));
}

} // namespace quindle
