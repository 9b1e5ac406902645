/*
 * Checks the keyboard tables of six layouts and the two code pages against values written out by
 * hand. A character travels as one byte whose meaning depends on the layout: Windows-1251 for
 * Russian, Windows-1252 for the other five. Key tables tie a byte to a key, case folding turns a
 * capital into its lower-case byte, and zone and Shift tables give the finger and the Shift side.
 * Some tests walk several tables together, so an edit to one that misses another fails. Byte 0
 * means no character. The tests share no state and need no order among themselves.
 */
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quindle;
using namespace quindle::keyboard;

namespace {

// Plain ints, so one table column can hold both a real layout and a number outside the range, such
// as 9 or -1.
constexpr int kEng = LayoutEng, kDvo = LayoutDvo, kAze = LayoutAze, kRus = LayoutRus, kUk = LayoutUk, kGer = LayoutGer;

// The length comes from the terminating zero, so a fixture can't contain byte 0: the text would
// end there. Bytes from 0x80 up are copied as they are, without any conversion.
QByteArray bytes(const char *s)
{
    return QByteArray(s);
}

// Comparing hex text instead of raw arrays makes a failure readable whatever the code page: both
// sides appear as pairs of digits.
std::string hex(const QByteArray &b)
{
    std::string out;
    // Two digits, a space and the terminating zero fill the four bytes exactly.
    char buf[4];
    for (char c : b) {
        // char may be signed, so the step through quint8 is needed: 0xB8 would otherwise widen to
        // 0xFFFFFFB8 and be cut to "FFF" by the buffer size.
        snprintf(buf, sizeof buf, "%02X ", unsigned(quint8(c)));
        out += buf;
    }
    return out;
}

} // namespace

// The names follow no single pattern, so each one is spelled out. The library goes by language,
// which lets four layouts share "eng"; US English has "lessons" and "exams" without a suffix; and
// the Russian guide folder is its lessons folder.
TEST(KeyboardLayoutInfo, FolderNamesPerLayout)
{
    struct Row {
        int layout;
        const char *library, *lessons, *exams, *guide, *suffix;
    } rows[] = {
        {kEng, "eng", "lessons", "exams", "us_qwerty", "eng"},
        {kDvo, "eng", "lessons_dvo", "exams_dvo", "dvorak", "dvo"},
        {kAze, "eng", "lessons_aze", "exams_aze", "azerty", "aze"},
        {kRus, "rus", "lessons_rus", "exams_rus", "lessons_rus", "rus"},
        {kUk, "eng", "lessons_uk", "exams_uk", "uk_qwerty", "uk"},
        {kGer, "ger", "lessons_ger", "exams_ger", "ger_qwertz", "ger"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.suffix);
        const Lesson_info &info = layoutInfo(r.layout);
        EXPECT_STREQ(info.libraryFolder, r.library);
        EXPECT_STREQ(info.lessonsFolder, r.lessons);
        EXPECT_STREQ(info.examsFolder, r.exams);
        EXPECT_STREQ(info.lessonGuideFolder, r.guide);
        EXPECT_STREQ(info.suffix, r.suffix);
    }
    // Just below the range, just past it and far past it. The answer has to hold empty strings,
    // not null pointers: EXPECT_STREQ treats a null pointer and "" as different.
    for (int bad : {-1, kLayoutCount, 1000}) {
        EXPECT_STREQ(layoutInfo(bad).suffix, "");
        EXPECT_STREQ(layoutInfo(bad).lessonsFolder, "");
    }
}

