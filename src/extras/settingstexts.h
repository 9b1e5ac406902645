#pragma once
// The settings window's control texts in the order of its language file (window 9),
// with the English texts shown until a language file is read.

#include <QString>
#include <span>

namespace quindle
{

struct SettingsText {
    enum Kind { Caption, Hint, Item };
    const char *object;
    Kind kind;
    const char *english;
};

std::span<const SettingsText> settingsTexts();
// The English text of a control; empty when the control has none of that kind.
QString settingsDefaultText(const char *object, SettingsText::Kind kind = SettingsText::Caption);

} // namespace quindle
