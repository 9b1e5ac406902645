#pragma once
// The values of a freshly created account.

#include <QDateTime>
#include <QString>

namespace quindle {

struct UserRecord;

// Keeps what the new-account wizard chose (name, password, layout, systematic,
// interfaceLanguage, speedCoeff, accuracyCoeff, weeklyPlanMinutes), clears
// everything else and fills the defaults of a new account; starts its plan week at
// `now`. Set `layout` first: the background picture path is stored in its code page.
// `programFolder` is a platform path ending in '/'.
void newAccountDefaults(UserRecord &record, const QString &programFolder, const QDateTime &now);

} // namespace quindle
