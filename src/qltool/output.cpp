/*
 * Carries the tool's input and output: results go to stdout and complaints to stderr, so a result
 * can be piped on without messages mixed in. Reading is bounded and prints its own error before it
 * gives up, so a caller that gets no bytes has only to return an exit code. A search through JSON
 * names the first number that JSON cannot express.
 */
#include "qltool/commands.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace qltool {

// Returns 1, the exit code, so a command can print and leave in one statement; readInput drops the
// value through the comma operator.
int fail(const QString &message)
{
    std::fprintf(stderr, "qltool: %s\n", message.toUtf8().constData());
    return 1;
}

void warn(const QString &message)
{
    std::fprintf(stderr, "qltool: warning: %s\n", message.toUtf8().constData());
}

std::optional<QByteArray> readInput(const QString &path, qint64 maxBytes)
{
    const auto tooLarge = [&] {
        fail(QStringLiteral("%1: larger than %2 bytes, more than any such file holds").arg(path).arg(maxBytes));
        return std::nullopt;
    };
    QFile file;
    qint64 size = -1;
    if (path == QLatin1String("/dev/stdin")) {
        // A pipe has no size: read to its end, but never more than the bound.
        if (!file.open(stdin, QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())), std::nullopt;
    } else {
        const QFileInfo info(path);
        if (!info.exists())
            return fail(QStringLiteral("%1: no such file").arg(path)), std::nullopt;
        if (info.isDir())
            return fail(QStringLiteral("%1: is a folder").arg(path)), std::nullopt;
        // Checked before opening, because opening a named pipe can block until a writer comes.
        if (!info.isFile())
            return fail(QStringLiteral("%1: is not a regular file").arg(path)), std::nullopt;
        size = info.size();
        if (size > maxBytes)
            return tooLarge();
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())), std::nullopt;
    }
    // A pipe hands over what it holds at the moment: read until its end or past the bound.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        // Asks for one byte past the bound: with maxBytes 100, a 100-byte input ends on an empty
        // read, while a 101st byte ends the loop and proves the excess.
        const QByteArray chunk = file.read(maxBytes + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // An empty read means the end or an error; only error() tells them apart.
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())), std::nullopt;
    if (bytes.size() > maxBytes)
        return tooLarge();
    // A pipe leaves size at -1 and skips this; a file whose length changed since info.size() is
    // refused.
    if (size >= 0 && bytes.size() != size)
        return fail(QStringLiteral("%1: cannot read all of its %2 bytes").arg(path).arg(size)), std::nullopt;
    return bytes;
}

// Searches depth first and returns a path such as elapsed.days or list[2], or an empty string when
// all numbers are finite.
QString nonFiniteNumber(const QJsonValue &v, const QString &where)
{
    if (v.isDouble())
        return std::isfinite(v.toDouble()) ? QString() : where;
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            if (QString found = nonFiniteNumber(a[i], QStringLiteral("%1[%2]").arg(where).arg(i)); !found.isEmpty())
                return found;
    }
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString key = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
            if (QString found = nonFiniteNumber(it.value(), key); !found.isEmpty())
                return found;
        }
    }
    return QString();
}

void writeOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace qltool
