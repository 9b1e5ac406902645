/*
 * Runs isSafeAccountName over a table of names, each paired with the verdict it must get. Accepted
 * rows show that blanks, Cyrillic letters, one inner dot and a word that merely begins with a
 * device name are no obstacle. Refused rows cover path parts, control characters, reserved
 * punctuation and device names, whatever their case or extension.
 */
#include "accounts/accountname.h"

#include <gtest/gtest.h>

using namespace quindle;

TEST(AccountName, OnlyNamesThatStayInsideTheirFolderAreSafe)
{
    struct Row {
        const char *name;
        QString text;
        bool safe;
    } rows[] = {
        {"plain", "Ann", true},
        {"with a blank", "New user", true},
        {"Cyrillic", QString::fromUtf8("Анна"), true},
        {"one dot inside", "ann.b", true},
        {"a device name only as part of a word", "CONSOLE", true},
        {"empty", "", false},
        {"slash", "a/b", false},
        {"backslash", "a\\b", false},
        {"parent folder", "..", false},
        {"parent folder inside", "a..b", false},
        {"parent folder path", "../x", false},
        {"leading dot", ".hidden", false},
        {"tab", "a\tb", false},
        {"line end", "a\nb", false},
        {"delete character", QString("a") + QChar(0x7F), false},
        {"C1 control character", QString("a") + QChar(0x85), false},
        {"colon", "c:x", false},
        {"asterisk", "a*", false},
        {"question mark", "a?", false},
        {"double quote", "a\"b", false},
        {"less than", "a<b", false},
        {"greater than", "a>b", false},
        {"bar", "a|b", false},
        {"device name", "CON", false},
        {"device name in lower case", "nul", false},
        {"device name with an extension", "com1.txt", false},
        {"printer port", "LPT9", false},
    };
    for (const Row &row : rows) {
        // A mismatch does not stop the loop, so the label is what ties each reported failure to
        // its row.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isSafeAccountName(row.text), row.safe);
    }
    // A NUL inside the name would cut the stored text short.
    EXPECT_FALSE(isSafeAccountName(QString("ab") + QChar(0) + "c"));
}