// The rows written out byte by byte, so the words of the tables (space, grave, quote,
// dquote, atsign, LF) and the code-page bytes are checked independently.
TEST(KeyboardSymbolRows, BytesAndLengths)
{
    struct Row {
        const char *name;
        int layout;
        // Compared with the fixture's own size as well as with symbolRowLength, so a slip in
        // typing the fixture shows up separately from a wrong table.
        int length;
        // Some literals are split after an escape because a hex escape takes in every hex digit
        // that follows. Without the cut after \xB8 in the Russian row, the digits 1234567890 would
        // become part of the escape.
        QByteArray expected;
    } rows[] = {
        {"eng", kEng, 68, bytes(" `1234567890-=~!@#$%^&*()_+qwertyuiop[]{}asdfghjkl;':\"zxcvbnm,./<>?\n")},
        {"dvo", kDvo, 68, bytes(" `1234567890[]~!@#$%^&*(){}',.pyfgcrl/=\"<>?+aoeuiidhtns-_;qjkxbmwvz:")},
        {"aze", kAze, 53, bytes(" \"'(-_)=1234567890+azertyuiopqsdfghjklmwxcvbn,;:!?./\xA7")},
        {"rus", kRus, 62,
         bytes(" \xB8"
               "1234567890-=\xA8!\"\xB9;%:?*()_+"
               "\xE9\xF6\xF3\xEA\xE5\xED\xE3\xF8\xF9\xE7\xF5\xFA"
               "\xF4\xFB\xE2\xE0\xEF\xF0\xEE\xEB\xE4\xE6\xFD"
               "\xFF\xF7\xF1\xEC\xE8\xF2\xFC\xE1\xFE.,\n")},
        {"uk", kUk, 68, bytes(" `1234567890-=~!\"#$%^&*()_+qwertyuiop[]{}asdfghjkl;':@zxcvbnm,./<>?\n")},
        {"ger", kGer, 61, bytes(" 1234567890\xDF!\"\xA7$%&/()=?qwertzuiop\xFC+*asdfghjkl\xF6\xE4yxcvbnm,.-;:_\n")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.expected.size(), r.length); // the fixture itself
        EXPECT_EQ(symbolRowLength(r.layout), r.length);
        EXPECT_EQ(hex(symbolRow(r.layout)), hex(r.expected));
    }
    EXPECT_EQ(symbolRowLength(-1), 0);
    EXPECT_TRUE(symbolRow(kLayoutCount).isEmpty());
}

