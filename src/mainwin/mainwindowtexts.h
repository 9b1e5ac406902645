#pragma once
// The main window's control texts in the order of its language file (window 1,
// system\LANG\u01LANG.lng): one entry per .lng line. The window assigns line i to the
// target of entry i; the shipped English file holds exactly these defaults (7-bit ASCII).

#include "lang/windowtexts.h"

#include <span>

namespace quindle {

// 107.
int mainWindowTextCount();
// Entry i in file order; null when i is out of range.
const WindowText *mainWindowText(int index);
// The index of the entry for (objectName, kind), or -1.
int mainWindowTextIndex(const char *objectName, TextKind kind);
// How many entries are of the given kind.
int mainWindowTextCount(TextKind kind);

// Library menu items whose captions are names, not words: they stay the same in every
// language and name folders under library\<layout folder>\ (Source code > HTML has
// no folder and no command).
struct LibraryMenuItem {
    const char *objectName;
    const char *caption;
    const char *folder; // with its closing backslash; empty: no command
};
std::span<const LibraryMenuItem> lyricsMenuItems();
std::span<const LibraryMenuItem> sourceCodeMenuItems();

} // namespace quindle
