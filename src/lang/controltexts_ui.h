#pragma once
// Puts a language file's text on the control that a window's text order names:
// a caption (labels, buttons, check boxes, group boxes), a hint (tool tip), a menu
// caption, a tab caption, or another text (a chart title, a label).

#include <QString>

class QObject;

namespace quindle {

enum class ControlProperty { Caption, Hint, MenuCaption, TabCaption, Other };

// Returns false when the window has no control of that name.
bool applyControlText(QObject *root, const QString &objectName, ControlProperty property, const QString &text);

} // namespace quindle
