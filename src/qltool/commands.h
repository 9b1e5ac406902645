#pragma once
#include <QString>

namespace qltool {

// Each command prints JSON (UTF-8) or text to standard output and returns the exit
// code; bad input gives one line on standard error and exit code 1.
int accountsShow(const QString &path);
int recordShow(const QString &path);
int recordText(const QString &path);
int replay(const QString &path);

// Reports a failure the common way and returns 1.
int fail(const QString &message);
// Writes bytes to standard output unchanged.
void writeOut(const QByteArray &bytes);

} // namespace qltool
