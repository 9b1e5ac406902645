#include "qltool/commands.h"

namespace qltool {
int recordShow(const QString &) { return fail(QStringLiteral("this command is not available yet")); }
int recordText(const QString &) { return fail(QStringLiteral("this command is not available yet")); }
} // namespace qltool
