/*
 * Answers questions about keys, fingers, Shift sides and symbol positions from tables written as
 * readable UTF-8 strings. The first query that needs them makes tables() run buildTables, which
 * sends the strings through tokensToBytes and tokenByte to get code-page bytes; later queries
 * search the finished bytes. A byte above 0x7F means something only together with a layout, since
 * it may be Cyrillic or Western. Byte 0 stands for no character, and bad layouts, keys or zones
 * get a neutral answer such as 0, an empty text, kNoKey or kNoZone instead of an out-of-range
 * read.
 */
#include "keyboard/layouts.h"

#include "keyboard/codepage.h"

#include <QString>
#include <QStringList>
#include <array>

namespace quindle {
namespace keyboard {

namespace {

// The tables below are written as the characters themselves, separated by single
// spaces, with words for the characters that would be hard to read in a list. They
// are turned into code-page bytes once, at first use.
quint8 tokenByte(const QString &token, int layout)
{
    // A space needs a word because tokensToBytes splits at spaces, and a line end could not be
    // seen in a row. The words have two or more characters, so none can be mistaken for a
    // one-character entry.
    static const struct {
        const char *word;
        char byte;
    } words[] = {{"space", ' '}, {"grave", '`'},  {"quote", '\''}, {"dquote", '"'},
                 {"bar", '|'},   {"atsign", '@'}, {"LF", '\n'}};
    for (const auto &w : words) {
        if (token == QLatin1String(w.word))
            return quint8(w.byte);
    }
    Q_ASSERT_X(token.size() == 1, "keyboard tables", "a table entry is one character or a word");
    const auto byte = codepage::fromUnicode(token.isEmpty() ? QChar() : token[0], layout);
    // The byte must not be 0, since 0 marks an absent character. In builds without assertions an
    // entry that cannot be encoded becomes 0, which the searches never match.
    Q_ASSERT_X(byte.has_value() && *byte != 0, "keyboard tables", "a table character outside the code page");
    return byte.value_or(0);
}

// Gives one byte for each entry, in written order: "й Й" with LayoutRus becomes 0xE9 0xC9. An
// empty string gives an empty array, which is how a key without characters is written, such as key
// 23 in the AZERTY column.
QByteArray tokensToBytes(const char *utf8, int layout)
{
    QByteArray out;
    const QStringList tokens = QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &t : tokens)
        out.append(char(tokenByte(t, layout)));
    return out;
}

// One row per key; columns eng, dvo, aze, rus, uk, ger; the unshifted character first.
constexpr const char *kKeys[kKeyCount][kLayoutCount] = {
    {"grave ~", "grave ~", "grave ~", "ё Ё", "grave ¬", "^ °"},        // 0
    {"1 !", "1 !", "1 &", "1 !", "1 !", "1 !"},                        // 1
    {"2 atsign", "2 atsign", "2", "2 dquote", "2 dquote", "2 dquote"}, // 2
    {"3 #", "3 #", "3 dquote", "3 №", "3 £", "3 §"},                   // 3
    {"4 $", "4 $", "4 quote", "4 ;", "4 $", "4 $"},                    // 4
    {"5 %", "5 %", "5 (", "5 %", "5 %", "5 %"},                        // 5
    {"6 ^", "6 ^", "6 -", "6 :", "6 ^", "6 &"},                        // 6
    {"7 &", "7 &", "7", "7 ?", "7 &", "7 /"},                          // 7
    {"8 *", "8 *", "8 _", "8 *", "8 *", "8 ("},                        // 8
    {"9 (", "9 (", "9", "9 (", "9 (", "9 )"},                          // 9
    {"0 )", "0 )", "0", "0 )", "0 )", "0 ="},                          // 10
    {"- _", "[ {", ")", "- _", "- _", "? ß"},                          // 11
    {"= +", "] }", "= +", "= +", "= +", "´ grave"},                    // 12
    {"q Q", "quote dquote", "a A", "й Й", "q Q", "q Q"},               // 13
    {"w W", ", <", "z Z", "ц Ц", "w W", "w W"},                        // 14
    {"e E", ". >", "e E", "у У", "e E", "e E"},                        // 15
    {"r R", "p P", "r R", "к К", "r R", "r R"},                        // 16
    {"t T", "y Y", "t T", "е Е", "t T", "t T"},                        // 17
    {"y Y", "f F", "y Y", "н Н", "y Y", "z Z"},                        // 18
    {"u U", "g G", "u U", "г Г", "u U", "u U"},                        // 19
    {"i I", "c C", "i I", "ш Ш", "i I", "i I"},                        // 20
    {"o O", "r R", "o O", "щ Щ", "o O", "o O"},                        // 21
    {"p P", "l L", "p P", "з З", "p P", "p P"},                        // 22
    {"[ {", "/ ?", "", "х Х", "[ {", "ü Ü"},                           // 23
    {"] }", "= +", "", "ъ Ъ", "] }", "+ *"},                           // 24
    {"a A", "a A", "q Q", "ф Ф", "a A", "a A"},                        // 25
    {"s S", "o O", "s S", "ы Ы", "s S", "s S"},                        // 26
    {"d D", "e E", "d D", "в В", "d D", "d D"},                        // 27
    {"f F", "u U", "f F", "а А", "f F", "f F"},                        // 28
    {"g G", "i I", "g G", "п П", "g G", "g G"},                        // 29
    {"h H", "d D", "h H", "р Р", "h H", "h H"},                        // 30
    {"j J", "h H", "j J", "о О", "j J", "j J"},                        // 31
    {"k K", "t T", "k K", "л Л", "k K", "k K"},                        // 32
    {"l L", "n N", "l L", "д Д", "l L", "l L"},                        // 33
    {"; :", "s S", "m M", "ж Ж", "; :", "ö Ö"},                        // 34
    {"quote dquote", "- _", "", "э Э", "quote atsign", "ä Ä"},         // 35
    {"z Z", "; :", "w W", "я Я", "z Z", "y Y"},                        // 36
    {"x X", "q Q", "x X", "ч Ч", "x X", "x X"},                        // 37
    {"c C", "j J", "c C", "с С", "c C", "c C"},                        // 38
    {"v V", "k K", "v V", "м М", "v V", "v V"},                        // 39
    {"b B", "x X", "b B", "и И", "b B", "b B"},                        // 40
    {"n N", "b B", "n N", "т Т", "n N", "n N"},                        // 41
    {"m M", "m M", ", ?", "ь Ь", "m M", "m M"},                        // 42
    {", <", "w W", "; .", "б Б", ", <", ", ;"},                        // 43
    {". >", "v V", ": /", "ю Ю", ". >", ". :"},                        // 44
    {"/ ?", "z Z", "! §", ". ,", "/ ?", "- _"},                        // 45
};

// Equal to kNoZone, so the check zone < kZoneCount also turns away fingerOf's answer for a
// character without a finger.
constexpr int kZoneCount = 9;

// One row per zone 0-8; columns eng, dvo, aze, rus, uk, ger.
constexpr const char *kZones[kZoneCount][kLayoutCount] = {
    {"grave ~ 1 ! q a z", "grave ~ 1 ! quote dquote a ; :", "& 1 a q w", "ё Ё 1 ! й ф я", "grave ¬ 1 ! q a z",
     "1 ! q a y"},
    {"2 atsign 3 # w s x", "2 atsign 3 # , < o q", "2 dquote 3 z s x", "2 dquote 3 № ц ы ч", "2 dquote 3 £ w s x",
     "2 dquote 3 § w s x"},
    {"4 $ e d c", "4 $ . > e j", "quote 4 e d c", "4 ; у в с", "4 $ e d c", "4 $ e d c"},
    {"5 % r f v 6 ^ t g v b", "5 % 6 ^ p y u i x k", "( 5 r f v - 6 t g b", "5 % к а м 6 : е п м и",
     "5 % r f v 6 ^ t g v b", "5 % r f v 6 & t g v b"},
    {"7 & y u h j n m", "7 & f d b g h m", "7 y h n u j , ?", "7 ? н р т о г ь", "7 & y u h j n m", "7 / z u h j n m"},
    {"8 * i k , <", "8 * c t w", "8 _ i k ; .", "8 * ш л б", "8 * i k , <", "8 ( i k , ;"},
    {"9 ( o l . >", "9 ( r n v", "9 o l : /", "9 ( щ д ю", "9 ( o l . >", "9 ) o l . :"},
    {"0 ) - _ = + p [ { ] } ; : quote dquote / ?", "0 ) [ ] { } l / ? = + s - _ z", "0 ) = + p m ! §",
     "0 ) - _ = + з х ъ ж э . ,", "0 ) - _ = + p [ { ] } ; : quote atsign / ?", "p 0 = ß ? ü + * ö ä - _ # quote"},
    {"space", "space", "space", "space", "space", "space"},
};

// Indexed by zone: 0-3 are the left hand, 4-7 the right and 8 the thumbs. isLeftHand depends on
// this order.
constexpr const char *kZoneFullNames[kZoneCount] = {"left pinky finger", "left ring finger",   "left middle finger",
                                                    "left index finger", "right index finger", "right middle finger",
                                                    "right ring finger", "right pinky finger", "thumbs"};
// Without the hand the names repeat: zones 3 and 4 are both "index finger", so a zone cannot be
// recovered from its short name.
constexpr const char *kZoneShortNames[kZoneCount] = {"pinky finger", "ring finger",  "middle finger",
                                                     "index finger", "index finger", "middle finger",
                                                     "ring finger",  "pinky finger", "thumb"};

// One row per layout, in LayoutId order. These characters take the left Shift because the right
// hand types them: Y is here for US QWERTY, while Q is in kRightShift.
constexpr const char *kLeftShift[kLayoutCount] = {
    "& * ( ) _ + Y U I O P { } H J K L : N M < > ? dquote",
    "& * ( ) { } bar F G C R L ? + D H T N S _ B M W V Z",
    "7 8 9 0 + Y U I O P H J K L M N ? . / §",
    "? * ( ) _ + Н Г Ш Щ З Х Ъ Р О Л Д Ж Э Т Ь Б Ю ,",
    "atsign & * ( ) _ + Y U I O P { } H J K L : N M < > ?",
    "/ ( ) = ? Z U I O P Ü * H J K L Ö Ä N M ; : _",
};
constexpr const char *kRightShift[kLayoutCount] = {
    "~ ! atsign # $ % ^ Q W E R T A S D F G Z X V C B",
    "~ ! atsign # $ % ^ dquote < > P Y A O E U I : Q J K X",
    "! dquote § $ % & 1 2 3 4 5 6 A Z E R T Q S D F G W X C V B",
    "Ё ! dquote № ; % : Й Ц У К Е Ф В Ы А П Я Ч М С И",
    "¬ grave dquote ! £ $ % ^ Q W E R T A S D F G Z X V C B",
    "! dquote § $ % & Q W E R T A S D F G Y X C V B",
};

// A character's place in its row is the index symbolIndex returns, so an entry added or moved
// shifts the indexes after it. For US QWERTY space is 0, grave is 1 and the digit 1 is 2. Letters
// stand in lower case, except Ё, which is listed as well as ё.
constexpr const char *kSymbolRows[kLayoutCount] = {
    "space grave 1 2 3 4 5 6 7 8 9 0 - = ~ ! atsign # $ % ^ & * ( ) _ + q w e r t y u i o p [ ] { } "
    "a s d f g h j k l ; quote : dquote z x c v b n m , . / < > ? LF",
    // "i" stands twice and there is no line end; counters keep this layout as it is.
    "space grave 1 2 3 4 5 6 7 8 9 0 [ ] ~ ! atsign # $ % ^ & * ( ) { } quote , . p y f g c r l / = "
    "dquote < > ? + a o e u i i d h t n s - _ ; q j k x b m w v z :",
    "space dquote quote ( - _ ) = 1 2 3 4 5 6 7 8 9 0 + a z e r t y u i o p q s d f g h j k l m "
    "w x c v b n , ; : ! ? . / §",
    "space ё 1 2 3 4 5 6 7 8 9 0 - = Ё ! dquote № ; % : ? * ( ) _ + й ц у к е н г ш щ з х ъ "
    "ф ы в а п р о л д ж э я ч с м и т ь б ю . , LF",
    "space grave 1 2 3 4 5 6 7 8 9 0 - = ~ ! dquote # $ % ^ & * ( ) _ + q w e r t y u i o p [ ] { } "
    "a s d f g h j k l ; quote : atsign z x c v b n m , . / < > ? LF",
    "space 1 2 3 4 5 6 7 8 9 0 ß ! dquote § $ % & / ( ) = ? q w e r t z u i o p ü + * "
    "a s d f g h j k l ö ä y x c v b n m , . - ; : _ LF",
};

// The case pairs, upper then lower; the Cyrillic ones in Windows-1251, the German
// ones in Windows-1252. Ё is left out on purpose: both of its cases stand in the
// finger and key tables.
constexpr const char *kCyrillicUpper = "Й Ц У К Е Н Г Ш Щ З Х Ъ Ф Ы В А П Р О Л Д Ж Э Я Ч С М И Т Ь Б Ю";
// Must match kCyrillicUpper place by place, since folding finds an index in one list and reads the
// other at that index.
constexpr const char *kCyrillicLower = "й ц у к е н г ш щ з х ъ ф ы в а п р о л д ж э я ч с м и т ь б ю";
// ß is paired with itself, so toUpperKey leaves 0xDF as it is.
constexpr const char *kGermanUpper = "ß Ü Ö Ä";
constexpr const char *kGermanLower = "ß ü ö ä";
// 32 Cyrillic pairs, 26 Latin and 4 German.
constexpr int kCasePairCount = 62;

// The tables in searchable form, filled once by buildTables and only read afterwards.
struct Tables {
    // Indexed by layout, key, then 0 for the unshifted and 1 for the shifted character; kKeys has
    // the key first. The starting zeros remain where a key has fewer than two characters.
    std::array<std::array<std::array<quint8, 2>, kKeyCount>, kLayoutCount> keys{};
    std::array<std::array<QByteArray, kZoneCount>, kLayoutCount> zones;
    std::array<QByteArray, kLayoutCount> leftShift;
    std::array<QByteArray, kLayoutCount> rightShift;
    std::array<QByteArray, kLayoutCount> symbolRows;
    QByteArray caseUpper;
    QByteArray caseLower;
};

Tables buildTables()
{
    Tables t;
    for (int layout = 0; layout < kLayoutCount; ++layout) {
        for (int key = 0; key < kKeyCount; ++key) {
            const QByteArray chars = tokensToBytes(kKeys[key][layout], layout);
            Q_ASSERT(chars.size() <= 2);
            for (int i = 0; i < chars.size() && i < 2; ++i)
                t.keys[layout][key][i] = quint8(chars[i]);
        }
        for (int zone = 0; zone < kZoneCount; ++zone)
            t.zones[layout][zone] = tokensToBytes(kZones[zone][layout], layout);
        t.leftShift[layout] = tokensToBytes(kLeftShift[layout], layout);
        t.rightShift[layout] = tokensToBytes(kRightShift[layout], layout);
        t.symbolRows[layout] = tokensToBytes(kSymbolRows[layout], layout);
    }
    // One pair of lists can serve both code pages because the bytes they share fold alike: 0xC4 is
    // Д or Ä and becomes 0xE4, д or ä. Only 0xDF, Я or ß, conflicts, and toLowerKey sets it apart.
    t.caseUpper = tokensToBytes(kCyrillicUpper, LayoutRus);
    t.caseLower = tokensToBytes(kCyrillicLower, LayoutRus);
    for (char c = 'A'; c <= 'Z'; ++c) {
        t.caseUpper.append(c);
        t.caseLower.append(char(c - 'A' + 'a'));
    }
    t.caseUpper.append(tokensToBytes(kGermanUpper, LayoutGer));
    t.caseLower.append(tokensToBytes(kGermanLower, LayoutGer));
    // A missing entry in one list would pair the later letters wrongly and could send an index
    // past the end of the shorter list.
    Q_ASSERT(t.caseUpper.size() == kCasePairCount && t.caseLower.size() == kCasePairCount);
    return t;
}

// The static local is built at the first call, once even if several threads arrive together.
const Tables &tables()
{
    static const Tables t = buildTables();
    return t;
}

// The test for 0 keeps the no-character value from matching, whatever the set holds.
bool contains(const QByteArray &set, quint8 c)
{
    return c != 0 && set.contains(char(c));
}

} // namespace

// Refers to static data whose strings are never null, so callers can keep the reference. The
// entries stand in LayoutId order and must be reordered with that enum.
const Lesson_info &layoutInfo(int layout)
{
    static const Lesson_info infos[kLayoutCount] = {
        {"eng", "lessons", "exams", "us_qwerty", "eng"},      {"eng", "lessons_dvo", "exams_dvo", "dvorak", "dvo"},
        {"eng", "lessons_aze", "exams_aze", "azerty", "aze"}, {"rus", "lessons_rus", "exams_rus", "lessons_rus", "rus"},
        {"eng", "lessons_uk", "exams_uk", "uk_qwerty", "uk"}, {"ger", "lessons_ger", "exams_ger", "ger_qwertz", "ger"},
    };
    // An unknown layout names no folders rather than borrowing another layout's.
    static const Lesson_info none = {"", "", "", "", ""};
    return isValidLayout(layout) ? infos[layout] : none;
}

// Gives 0 both for bad arguments and for a key without an unshifted character: key 23 gives [ for
// LayoutEng and 0 for LayoutAze.
quint8 keyLower(int layout, int key)
{
    if (!isValidLayout(layout) || key < 0 || key >= kKeyCount)
        return 0;
    return tables().keys[layout][key][0];
}

// Key 2 on AZERTY lists the digit 2 alone, so this gives 0 there while keyLower gives the digit.
quint8 keyUpper(int layout, int key)
{
    if (!isValidLayout(layout) || key < 0 || key >= kKeyCount)
        return 0;
    return tables().keys[layout][key][1];
}

// The rows hold 13, 12, 11 and 10 keys, so they end at keys 12, 24, 35 and 45; these limits must
// move if kKeys gains a key. A number outside the table gives 0, which is no row.
int keyRow(int key)
{
    if (key < 0 || key >= kKeyCount)
        return 0;
    if (key <= 12)
        return 1;
    if (key <= 24)
        return 2;
    if (key <= 35)
        return 3;
    return 4;
}

// LF is tested first because no zone lists it and fingerOf would answer kNoZone. For 0xDF only the
// Russian layout goes on to the tables: it asks for 0xFF, я, which is found in zone 0.
int hintZone(quint8 c, int layout)
{
    constexpr quint8 kSharpSOrCapitalYa = 0xDF;
    constexpr quint8 kSmallYa = 0xFF;
    if (c == kLineEnd)
        return 7;
    if (c == kSharpSOrCapitalYa)
        return layout == LayoutRus ? fingerOf(kSmallYa, layout) : 7;
    return fingerOf(c, layout);
}

// Finds the byte in caseUpper and reads caseLower at the same index, so Q becomes q. Digits, signs
// and lower-case letters are not found and come back unchanged. So does Ё, which is why the
// Russian zone 0 lists it beside ё.
quint8 toLowerKey(quint8 c)
{
    // 0xDF is ß in Windows-1252 and Я in Windows-1251; ß has no lower case of its own.
    if (c == 0xDF)
        return c;
    const Tables &t = tables();
    const qsizetype i = t.caseUpper.indexOf(char(c));
    return i < 0 ? c : quint8(t.caseLower[i]);
}

// Searches the other way round: 0xFF, я, becomes 0xDF, Я. That step cannot be undone with
// toLowerKey, which leaves 0xDF alone.
quint8 toUpperKey(quint8 c)
{
    const Tables &t = tables();
    const qsizetype i = t.caseLower.indexOf(char(c));
    return i < 0 ? c : quint8(t.caseUpper[i]);
}

// The zones list letters in lower case but signs in both Shift states, so folding first is enough:
// on US QWERTY, Q becomes q and is found in zone 0, and $ is found beside 4 in zone 2. The first
// zone holding the byte wins.
int fingerOf(quint8 c, int layout)
{
    if (c == 0 || !isValidLayout(layout))
        return kNoZone;
    const quint8 k = toLowerKey(c);
    const auto &zones = tables().zones[layout];
    for (int zone = 0; zone < kZoneCount; ++zone) {
        if (contains(zones[zone], k))
            return zone;
    }
    return kNoZone;
}

bool isLeftHand(quint8 c, int layout)
{
    if (c == 0 || c == kLineEnd)
        return false;
    // kNoZone is 9, so a character without a finger fails this test just as the right hand and the
    // thumbs do.
    return fingerOf(c, layout) <= 3;
}

// Compares the exact byte, without folding, with both characters of a key; the lowest key number
// wins. On US QWERTY ! gives key 1. Space and LF are on none of the 46 keys and give kNoKey.
int keyOf(quint8 c, int layout)
{
    // Absent key characters are stored as 0, so 0 must never match one.
    if (c == 0 || !isValidLayout(layout))
        return kNoKey;
    const auto &keys = tables().keys[layout];
    for (int key = 0; key < kKeyCount; ++key) {
        if (keys[key][0] == c || keys[key][1] == c)
            return key;
    }
    return kNoKey;
}

// Expects the character as typed, not folded: on US QWERTY Y gives Left, while y is in neither
// list and gives None.
ShiftSide shiftSide(quint8 c, int layout)
{
    if (!isValidLayout(layout))
        return ShiftSide::None;
    const Tables &t = tables();
    // The left list is searched first, which decides for a character in both: § on AZERTY gives
    // Left.
    if (contains(t.leftShift[layout], c))
        return ShiftSide::Left;
    if (contains(t.rightShift[layout], c))
        return ShiftSide::Right;
    return ShiftSide::None;
}

// A character outside the row gives the row's length, one past the last valid index, so an array
// indexed with the result needs a check or a spare slot. Latin capitals end there too unless
// folded first. On Dvorak the second i is never reached, as the search stops at the first.
int symbolIndex(quint8 c, int layout)
{
    const QByteArray row = symbolRow(layout);
    const qsizetype i = c == 0 ? -1 : row.indexOf(char(c));
    return int(i < 0 ? row.size() : i);
}

int symbolRowLength(int layout)
{
    return int(symbolRow(layout).size());
}

// An unknown layout gives an empty array, so symbolRowLength and symbolIndex both give 0 for it.
QByteArray symbolRow(int layout)
{
    return isValidLayout(layout) ? tables().symbolRows[layout] : QByteArray();
}

// The first list must be tested before the US row, which also holds the digits: 5 gives 0. Q folds
// to q and gives 2, as do the semicolon and space. A byte in neither list, such as 0xE9, gives 1,
// and so does 0.
int symbolClass(quint8 c)
{
    static const QByteArray firstClass = QByteArrayLiteral("1234567890-=_+!()*&?.,|");
    const quint8 lower = (c >= 'A' && c <= 'Z') ? quint8(c - 'A' + 'a') : c;
    if (contains(firstClass, lower))
        return 0;
    if (contains(tables().symbolRows[LayoutEng], lower))
        return 2;
    return 1;
}

// Gives an empty string, never null, outside 0-8, so fingerOf's result can be passed on directly,
// kNoZone included.
const char *zoneFullName(int zone)
{
    return zone >= 0 && zone < kZoneCount ? kZoneFullNames[zone] : "";
}

const char *zoneShortName(int zone)
{
    return zone >= 0 && zone < kZoneCount ? kZoneShortNames[zone] : "";
}

// The copy shares the stored bytes until it is changed, so altering it leaves the tables as they
// were.
QByteArray zoneCharacters(int zone, int layout)
{
    if (zone < 0 || zone >= kZoneCount || !isValidLayout(layout))
        return QByteArray();
    return tables().zones[layout][zone];
}

} // namespace keyboard
} // namespace quindle