// An index counts from the space at 0. In the English row the grave is 1 and the digits start at
// 2, so '6' is at 7. Dvorak lists i at both 48 and 49; the search stops at 48, and d follows at
// 50.
TEST(KeyboardSymbolRows, IndexIsFirstOccurrenceElseLength)
{
    struct Row {
        const char *name;
        int layout;
        quint8 c;
        // A miss gives the row's length, not -1: 68 for English, 53 for AZERTY. By the same rule
        // an invalid layout, whose row is empty, gives 0, which is also the index of the space. A
        // caller has to compare the result with symbolRowLength before using it.
        int index;
    } rows[] = {
        {"eng 6", kEng, '6', 7},
        {"eng A is not in the row", kEng, 'A', 68},
        {"eng space first", kEng, ' ', 0},
        {"eng LF last", kEng, '\n', 67},
        {"dvo i twice: first wins", kDvo, 'i', 48},
        {"dvo d after the two i", kDvo, 'd', 50},
        {"dvo has no LF", kDvo, '\n', 68},
        {"aze section sign last", kAze, 0xA7, 52},
        {"aze has no LF", kAze, '\n', 53},
        {"rus yo", kRus, 0xB8, 1},
        {"rus capital YO", kRus, 0xA8, 14},
        {"rus ya", kRus, 0xFF, 50},
        {"rus capital YA is not in the row", kRus, 0xDF, 62},
        {"uk atsign", kUk, '@', 53},
        {"uk pound is not in the row", kUk, 0xA3, 68},
        {"ger sharp s", kGer, 0xDF, 11},
        {"ger LF", kGer, '\n', 60},
        {"no character", kEng, 0, 68},
        {"invalid layout", 9, 'a', 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(symbolIndex(r.c, r.layout), r.index);
    }
}

// Keys are numbered straight through four rows of 13, 12, 11 and 10 keys, 46 in all. Each pair of
// checks takes the first and last key of a row, so a boundary moved by one fails. Row 0 means
// there is no such key.
TEST(KeyboardKeys, RowsOfKeys)
{
    EXPECT_EQ(keyRow(0), 1);
    EXPECT_EQ(keyRow(12), 1);
    EXPECT_EQ(keyRow(13), 2);
    EXPECT_EQ(keyRow(24), 2);
    EXPECT_EQ(keyRow(25), 3);
    EXPECT_EQ(keyRow(35), 3);
    EXPECT_EQ(keyRow(36), 4);
    EXPECT_EQ(keyRow(45), 4);
    EXPECT_EQ(keyRow(46), 0);
    EXPECT_EQ(keyRow(-1), 0);
}

// Each character is checked as a byte and again as the Unicode character it decodes to. The second
// check catches a byte read with the wrong code page: 0xDF has to be Я on Russian key 36 and ß on
// German key 11.
TEST(KeyboardKeys, SampleKeysInUnicodeAndBytes)
{
    struct Row {
        const char *name;
        int layout, key;
        char16_t lowerU, upperU; // 0 for an absent character
        quint8 lower, upper;
    } rows[] = {
        {"eng grave tilde", kEng, 0, u'`', u'~', 0x60, 0x7E},
        {"eng 2 atsign", kEng, 2, u'2', u'@', '2', '@'},
        {"eng quote dquote", kEng, 35, u'\'', u'"', '\'', '"'},
        {"eng slash", kEng, 45, u'/', u'?', '/', '?'},
        {"dvo quote dquote", kDvo, 13, u'\'', u'"', '\'', '"'},
        {"dvo brackets", kDvo, 11, u'[', u'{', '[', '{'},
        {"dvo z", kDvo, 45, u'z', u'Z', 'z', 'Z'},
        {"aze 1 ampersand", kAze, 1, u'1', u'&', '1', '&'},
        {"aze digit only", kAze, 2, u'2', 0, '2', 0},
        {"aze 4 quote", kAze, 4, u'4', u'\'', '4', '\''},
        {"aze digit only 10", kAze, 10, u'0', 0, '0', 0},
        {"aze paren only", kAze, 11, u')', 0, ')', 0},
        {"aze empty 23", kAze, 23, 0, 0, 0, 0},
        {"aze empty 35", kAze, 35, 0, 0, 0, 0},
        {"aze section", kAze, 45, u'!', u'§', '!', 0xA7},
        {"rus yo", kRus, 0, u'ё', u'Ё', 0xB8, 0xA8},
        {"rus numero", kRus, 3, u'3', u'№', '3', 0xB9},
        {"rus short i", kRus, 13, u'й', u'Й', 0xE9, 0xC9},
        {"rus e", kRus, 35, u'э', u'Э', 0xFD, 0xDD},
        {"rus ya", kRus, 36, u'я', u'Я', 0xFF, 0xDF},
        {"rus point comma", kRus, 45, u'.', u',', '.', ','},
        {"uk not sign", kUk, 0, u'`', u'¬', 0x60, 0xAC},
        {"uk pound", kUk, 3, u'3', u'£', '3', 0xA3},
        {"uk quote atsign", kUk, 35, u'\'', u'@', '\'', '@'},
        {"ger circumflex degree", kGer, 0, u'^', u'°', '^', 0xB0},
        {"ger section", kGer, 3, u'3', u'§', '3', 0xA7},
        {"ger question sharp s", kGer, 11, u'?', u'ß', '?', 0xDF},
        {"ger acute grave", kGer, 12, u'´', u'`', 0xB4, 0x60},
        {"ger z", kGer, 18, u'z', u'Z', 'z', 'Z'},
        {"ger u umlaut", kGer, 23, u'ü', u'Ü', 0xFC, 0xDC},
        {"ger o umlaut", kGer, 34, u'ö', u'Ö', 0xF6, 0xD6},
        {"ger a umlaut", kGer, 35, u'ä', u'Ä', 0xE4, 0xC4},
        {"ger y", kGer, 36, u'y', u'Y', 'y', 'Y'},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(keyLower(r.layout, r.key), r.lower);
        EXPECT_EQ(keyUpper(r.layout, r.key), r.upper);
        // Byte 0 decodes to the one-character string U+0000, not to an empty string, so an absent
        // character has nothing sensible to be compared with.
        if (r.lowerU) {
            EXPECT_EQ(codepage::toUnicode(r.lower, r.layout), QString(QChar(r.lowerU)));
        }
        if (r.upperU) {
            EXPECT_EQ(codepage::toUnicode(r.upper, r.layout), QString(QChar(r.upperU)));
        }
    }
    // Key and layout go out of range one at a time, so a bounds check on one can't hide a missing
    // check on the other. 46 is one past the last key.
    EXPECT_EQ(keyLower(kEng, 46), 0);
    EXPECT_EQ(keyUpper(kEng, -1), 0);
    EXPECT_EQ(keyLower(-1, 13), 0);
    EXPECT_EQ(keyUpper(kLayoutCount, 13), 0);
}

// Every key character is a real character of the layout's code page and comes back
// to the same byte; AZERTY alone has keys with fewer than two characters.
TEST(KeyboardKeys, EveryKeyCharacterRoundTripsThroughItsCodePage)
{
    // Indexed by layout. 92 is two characters on each of 46 keys; 81 means that 11 of the AZERTY
    // slots are empty. A layout added without an entry here would get 0 and fail the count.
    const int expectedCount[kLayoutCount] = {92, 92, 81, 92, 92, 92};
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        SCOPED_TRACE(layoutInfo(layout).suffix);
        int count = 0;
        for (int key = 0; key < kKeyCount; ++key) {
            SCOPED_TRACE(key);
            // A key with a single character keeps it in the lower slot, as AZERTY key 2 does with
            // '2'. An empty lower slot therefore means that the whole key is empty.
            EXPECT_FALSE(keyLower(layout, key) == 0 && keyUpper(layout, key) != 0);
            for (quint8 c : {keyLower(layout, key), keyUpper(layout, key)}) {
                if (c == 0)
                    continue;
                ++count;
                const QString u = codepage::toUnicode(c, layout);
                // ASSERT rather than EXPECT, because the lines below index u[0] and must not run
                // on an empty string.
                ASSERT_EQ(u.size(), 1);
                EXPECT_NE(u[0], QChar(0xFFFD));
                EXPECT_EQ(codepage::fromUnicode(u[0], layout), std::optional<quint8>(c));
            }
        }
        EXPECT_EQ(count, expectedCount[layout]);
    }
}

