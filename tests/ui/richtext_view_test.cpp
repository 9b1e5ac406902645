/*
 * Checks how parsed rich text ends up in a text document and how a file is loaded into an edit
 * box.
 */
#include "lang/richtext_view.h"
#include "support/testfolders.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quindle;

namespace {

// Position 0 needs the cursor at 1, because a cursor reports on the character it has just passed.
// QTextCursor takes only a non-const document, hence the cast; nothing is changed through it.
QTextCharFormat formatAt(const QTextDocument &doc, int position)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1); // the format of the character before the cursor
    return c.charFormat();
}

} // namespace

TEST(RichTextView, RunsBecomeFormattedBlocks)
{
    // Sizes are in half points, so fs20 is 10 pt and fs40 is 20 pt. Colour 0 is the empty entry
    // before the first semicolon, which makes red number 1.
    const RichTextDocument rich = parseRichText("{\\rtf1\\ansi\\ansicpg1251{\\colortbl ;\\red255\\green0\\blue0;}"
                                                "\\fs20 a{\\b\\i\\ul\\cf1\\fs40 \\'c6}\\line c\\par\\par d\\par}");
    QTextDocument doc;
    doc.setPlainText("old content");
    fillTextDocument(doc, rich);

    // A line break stays inside its block as U+2028, while par ends a block and two in a row leave
    // an empty one. The last par adds no block, so the count is 3.
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.findBlockByNumber(0).text(), QString::fromUtf8("aЖ") + QChar(0x2028) + "c");
    EXPECT_EQ(doc.findBlockByNumber(1).text(), "");
    EXPECT_EQ(doc.findBlockByNumber(2).text(), "d");

    const QTextCharFormat plain = formatAt(doc, 0);
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    EXPECT_FALSE(plain.fontItalic());
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 10.0);
    EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush));

    const QTextCharFormat styled = formatAt(doc, 1);
    EXPECT_EQ(styled.fontWeight(), QFont::Bold);
    EXPECT_TRUE(styled.fontItalic());
    EXPECT_TRUE(styled.fontUnderline());
    EXPECT_DOUBLE_EQ(styled.fontPointSize(), 20.0);
    EXPECT_EQ(styled.foreground().color(), QColor(255, 0, 0));
}

TEST(RichTextView, LoadsAFileIntoABoxOrLeavesItAlone)
{
    test::TestFolders folders(false);
    const QString path = folders.programFolder() + "system/eng/02_problematic.rtf";
    test::TestFolders::writeFile(path, "{\\rtf1 Problem symbols\\par}");
    QTextEdit edit;
    ASSERT_TRUE(loadRichTextInto(&edit, path));
    EXPECT_EQ(edit.toPlainText(), "Problem symbols");
    // This text must survive: a failed load returns false without clearing the box.
    edit.setPlainText("kept");
    EXPECT_FALSE(loadRichTextInto(&edit, folders.programFolder() + "system/eng/missing.rtf"));
    EXPECT_EQ(edit.toPlainText(), "kept");
    EXPECT_FALSE(loadRichTextInto(nullptr, path));
}
