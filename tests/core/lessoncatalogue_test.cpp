/*
 * Pins down the lesson tables and file paths of a typing course: which characters a lesson teaches
 * on a keyboard layout, how many come before it, which capitals go with them and where its four
 * part files lie. The path tests set up a TestFolders tree first, because the lookup of the
 * information part depends on which files exist, while libraryLessonPath works from layout, lesson
 * and part alone.
 */
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::lesson;
using quindle::test::TestFolders;

TEST(LessonCatalogue, CellsAsCodePageBytes)
{
    // Characters are single bytes in the layout's Windows code page, so the high ones are hex
    // escapes: 0xFF is я in the Russian rows, 0xF6 is ö in the German ones. Lessons run from 1 to
    // 21; a lesson or layout out of range gives an empty array and a count of 0, not an error.
    struct Row {
        const char *name;
        int layout, lesson;
        QByteArray keys;
    } rows[] = {
        {"eng 1", LayoutEng, 1, "asdf"},
        {"eng 3 with words", LayoutEng, 3, "gh'\""},
        {"eng 19", LayoutEng, 19, "78&*"},
        {"eng 20 grave", LayoutEng, 20, "-=_+`~"},
        {"dvo 14", LayoutDvo, 14, "/=?+"},
        {"aze 14 is the space", LayoutAze, 14, " "},
        {"aze 17", LayoutAze, 17, "\"'34"},
        {"rus 1", LayoutRus, 1, QByteArray("\xF4\xFB\xE2\xE0")},
        {"rus 13", LayoutRus, 13, QByteArray("\xFF.,")},
        {"rus 17 numero", LayoutRus, 17, QByteArray("34\xB9;")},
        {"rus 20 yo", LayoutRus, 20, QByteArray("-=_+\xB8\xA8")},
        {"uk 17 pound", LayoutUk, 17, QByteArray("34\xA3$")},
        {"uk 20 not sign", LayoutUk, 20, QByteArray("-=_+`\xAC")},
        {"ger 2 o umlaut", LayoutGer, 2, QByteArray("jkl\xF6")},
        {"ger 14", LayoutGer, 14, QByteArray("\xFC+*")},
        {"ger 17 section", LayoutGer, 17, QByteArray("34\xA7$")},
        {"ger 21", LayoutGer, 21, " "},
        {"lesson 0", LayoutEng, 0, ""},
        {"lesson 22", LayoutEng, 22, ""},
        {"layout 6", 6, 1, ""},
        {"layout -1", -1, 1, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lessonKeys(row.layout, row.lesson), row.keys);
        EXPECT_EQ(keyCount(row.layout, row.lesson), row.keys.size());
    }
}

TEST(LessonCatalogue, GermanLessonTwentyRepeatsSixteen)
{
    EXPECT_EQ(lessonKeys(LayoutGer, 20), lessonKeys(LayoutGer, 16));
    // The literal is checked too, because two empty results would also compare equal.
    EXPECT_EQ(lessonKeys(LayoutGer, 20), QByteArray("90)="));
}

TEST(LessonCatalogue, EveryLessonCharacterHasAKeyAndAFinger)
{
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int n = 1; n <= kLessonCount; ++n) {
            const QByteArray keys = lessonKeys(layout, n);
            // Without this check an empty lesson would pass, since the loop below would have
            // nothing to test.
            ASSERT_FALSE(keys.isEmpty()) << layout << " " << n;
            for (char c : keys) {
                SCOPED_TRACE(testing::Message()
                             << "layout " << layout << " lesson " << n << " char " << int(quint8(c)));
                // The cast to quint8 matters: where char is signed, a byte such as 0xF4 would
                // arrive as -12. Valid zones lie below kNoZone, hence the less-than test.
                EXPECT_LT(keyboard::fingerOf(quint8(c), layout), keyboard::kNoZone);
                if (c != ' ') {
                    EXPECT_NE(keyboard::keyOf(quint8(c), layout), keyboard::kNoKey);
                }
            }
        }
    }
}

TEST(LessonCatalogue, KeysLearnedBefore)
{
    EXPECT_EQ(keysBefore(LayoutEng, 1), 0);
    // Lesson 1 teaches asdf and lesson 2 the five characters jkl:; so 4 + 5 = 9 come before lesson
    // 3.
    EXPECT_EQ(keysBefore(LayoutEng, 3), 9);
    EXPECT_EQ(keyCount(LayoutRus, 21), 1);
    int total = 0;
    for (int n = 1; n <= kLessonCount; ++n)
        total += keyCount(LayoutEng, n);
    EXPECT_EQ(courseKeyCount(LayoutEng), total);
    // One past the last lesson is a valid argument here and gives the whole course.
    EXPECT_EQ(keysBefore(LayoutEng, kLessonCount + 1), total);
    EXPECT_EQ(courseKeyCount(LayoutAze), 55);
}

