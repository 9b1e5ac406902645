// Checks the shipped course texts against the course table and the keyboard model.
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::lesson;

namespace {

const QString kData = QStringLiteral(QUINDLE_DATA_DIR "/");

// Stored paths use backslashes, which become slashes below the data folder. A file that cannot be
// opened gives an empty array, just like an empty file, so callers test for content or for a
// required beginning.
QByteArray readData(const QString &stored)
{
    QFile f(kData + QString(stored).replace('\\', '/'));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Needed to assert that a file is absent, because an empty result from readData could also come
// from an empty file.
bool exists(const QString &stored)
{
    return QFile::exists(kData + QString(stored).replace('\\', '/'));
}

// The characters of lessons 1..n, their capitals and the space.
QByteArray allowedUpTo(int layout, int n)
{
    QByteArray out(" ");
    for (int i = 1; i <= n; ++i)
        out += lessonSymbols(layout, i);
    return out;
}

QString where(int layout, int n)
{
    return QStringLiteral("%1 lesson %2").arg(QLatin1String(keyboard::layoutInfo(layout).suffix)).arg(n);
}

// Splits at CR LF; a bare CR or LF is reported.
QList<QByteArray> crlfLines(const QByteArray &text, bool *bareBreak)
{
    *bareBreak = false;
    const QList<QByteArray> lines = text.split('\n');
    // The last piece has no LF behind it, so it is not required to end in CR.
    for (int i = 0; i < lines.size() - 1; ++i) {
        if (!lines[i].endsWith('\r'))
            *bareBreak = true;
    }
    QList<QByteArray> out;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The CR belonging to the line end is already cut off, so one found now stands inside the
        // line without an LF after it.
        if (line.contains('\r'))
            *bareBreak = true;
        out.append(line);
    }
    return out;
}

void expectTypedText(const QByteArray &text, int layout, int lesson, int minSymbols, int maxSymbols, int maxLine)
{
    // ASSERT leaves only this helper; the calling test goes on with its next lesson.
    ASSERT_FALSE(text.isEmpty());
    // U+FFFD is the replacement character, which marks a byte that the layout's code page could
    // not convert.
    EXPECT_FALSE(codepage::toUnicode(text, layout).contains(QChar(0xFFFD)));
    bool bare = false;
    const QList<QByteArray> lines = crlfLines(text, &bare);
    EXPECT_FALSE(bare) << "line ends must be CR LF";
    const QByteArray allowed = allowedUpTo(layout, lesson);
    int symbols = 0;
    for (const QByteArray &line : lines) {
        // Splitting a text that ends in a line break yields an empty last piece, so this forbids a
        // final CR LF as well as blank lines.
        EXPECT_FALSE(line.isEmpty());
        EXPECT_LE(line.size(), maxLine) << line.toStdString();
        EXPECT_FALSE(line.startsWith(' ') || line.endsWith(' ')) << line.toStdString();
        // Line ends are already removed, so the minimum and maximum apply to typed characters
        // only.
        symbols += int(line.size());
        for (char c : line)
            EXPECT_TRUE(allowed.contains(c)) << "byte " << int(quint8(c)) << " in " << line.toStdString();
    }
    EXPECT_GE(symbols, minSymbols);
    EXPECT_LE(symbols, maxSymbols);
}

// How the texts write a character in the document's code page.
QByteArray rtfEscaped(char c)
{
    // These three characters are RTF syntax and stand for themselves only after a backslash.
    if (c == '\\' || c == '{' || c == '}')
        return QByteArray("\\") + c;
    // The cast is needed where char is signed: byte 0xE9 would be -23 there and fail the
    // comparison. It is written as \'e9, with lower-case digits because the later search is
    // case-sensitive; four characters and the final NUL fit the buffer.
    if (quint8(c) >= 0x80) {
        char buf[8];
        snprintf(buf, sizeof buf, "\\'%02x", unsigned(quint8(c)));
        return buf;
    }
    return QByteArray(1, c);
}

} // namespace

TEST(CourseFiles, RealizationTexts)
{
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int n = 1; n <= kLessonCount; ++n) {
            SCOPED_TRACE(where(layout, n).toStdString());
            const QByteArray text = readData(libraryLessonPath(layout, n, PartRealization));
            expectTypedText(text, layout, n, 300, 600, 60);
        }
    }
}

TEST(CourseFiles, AdaptationLines)
{
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int n = 1; n <= kLessonCount; ++n) {
            SCOPED_TRACE(where(layout, n).toStdString());
            const QByteArray drill = readData(libraryLessonPath(layout, n, PartAdaptation));
            ASSERT_FALSE(drill.isEmpty());
            // Read as one line: no line break, so the joined text is the file itself.
            EXPECT_FALSE(drill.contains('\n') || drill.contains('\r'));
            EXPECT_LE(drill.size(), 100);
            EXPECT_FALSE(drill.endsWith(' '));
            const QByteArray allowed = allowedUpTo(layout, n);
            for (char c : drill)
                EXPECT_TRUE(allowed.contains(c)) << "byte " << int(quint8(c));
            // The loop before this only keeps out characters not yet taught. This one demands the
            // opposite, that each symbol of the present lesson really occurs in the drill.
            for (char c : lessonSymbols(layout, n))
                EXPECT_TRUE(drill.contains(c)) << "lacks byte " << int(quint8(c));
        }
    }
}

