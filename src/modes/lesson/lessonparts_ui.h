#pragma once
// What the part windows do in the main window: the Adaptation drill, its end, the
// Improvisation text and the lesson help keyboard.

#include <QByteArray>
#include <QString>

namespace quindle {
class AppContext;
struct UserRecord;
}

namespace quindle::lesson {

int accountLayout(const AppContext &ctx);
// Hides the help keyboard with its symbol animation and both hands.
void hideLessonHelp(AppContext &ctx);
// Runs the lesson's Adaptation drill in the main window; `rewriteFile` writes the
// joined line back over the file. `missingMessage` is shown before the path when the
// file is missing. False when nothing was started.
bool startAdaptation(AppContext &ctx, bool rewriteFile, const QString &status, const QString &missingMessage);
// The drill is over: the drill panel, keyboard and hands go, the account gains the
// symbols.
void finishAdaptation(AppContext &ctx, int drillPos);
// The Improvisation text of the current lesson, generated anew (except the shipped
// lesson 14 texts of the eng and uk layouts); the platform path of the file.
QString prepareImprovisation(AppContext &ctx);

} // namespace quindle::lesson
