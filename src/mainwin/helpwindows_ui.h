#pragma once

class QObject;

namespace quindle {

class AppContext;

void registerHelpWindows(AppContext &ctx);

// Brings up the help window at a topic's page; false when no help window is provided.
bool showHelpTopic(AppContext &ctx, int topic);
// "Help" > "Contents...": the topic of the first visible window of the help-topic table.
bool showHelpForVisibleWindow(AppContext &ctx);
// F1 in any window of the program does what "Contents..." does, for as long as owner lives.
void installHelpKey(AppContext &ctx, QObject *owner);

} // namespace quindle
