/*
 * Feeds RTF and plain text bytes to the rich text reader and checks the paragraphs of formatted
 * runs that come back, for good documents and damaged ones. Table rows pair a document with its
 * expected result: good ones are compared run by run through expectParagraphs(), damaged ones by
 * their plain text. Further tests cut a document at each possible length, apply repeatable random
 * edits, and read files from disk. For damaged input the aim is that reading ends and the result
 * stays within limits.
 */
#include "lang/richtext.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

using namespace quindle;

namespace {

// The default of 24 half-points is 12 points, the size expected wherever a document sets none.
RichTextRun run(const QString &text, int size = 24)
{
    RichTextRun r;
    r.text = text;
    r.fontSizeHalfPoints = size;
    return r;
}

// With no colour given the run is expected to have none, which is also what colour 0 and an index
// past the end of the colour table lead to.
RichTextRun styled(const QString &text, bool b, bool i, bool u, int size = 24, std::optional<quint32> colour = {})
{
    RichTextRun r = run(text, size);
    r.bold = b;
    r.italic = i;
    r.underline = u;
    r.colour = colour;
    return r;
}

using Paras = QList<QList<RichTextRun>>;

// An ASSERT leaves just this helper, so after a wrong size the caller goes on with its next row.
// The sizes are checked first because the loops index into both lists.
void expectParagraphs(const RichTextDocument &doc, const Paras &expected)
{
    ASSERT_EQ(doc.paragraphs.size(), expected.size()) << doc.plainText().toStdString();
    for (qsizetype p = 0; p < expected.size(); ++p) {
        const QList<RichTextRun> &got = doc.paragraphs[p].runs;
        ASSERT_EQ(got.size(), expected[p].size()) << "paragraph " << p << ": " << doc.plainText().toStdString();
        for (qsizetype r = 0; r < got.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "paragraph " << p << " run " << r);
            const RichTextRun &g = got[r], &e = expected[p][r];
            EXPECT_EQ(g.text.toStdU16String(), e.text.toStdU16String());
            EXPECT_EQ(g.bold, e.bold);
            EXPECT_EQ(g.italic, e.italic);
            EXPECT_EQ(g.underline, e.underline);
            EXPECT_EQ(g.fontSizeHalfPoints, e.fontSizeHalfPoints);
            EXPECT_EQ(g.colour, e.colour);
        }
    }
}

} // namespace