// The exact byte is looked up in both slots, so 'Q' is found as the second character of key 13,
// with no folding to 'q'. Byte 0 needs a rule of its own: AZERTY's empty slots hold 0, and a plain
// search would take one of them for a match.
TEST(KeyboardKeys, KeyOfIsExactWithoutFolding)
{
    struct Row {
        const char *name;
        int layout;
        quint8 c;
        int key;
    } rows[] = {
        {"eng Q as second character", kEng, 'Q', 13},
        {"eng q", kEng, 'q', 13},
        {"eng tilde", kEng, '~', 0},
        {"aze e acute is not modelled", kAze, 0xE9, kNoKey},
        {"aze no character never matches an empty slot", kAze, 0, kNoKey},
        {"aze paren on key 11", kAze, ')', 11},
        {"aze a", kAze, 'a', 13},
        {"rus capital short i", kRus, 0xC9, 13},
        {"rus capital ya", kRus, 0xDF, 36},
        {"ger sharp s", kGer, 0xDF, 11},
        {"ger capital u umlaut", kGer, 0xDC, 23},
        {"ger hash is on no key", kGer, '#', kNoKey},
        {"space is no character key", kEng, ' ', kNoKey},
        {"LF is no character key", kEng, '\n', kNoKey},
        {"invalid layout", -3, 'q', kNoKey},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(keyOf(r.c, r.layout), r.key);
    }
    // No character sits on two keys, so keyOf gives back each key's own index.
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int key = 0; key < kKeyCount; ++key) {
            for (quint8 c : {keyLower(layout, key), keyUpper(layout, key)}) {
                if (c != 0) {
                    // If a byte were on two keys, keyOf could name just one of them, and the
                    // comparison would fail at the other.
                    EXPECT_EQ(keyOf(c, layout), key) << layout << " " << int(c);
                }
            }
        }
    }
}

