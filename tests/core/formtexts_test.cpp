/*
 * Checks how a form gets its texts for a language from the .lng file for controls and the .str
 * file for messages. The fixture writes a small program folder with full English files and a
 * Russian control list only, and each load passes the control texts to a callback. Later steps of
 * the test depend on the language loaded before.
 */
#include "base/messagesink.h"
#include "lang/formtexts.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {
struct Languages {
    TestFolders folders{false};
    LanguageState state;
    RecordingMessageSink messages;
    // The English control list is one short of the three texts load() asks for, and no Russian
    // .str file is written; the test relies on both gaps.
    Languages()
    {
        state.defaultLanguageName = "eng";
        TestFolders::writeFile(folders.programFolder() + "system/lang_info.sys", "English\teng\r\nRussian\trus\r\n");
        TestFolders::writeFile(folders.programFolder() + "system/eng/u05eng.lng", "0 \"Delete\"\r\n1 \"Cancel\"\r\n");
        TestFolders::writeFile(folders.programFolder() + "system/eng/u05eng.str", "0 \"Gone.\"\r\n1 \"\"\r\n");
        // Russian texts in Windows-1251: "Да" = 0xC4 0xE0.
        TestFolders::writeFile(folders.programFolder() + "system/rus/u05rus.lng",
                               "0 \"\xC4\xE0\"\r\n1 \"x\"\r\n2 \"y\"\r\n");
    }
    bool load(FormTexts &t, int language, QStringList &got)
    {
        // Emptied first, so an empty list afterwards shows that the callback did not run.
        got.clear();
        return t.load(language, 3, folders.programFolder(), state, messages,
                      [&](int i, const QString &text) { got << QString::number(i) + ":" + text; });
    }
};
} // namespace

TEST(FormTexts, AssignsInOrderOncePerLanguageAndShortFilesEndInFileClosed)
{
    Languages l;
    FormTexts t(5);
    QStringList got;
    ASSERT_TRUE(l.load(t, 0, got));
    EXPECT_EQ(got, (QStringList{"0:Delete", "1:Cancel", "2:FILE CLOSED"}));
    EXPECT_EQ(t.message(0), "Gone.");
    EXPECT_EQ(t.message(1), "\n"); // an empty quoted text is the line end
    // An index past the end of the message list gives an empty string.
    EXPECT_EQ(t.message(2), "");
    EXPECT_FALSE(l.load(t, 0, got)); // same language: no control texts read again
    EXPECT_TRUE(got.isEmpty());
    ASSERT_TRUE(l.load(t, 1, got));
    EXPECT_EQ(got.first(), QString::fromUtf8("0:Да"));
    EXPECT_EQ(t.message(0), "Gone."); // the Russian list is missing: English falls in
    EXPECT_TRUE(l.messages.shown().empty());
}
