/*
 * Checks that the log categories stay silent by default and follow Qt's filter rules.
 */
#include "base/logging.h"

#include <gtest/gtest.h>

namespace quindle {

namespace {
// Holds the accessor functions, so each loop calls them to get the category.
const QLoggingCategory &(*const kCategories[])() = {log::startup, log::accounts, log::engine, log::records,
                                                    log::lang,    log::windows,  log::sound,  log::modes};
}

TEST(Logging, SilentUntilARuleSwitchesATraceOn)
{
    for (auto category : kCategories) {
        SCOPED_TRACE(category().categoryName());
        EXPECT_FALSE(category().isDebugEnabled());
        EXPECT_FALSE(category().isInfoEnabled());
        EXPECT_TRUE(QByteArray(category().categoryName()).startsWith("quindle."));
    }
    QLoggingCategory::setFilterRules(QStringLiteral("quindle.*.debug=true"));
    for (auto category : kCategories)
        EXPECT_TRUE(category().isDebugEnabled()) << category().categoryName();
    // Filter rules apply to the whole process; without this reset, tests that run later would
    // inherit the traces.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(log::engine().isDebugEnabled());
}

} // namespace quindle