// Folding gets a byte but no layout, so one table has to serve both code pages. They disagree on
// 0xDF, which is Я in 1251 and ß in 1252; lowering it to 0xFF would turn ß into ÿ, so it stays
// put. In return Я is never lowered, although я (0xFF) is raised to it.
TEST(KeyboardCaseFolding, PairsAndTheSharpSRule)
{
    struct Row {
        const char *name;
        quint8 c, lower, upper;
    } rows[] = {
        {"Latin A", 'A', 'a', 'A'},
        {"Latin z", 'z', 'z', 'Z'},
        {"Cyrillic short i", 0xC9, 0xE9, 0xC9},
        {"Cyrillic ya lower", 0xFF, 0xFF, 0xDF},
        {"0xDF is never lowered", 0xDF, 0xDF, 0xDF},
        {"YO is not in the table", 0xA8, 0xA8, 0xA8},
        {"yo is not in the table", 0xB8, 0xB8, 0xB8},
        {"U umlaut", 0xDC, 0xFC, 0xDC},
        {"o umlaut", 0xF6, 0xF6, 0xD6},
        {"digit", '1', '1', '1'},
        {"no character", 0, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toLowerKey(r.c), r.lower);
        EXPECT_EQ(toUpperKey(r.c), r.upper);
    }
    // 62 pairs over 58 distinct upper-case bytes: Ü, Ö, Ä are the bytes of Ь, Ц, Д,
    // ß → ß changes nothing, and Я is kept by the 0xDF rule.
    int lowered = 0, raised = 0;
    for (int b = 0; b < 256; ++b) {
        const quint8 c = quint8(b);
        if (toLowerKey(c) != c) {
            ++lowered;
            // This direction holds for each byte that is lowered. The opposite one, raising and
            // then lowering, fails for 0xFF: it goes up to 0xDF and stays there.
            EXPECT_EQ(toUpperKey(toLowerKey(c)), c) << b;
        }
        if (toUpperKey(c) != c)
            ++raised;
    }
    // The counts differ by that one byte: 0xFF is raised to 0xDF, but 0xDF is not lowered.
    EXPECT_EQ(lowered, 57);
    EXPECT_EQ(raised, 58);
}

// Capitals reach their zone through folding, so a byte that folding leaves alone counts only if
// the zone lists it. Ё (0xA8) is listed for Russian and gives 0; Я (0xDF) is not and gives no
// zone, even though я gives 0. The same byte 0xDF is listed for German, as ß, and gives 7.
TEST(KeyboardZones, FingerOfWithFoldingAndZoneOrder)
{
    struct Row {
        const char *name;
        int layout;
        quint8 c;
        int zone;
    } rows[] = {
        {"eng q", kEng, 'q', 0},
        {"eng Q folds to q", kEng, 'Q', 0},
        {"eng J folds to j", kEng, 'J', 4},
        {"eng dquote", kEng, '"', 7},
        {"eng LF", kEng, '\n', kNoZone},
        {"eng no character", kEng, 0, kNoZone},
        {"dvo quote", kDvo, '\'', 0},
        {"dvo I", kDvo, 'I', 3},
        {"aze ampersand", kAze, '&', 0},
        {"aze grave is in no zone", kAze, '`', kNoZone},
        {"aze section", kAze, 0xA7, 7},
        {"rus ya", kRus, 0xFF, 0},
        {"rus capital YA is not folded", kRus, 0xDF, kNoZone},
        {"rus capital YO listed", kRus, 0xA8, 0},
        {"rus capital SHA folds", kRus, 0xD8, 5},
        {"rus numero", kRus, 0xB9, 1},
        {"rus point", kRus, '.', 7},
        {"uk not sign", kUk, 0xAC, 0},
        {"uk pound", kUk, 0xA3, 1},
        {"ger sharp s is not folded", kGer, 0xDF, 7},
        {"ger capital U umlaut folds", kGer, 0xDC, 7},
        {"ger y", kGer, 'y', 0},
        {"ger Z", kGer, 'Z', 4},
        {"ger hash", kGer, '#', 7},
        {"ger degree is in no zone", kGer, 0xB0, kNoZone},
        {"invalid layout", 6, 'a', kNoZone},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(fingerOf(r.c, r.layout), r.zone);
    }
    // LF has no finger in any layout, even where the symbol row ends with it, so being in the row
    // doesn't promise a zone.
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(fingerOf(' ', layout), 8);
        EXPECT_EQ(fingerOf('\n', layout), kNoZone);
    }
}

TEST(KeyboardZones, UpperCaseLettersShareTheirLowerCaseFinger)
{
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int key = 0; key < kKeyCount; ++key) {
            const quint8 lower = keyLower(layout, key), upper = keyUpper(layout, key);
            // Keeps just the keys whose two characters are a case pair. '1' with '!' drops out
            // because raising '1' leaves it unchanged. The test for 0 is needed for empty AZERTY
            // keys: toUpperKey(0) is 0, so they would otherwise pass as a pair.
            if (upper == 0 || toUpperKey(lower) != upper)
                continue;
            SCOPED_TRACE(testing::Message() << "layout " << layout << " key " << key);
            // Я is 0xDF, which the folding leaves alone.
            const int expected = (layout == kRus && key == 36) ? kNoZone : fingerOf(lower, layout);
            EXPECT_EQ(fingerOf(upper, layout), expected);
            // Zone 8 is the thumbs, which press the space and no letter.
            EXPECT_LT(fingerOf(lower, layout), 8);
        }
    }
}

