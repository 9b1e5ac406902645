/*
 * Checks how interface texts are found and read. lang_info.sys turns a language id into a folder
 * name, and the window number picks a .lng file of control texts and a .str file of messages
 * there. CTrans opens the .lng when it is built and gives one text per nextText call; loadMessages
 * reads the .str as a list. A file missing in one language is looked for in the default one, and
 * failures go to a message sink. Most tests write their own small files, and must do so before
 * building the CTrans that reads them.
 */
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "lang/ctrans.h"
#include "lang/languagefiles.h"
#include "support/filesizelimit.h"
#include "support/testapp.h"
#include "support/testfolders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

const QString notSupported =
    QStringLiteral("Selected language of program interface is not supported by current version of Quindle PRO.");

// Each test gets fresh folders, an empty sink and a language state with default id 0, default
// folder "eng" and no current language. The folders start without lang_info.sys, so a test that
// needs languages has to call writeInfo first.
class LangFiles : public ::testing::Test {
protected:
    TestFolders folders{false};
    RecordingMessageSink messages;
    LanguageState languages{0, "eng", {}};

    QString program() const { return folders.programFolder(); }
    // The path is appended directly, so it must be relative and start without a slash, as in
    // "system/eng/u07eng.lng".
    void write(const QString &relative, const QByteArray &bytes)
    {
        TestFolders::writeFile(program() + relative, bytes);
    }
    void writeInfo(const QByteArray &bytes) { write("system/lang_info.sys", bytes); }
    // Stops at the marker text that nextText gives at the end of the file, so a real text equal to
    // "FILE CLOSED" would end the list early.
    QList<QByteArray> readAllTexts(CTrans &t)
    {
        QList<QByteArray> texts;
        for (QByteArray s = t.nextText(); s != "FILE CLOSED"; s = t.nextText())
            texts << s;
        return texts;
    }
};

} // namespace

// The text is the second non-empty piece when a line is cut at its quotes. 12 "Back..." gives the
// pieces 12 and Back..., so Back... is the text. 12 "" has nothing between its quotes, so the
// second piece is the line end; a line without quotes has one piece and gives an empty text.
TEST_F(LangFiles, ControlTextLineFormat)
{
    struct Row {
        const char *name;
        QByteArray line;
        QByteArray text;
    };
    const Row rows[] = {
        {"label and quoted text", "12 \"Back...\"\r\n", "Back..."},
        {"no quotes gives empty text", "12 Back\r\n", ""},
        {"two adjacent quotes give the line end", "12 \"\"\r\n", "\r\n"},
        {"line starting with a quote gives the line end", "\"Back...\"\r\n", "\r\n"},
        {"no closing quote keeps the line end", "12 \"Back...\r\n", "Back...\r\n"},
        {"a run of quotes is one cut", "12 \"\"Back\"\"\"\r\n", "Back"},
        {"text after the closing quote is dropped", "12 \"Ok\" trailing\r\n", "Ok"},
        {"LF-only line", "12 \"Ok\"\n", "Ok"},
        {"LF-only empty quoted text", "12 \"\"\n", "\n"},
        {"code-page bytes kept", "3 \"Z\xe4hlen \xfc\"\r\n", "Z\xe4hlen \xfc"},
        {"empty line", "\r\n", ""},
    };
    writeInfo("English\teng\r\n");
    // All rows go into one file and are read back in order, so each line must be consumed by
    // exactly one nextText call; one call too many or too few would shift the rows after it.
    QByteArray file;
    for (const Row &row : rows)
        file += row.line;
    write("system/eng/u07eng.lng", file);

    CTrans t(0, 7, program(), languages, messages);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(t.nextText(), row.text);
    }
    // The end marker can be asked for repeatedly, and stays the same after close.
    EXPECT_EQ(t.nextText(), "FILE CLOSED");
    EXPECT_EQ(t.nextText(), "FILE CLOSED");
    t.close();
    EXPECT_EQ(t.nextText(), "FILE CLOSED");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LangFiles, LastLineWithoutLineEnd)
{
    writeInfo("English\teng\r\n");
    write("system/eng/u01eng.lng", "0 \"One\"\r\n1 \"Two\"");
    CTrans t(0, 1, program(), languages, messages);
    EXPECT_EQ(readAllTexts(t), (QList<QByteArray>{"One", "Two"}));
}

