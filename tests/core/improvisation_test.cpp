/*
 * Checks the generator of random practice lines: key lines that repeat each new character, then
 * word lines of growing word length up to a target total. Both the line width measure and the
 * random source are passed in, so the tests use one unit per byte and a seeded engine, and can
 * predict the shape of a line but not its letters. Further tests fix the target lengths by layout
 * and lesson and the characters a lesson draws from.
 */
#include "keyboard/layouts.h"
#include "modes/lesson/improvisation.h"
#include "modes/lesson/lessoncatalogue.h"

#include <gtest/gtest.h>
#include <random>

using namespace quindle;
using namespace quindle::lesson;

namespace {

// A line of n bytes is n units wide; `columns` units fit.
Improvisation generator(int columns, quint32 seed = 7)
{
    // Held by a shared pointer so that copies of the callback go on drawing from one sequence; an
    // engine captured by value would be copied along and repeat its numbers.
    auto engine = std::make_shared<std::mt19937>(seed);
    return Improvisation([](const QByteArray &line) { return int(line.size()); }, columns,
                         [engine] { return quint32((*engine)()); });
}

// Counts one extra unit for each line, the same way the target is measured in the test that uses
// it.
int wordTotal(const QList<QByteArray> &lines)
{
    int total = 0;
    for (const QByteArray &l : lines)
        total += int(l.size()) + 1;
    return total;
}

} // namespace

TEST(Improvisation, KeyLinesRepeatEachNewCharacterAndDropTheLastTwo)
{
    // Ten columns take five characters with their spaces; the sixth overflows, so the
    // line keeps four.
    const QList<QByteArray> lines = generator(10).keyLines("asdf");
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QList<QByteArray> items = lines[i].split(' ');
        ASSERT_EQ(items.size(), 4);
        for (const QByteArray &item : items) {
            ASSERT_EQ(item.size(), 1);
            // Each character may come out small or capital, and line i uses only the character at
            // position i.
            EXPECT_TRUE(item[0] == "asdf"[i] || item[0] == "ASDF"[i]) << item.constData();
        }
    }
}

TEST(Improvisation, KeyLinesStopAfterThirtySevenRepeatsOnAWideLine)
{
    const QList<QByteArray> lines = generator(1000).keyLines("j");
    ASSERT_EQ(lines.size(), 1);
    // 37 drawn, two dropped.
    EXPECT_EQ(lines[0].split(' ').size(), 35);
    // Characters without a capital stay as they are.
    EXPECT_EQ(generator(1000).keyLines(";")[0], QByteArray("; ").repeated(34) + ";");
}

TEST(Improvisation, AKeyLineThatCannotHoldThreeCharactersIsEmpty)
{
    // One character with its space fills the two columns and the second overflows; dropping two
    // leaves nothing. The line stays in the list as an empty entry.
    EXPECT_EQ(generator(2).keyLines("a"), QList<QByteArray>{QByteArray()});
}

TEST(Improvisation, WordLinesGrowByOneCharacterPerLineAndFitTheWidth)
{
    const QList<QByteArray> lines = generator(40).wordLines("asdf", 150);
    ASSERT_GE(lines.size(), 2);
    for (int j = 0; j < lines.size(); ++j) {
        SCOPED_TRACE(j);
        // Word length k starts at 2 and grows with each line. On the first line the first word has
        // 3 characters, the middle ones 2 and the last 1.
        const int k = j + 2;
        const QByteArray &line = lines[j];
        EXPECT_LE(line.size(), 40);
        const QList<QByteArray> words = line.split(' ');
        ASSERT_GE(words.size(), 2);
        EXPECT_EQ(words.first().size(), k + 1);
        for (int w = 1; w + 1 < words.size(); ++w)
            EXPECT_EQ(words[w].size(), k);
        // The word that did not fit went, and so did the character before it.
        EXPECT_EQ(words.last().size(), k - 1);
        for (const QByteArray &word : words) {
            // A one-letter last word is the redrawn character alone.
            if (word.size() > 1)
                EXPECT_TRUE(QByteArray("ASDF").contains(word[0])) << word.constData();
            for (int c = 1; c < word.size(); ++c)
                EXPECT_TRUE(QByteArray("asdf").contains(word[c])) << word.constData();
        }
    }
}

