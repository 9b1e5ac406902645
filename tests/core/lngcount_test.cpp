/*
 * Reads the listed control-text files through CTrans and counts the texts up to the end marker,
 * which ties each file to the number its window expects. Windows marked as having messages must
 * also load a list that is not empty.
 */
#include "base/messagesink.h"
#include "lang/ctrans.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quindle;

// Every shipped English control-text file holds exactly the texts its window reads;
// a missing text would show "FILE CLOSED" on a control, an extra one would be lost.
TEST(LanguageFiles, ShippedControlTextCounts)
{
    struct Row {
        const char *name;
        int window;
        int count;
        bool messages;
    } rows[] = {
        {"TForm_main", 1, 107, true}, {"TForm_user", 3, 70, true},     {"TForm_new", 4, 33, true},
        {"TForm_del", 5, 8, true},    {"TForm_mode", 6, 46, true},     {"TForm_learn", 7, 52, true},
        {"TForm_res", 8, 53, true},   {"TForm_settings", 9, 93, true}, {"TForm_week", 15, 35, true},
        {"TForm_pass", 16, 4, false}, {"TForm_report0", 22, 68, true}, {"TForm_p1", 80, 11, true},
        {"TForm_p2", 81, 10, true},   {"TForm_p3", 83, 8, true},
    };
    const QString program = QStringLiteral(QUINDLE_DATA_DIR "/");
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = program + QString::asprintf("system/eng/u%02ieng.lng", row.window);
        // ASSERT leaves the whole test, so the rows after a missing file are not looked at.
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        RecordingMessageSink messages;
        CTrans reader(0, row.window, program, languages, messages);
        ASSERT_TRUE(reader.isOpen());
        int lines = 0;
        // The bound ends the loop at count + 1, enough to fail the comparison: a file with too
        // many texts for a count of 4 stops at 5.
        while (reader.nextText() != "FILE CLOSED" && lines <= row.count)
            ++lines;
        EXPECT_EQ(lines, row.count);
        if (row.messages) {
            QList<QByteArray> list;
            EXPECT_GT(reader.loadMessages(list), 0);
        }
        EXPECT_TRUE(messages.shown().empty());
    }
}
