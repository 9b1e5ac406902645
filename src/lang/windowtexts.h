#pragma once
// A window's text order: one entry per control-text line of its language file, naming
// the control that shows the text and the English default shown until a file is read.
// Each window keeps its own order; line i of the file goes to entry i.

#include <QString>
#include <span>

namespace quindle {

enum class TextKind {
    Caption,       // a label's, button's, check box's or group box's caption
    Hint,          // a control's hint (tool tip)
    ListItem,      // item `index` of a list or combo box
    WindowCaption, // the window's title; the entry names no control
    Tab,           // a tab's caption: tab `index` of a tab widget, or a tab page by name
    Header,        // the header of column `index` of a table
    Menu,          // a menu's or menu item's caption
    Other,         // a label's text or a chart's title outside the captions; else the window's own
};

struct WindowText {
    const char *object; // object name; empty for the window caption
    TextKind kind;
    int index; // tab, column or list position; 0 for the other kinds
    const char *english;

    constexpr WindowText(const char *object, TextKind kind, int index, const char *english)
        : object(object), kind(kind), index(index), english(english)
    {
    }
    constexpr WindowText(const char *object, TextKind kind, const char *english) : WindowText(object, kind, 0, english)
    {
    }
};

using WindowTextOrder = std::span<const WindowText>;

// The position of the entry for (object, kind, index) in `order`, or -1.
int textIndex(WindowTextOrder order, const char *object, TextKind kind, int index = 0);
// That entry's English default; empty when the order has none.
QString englishText(WindowTextOrder order, const char *object, TextKind kind, int index = 0);

} // namespace quindle