// Zones 0 to 3 are the left hand and 4 to 7 the right, so English b (left index) gives true and n
// (right index) false. False alone doesn't mean the right hand: it also covers the thumbs, a byte
// in no zone and an invalid layout. Use fingerOf where the difference matters.
TEST(KeyboardZones, HandOfACharacter)
{
    struct Row {
        const char *name;
        int layout;
        quint8 c;
        bool left;
    } rows[] = {
        {"no character", kEng, 0, false},
        {"LF", kEng, '\n', false},
        {"LF in Russian", kRus, '\n', false},
        {"space is the thumbs", kEng, ' ', false},
        {"eng a", kEng, 'a', true},
        {"eng A", kEng, 'A', true},
        {"eng index b", kEng, 'b', true},
        {"eng index n", kEng, 'n', false},
        {"rus capital YA is in no zone", kRus, 0xDF, false},
        {"rus ya", kRus, 0xFF, true},
        {"ger unknown", kGer, 0xB0, false},
        {"invalid layout", -1, 'a', false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(isLeftHand(r.c, r.layout), r.left);
    }
}

// The comparison includes the order of the bytes within a zone, so sorting or regrouping a zone
// table fails here even if the same characters remain.
TEST(KeyboardZones, SampleZoneBytesAndNames)
{
    EXPECT_EQ(hex(zoneCharacters(0, kRus)), hex(bytes("\xB8\xA8"
                                                      "1!\xE9\xF4\xFF")));
    EXPECT_EQ(hex(zoneCharacters(7, kGer)), hex(bytes("p0=\xDF?\xFC+*\xF6\xE4-_#'")));
    EXPECT_EQ(zoneCharacters(7, kEng), bytes("0)-_=+p[{]};:'\"/?"));
    EXPECT_EQ(zoneCharacters(0, kDvo), bytes("`~1!'\"a;:"));
    EXPECT_EQ(zoneCharacters(8, kAze), bytes(" "));
    EXPECT_TRUE(zoneCharacters(9, kEng).isEmpty());
    EXPECT_TRUE(zoneCharacters(0, -1).isEmpty());

    const char *full[] = {"left pinky finger", "left ring finger",   "left middle finger",
                          "left index finger", "right index finger", "right middle finger",
                          "right ring finger", "right pinky finger", "thumbs"};
    // The names mirror each other, so a short name doesn't tell the hand: zones 0 and 7 are both
    // "pinky finger".
    const char *shortNames[] = {"pinky finger",  "ring finger", "middle finger", "index finger", "index finger",
                                "middle finger", "ring finger", "pinky finger",  "thumb"};
    for (int zone = 0; zone < 9; ++zone) {
        EXPECT_STREQ(zoneFullName(zone), full[zone]);
        EXPECT_STREQ(zoneShortName(zone), shortNames[zone]);
    }
    EXPECT_STREQ(zoneFullName(9), "");
    EXPECT_STREQ(zoneShortName(-1), "");
}

// Catches typos in the tables: a zone or Shift character that is on no key of its
// layout. The exceptions are the ones the tables themselves contain.
TEST(KeyboardConsistency, ZoneAndShiftCharactersAreOnKeys)
{
    // Both arrays are indexed by layout and must match exactly. German zone 7 lists # and ', which
    // are on none of its keys; the Shift sets have | for Dvorak and $ and % for AZERTY. When such
    // a character gains a key or leaves its table, its entry here has to go too.
    const QByteArray zoneExceptions[kLayoutCount] = {"", "", "", "", "", "#'"};
    const QByteArray shiftExceptions[kLayoutCount] = {"", "|", "$%", "", "", ""};
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        SCOPED_TRACE(layoutInfo(layout).suffix);
        QByteArray offKeyZone, offKeyShift;
        // Stops before zone 8, because its space is on no character key and would be reported for
        // each layout.
        for (int zone = 0; zone < 8; ++zone) {
            for (char c : zoneCharacters(zone, layout)) {
                if (keyOf(quint8(c), layout) == kNoKey)
                    offKeyZone.append(c);
            }
        }
        // The Shift sets are probed byte by byte through shiftSide. Bytes are collected in rising
        // order, so the exceptions must be written that way: $ (0x24) before % (0x25).
        for (int b = 1; b < 256; ++b) {
            if (shiftSide(quint8(b), layout) != ShiftSide::None && keyOf(quint8(b), layout) == kNoKey)
                offKeyShift.append(char(b));
        }
        EXPECT_EQ(hex(offKeyZone), hex(zoneExceptions[layout]));
        EXPECT_EQ(hex(offKeyShift), hex(shiftExceptions[layout]));
        // No character is listed in two zones.
        std::set<char> seen;
        for (int zone = 0; zone < 9; ++zone) {
            // A set per zone removes repeats inside that zone first, so a byte listed twice in one
            // zone is accepted and just a byte shared by two zones fails.
            std::set<char> inZone;
            for (char c : zoneCharacters(zone, layout))
                inZone.insert(c);
            for (char c : inZone)
                EXPECT_TRUE(seen.insert(c).second) << "zone " << zone << " byte " << int(quint8(c));
        }
    }
}

