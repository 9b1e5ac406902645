#pragma once
// Texts of the language files carry printf-style placeholders (%s, %i, %.2f, ...).
// They are filled here one by one from typed values instead of handing a file's text
// to the C library as a format: a translated text with a wrong or extra placeholder
// then shows a placeholder, never reads a value that was not passed.

#include <QList>
#include <QString>
#include <variant>

namespace quindle::lesson {

using MessageArg = std::variant<QString, int, double>;

// Fills the conversions of `format` in order. "%%" is a percent sign, and so is a
// lone "%" at the end. A conversion without a value stays as written; %s takes any
// value, %i/%d take an integer (a double is truncated), %f/%g/%e a number.
QString fillPlaceholders(const QString &format, const QList<MessageArg> &args);

} // namespace quindle::lesson