TEST(Improvisation, WordLinesStopAtTheFirstLineThatPassesTheTarget)
{
    struct Row {
        const char *name;
        int layout;
        int lesson;
        int target;
    } rows[] = {
        {"eng 1", LayoutEng, 1, 150},  {"eng 2", LayoutEng, 2, 100},  {"rus 2", LayoutRus, 2, 150},
        {"rus 17", LayoutRus, 17, 75}, {"dvo 15", LayoutDvo, 15, 75}, {"ger 15", LayoutGer, 15, 100},
        {"uk 21", LayoutUk, 21, 150},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Improvisation::targetLength(row.layout, row.lesson), row.target);
        const Improvisation g = generator(60);
        const QList<QByteArray> words = g.wordLines(Improvisation::pool(row.layout, row.lesson), row.target);
        ASSERT_FALSE(words.isEmpty());
        EXPECT_GT(wordTotal(words), row.target);
        // Without its last line the text is still within the target, so generation stopped at the
        // first line that passed it.
        EXPECT_LE(wordTotal(words.mid(0, words.size() - 1)), row.target);
    }
}

// English, Dvorak and Azerbaijani share one table; Russian, Ukrainian and German share the other.
// Entry n - 1 belongs to lesson n, so lesson 2 is 100 in the first and 150 in the second.
TEST(Improvisation, TargetLengthsOfEveryBand)
{
    const int first[] = {150, 100, 100, 100, 100, 150, 150, 150, 150, 150, 100,
                         100, 100, 150, 75,  75,  75,  75,  100, 100, 150};
    const int second[] = {150, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150,
                          150, 150, 150, 100, 100, 75,  75,  100, 100, 150};
    for (int n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        for (int layout : {LayoutEng, LayoutDvo, LayoutAze})
            EXPECT_EQ(Improvisation::targetLength(layout, n), first[n - 1]);
        for (int layout : {LayoutRus, LayoutUk, LayoutGer})
            EXPECT_EQ(Improvisation::targetLength(layout, n), second[n - 1]);
    }
    // A lesson past the tables or an unknown layout gives 0.
    EXPECT_EQ(Improvisation::targetLength(LayoutEng, 22), 0);
    EXPECT_EQ(Improvisation::targetLength(7, 1), 0);
}

// Lesson 4 still draws from the jkl:; that lesson 2 added, but no longer from the asdf of lesson
// 1.
TEST(Improvisation, PoolTakesTheTwoLessonsBefore)
{
    EXPECT_EQ(Improvisation::pool(LayoutEng, 1), QByteArray("asdf"));
    EXPECT_EQ(Improvisation::pool(LayoutEng, 2), QByteArray("jkl:;asdf"));
    EXPECT_EQ(Improvisation::pool(LayoutEng, 4), QByteArray("eigh'\"jkl:;"));
}

TEST(Improvisation, LessonOneGivesFourKeyLinesThenWordLines)
{
    const QList<QByteArray> lines = generator(50).generate(LayoutEng, 1);
    ASSERT_GT(lines.size(), 4);
    for (int i = 0; i < 4; ++i)
        for (const char c : lines[i])
            EXPECT_TRUE(c == ' ' || c == "asdf"[i] || c == "ASDF"[i]);
    EXPECT_TRUE(lines[4].contains(' '));
    const QByteArray file = Improvisation::fileBytes(lines);
    EXPECT_TRUE(file.endsWith("\r\n"));
    // Every line ends in CR LF, the last one included, so the number of line ends equals the
    // number of lines.
    EXPECT_EQ(file.count("\r\n"), lines.size());
}

// Each call builds its own engine, so an equal seed starts the same sequence again, while another
// seed has to change the text.
TEST(Improvisation, SameRandomSourceGivesTheSameText)
{
    EXPECT_EQ(generator(50, 3).generate(LayoutRus, 7), generator(50, 3).generate(LayoutRus, 7));
    EXPECT_NE(generator(50, 3).generate(LayoutRus, 7), generator(50, 4).generate(LayoutRus, 7));
}

// If every line measures 0, the width is never reached and cannot end a line; the byte limit has
// to do it.
TEST(Improvisation, AMeasureWithoutWidthStillEndsEveryLine)
{
    Improvisation g([](const QByteArray &) { return 0; }, 100, [] { return 1u; });
    const QList<QByteArray> lines = g.generate(LayoutEng, 5);
    ASSERT_FALSE(lines.isEmpty());
    for (const QByteArray &l : lines)
        EXPECT_LE(l.size(), Improvisation::kMaxLineBytes);
}
