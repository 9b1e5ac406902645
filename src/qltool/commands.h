#pragma once
#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace quindle {
struct RecordFile;
}

namespace qltool {

// Each command prints JSON (UTF-8) or text to standard output and returns the exit
// code; bad input gives one line on standard error and exit code 1.
int accountsShow(const QString &path);
int recordShow(const QString &path);
int recordText(const QString &path);
int replay(const QString &path);

// A record's bytes from readInput, checked: nothing (after a one-line failure) for a
// record no valid file holds; a warning for bytes the program ignores.
constexpr qint64 kMaxRecordBytes = 64LL * 1024 * 1024;
std::optional<quindle::RecordFile> readRecordInput(const QString &path);

// Reports a failure the common way and returns 1.
int fail(const QString &message);
// A note on standard error about a file the program itself reads anyway.
void warn(const QString &message);

// The bytes of a regular file, or of standard input for "/dev/stdin" (read to its end);
// nothing, after a one-line failure, for anything else or more than `maxBytes`.
std::optional<QByteArray> readInput(const QString &path, qint64 maxBytes);

// Where a number that JSON cannot hold (NaN, infinite) sits in `v`, as
// "lessons[2].bestAvgSpeed"; empty when there is none.
QString nonFiniteNumber(const QJsonValue &v, const QString &where = QString());
// Writes bytes to standard output unchanged.
void writeOut(const QByteArray &bytes);

} // namespace qltool
