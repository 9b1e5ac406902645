#include "lang/linepieces.h"

#include <QIODevice>

namespace quindle {

std::optional<QByteArray> readLinePiece(QIODevice &file, int maxChars)
{
    QByteArray out;
    int count = 0;
    while (count < maxChars) {
        char c;
        if (!file.getChar(&c))
            break;
        out.append(c);
        ++count;
        if (c == '\n')
            break;
        if (c == '\r') {
            char next;
            if (file.peek(&next, 1) == 1 && next == '\n') {
                file.getChar(&next);
                out.append(next);
                break;
            }
        }
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QByteArray lineText(const QByteArray &piece)
{
    const qsizetype n = piece.size();
    qsizetype i = 0;
    while (i < n && piece[i] == '"')
        ++i;
    if (i >= n)
        return {};
    while (i < n && piece[i] != '"')
        ++i;
    while (i < n && piece[i] == '"')
        ++i;
    if (i >= n)
        return {};
    const qsizetype start = i;
    while (i < n && piece[i] != '"')
        ++i;
    return piece.mid(start, i - start);
}

QByteArray languageFolderField(const QByteArray &piece)
{
    const qsizetype tab = piece.indexOf('\t');
    if (tab < 0)
        return {};
    qsizetype end = tab + 1;
    while (end < piece.size() && piece[end] != '\t' && piece[end] != '\r' && piece[end] != '\n')
        ++end;
    return piece.mid(tab + 1, end - tab - 1);
}

} // namespace quindle
