#include "qltool/commands.h"

namespace qltool {
int replay(const QString &) { return fail(QStringLiteral("this command is not available yet")); }
} // namespace qltool
