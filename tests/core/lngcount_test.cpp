#include "app/messagesink.h"
#include "lang/ctrans.h"

#include <gtest/gtest.h>

using namespace quindle;

// Every shipped English control-text file holds exactly the texts its window reads.
TEST(LanguageFiles, ShippedControlTextCounts)
{
    struct Row {
        const char *name;
        int window;
        int count;
    } rows[] = {
        {"TForm_mode", 6, 46},
        {"TForm_week", 15, 35},
    };
    const QString program = QStringLiteral(QUINDLE_DATA_DIR "/");
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessageSink messages;
        CTrans reader(0, row.window, program, languages, messages);
        ASSERT_TRUE(reader.isOpen());
        int lines = 0;
        while (reader.nextText() != "FILE CLOSED" && lines <= row.count)
            ++lines;
        EXPECT_EQ(lines, row.count);
        QList<QByteArray> list;
        EXPECT_GT(reader.loadMessages(list), 0);
        EXPECT_TRUE(messages.shown().empty());
    }
}
