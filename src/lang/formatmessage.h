#pragma once
// A language file's message with its one value put in: "%s" (or, without one, "%i")
// is replaced as text, never read as a printf format, so a faulty translation cannot
// ask for values that were not passed.

#include <QString>

namespace quindle {

QString formatMessage(QString text, const QString &value);

} // namespace quindle