// Neighbouring text with equal formatting comes back as one run: a after \cf0 and z after \cf9
// both have no colour, so the row expects "az". Colours are 0xAARRGGBB with full alpha; red 0,
// green 128, blue 255 is 0xFF0080FF.
TEST(RichText, DocumentsGiveTheirRuns)
{
    const QString ru = QString::fromUtf8("Привет");
    struct Row {
        const char *name;
        QByteArray rtf;
        // One inner list per paragraph, where an empty list is a paragraph without runs. Input
        // that lacks the RTF header is split at its line ends instead, and its byte e9 is read as
        // in code page 1252.
        Paras expected;
    } rows[] = {
        {"one paragraph, trailing \\par adds no empty one", "{\\rtf1\\ansi Hello\\par}", {{run("Hello")}}},
        {"text after the last \\par is a paragraph", "{\\rtf1 a\\par b}", {{run("a")}, {run("b")}}},
        {"empty paragraphs between \\par are kept", "{\\rtf1 a\\par\\par b}", {{run("a")}, {}, {run("b")}}},
        {"bold, italic, underline switch on and off",
         "{\\rtf1 n\\b B\\b0\\i I\\i0\\ul U\\ulnone x\\ul y\\ul0 z}",
         {{run("n"), styled("B", 1, 0, 0), styled("I", 0, 1, 0), styled("U", 0, 0, 1), run("x"), styled("y", 0, 0, 1),
           run("z")}}},
        {"a group restores the formatting",
         "{\\rtf1 a{\\b\\fs40 b}c}",
         {{run("a"), styled("b", 1, 0, 0, 40), run("c")}}},
        {"\\plain resets character formatting",
         "{\\rtf1\\b\\i\\fs30 x\\plain y}",
         {{styled("x", 1, 1, 0, 30), run("y")}}},
        {"\\pard keeps character formatting",
         "{\\rtf1\\b x\\par\\pard y}",
         {{styled("x", 1, 0, 0)}, {styled("y", 1, 0, 0)}}},
        {"the delimiting space is eaten, the next kept", "{\\rtf1\\b  x}", {{styled(" x", 1, 0, 0)}}},
        {"line and tab", "{\\rtf1 a\\line b\\tab c}", {{run(QString("a") + QChar(0x2028) + "b\tc")}}},
        {"escapes", "{\\rtf1 \\\\ \\{ \\}}", {{run("\\ { }")}}},
        {"raw line ends are not text", "{\\rtf1 ab\r\ncd}", {{run("abcd")}}},
        {"colour table: entry 0 is auto, 1 and 2 colours",
         "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\\cf1 r\\cf2 g\\cf0 a\\cf9 z}",
         {{styled("r", 0, 0, 0, 24, 0xFFFF0000u), styled("g", 0, 0, 0, 24, 0xFF0080FFu), run("az")}}},
        {"font table, ignorable destinations and unknown words are skipped",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\*\\generator Msftedit 5.41;}"
         "\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs20 Text\\par}",
         {{run("Text", 20)}}},
        {"1252 bytes", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80}", {{run(QString::fromUtf8("café €"))}}},
        {"1251 bytes", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", {{run(ru)}}},
        {"an unknown code page reads as 1252", "{\\rtf1\\ansicpg1250 \\'e9}", {{run(QString::fromUtf8("é"))}}},
        {"\\u with its fallback skipped",
         "{\\rtf1 \\u8364? and \\u8364\\'80!}",
         {{run(QString::fromUtf8("€ and €!"))}}},
        {"negative \\u is 65536+N", "{\\rtf1 \\u-3?x}", {{run(QString(QChar(0xFFFD)) + "x")}}},
        {"a surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", {{run(QString::fromUtf8("\xF0\x9F\x98\x80"))}}},
        {"\\uc0 skips no fallback", "{\\rtf1\\uc0\\u1046 x}", {{run(QString::fromUtf8("Жx"))}}},
        {"\\uc2 skips two", "{\\rtf1\\uc2\\u1046 xyz}", {{run(QString::fromUtf8("Жz"))}}},
        {"text after the document's closing brace is ignored", "{\\rtf1 a}b", {{run("a")}}},
        {"plain text files are read line by line",
         "line 1\r\n\r\ncaf\xe9\r\n",
         {{run("line 1")}, {}, {run(QString::fromUtf8("café"))}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        expectParagraphs(parseRichText(row.rtf), row.expected);
    }
}

TEST(RichText, CodePageComesFromTheHeader)
{
    // Without \ansicpg the code page is 1252.
    EXPECT_EQ(parseRichText("{\\rtf1\\ansi x}").codePage, 1252);
    EXPECT_EQ(parseRichText("{\\rtf1\\ansi\\ansicpg1251 x}").codePage, 1251);
}

// Documents are files anyone can edit: whatever they hold, reading ends, and with a
// sensible result.
TEST(RichText, MalformedDocumentsNeitherCrashNorHang)
{
    // A reader that called itself for each group could run out of stack on this depth. Text beyond
    // the nesting limit is dropped, yet the braces there are still matched, so z ends up back at
    // the level of a.
    QByteArray deep = "{\\rtf1 a";
    for (int i = 0; i < 100000; ++i)
        deep += "{\\b ";
    deep += "hidden";
    for (int i = 0; i < 100000; ++i)
        deep += "}";
    deep += "z}";

    struct Row {
        const char *name;
        QByteArray rtf;
        QString plain; // the expected plainText()
    } rows[] = {
        {"empty", "", ""},
        {"only the header start", "{\\rtf", ""},
        {"missing closing braces", "{\\rtf1 a{\\b b", "ab"},
        {"stray closing braces end the document", "{\\rtf1 a}}}b", "a"},
        {"backslash at the end", "{\\rtf1 a\\", "a"},
        {"truncated hex escape at the end", "{\\rtf1 a\\'4", "a"},
        {"hex escape with one digit", "{\\rtf1 a\\'4z}", "az"},
        {"hex escape with no digit", "{\\rtf1 a\\'zz}", "azz"},
        {"\\u at the end", "{\\rtf1 a\\u", "a"},
        {"\\u with a huge number", "{\\rtf1 \\u99999999999999999999? b}", QString(QChar(0xFFFD)) + " b"},
        {"huge font size is clamped", "{\\rtf1\\fs99999999999999 a}", "a"},
        {"huge colour index", "{\\rtf1{\\colortbl;\\red300\\green-5\\blue1;}\\cf2147483647 a}", "a"},
        {"huge \\bin skips to the end", "{\\rtf1 a\\bin99999999999 bcd}", "a"},
        {"\\bin skips its bytes", "{\\rtf1 a\\bin3 {}\\b}", "ab"},
        {"very long control word", "{\\rtf1\\" + QByteArray(100000, 'x') + " a}", "a"},
        {"very long number", "{\\rtf1\\fs" + QByteArray(100000, '9') + " a}", "a"},
        {"nesting far beyond the limit", deep, "az"},
        {"zero bytes and controls", QByteArray("{\\rtf1 a\0\x01\x1f b}", 14), "a b"},
        {"ignorable group never closed", "{\\rtf1 a{\\*\\x b", "a"},
        {"colour table never closed", "{\\rtf1{\\colortbl;\\red1", ""},
        {"fallback skip ends at a brace", "{\\rtf1 \\u1046{x}}", QString::fromUtf8("Жx")},
        {"lone surrogate becomes a replacement", "{\\rtf1 \\u-10179?x}", QString(QChar(0xFFFD)) + "x"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const RichTextDocument doc = parseRichText(row.rtf);
        EXPECT_EQ(doc.plainText().toStdU16String(), row.plain.toStdU16String());
        for (const RichTextParagraph &p : doc.paragraphs)
            for (const RichTextRun &r : p.runs) {
                // Checked on the runs of all rows: whatever number the document holds, the size
                // has to come out between 1 and 3276.
                EXPECT_GE(r.fontSizeHalfPoints, 1);
                EXPECT_LE(r.fontSizeHalfPoints, 3276);
            }
    }
}

TEST(RichText, EveryPrefixOfADocumentIsReadSafely)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red10\\green20\\blue30;}"
        "{\\*\\generator x;}\\pard\\b\\cf1\\fs28 \\'cf\\u1046?\\line\\tab{\\i x\\ul0}\\plain y\\par}";
    // The results are dropped because coming back at all is the test: a cut may fall inside a
    // control word, a hex escape or a table. The empty and the whole document are included.
    for (qsizetype n = 0; n <= rtf.size(); ++n)
        parseRichText(rtf.left(n));
    const RichTextDocument doc = parseRichText(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1);
    // 10, 20 and 30 are 0A, 14 and 1E in hex, behind an alpha of FF.
    EXPECT_EQ(doc.paragraphs[0].runs[0].colour, std::optional<quint32>(0xFF0A141Eu));
    EXPECT_EQ(doc.plainText().toStdU16String(), (QString::fromUtf8("ПЖ") + QChar(0x2028) + "\txy").toStdU16String());
}

TEST(RichText, FilesAreReadOrRefused)
{
    test::TestFolders folders(false);
    const QString path = folders.programFolder() + "system/eng/doc.rtf";
    test::TestFolders::writeFile(path, "{\\rtf1 Hi\\par}");
    const auto doc = readRichTextFile(path);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->plainText(), "Hi");
    EXPECT_FALSE(readRichTextFile(folders.programFolder() + "system/eng/missing.rtf").has_value());
    const QString big = folders.programFolder() + "big.rtf";
    // One byte over the limit is refused, although shorter content of this kind would be read as
    // plain text.
    test::TestFolders::writeFile(big, QByteArray(kMaxRichTextFileBytes + 1, 'a'));
    EXPECT_FALSE(readRichTextFile(big).has_value());
}

