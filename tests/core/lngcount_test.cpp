#include "app/messagesink.h"
#include "lang/ctrans.h"

#include <gtest/gtest.h>

using namespace quindle;

// Every shipped English control-text file holds exactly the texts its window reads.
TEST(LanguageFileCounts, ShippedEnglishFilesHoldExactlyTheWindowsTexts)
{
    struct Row {
        const char *name;
        int window;
        int count;
    } rows[] = {
        {"TForm_user", 3, 70},
        {"TForm_new", 4, 33},
        {"TForm_del", 5, 8},
        {"TForm_pass", 16, 4},
    };
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessageSink messages;
        CTrans reader(0, row.window, QStringLiteral(QUINDLE_DATA_DIR "/"), languages, messages);
        ASSERT_TRUE(reader.isOpen());
        int count = 0;
        while (reader.nextText() != "FILE CLOSED")
            ++count;
        EXPECT_EQ(count, row.count);
        EXPECT_TRUE(messages.shown().empty());
    }
}
