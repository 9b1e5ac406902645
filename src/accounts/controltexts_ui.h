#pragma once
// Assigns a window's control texts, read in the window's fixed order, to their
// targets found by object name.

#include <QString>
#include <QWidget>

namespace quindle
{

struct ControlText {
    enum Kind { Caption, Hint, ListItem, WindowCaption };
    const char *object;
    Kind kind;
    const char *english;
};

// A list's first item clears the list first (signals blocked); the window restores
// its selection afterwards.
void applyControlText(QWidget *window, const ControlText &entry, bool firstOfList, const QString &text);

} // namespace quindle
