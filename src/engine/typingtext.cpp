/*
 * Cuts a block of bytes into lines once and afterwards works only on offsets into that block. Both
 * ways in, a file or ready bytes, end in setBytes(), which indexes the lines and sums their
 * symbols. Finishing a line moves m_first and adds to the removed count, while the bytes stay
 * where they are. The spans and the views from line() point into m_bytes, so the bytes may change
 * only together with the index.
 */
#include "engine/typingtext.h"

#include "base/messagesink.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace quindle {

TypingText TypingText::fromBytes(QByteArray bytes)
{
    TypingText t;
    t.setBytes(std::move(bytes));
    return t;
}

TypingText::LoadResult TypingText::load(const QString &platformPath)
{
    // Emptied first, so that each failure return below leaves no old text behind.
    clear();
    const QFileInfo info(platformPath);
    if (!info.exists())
        return LoadResult::Missing;
    QFile file(platformPath);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so a partly read file is rejected here.
    if (file.error() != QFileDevice::NoError)
        return LoadResult::Unreadable;
    setBytes(std::move(bytes));
    return LoadResult::Ok;
}

void TypingText::setBytes(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    index();
}

void TypingText::clear()
{
    m_bytes.clear();
    m_lines.clear();
    m_first = 0;
    m_total = 0;
    m_removedSymbols = 0;
}

void TypingText::index()
{
    m_lines.clear();
    m_first = 0;
    m_total = 0;
    m_removedSymbols = 0;
    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        m_lines.push_back({start, i - start});
        // CR LF is one line end: in "ab\r\ncd" the CR at 2 also skips the LF at 3, giving spans
        // {0,2} and {4,2}.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only a last line without a line end is still open here; after a final line end start equals
    // size.
    if (start < size)
        m_lines.push_back({start, size - start});
    // "ab\n\n" gives lengths 2 and 0 and is left with one line.
    while (!m_lines.empty() && m_lines.back().length == 0)
        m_lines.pop_back();
    for (const Span &s : m_lines)
        m_total += s.length;
}

QByteArrayView TypingText::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return {};
    const Span &s = m_lines[m_first + size_t(i)];
    return QByteArrayView(m_bytes.constData() + s.offset, s.length);
}

int TypingText::lineLength(int i) const
{
    if (i < 0 || i >= lineCount())
        return 0;
    return int(m_lines[m_first + size_t(i)].length);
}

quint8 TypingText::charAt(int i, quint32 column) const
{
    if (i < 0 || i >= lineCount() || column == 0)
        return 0;
    const Span &s = m_lines[m_first + size_t(i)];
    if (qsizetype(column) > s.length)
        return 0;
    // Columns count from 1: column 3 of a line at offset 4 is byte 6.
    return quint8(m_bytes.constData()[s.offset + qsizetype(column) - 1]);
}

void TypingText::removeFirstLine()
{
    if (isEmpty())
        return;
    m_removedSymbols += m_lines[m_first].length;
    ++m_first;
}

void TypingText::dropEmptyLines()
{
    // Finished lines go as well, so m_first returns to 0. The symbol counts stay right, because
    // empty lines add nothing and m_removedSymbols still covers the finished ones.
    std::vector<Span> kept;
    kept.reserve(m_lines.size() - m_first);
    for (size_t i = m_first; i < m_lines.size(); ++i) {
        if (m_lines[i].length > 0)
            kept.push_back(m_lines[i]);
    }
    m_lines = std::move(kept);
    m_first = 0;
}

qint64 TypingText::remainingSymbols() const
{
    return m_total - m_removedSymbols;
}

int countTextSymbols(TypingText &text, const QString &platformPath, MessageSink &messages)
{
    if (text.load(platformPath) != TypingText::LoadResult::Ok) {
        messages.error(QStringLiteral("Error, cannot open file: %1").arg(platformPath));
        return 0;
    }
    // The total is 64-bit; it is capped rather than wrapped when it exceeds an int.
    return int(qMin<qint64>(text.totalSymbols(), std::numeric_limits<int>::max()));
}

} // namespace quindle
