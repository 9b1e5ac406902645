#pragma once
// Puts a language file's text on the control that an entry of a window's text order
// names (see lang/windowtexts.h for what each kind of entry targets).

#include "lang/windowtexts.h"

#include <QString>

class QWidget;

namespace quindle {

// The control is `window` itself when it carries the entry's object name, else the
// child of that name. List items: a combo box is emptied by its item 0 (signals
// blocked; the window restores its selection afterwards) and gains one item per
// entry; a list widget keeps its items and has item `index` renamed.
// Returns false when the window has no control of that name or cannot show the text
// there; an Other entry on something other than a label or a chart is the window's to
// place.
bool applyControlText(QWidget *window, const WindowText &entry, const QString &text);

} // namespace quindle
