#pragma once
// The static keyboard model: the six layouts, the 46 character keys, the finger
// zones, the Shift sides, the symbol rows that index per-character counters, and
// case folding. Characters are bytes in the layout's code page (Windows-1251 for
// the Russian layout, Windows-1252 for the others).

#include <QByteArray>
#include <QtGlobal>

namespace quindle {

enum LayoutId : int {
    LayoutEng = 0, // US QWERTY
    LayoutDvo = 1, // Dvorak
    LayoutAze = 2, // AZERTY
    LayoutRus = 3, // Russian
    LayoutUk = 4,  // UK QWERTY
    LayoutGer = 5, // German QWERTZ
};
constexpr int kLayoutCount = 6;
constexpr bool isValidLayout(int layout)
{
    return layout >= 0 && layout < kLayoutCount;
}

// The five folder names of a layout (fixed widths as stored: 20, 20, 20, 20, 10).
struct Lesson_info {
    const char *libraryFolder;
    const char *lessonsFolder;
    const char *examsFolder;
    const char *lessonGuideFolder;
    const char *suffix;
};

namespace keyboard {

constexpr int kKeyCount = 46;
constexpr int kNoKey = -1;
constexpr int kNoZone = 9;
constexpr quint8 kLineEnd = '\n'; // LF, as it appears in the symbol rows

enum class ShiftSide { None, Left, Right };

const Lesson_info &layoutInfo(int layout);

// The one or two characters of key `key` (0-45) in `layout`; 0 for an absent one.
quint8 keyLower(int layout, int key);
quint8 keyUpper(int layout, int key);
// Row of a key, 1-4.
int keyRow(int key);

quint8 toLowerKey(quint8 c);
quint8 toUpperKey(quint8 c);
int fingerOf(quint8 c, int layout); // 0-8, or kNoZone
// The finger a hint names and lights for the next key: the line end and ß take the
// right pinky (zone 7, which the tables cannot give ß); Я, the same byte in
// Windows-1251, takes the finger of я.
int hintZone(quint8 c, int layout);
bool isLeftHand(quint8 c, int layout);
int keyOf(quint8 c, int layout); // 0-45, or kNoKey
ShiftSide shiftSide(quint8 c, int layout);
int symbolIndex(quint8 c, int layout); // position in the symbol row, or its length
int symbolRowLength(int layout);
QByteArray symbolRow(int layout);
int symbolClass(quint8 c); // 0, 1 or 2

// Names of finger zones 0-8, for hints ("left pinky finger") and hand captions ("pinky finger").
const char *zoneFullName(int zone);
const char *zoneShortName(int zone);
// The characters of a zone in a layout (lower case; upper case reaches them by folding).
QByteArray zoneCharacters(int zone, int layout);

} // namespace keyboard
} // namespace quindle