TEST(LessonCatalogue, SymbolsCarryTheirCapitals)
{
    // A letter is followed by its capital, a mark stands alone. Pairs follow the code page, as
    // 0xFF with 0xDF. Both yo bytes are already among the lesson's own keys, so pairing them would
    // list the capital twice.
    struct Row {
        const char *name;
        int layout, lesson;
        QByteArray symbols;
    } rows[] = {
        {"letters", LayoutEng, 1, "aAsSdDfF"},
        {"marks have no capital", LayoutEng, 2, "jJkKlL:;"},
        {"cyrillic ya", LayoutRus, 13, QByteArray("\xFF\xDF.,")},
        {"cyrillic yo is no pair", LayoutRus, 20, QByteArray("-=_+\xB8\xA8")},
        {"german umlaut", LayoutGer, 2, QByteArray("jJkKlL\xF6\xD6")},
        {"u umlaut", LayoutGer, 14, QByteArray("\xFC\xDC+*")},
        {"space", LayoutDvo, 21, " "},
        {"unknown", LayoutDvo, 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lessonSymbols(row.layout, row.lesson), row.symbols);
    }
}

TEST(LessonCatalogue, LibraryPaths)
{
    // The digit after the underscore is the part, counted from 1, and the extension goes with it.
    // The UK layout shares the eng folder and differs in its subfolder. A bad lesson or part gives
    // an empty path.
    EXPECT_EQ(libraryLessonPath(LayoutEng, 3, PartRealization), "library\\eng\\lessons\\les03_4.txt");
    EXPECT_EQ(libraryLessonPath(LayoutRus, 1, PartAdaptation), "library\\rus\\lessons_rus\\les01_2.pt2");
    EXPECT_EQ(libraryLessonPath(LayoutUk, 14, PartImprovisation), "library\\eng\\lessons_uk\\les14_3.txt");
    EXPECT_EQ(libraryLessonPath(LayoutGer, 21, PartInformation), "library\\ger\\lessons_ger\\les21_1.rtf");
    EXPECT_EQ(libraryLessonPath(LayoutEng, 22, PartRealization), QString());
    EXPECT_EQ(libraryLessonPath(LayoutEng, 1, 4), QString());
}

TEST(LessonCatalogue, InformationLookupOrder)
{
    // The search goes through the current language, the default language and rus, then returns the
    // library path without checking that it exists. Results are relative and use backslashes,
    // although the files are created with forward slashes.
    struct Row {
        const char *name;
        QStringList existing; // relative to the program folder
        QByteArray current, fallback;
        QString expected;
    } rows[] = {
        {"current language first",
         {"system/ger/Lessons/dvorak/les05_1.rtf", "system/eng/Lessons/dvorak/les05_1.rtf"},
         "ger",
         "eng",
         "system\\ger\\Lessons\\dvorak\\les05_1.rtf"},
        {"then the default language",
         {"system/eng/Lessons/dvorak/les05_1.rtf", "system/rus/Lessons/dvorak/les05_1.rtf"},
         "ger",
         "eng",
         "system\\eng\\Lessons\\dvorak\\les05_1.rtf"},
        {"then rus",
         {"system/rus/Lessons/dvorak/les05_1.rtf"},
         "ger",
         "eng",
         "system\\rus\\Lessons\\dvorak\\les05_1.rtf"},
        {"no account open yet",
         {"system/eng/Lessons/dvorak/les05_1.rtf"},
         "",
         "eng",
         "system\\eng\\Lessons\\dvorak\\les05_1.rtf"},
        {"another lesson does not count",
         {"system/eng/Lessons/dvorak/les06_1.rtf"},
         "eng",
         "eng",
         "library\\eng\\lessons_dvo\\les05_1.rtf"},
        {"a folder of that name is no file",
         {"system/eng/Lessons/dvorak/les05_1.rtf/x"},
         "eng",
         "eng",
         "library\\eng\\lessons_dvo\\les05_1.rtf"},
        {"library even when missing", {}, "eng", "eng", "library\\eng\\lessons_dvo\\les05_1.rtf"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row: the last row expects the library path and would fail if a file
        // of an earlier row were still found.
        TestFolders folders(false);
        for (const QString &file : row.existing)
            TestFolders::writeFile(folders.programFolder() + file, "{\\rtf1}");
        LanguageState languages;
        languages.currentLanguageName = row.current;
        languages.defaultLanguageName = row.fallback;
        EXPECT_EQ(informationPath(folders.programFolder(), languages, LayoutDvo, 5), row.expected);
    }
}

TEST(LessonCatalogue, FourPartPaths)
{
    TestFolders folders(false);
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    const LessonFiles files = lessonFilePaths(folders.programFolder(), languages, LayoutAze, 12);
    EXPECT_EQ(files[PartInformation], "library\\eng\\lessons_aze\\les12_1.rtf");
    EXPECT_EQ(files[PartAdaptation], "library\\eng\\lessons_aze\\les12_2.pt2");
    EXPECT_EQ(files[PartImprovisation], "library\\eng\\lessons_aze\\les12_3.txt");
    EXPECT_EQ(files[PartRealization], "library\\eng\\lessons_aze\\les12_4.txt");
}

TEST(LessonCatalogue, ShippedInformationIsFoundForEveryLayout)
{
    TestFolders folders(true);
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    languages.currentLanguageName = "ger"; // no German lesson guides are shipped
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        // The lookup misses under ger first, so a path under eng shows that the default language
        // steps in for this layout.
        const QString path = informationPath(folders.programFolder(), languages, layout, 7);
        EXPECT_TRUE(path.startsWith("system\\eng\\Lessons\\")) << path.toStdString();
    }
}
