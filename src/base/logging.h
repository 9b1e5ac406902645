#pragma once
// Trace categories, one per subsystem. They are silent unless switched on, e.g.
//   QT_LOGGING_RULES="quindle.*.debug=true" quindle
// so that a user's report can include a trace. Only debug and info messages are
// written to them; what goes wrong is always shown to the user instead.

#include <QLoggingCategory>

namespace quindle::log {

Q_DECLARE_LOGGING_CATEGORY(startup)  // folders, language, first window
Q_DECLARE_LOGGING_CATEGORY(accounts) // the account store: load, save, select
Q_DECLARE_LOGGING_CATEGORY(engine)   // sessions: start, end, pauses
Q_DECLARE_LOGGING_CATEGORY(records)  // record files written and read, replays
Q_DECLARE_LOGGING_CATEGORY(lang)     // language files and form texts
Q_DECLARE_LOGGING_CATEGORY(windows)  // the window registry
Q_DECLARE_LOGGING_CATEGORY(sound)    // sound requests
Q_DECLARE_LOGGING_CATEGORY(modes)    // the training modes' flows and results

} // namespace quindle::log
