#pragma once
// The settings window's control texts in the order of its language file (window 9),
// with the English texts shown until a language file is read.

#include "lang/windowtexts.h"

#include <QString>

namespace quindle {

WindowTextOrder settingsTexts();
// The English text of a control; empty when the control has none of that kind.
QString settingsDefaultText(const char *object, TextKind kind = TextKind::Caption);

} // namespace quindle