// A character's slot on its key doesn't tell whether it needs Shift. AZERTY has '1' in the lower
// slot, yet it takes the right Shift; German ß is in the upper slot of key 11 and takes none. A
// byte in both sets, as AZERTY's § is, gives Left because that set is tested first.
TEST(KeyboardShift, SidesWithLeftTestedFirst)
{
    struct Row {
        const char *name;
        int layout;
        quint8 c;
        ShiftSide side;
    } rows[] = {
        {"aze section is in both sets: left", kAze, 0xA7, ShiftSide::Left},
        {"aze digit 7 is shifted", kAze, '7', ShiftSide::Left},
        {"aze digit 1", kAze, '1', ShiftSide::Right},
        {"eng A", kEng, 'A', ShiftSide::Right},
        {"eng J", kEng, 'J', ShiftSide::Left},
        {"eng dquote", kEng, '"', ShiftSide::Left},
        {"eng lower a", kEng, 'a', ShiftSide::None},
        {"dvo bar", kDvo, '|', ShiftSide::Left},
        {"dvo dquote", kDvo, '"', ShiftSide::Right},
        {"rus capital YO", kRus, 0xA8, ShiftSide::Right},
        {"rus comma", kRus, ',', ShiftSide::Left},
        {"rus capital YA", kRus, 0xDF, ShiftSide::Right},
        {"uk atsign", kUk, '@', ShiftSide::Left},
        {"uk not sign", kUk, 0xAC, ShiftSide::Right},
        {"ger capital U umlaut", kGer, 0xDC, ShiftSide::Left},
        {"ger section", kGer, 0xA7, ShiftSide::Right},
        {"ger sharp s is in neither set", kGer, 0xDF, ShiftSide::None},
        {"no character", kEng, 0, ShiftSide::None},
        {"invalid layout", 7, 'A', ShiftSide::None},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(shiftSide(r.c, r.layout), r.side);
    }
}

