#pragma once
// Conversion between the layouts' 8-bit code pages and Unicode. Text bytes stay in
// the code page in files and logic; these functions are used only at the screen and
// at the keyboard.

#include <QByteArray>
#include <QString>
#include <optional>

namespace quindle::codepage {

// "windows-1251" for the Russian layout, "windows-1252" for the others.
const char *nameFor(int layout);

QString toUnicode(const QByteArray &bytes, int layout);
QString toUnicode(quint8 byte, int layout);
// The byte of a character in the layout's code page; nothing when the code page has
// no such character.
std::optional<quint8> fromUnicode(QChar c, int layout);
// Whole text; characters outside the code page become '?', and *ok turns false.
QByteArray fromUnicode(const QString &text, int layout, bool *ok = nullptr);

} // namespace quindle::codepage