// A line longer than the read limit counts as several texts. The first .lng piece holds 1, a
// space, the quote and 196 letters, 199 characters in all. The second holds the other 50 letters,
// the quote and the line end, so its text is the line end.
TEST_F(LangFiles, LongLinesAreReadInPieces)
{
    writeInfo("English\teng\r\n");
    // 250 characters before the line end: a 199-character piece, then the rest.
    const QByteArray lng = "1 \"" + QByteArray(246, 'a') + "\"\r\n";
    ASSERT_EQ(lng.size(), 252);
    write("system/eng/u02eng.lng", lng);
    // A .str line is cut at 499 characters.
    write("system/eng/u02eng.str", "0 \"" + QByteArray(600, 'b') + "\"\r\n1 \"x\"\r\n");

    CTrans t(0, 2, program(), languages, messages);
    EXPECT_EQ(t.nextText(), QByteArray(196, 'a')); // no closing quote in the first piece
    EXPECT_EQ(t.nextText(), "\r\n");               // the second piece starts with text, then the quote
    EXPECT_EQ(t.nextText(), "FILE CLOSED");

    QList<QByteArray> list;
    // Two lines give three messages, because the long one takes two places (3 + 496 characters,
    // then the rest). Everything after it moves down by one: "x" is labelled 1 but found at index
    // 2.
    EXPECT_EQ(t.loadMessages(list), 3);
    EXPECT_EQ(list[0], QByteArray(496, 'b'));
    EXPECT_EQ(list[1], "\r\n");
    EXPECT_EQ(list[2], "x");
}

// An id counts the pieces read from lang_info.sys, not its lines. An entry of 18 characters fits
// in one piece; at 19 the line end is left over as a piece of its own, takes id 1, and pushes the
// next language to id 2.
TEST_F(LangFiles, LanguageIdAgainstLangInfo)
{
    struct Row {
        const char *name;
        QByteArray info;
        int id;
        QByteArray folder; // empty: not supported
    };
    const Row rows[] = {
        {"id 0 with one line", "English\teng\r\n", 0, "eng"},
        {"id 1 with one line", "English\teng\r\n", 1, ""},
        {"negative id", "English\teng\r\n", -1, ""},
        {"id 2 with three lines", "English\teng\r\nRussian\trus\r\nGerman\tger\r\n", 2, "ger"},
        {"18 characters make one line", "Eng-long-name\tengl\r\nSecond\tsec\r\n", 1, "sec"},
        {"19 characters make two lines", "Eng-long-names\tengl\r\nSecond\tsec\r\n", 2, "sec"},
        {"LF-only file", "English\teng\nGerman\tger\n", 1, "ger"},
        {"last line without line end", "English\teng\r\nGerman\tger", 1, "ger"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The sink is shared by all rows, and the checks below compare its whole content.
        messages.clear();
        writeInfo(row.info);
        CTrans t(row.id, 3, program(), languages, messages);
        if (row.folder.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList{notSupported});
            EXPECT_FALSE(t.isOpen());
            EXPECT_EQ(t.nextText(), "FILE CLOSED");
        } else {
            EXPECT_EQ(t.folderName(), row.folder);
            // Neither this language nor the default has the file.
            EXPECT_EQ(messages.texts(), QStringList{"Can't open file: " + program() + "system/eng/u03eng.lng"});
        }
    }
}

TEST_F(LangFiles, MissingFilesFallBackToTheDefaultLanguage)
{
    writeInfo("English\teng\r\nRussian\trus\r\n");
    write("system/eng/u05eng.lng", "0 \"Back\"\r\n");
    write("system/eng/u05eng.str", "0 \"Message\"\r\n");
    QDir().mkpath(program() + "system/rus");

    CTrans t(1, 5, program(), languages, messages);
    // Still "rus" although the texts come from "eng": folderName tells which language was chosen,
    // not where the file was found.
    EXPECT_EQ(t.folderName(), "rus");
    EXPECT_EQ(t.nextText(), "Back");
    // The old entry shows that loadMessages replaces the list rather than adding to it.
    QList<QByteArray> list{"stale"};
    EXPECT_EQ(t.loadMessages(list), 1);
    EXPECT_EQ(list, QList<QByteArray>{"Message"});
    EXPECT_TRUE(messages.shown().empty());

    // The language's own files win when they exist.
    write("system/rus/u05rus.lng", "0 \"Nazad\"\r\n");
    write("system/rus/u05rus.str", "0 \"Soobshchenie\"\r\n1 \"2\"\r\n");
    // A new object is needed, since t has already opened the default's .lng and would go on
    // reading it.
    CTrans own(1, 5, program(), languages, messages);
    EXPECT_EQ(own.nextText(), "Nazad");
    EXPECT_EQ(own.loadMessages(list), 2);
    EXPECT_EQ(list[0], "Soobshchenie");
}