TEST(CourseFiles, ShippedBracketImprovisation)
{
    for (int layout : {int(LayoutEng), int(LayoutUk)}) {
        SCOPED_TRACE(layout);
        const QByteArray text = readData(libraryLessonPath(layout, 14, PartImprovisation));
        expectTypedText(text, layout, 14, 150, 600, 40);
        // expectTypedText would accept a text made of earlier letters alone, so the keys new in
        // this lesson are looked for separately.
        for (char c : lessonKeys(layout, 14))
            EXPECT_TRUE(text.contains(c));
    }
    // The other layouts generate their lesson 14 text at run time.
    EXPECT_FALSE(exists(libraryLessonPath(LayoutRus, 14, PartImprovisation)));
}

TEST(CourseFiles, InformationTexts)
{
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        const Lesson_info &info = keyboard::layoutInfo(layout);
        for (int n = 1; n <= kLessonCount; ++n) {
            SCOPED_TRACE(where(layout, n).toStdString());
            // The number is padded to two digits, so lesson 3 is looked up as les03_1.rtf.
            const QString guide = QStringLiteral("system\\eng\\Lessons\\%1\\les%2_1.rtf")
                                      .arg(QLatin1String(info.lessonGuideFolder))
                                      .arg(n, 2, 10, QLatin1Char('0'));
            const QByteArray text = readData(guide);
            ASSERT_TRUE(text.startsWith("{\\rtf1\\ansi\\ansicpg")) << guide.toStdString();
            EXPECT_TRUE(
                text.startsWith(layout == LayoutRus ? "{\\rtf1\\ansi\\ansicpg1251" : "{\\rtf1\\ansi\\ansicpg1252"));
            EXPECT_TRUE(readData(libraryLessonPath(layout, n, PartInformation)).startsWith("{\\rtf1"));

            // Each new character has its paragraph naming the finger of its zone, and the
            // Shift side when it is an upper character.
            for (char c : lessonKeys(layout, n)) {
                // A blank would be invisible as a heading, so the text names that key by a word.
                const QByteArray label = c == ' ' ? QByteArray("space") : rtfEscaped(c);
                // The whole formatted group is searched for, in bold 14 point (fs counts half
                // points), so the same character in running text does not pass for its heading.
                const QByteArray marker = "{\\b\\fs28\\cf2 " + label + "}";
                const qsizetype at = text.indexOf(marker);
                ASSERT_GE(at, 0) << "no paragraph for byte " << int(quint8(c));
                // The cut ends at the next \par, so a finger or Shift side named in another
                // character's paragraph does not count.
                const QByteArray paragraph = text.mid(at, text.indexOf("\\par", at) - at);
                const int zone = keyboard::fingerOf(quint8(c), layout);
                EXPECT_TRUE(paragraph.contains(keyboard::zoneFullName(zone))) << paragraph.toStdString();
                // A character typed without Shift matches neither branch, and nothing is asked of
                // its paragraph.
                const auto side = keyboard::shiftSide(quint8(c), layout);
                if (side == keyboard::ShiftSide::Left) {
                    EXPECT_TRUE(paragraph.contains("left Shift")) << paragraph.toStdString();
                }
                if (side == keyboard::ShiftSide::Right) {
                    EXPECT_TRUE(paragraph.contains("right Shift")) << paragraph.toStdString();
                }
            }
        }
    }
}

TEST(CourseFiles, DocumentsUseTheReadersSubset)
{
    static const QSet<QString> controlWords = {"rtf", "ansi",   "ansicpg", "deff", "fonttbl", "f", "colortbl",
                                               "red", "green",  "blue",    "par",  "pard",    "b", "i",
                                               "ul",  "ulnone", "fs",      "cf",   "u"};
    QStringList files = {"system\\eng\\00_learn.rtf", "system\\learn.rtf", "system\\eng\\rich_p3.rtf",
                         "system\\rich_p3.rtf"};
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int n : {1, 14, 21})
            files << libraryLessonPath(layout, n, PartInformation);
    }
    // Captures the letters and leaves out the number, so \fs28 is looked up as fs. An escape such
    // as \'e9 does not match, because no letter follows the backslash.
    const QRegularExpression control(QStringLiteral("\\\\([a-z]+)-?\\d*"));
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray text = readData(file);
        ASSERT_TRUE(text.startsWith("{\\rtf1")) << file.toStdString();
        // The last brace closes the document group, so not even a line end may follow it.
        EXPECT_TRUE(text.endsWith('}'));
        // Escaped braces are text and open or close no group, so they are subtracted before the
        // two counts are compared.
        EXPECT_EQ(text.count('{') - text.count("\\{"), text.count('}') - text.count("\\}"));
        for (char c : text)
            EXPECT_LT(quint8(c), 0x80) << "non-ASCII bytes are written as \\'xx";
        auto it = control.globalMatch(QString::fromLatin1(text));
        while (it.hasNext()) {
            const QString word = it.next().captured(1);
            EXPECT_TRUE(controlWords.contains(word)) << word.toStdString();
        }
    }
}
