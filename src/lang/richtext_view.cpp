/*
 * Copies the parsed rich-text model into a Qt text document, one text block per paragraph and one
 * formatted insertion per run. The loader touches the box only after the file has been read, so a
 * failed read leaves the old content standing.
 */
#include "lang/richtext_view.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace quindle {

namespace {

QTextCharFormat charFormat(const RichTextRun &run)
{
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    // Half-points to points; dividing by 2.0 keeps odd sizes, so 25 gives 12.5.
    f.setFontPointSize(run.fontSizeHalfPoints / 2.0);
    if (run.colour)
        f.setForeground(QColor::fromRgb(*run.colour));
    return f;
}

} // namespace

void fillTextDocument(QTextDocument &target, const RichTextDocument &doc)
{
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    bool first = true;
    for (const RichTextParagraph &p : doc.paragraphs) {
        // A cleared document already holds one empty block, which takes the first paragraph.
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const RichTextRun &run : p.runs)
            cursor.insertText(run.text, charFormat(run));
    }
    cursor.endEditBlock();
}

bool loadRichTextInto(QTextEdit *edit, const QString &path)
{
    if (!edit)
        return false;
    const std::optional<RichTextDocument> doc = readRichTextFile(path);
    if (!doc)
        return false;
    fillTextDocument(*edit->document(), *doc);
    edit->moveCursor(QTextCursor::Start);
    return true;
}

} // namespace quindle