// The number is padded to two digits but not cut to two: 5 gives u05eng and 121 gives u121eng. The
// .lng and .str names are built by the same rule.
TEST_F(LangFiles, WindowNumberInFileNames)
{
    struct Row {
        int window;
        const char *file;
    };
    const Row rows[] = {{0, "u00eng"}, {5, "u05eng"}, {27, "u27eng"}, {121, "u121eng"}};
    writeInfo("English\teng\r\n");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file);
        write(QString("system/eng/%1.lng").arg(row.file), "0 \"lng\"\r\n");
        write(QString("system/eng/%1.str").arg(row.file), "0 \"str\"\r\n");
        CTrans t(0, row.window, program(), languages, messages);
        EXPECT_EQ(t.nextText(), "lng");
        QList<QByteArray> list;
        EXPECT_EQ(t.loadMessages(list), 1);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LangFiles, MissingInBothLanguages)
{
    writeInfo("English\teng\r\nRussian\trus\r\n");
    CTrans t(1, 9, program(), languages, messages);
    // The path reported is the default language's, tried last.
    EXPECT_EQ(messages.texts(), QStringList{"Can't open file: " + program() + "system/eng/u09eng.lng"});
    EXPECT_EQ(t.nextText(), "FILE CLOSED");
    QList<QByteArray> list{"stale"};
    EXPECT_EQ(t.loadMessages(list), 0);
    EXPECT_TRUE(list.isEmpty());
    // Still the one message from the .lng: a missing .str gives an empty list and no message of
    // its own.
    EXPECT_EQ(messages.shown().size(), 1u);
}

// Without lang_info.sys no folder name is known. That closes the control texts with a message,
// while the .str lookup still reaches the default language, whose name comes from the language
// state and not from the file.
TEST_F(LangFiles, UnreadableLangInfoDuringALoad)
{
    write("system/eng/u04eng.str", "0 \"Default message\"\r\n");
    CTrans t(0, 4, program(), languages, messages);
    EXPECT_EQ(messages.texts(), QStringList{"Can't open file: " + program() + "system/lang_info.sys"});
    EXPECT_EQ(t.nextText(), "FILE CLOSED");
    // The message list, looked up with no folder name, falls back to the default's file.
    QList<QByteArray> list;
    EXPECT_EQ(t.loadMessages(list), 1);
    EXPECT_EQ(list[0], "Default message");
}

