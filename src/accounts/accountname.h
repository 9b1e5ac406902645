#pragma once
// An account name becomes part of a folder name (users\NAME_SUFFIX\) and deleting
// the account removes folders under it, so a name must never be able to reach
// outside that one folder or be refused by a common file system.

#include <QString>

namespace quindle {

// False for names with a path separator, "..", a leading dot, a control character,
// one of : * ? " < > |, or a Windows device name (CON, NUL, COM1, ...) before the
// first dot.
bool isSafeAccountName(const QString &name);

} // namespace quindle
