#include "base/logging.h"

namespace quindle::log {

// QtWarningMsg: debug and info are off until a logging rule turns them on.
Q_LOGGING_CATEGORY(startup, "quindle.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(accounts, "quindle.accounts", QtWarningMsg)
Q_LOGGING_CATEGORY(engine, "quindle.engine", QtWarningMsg)
Q_LOGGING_CATEGORY(records, "quindle.records", QtWarningMsg)
Q_LOGGING_CATEGORY(lang, "quindle.lang", QtWarningMsg)
Q_LOGGING_CATEGORY(windows, "quindle.windows", QtWarningMsg)
Q_LOGGING_CATEGORY(sound, "quindle.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(modes, "quindle.modes", QtWarningMsg)

} // namespace quindle::log