// The name is the field after the first tab, up to the next tab or the line end: "Russian, rus,
// extra" gives rus. A leading tab counts as an empty first field, so that line gives "lead". No
// tab or an unlisted id gives an empty name without a message.
TEST_F(LangFiles, LanguageNameOf)
{
    // A second sink, because messages already holds the error for the missing file and this one
    // has to stay empty.
    RecordingMessageSink none;
    EXPECT_EQ(languageNameOf(0, program(), messages), "");
    EXPECT_EQ(messages.texts(), QStringList{"Can't open file: " + program() + "system/lang_info.sys"});

    writeInfo("English\teng\r\nRussian\trus\textra\r\nNo tab\r\n\tlead\r\n");
    struct Row {
        int id;
        QByteArray name;
    };
    const Row rows[] = {{0, "eng"}, {1, "rus"}, {2, ""}, {3, "lead"}, {4, ""}, {-1, ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(languageNameOf(row.id, program(), none), row.name);
    }
    EXPECT_TRUE(none.shown().empty());

    LanguageState state{0, "eng", {}};
    selectCurrentLanguage(state, 1, program(), none);
    EXPECT_EQ(state.currentLanguageName, "rus");
    // An id that isn't listed goes back to the default name; it must not keep "rus" from the call
    // before.
    selectCurrentLanguage(state, 7, program(), none);
    EXPECT_EQ(state.currentLanguageName, "eng");
}

// Looks in the current language, then in the default, and turns a backslash in the document name
// into a slash. When neither has the file, the default's path is returned all the same, so a
// caller can't take the result as proof that the document exists.
TEST_F(LangFiles, DocumentPath)
{
    write("system/eng/network.rtf", "e");
    write("system/eng/Tips/tip01.rtf", "e");
    write("system/rus/network.rtf", "r");
    const QString base = program() + "system/";
    struct Row {
        const char *name;
        QByteArray current;
        QString document;
        QString path;
    };
    const Row rows[] = {
        {"current language has it", "rus", "network.rtf", base + "rus/network.rtf"},
        {"falls back to the default", "rus", "Tips\\tip01.rtf", base + "eng/Tips/tip01.rtf"},
        {"current is the default", "eng", "network.rtf", base + "eng/network.rtf"},
        {"no account open yet", "", "network.rtf", base + "eng/network.rtf"},
        {"missing everywhere names the default's", "rus", "none.rtf", base + "eng/none.rtf"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const LanguageState state{0, "eng", row.current};
        EXPECT_EQ(documentPath(row.document, program(), state), row.path);
    }
}

TEST_F(LangFiles, StartupLanguage)
{
    struct Row {
        const char *name;
        // A missing file and an empty one are different cases: both give id 0, but just the
        // missing one leads to a new lang_def.sys.
        std::optional<QByteArray> langDef; // nullopt: missing
        QByteArray info;
        bool ok;
        int id;
        QByteArray folder;
        QString message{};
    };
    const QByteArray three = "English\teng\r\nRussian\trus\r\nGerman\tger\r\n";
    const Row rows[] = {
        {.name = "missing lang_def.sys uses the first language",
         .langDef = std::nullopt,
         .info = three,
         .ok = true,
         .id = 0,
         .folder = "eng"},
        {.name = "id 2 with three lines",
         .langDef = QByteArray("2"),
         .info = three,
         .ok = true,
         .id = 2,
         .folder = "ger"},
        {.name = "id 2 with two lines",
         .langDef = QByteArray("2\r\n"),
         .info = "English\teng\r\nRussian\trus\r\n",
         .ok = false,
         .id = 2,
         .folder = "",
         .message = "Infterface lanuage with LANG_ID = 2is not supported."},
        {.name = "not a number gives 0",
         .langDef = QByteArray("abc\r\n"),
         .info = three,
         .ok = true,
         .id = 0,
         .folder = "eng"},
        {.name = "blanks before the number",
         .langDef = QByteArray(" 1\r\n"),
         .info = three,
         .ok = true,
         .id = 1,
         .folder = "rus"},
        {.name = "empty lang_def.sys", .langDef = QByteArray(""), .info = three, .ok = true, .id = 0, .folder = "eng"},
        {.name = "only the first 19 characters are read",
         .langDef = QByteArray(19, ' ') + "2",
         .info = three,
         .ok = true,
         .id = 0,
         .folder = "eng"},
        {.name = "negative id",
         .langDef = QByteArray("-1"),
         .info = three,
         .ok = false,
         .id = -1,
         .folder = "",
         .message = "Infterface lanuage with LANG_ID = -1is not supported."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // New folders for each row, so a lang_def.sys left by one row can't be read by the next.
        TestFolders f(false);
        RecordingMessageSink sink;
        const QString p = f.programFolder();
        TestFolders::writeFile(p + "system/lang_info.sys", row.info);
        if (row.langDef)
            TestFolders::writeFile(p + "system/lang_def.sys", *row.langDef);

        const StartupLanguage got = readStartupLanguage(p, f.dataFolder(), sink);
        EXPECT_EQ(got.ok, row.ok);
        // The id read from the file is kept even when it is refused: 2 with two languages gives ok
        // false, id 2 and an empty name.
        EXPECT_EQ(got.id, row.id);
        EXPECT_EQ(got.name, row.folder);
        EXPECT_EQ(sink.texts(), row.message.isEmpty() ? QStringList() : QStringList{row.message});
        // Never rewritten; when missing, made as "0" in the data folder, not the program folder.
        if (row.langDef) {
            EXPECT_EQ(TestFolders::readFile(p + "system/lang_def.sys"), *row.langDef);
            EXPECT_FALSE(QFile::exists(f.dataFolder() + "system/lang_def.sys"));
        } else {
            EXPECT_FALSE(QFile::exists(p + "system/lang_def.sys"));
            EXPECT_EQ(TestFolders::readFile(f.dataFolder() + "system/lang_def.sys"), "0");
        }
    }
}

TEST_F(LangFiles, ALangDefThatCannotBeCreatedIsReportedAndTheStartGoesOn)
{
    writeInfo("English\teng\r\n");
    StartupLanguage got;
    {
        // The block limits the life of the size limit to this one call. lang_info.sys is written
        // before it, since that write would be stopped as well.
        test::FileSizeLimit full(0);
        ASSERT_TRUE(full.set());
        got = readStartupLanguage(program(), folders.dataFolder(), messages);
    }
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.id, 0);
    EXPECT_EQ(messages.texts(),
              QStringList{"ERROR: cannot open the file " + folders.dataFolder() + "system/lang_def.sys"});
    // Hidden files are listed too, so a temporary file left by the failed write would be noticed,
    // whether its name starts with a dot or not.
    EXPECT_EQ(QDir(program() + "system").entryList(QDir::Files | QDir::Hidden), QStringList{"lang_info.sys"});
    EXPECT_TRUE(QDir(folders.dataFolder() + "system").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A missing lang_info.sys stops the start, while one that exists but can't be read doesn't. A
// folder of that name stands for the second case: it exists, yet opening it as a file fails. The
// result is then ok with an empty name, so ok alone doesn't promise a usable folder name.
TEST_F(LangFiles, StartupWithoutUsableLangInfo)
{
    write("system/lang_def.sys", "0");
    StartupLanguage got = readStartupLanguage(program(), folders.dataFolder(), messages);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(messages.texts(), QStringList{"Can't open file lang_info.sys"});

    // Present but not openable: the start goes on with no folder name.
    messages.clear();
    QDir().mkpath(program() + "system/lang_info.sys");
    got = readStartupLanguage(program(), folders.dataFolder(), messages);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.name, "");
    EXPECT_TRUE(messages.shown().empty());
}

// Writes no files of its own: the folders, built here without false, have to supply a
// lang_info.sys whose first entry is "eng".
TEST(ShippedLanguageFiles, StartWithTheFirstLanguage)
{
    TestFolders folders;
    RecordingMessageSink messages;
    const StartupLanguage got = readStartupLanguage(folders.programFolder(), folders.dataFolder(), messages);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.id, 0);
    EXPECT_EQ(got.name, "eng");
    EXPECT_TRUE(messages.shown().empty());
}

TEST(InterfaceLanguage, DefaultUntilAnAccountOpensAndWhenItsPackIsGone)
{
    struct Row {
        const char *name;
        int accountLanguage;
        int expected;
        int notices;
    };
    const Row rows[] = {
        {.name = "a listed language", .accountLanguage = 1, .expected = 1, .notices = 0},
        {.name = "a removed language pack", .accountLanguage = 7, .expected = 0, .notices = 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::TestApp app(false);
        TestFolders::writeFile(app.folders.programFolder() + "system/lang_info.sys",
                               "English\teng\r\nRussian\trus\r\n");
        UserRecord &a = app.openAccount("Anna");
        a.interfaceLanguage = row.accountLanguage;
        // With no account active the language saved in the record must be ignored, so 0 is
        // expected below for both rows.
        app.ctx.accounts.setAccountActive(false);
        // The account picker shows before any account is open: the program's language.
        EXPECT_EQ(app.ctx.interfaceLanguageId(), 0);

        selectCurrentLanguage(app.ctx.language, a.interfaceLanguage, app.ctx.programFolder, app.messages);
        app.ctx.accounts.setAccountActive(true);
        EXPECT_EQ(app.ctx.interfaceLanguageId(), row.expected);
        // Asked twice on purpose: the notice about a removed pack may appear once, not again on
        // each call, which the count below checks.
        EXPECT_EQ(app.ctx.interfaceLanguageId(), row.expected);
        EXPECT_EQ(int(app.messages.shown().size()), row.notices);
        EXPECT_EQ(app.ctx.language.currentLanguageName, row.expected == 1 ? "rus" : "eng");
    }
}
