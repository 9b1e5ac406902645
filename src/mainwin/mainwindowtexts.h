#pragma once
// The main window's control texts in the order of its language file (window 1,
// system\LANG\u01LANG.lng): one entry per .lng line. The window assigns line i to the
// target of entry i; the shipped English file holds exactly these defaults.

#include <span>

namespace quindle
{

enum class MainTextKind {
    Caption,     // a control's caption
    Hint,        // a control's hint (tooltip)
    MenuCaption, // a menu item's caption
    TabCaption,  // a tab sheet's caption
    Other,       // texts of the statistics panel and the chart title
};

struct MainWindowText {
    const char *objectName;
    MainTextKind kind;
    const char *text; // English default, 7-bit ASCII
};

// 107.
int mainWindowTextCount();
// Entry i in file order; null when i is out of range.
const MainWindowText *mainWindowText(int index);
// The index of the entry for (objectName, kind), or -1.
int mainWindowTextIndex(const char *objectName, MainTextKind kind);
// How many entries are of the given kind.
int mainWindowTextCount(MainTextKind kind);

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