// Class 1 is where bytes outside the other two classes end up, byte 0 and CR among them. No layout
// is passed in, so 0xE9 gets the same class whether it stands for é or for й.
TEST(KeyboardSymbolClass, ThreeClasses)
{
    struct Row {
        const char *name;
        quint8 c;
        int cls;
    } rows[] = {
        {"digit", '1', 0},     {"zero", '0', 0},       {"minus", '-', 0},    {"bar", '|', 0},
        {"comma", ',', 0},     {"ampersand", '&', 0},  {"letter", 'q', 2},   {"upper letter", 'Q', 2},
        {"semicolon", ';', 2}, {"space", ' ', 2},      {"LF", '\n', 2},      {"dquote", '"', 2},
        {"tilde", '~', 2},     {"backslash", '\\', 1}, {"e acute", 0xE9, 1}, {"capital A grave", 0xC0, 1},
        {"CR", '\r', 1},       {"no character", 0, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(symbolClass(r.c), r.cls);
    }
}

TEST(CodePage, NamesPerLayout)
{
    EXPECT_STREQ(codepage::nameFor(kRus), "windows-1251");
    for (int layout : {kEng, kDvo, kAze, kUk, kGer})
        EXPECT_STREQ(codepage::nameFor(layout), "windows-1252");
}

// Goes through all 256 bytes of each code page. An assigned byte must survive decoding and
// encoding unchanged; an unassigned one becomes U+FFFD, which can't be encoded again, so that loss
// is final.
TEST(CodePage, UnassignedBytesDecodeToReplacementAndAreNeverProduced)
{
    struct Row {
        const char *name;
        int layout;
        QByteArray unassigned;
    } rows[] = {
        {"1251", kRus, bytes("\x98")},
        {"1252", kEng, bytes("\x81\x8D\x8F\x90\x9D")},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            const QString u = codepage::toUnicode(quint8(b), r.layout);
            ASSERT_EQ(u.size(), 1);
            if (r.unassigned.contains(char(b))) {
                EXPECT_EQ(u[0].unicode(), 0xFFFD);
            } else {
                // U+0080 to U+009F are control characters that some decoders put in the gaps of a
                // code page. Here a gap has to be visible as U+FFFD instead.
                EXPECT_FALSE(u[0].unicode() >= 0x80 && u[0].unicode() <= 0x9F);
                EXPECT_EQ(codepage::fromUnicode(u[0], r.layout), std::optional<quint8>(quint8(b)));
            }
        }
        // The encoding side of the same rule: U+0081 must not slip through as byte 0x81 just
        // because the numbers agree.
        for (char16_t c1 = 0x80; c1 <= 0x9F; ++c1)
            EXPECT_EQ(codepage::fromUnicode(QChar(c1), r.layout), std::nullopt) << int(c1);
        EXPECT_EQ(codepage::fromUnicode(QChar(0xFFFD), r.layout), std::nullopt);
        // The overload for whole texts must give one U+FFFD for each byte, five for the 1252 row,
        // and not merge a run of them.
        EXPECT_EQ(codepage::toUnicode(r.unassigned, r.layout), QString(r.unassigned.size(), QChar(0xFFFD)));
    }
}

TEST(CodePage, CharactersAndTexts)
{
    struct Row {
        const char *name;
        int layout;
        char16_t u;
        // nullopt and not 0 marks a character outside the code page, since byte 0 is itself a
        // valid result, for U+0000.
        std::optional<quint8> byte;
    } rows[] = {
        {"LF", kEng, u'\n', 0x0A},
        {"euro in 1252", kEng, u'€', 0x80},
        {"euro in 1251", kRus, u'€', 0x88},
        {"numero", kRus, u'№', 0xB9},
        {"numero is not in 1252", kEng, u'№', std::nullopt},
        {"ya", kRus, u'я', 0xFF},
        {"sharp s", kGer, u'ß', 0xDF},
        {"sharp s is not in 1251", kRus, u'ß', std::nullopt},
        {"Cyrillic is not in 1252", kGer, u'й', std::nullopt},
        {"z caron in 1252", kEng, u'ž', 0x9E},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(codepage::fromUnicode(QChar(r.u), r.layout), r.byte);
    }

    // Starts as false so that the first check proves the call sets it to true on success.
    bool ok = false;
    EXPECT_EQ(codepage::fromUnicode(QStringLiteral(u"Привет\r\n"), kRus, &ok), bytes("\xCF\xF0\xE8\xE2\xE5\xF2\r\n"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(codepage::toUnicode(bytes("\xCF\xF0\xE8\xE2\xE5\xF2"), kRus), QStringLiteral(u"Привет"));
    EXPECT_EQ(codepage::toUnicode(bytes("Gr\xFC\xDF"), kGer), QStringLiteral(u"Grüß"));

    // A character outside the code page is one '?', even when it takes two UTF-16 units.
    EXPECT_EQ(codepage::fromUnicode(QStringLiteral(u"aй\U0001F600b"), kEng, &ok), bytes("a??b"));
    EXPECT_FALSE(ok);
    // ok is still false from the call before, so this shows that an empty text also sets it, and
    // counts as success.
    EXPECT_EQ(codepage::fromUnicode(QString(), kEng, &ok), QByteArray());
    EXPECT_TRUE(ok);
    EXPECT_EQ(codepage::fromUnicode(QStringLiteral(u"x"), kEng), bytes("x")); // no ok pointer

    // An unknown layout is treated as Windows-1252 rather than failing.
    EXPECT_STREQ(codepage::nameFor(99), "windows-1252");
    // ß exists in 1252 but not in 1251, so getting 0xDF shows which table was used for the bad
    // layout.
    EXPECT_EQ(codepage::fromUnicode(QChar(u'ß'), -1), std::optional<quint8>(0xDF));
}
