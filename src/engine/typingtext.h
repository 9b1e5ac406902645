#pragma once
// The remaining text of a typing session, as lines of bytes in the layout's code page.
// Line 0 is the current line; finishing it only moves an index, so the cost of a
// keystroke never depends on the size of the text.
//
// Line ends are CR LF, LF or a lone CR. A final line end does not start another line,
// and empty lines at the end of the text are dropped altogether: they hold no symbol,
// and a session ends on its last symbol, so they could never be reached. This is what
// makes a rebuilt replay text (which always ends with one more line end, and under
// automatic line advance with two) count the same symbols as the text that was typed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace quindle {

class MessageSink;

class TypingText {
public:
    enum class LoadResult { Ok, Missing, Unreadable };

    TypingText() = default;
    static TypingText fromBytes(QByteArray bytes);

    // Replaces the text by the file's contents; on failure the text is left empty.
    LoadResult load(const QString &platformPath);
    void setBytes(QByteArray bytes);
    void clear();

    // Remaining lines; line 0 is the current one.
    int lineCount() const { return int(m_lines.size() - m_first); }
    bool isEmpty() const { return lineCount() == 0; }
    QByteArrayView line(int i) const;
    int lineLength(int i) const;
    // The byte at 1-based `column` of line `i`, or 0 past its end (or past the text).
    quint8 charAt(int i, quint32 column) const;
    void removeFirstLine();
    // Empty lines never end under automatic line advance; they are taken out once, at
    // the start of such a session.
    void dropEmptyLines();

    // Sum of the line lengths of the text as loaded (line ends not counted).
    qint64 totalSymbols() const { return m_total; }
    qint64 remainingSymbols() const;

private:
    struct Span {
        qsizetype offset;
        qsizetype length;
    };
    void index();

    QByteArray m_bytes;
    std::vector<Span> m_lines;
    size_t m_first = 0;
    qint64 m_total = 0;
    qint64 m_removedSymbols = 0;
};

// Loads the file into `text` and returns its number of symbols; a file that cannot be
// read shows "Error, cannot open file: %s" and gives 0.
int countTextSymbols(TypingText &text, const QString &platformPath, MessageSink &messages);

} // namespace quindle
