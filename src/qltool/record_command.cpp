/*
 * Reads a record file, checks it and prints it as JSON or as its rebuilt text. Both commands get
 * their record from readRecordInput, which runs the bounded read, the decoding and the consistency
 * checks in that order and prints the reason when one fails, so the commands then only return 1.
 * The header's JSON form serves twice: as output, and as the list of fields searched for numbers
 * that are not finite.
 */
#include "qltool/commands.h"

#include "engine/recordfile.h"
#include "keyboard/codepage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quindle;

namespace qltool {

namespace {

// The cast to qint64 picks one QJsonValue constructor whatever the integer width, and makes
// character-sized types print as numbers.
QJsonArray numbers(const auto &values)
{
    QJsonArray a;
    for (const auto v : values)
        a.append(qint64(v));
    return a;
}

QJsonObject dateJson(const StoredDate &d)
{
    return {{"sec", d.sec},   {"min", d.min},   {"hour", d.hour}, {"mday", d.mday},  {"mon", d.mon},
            {"year", d.year}, {"wday", d.wday}, {"yday", d.yday}, {"isdst", d.isdst}};
}

// The keys double as the field names in readRecordInput's error, so a new floating-point field
// must be added here to be checked as well as shown. Stored texts are code page bytes and need the
// header's layout to become Unicode.
QJsonObject headerJson(const RecordHeader &h)
{
    const int layout = h.layout;
    QJsonObject o;
    o["lineEndFlag"] = h.lineEndFlag;
    o["layout"] = h.layout;
    o["userName"] = codepage::toUnicode(h.userName, layout);
    o["recordKind"] = h.recordKind;
    o["number"] = h.number;
    o["textName"] = codepage::toUnicode(h.textName, layout);
    o["opponentRecordName"] = codepage::toUnicode(h.opponentRecordName, layout);
    o["totalSymbols"] = h.totalSymbols;
    o["fingerMistypes"] = numbers(h.fingerMistypes);
    o["savedAt"] = dateJson(h.savedAt);
    o["elapsed"] = QJsonObject{{"seconds", h.elapsed.seconds},
                               {"minutes", h.elapsed.minutes},
                               {"hours", h.elapsed.hours},
                               {"days", h.elapsed.days}};
    o["avgSpeed"] = h.avgSpeed;
    o["maxSpeed"] = h.maxSpeed;
    o["leftSpeed"] = h.leftSpeed;
    o["rightSpeed"] = h.rightSpeed;
    o["reservedFlags"] = numbers(h.reservedFlags);
    o["leftAccuracy"] = h.leftAccuracy;
    o["rightAccuracy"] = h.rightAccuracy;
    o["accuracy"] = h.accuracy;
    o["speedGrade"] = h.speedGrade;
    o["accuracyGrade"] = h.accuracyGrade;
    o["opponentValue"] = h.opponentValue;
    o["opponentAccelMax"] = h.opponentAccelMax;
    o["opponentAvgSpeed"] = h.opponentAvgSpeed;
    o["opponentHeadStart"] = h.opponentHeadStart;
    o["finalLead"] = h.finalLead;
    o["bonus"] = h.bonus;
    o["startLights"] = h.startLights;
    o["symbolInterval"] = h.symbolInterval;
    o["timeInterval"] = h.timeInterval;
    o["leftTimeMs"] = qint64(h.leftTimeMs);
    o["rightTimeMs"] = qint64(h.rightTimeMs);
    o["count"] = h.count;
    return o;
}

// The texts are decoded with the layout that the caller passes, which is the header's.
QJsonObject trailerJson(const ProblemTrailer &t, int layout)
{
    return {{"separators", codepage::toUnicode(t.separators, layout)},
            {"separatorCount", t.separatorCount},
            {"wordMin", t.wordMin},
            {"wordMax", t.wordMax},
            {"volume", t.volume},
            {"concentration", t.concentration},
            {"problem", codepage::toUnicode(t.problem, layout)},
            {"accompanying", codepage::toUnicode(t.accompanying, layout)}};
}

} // namespace

std::optional<RecordFile> readRecordInput(const QString &path)
{
    const std::optional<QByteArray> bytes = readInput(path, kMaxRecordBytes);
    if (!bytes)
        return std::nullopt;
    QString why;
    std::optional<RecordFile> record = decodeRecord(*bytes, &why);
    if (!record)
        return fail(QStringLiteral("%1: %2").arg(path, why)), std::nullopt;
    // Entries have a fixed size and follow the header, so their end follows from their number
    // alone; the sum is kept in 64 bits.
    const qint64 entriesEnd = RecordHeader::kSize + qint64(record->entries.size()) * Printed_sym::kSize;
    qint64 end = entriesEnd;
    // Only this kind must have settings after its entries. Without them the record is refused, and
    // the message tells how many of their bytes are there.
    if (record->header.recordKind == RecordProblemSymbols) {
        if (!record->trailer)
            return fail(QStringLiteral("%1: the Problem-symbols settings after the entries are cut short "
                                       "(%2 of %3 bytes)")
                            .arg(path)
                            .arg(bytes->size() - entriesEnd)
                            .arg(ProblemSettings::kTrailerSize)),
                   std::nullopt;
        end += ProblemSettings::kTrailerSize;
    }
    // JSON has no form for NaN or infinity, so such a record is refused before anything is
    // printed.
    if (const QString field = nonFiniteNumber(headerJson(record->header)); !field.isEmpty())
        return fail(QStringLiteral("%1: %2 is not a finite number").arg(path, field)), std::nullopt;
    // Extra bytes only warn: the warning goes to stderr and leaves the output on stdout valid.
    if (bytes->size() > end)
        warn(QStringLiteral("%1: %2 bytes after the last entry are ignored, as the program ignores them")
                 .arg(path)
                 .arg(bytes->size() - end));
    return record;
}

int recordShow(const QString &path)
{
    const std::optional<RecordFile> record = readRecordInput(path);
    if (!record)
        return 1;
    QJsonArray entries;
    for (const Printed_sym &e : record->entries)
        entries.append(QJsonObject{{"interval", e.interval}, {"symbol", e.symbol}});
    QJsonObject root{{"header", headerJson(record->header)}, {"entries", entries}};
    // The key is absent, not null, for a record without a trailer.
    if (record->trailer)
        root["trailer"] = trailerJson(*record->trailer, record->header.layout);
    writeOut(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return 0;
}

int recordText(const QString &path)
{
    const std::optional<RecordFile> record = readRecordInput(path);
    if (!record)
        return 1;
    // The bytes go out as rebuiltText returns them, with no conversion or added newline.
    writeOut(rebuiltText(*record));
    return 0;
}

} // namespace qltool