// Fixed-seed mutations of a real document: every result must be a bounded model.
TEST(RichText, MutatedDocumentsAreReadSafely)
{
    const QByteArray base =
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red1\\green2\\blue3;}"
        "{\\*\\g x;}\\pard\\b\\cf1\\fs28 \\'cf\\u1046?\\line\\tab{\\i x\\ul0}\\plain y\\bin2 ab\\par}";
    const char alphabet[] = "{}\\'*-0123456789abfusx ;\r\n\xcf";
    quint32 seed = 12345;
    // A linear congruential generator: the left side of the comma updates the seed, the right side
    // returns its bits 16 to 30, a number from 0 to 32767. The same start gives the same 5000
    // documents in each run, so a failure can be repeated.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int round = 0; round < 5000; ++round) {
        QByteArray doc = base;
        for (int edits = 1 + next() % 8; edits > 0; --edits) {
            const int at = int(next() % doc.size());
            // sizeof also counts the zero that ends the literal, so one is taken off to keep it
            // out of the draw.
            const char c = alphabet[next() % (sizeof(alphabet) - 1)];
            switch (next() % 3) {
            case 0:
                doc[at] = c;
                break;
            case 1:
                doc.insert(at, c);
                break;
            default:
                doc.remove(at, 1);
                break;
            }
            // The next edit takes a remainder by doc.size(), which must not be zero.
            if (doc.isEmpty())
                doc = "{";
        }
        const RichTextDocument parsed = parseRichText(doc);
        qsizetype chars = 0;
        for (const RichTextParagraph &p : parsed.paragraphs)
            for (const RichTextRun &r : p.runs)
                chars += r.text.size();
        // One byte of input yields at most one UTF-16 unit, and n line ends make at most n + 1
        // paragraphs. A larger result would mean that text was repeated or invented.
        ASSERT_LE(chars, doc.size()) << doc.toStdString();
        ASSERT_LE(parsed.paragraphs.size(), doc.size() + 1) << doc.toStdString();
    }
}
