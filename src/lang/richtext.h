#pragma once
// The program's reader for its ".rtf" instruction documents. It understands the small
// part of the format that the shipped documents use (character formatting, colour
// table, paragraphs, code-page bytes and Unicode escapes) and turns a document into a
// neutral model that a view can render. Everything else is skipped. Documents are
// data from disk, so the reader never trusts them: any byte sequence gives a result.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace quindle {

struct RichTextRun {
    // Decoded text. A line break inside a paragraph (\line) is U+2028, a tab is '\t'.
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSizeHalfPoints = 24;
    std::optional<quint32> colour; // 0xFFRRGGBB; none = the view's default colour

    bool operator==(const RichTextRun &) const = default;
};

struct RichTextParagraph {
    QList<RichTextRun> runs;

    bool operator==(const RichTextParagraph &) const = default;
};

struct RichTextDocument {
    QList<RichTextParagraph> paragraphs;
    int codePage = 1252; // from \ansicpgN: 1251 or 1252

    // The paragraphs' text joined with '\n'.
    QString plainText() const;
};

// Bytes that do not begin with "{\rtf" are read as plain Windows-1252 text, one
// paragraph per line, as a rich-edit box would show them.
RichTextDocument parseRichText(const QByteArray &bytes);

// Nothing when the file cannot be read or is larger than any instruction document
// could be (kMaxRichTextFileBytes).
constexpr qint64 kMaxRichTextFileBytes = 8 * 1024 * 1024;
std::optional<RichTextDocument> readRichTextFile(const QString &path);

} // namespace quindle
