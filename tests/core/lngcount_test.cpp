#include "app/messagesink.h"
#include "lang/ctrans.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quindle;

// Every shipped English control-text file holds exactly as many texts as its window
// reads; a missing text would show "FILE CLOSED" on a control.
TEST(LanguageFileCounts, ShippedEnglishFilesHoldTheirWindowsCounts)
{
    struct Row {
        int window;
        int count;
    } rows[] = {
        {9, 93}, // settings
    };
    const QString programFolder = QStringLiteral(QUINDLE_DATA_DIR "/");
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.window);
        const QString path = programFolder + QString::asprintf("system/eng/u%02ieng.lng", row.window);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        RecordingMessageSink messages;
        CTrans reader(0, row.window, programFolder, languages, messages);
        ASSERT_TRUE(reader.isOpen());
        int texts = 0;
        while (reader.nextText() != "FILE CLOSED")
            ++texts;
        EXPECT_EQ(texts, row.count);
        EXPECT_TRUE(messages.shown().empty());
    }
}
