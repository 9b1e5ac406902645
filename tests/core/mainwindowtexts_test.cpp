/*
 * Holds the main window's built-in tables against the shipped data: texts against the language
 * files, mode shapes against the background picture and help topics against the help pages. A
 * table is checked by itself for counts, duplicates and lookups, then against the files. For the
 * texts the order counts as well, because CTrans hands them out one after another and the table
 * index is the line number. A change to a text, a shape or a topic therefore usually needs the
 * same change in the data.
 */
#include "base/messagesink.h"
#include "lang/ctrans.h"
#include "mainwin/helptopics.h"
#include "mainwin/mainwindowtexts.h"
#include "mainwin/modeshapes.h"
#include "support/testfolders.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

const QString dataDir = QStringLiteral(QUINDLE_DATA_DIR "/");

QByteArray shipped(const QString &relative)
{
    return TestFolders::readFile(dataDir + relative);
}

// The shipped file cut at CR LF; fails when any line ends otherwise.
QList<QByteArray> crlfLines(const QByteArray &bytes)
{
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    // Cutting "a\r\nb\r\n" at LF leaves "a\r", "b\r" and an empty piece behind the last LF. That
    // piece is dropped here, and the loop takes the CR off the others.
    lines.removeLast();
    for (QByteArray &l : lines) {
        EXPECT_TRUE(l.endsWith('\r')) << l.constData();
        l.chop(1);
    }
    return lines;
}

// Supplies what a CTrans needs: a program folder with the shipped files, a sink that catches its
// complaints and a language state that defaults to "eng".
class ShippedTexts : public ::testing::Test {
protected:
    TestFolders folders{true};
    RecordingMessageSink messages;
    LanguageState languages{0, "eng", {}};
};

} // namespace

TEST(MainWindowTexts, KindsAddUpAndLookupsAgree)
{
    // The counts by kind below have to add up to this: 26 + 33 + 28 + 20 = 107. A new text raises
    // the total and the count of its kind.
    ASSERT_EQ(mainWindowTextCount(), 107);
    EXPECT_EQ(mainWindowTextCount(TextKind::Caption), 26);
    EXPECT_EQ(mainWindowTextCount(TextKind::Hint), 33);
    EXPECT_EQ(mainWindowTextCount(TextKind::Menu), 28);
    EXPECT_EQ(mainWindowTextCount(TextKind::Tab) + mainWindowTextCount(TextKind::Other), 20);
    // An index just outside either end gives null, so callers can pass on a failed lookup but must
    // test the result before using it.
    EXPECT_EQ(mainWindowText(-1), nullptr);
    EXPECT_EQ(mainWindowText(107), nullptr);

    // A target is an object together with a kind: a control may have a caption and a hint, but two
    // texts of one kind would leave the lookup by name able to find only one of them.
    std::set<std::pair<std::string, int>> seen;
    for (int i = 0; i < mainWindowTextCount(); ++i) {
        const WindowText *t = mainWindowText(i);
        SCOPED_TRACE(t->object);
        EXPECT_TRUE(seen.insert({t->object, int(t->kind)}).second) << "target listed twice";
        EXPECT_EQ(mainWindowTextIndex(t->object, t->kind), i);
        const std::string text = t->english;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('"'), std::string::npos) << "a language line cannot hold a quote";
        // Besides the text a line holds up to three digits, a space, two quotes and CR LF, 8
        // characters in all, so a text may have at most 190.
        EXPECT_LT(text.size() + 8, 199u) << "control-text lines are read up to 199 characters";
        // A control that has both a caption and a hint lists the caption directly before.
        if (t->kind == TextKind::Hint) {
            const int caption = mainWindowTextIndex(t->object, TextKind::Caption);
            // Controls with a hint alone, such as Panel_0, give -1 here and have no order to keep.
            if (caption >= 0) {
                EXPECT_EQ(caption, i - 1);
            }
        }
    }
    EXPECT_EQ(mainWindowTextIndex("Panel_0", TextKind::Caption), -1);
}

TEST(MainWindowTexts, TextsThePartsQuote)
{
    struct Row {
        const char *object;
        TextKind kind;
        const char *text;
    };
    // Texts are compared exactly, so the spaces around " Mistypes " belong to it, while "Right
    // hand" has none. The double backslash is a single one in the text.
    const Row rows[] = {
        {"TabSheet1", TextKind::Tab, " Mistypes "},
        {"TabSheet2", TextKind::Tab, " Left Hand "},
        {"TabSheet3", TextKind::Tab, "Right hand"},
        {"Label_errors_common", TextKind::Hint, "Frequent mistype of left\\right hand"},
        {"CGauge_progress", TextKind::Hint, "Typing Progress"},
        {"Panel_0", TextKind::Hint, "Left pinky finger mistypes"},
        {"Panel_7", TextKind::Hint, "Right pinky finger mistypes"},
        {"SpeedButton_rec_rewind", TextKind::Hint, "Restart Replay"},
        {"SpeedButton1", TextKind::Caption, "Pause typing"},
        {"N_Archive", TextKind::Menu, "Records' Archive"},
        {"N_About", TextKind::Menu, "About Quindle PRO Typing Tutor"},
        {"Shape14", TextKind::Hint, "Network Challenge mode"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.object);
        const int i = mainWindowTextIndex(row.object, row.kind);
        // Has to stop the test on a failed lookup, because the next line reads through the pointer
        // that an index of -1 would make null.
        ASSERT_GE(i, 0);
        EXPECT_STREQ(mainWindowText(i)->english, row.text);
    }
}

TEST_F(ShippedTexts, EnglishLngIsTheTableReadThroughCTrans)
{
    const QList<QByteArray> lines = crlfLines(shipped("system/eng/u01eng.lng"));
    ASSERT_EQ(lines.size(), 107);
    // Checks the raw numbering, which starts at 0 without gaps; the texts handed out below no
    // longer carry their numbers.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QByteArray::number(i) + " \"")) << lines[i].constData();

    CTrans reader(0, 1, folders.programFolder(), languages, messages);
    // Texts come in file order, so two lines swapped in the file fail here even though all the
    // words are present.
    for (int i = 0; i < mainWindowTextCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader.nextText(), QByteArray(mainWindowText(i)->english));
    }
    // One call past the last text must give the end marker, which proves that the file has nothing
    // left over.
    EXPECT_EQ(reader.nextText(), "FILE CLOSED");
    reader.close();
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ShippedTexts, EnglishMessageList)
{
    const QList<QByteArray> lines = crlfLines(shipped("system/eng/u01eng.str"));
    ASSERT_EQ(lines.size(), 92);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QByteArray::number(i) + " \"")) << lines[i].constData();

    QList<QByteArray> list;
    CTrans reader(0, 1, folders.programFolder(), languages, messages);
    ASSERT_EQ(reader.loadMessages(list), 92);
    reader.close();
    for (int i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        // Formatted and plain messages alike must hold some text and keep nothing of their line
        // ends.
        EXPECT_FALSE(list[i].isEmpty());
        EXPECT_FALSE(list[i].contains('\r') || list[i].contains('\n'));
    }
    // The help keyboard writes the animated symbol over the tenth character, a "&"
    // over the tenth and eleventh.
    EXPECT_GE(list[73].size(), 11);
    // Counted from 0, the tenth and eleventh characters are 9 and 10, hence the size of at least
    // 11. Index 8 is the space directly before them.
    EXPECT_EQ(list[73].at(8), ' ');

    // Texts that are formatted keep exactly their conversions; every other text is
    // shown as it is and must not carry a percent sign that a format would eat.
    struct Row {
        int n;
        const char *conversions;
    };
    const Row formatted[] = {{8, "%s%i"}, {9, "%s%.1f"}, {33, "%i"}, {38, "%i"}, {41, "%s"},
                             {43, "%s"},  {44, "%s"},    {65, "%i"}, {66, "%i"}};
    // Matches a percent sign with optional flags, width and precision up to the closing letter or
    // second percent sign, so "%.1f" is taken whole and "%%" doesn't slip through.
    static const QRegularExpression conversion(QStringLiteral("%[-+ #0-9.]*[a-zA-Z%]"));
    QSet<int> withFormat;
    for (const Row &row : formatted) {
        SCOPED_TRACE(row.n);
        withFormat.insert(row.n);
        QString found;
        // Joins the conversions in the order they occur, so one that is added, lost or swapped
        // changes the string: message 9 has to give exactly "%s%.1f".
        for (const QRegularExpressionMatch &m : conversion.globalMatch(QString::fromLatin1(list[row.n])))
            found += m.captured();
        EXPECT_EQ(found, QString::fromLatin1(row.conversions));
    }
    for (int i = 0; i < list.size(); ++i) {
        if (!withFormat.contains(i)) {
            EXPECT_FALSE(list[i].contains('%')) << i;
        }
    }
}

TEST(ModeShapes, HitTestAndSiteLink)
{
    struct Row {
        const char *name;
        QPoint point;
        const char *shape; // null: none
        bool site;
    };
    const auto shapes = modeShapes();
    ASSERT_EQ(shapes.size(), 6u);
    // Points for the shapes come from their own rectangles, so moving a shape needs no change in
    // the rows. QRect counts its right and bottom edges as inside, so bottomRight() is still a hit
    // and bottom() + 1 is the first row below.
    const QRect lesson = modeShape("ShapeLesson")->area;
    const QRect network = modeShape("Shape14")->area;
    const Row rows[] = {
        {"lesson centre", lesson.center(), "ShapeLesson", false},
        {"lesson top-left corner", lesson.topLeft(), "ShapeLesson", false},
        {"just left of lesson", lesson.topLeft() - QPoint(1, 0), nullptr, false},
        {"between lesson and extreme", QPoint(lesson.center().x(), lesson.bottom() + 1), nullptr, false},
        {"network bottom-right corner", network.bottomRight(), "Shape14", false},
        {"picture middle", QPoint(512, 384), nullptr, false},
        {"site top-left", QPoint(9, 725), nullptr, true},
        {"site bottom-right", QPoint(140, 765), nullptr, true},
        {"left of site", QPoint(8, 740), nullptr, false},
        {"right of site", QPoint(141, 740), nullptr, false},
        {"below site", QPoint(50, 766), nullptr, false},
        {"above site", QPoint(50, 724), nullptr, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const ModeShape *hit = hitTest(row.point);
        if (row.shape) {
            ASSERT_NE(hit, nullptr);
            EXPECT_STREQ(hit->objectName, row.shape);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
        // Both corners are on the link and one step beyond each side is off it, so it covers x
        // from 9 to 140 and y from 725 to 765, borders included.
        EXPECT_EQ(isOnSiteLink(row.point), row.site);
    }

    const QRect picture(0, 0, backgroundWidth, backgroundHeight);
    for (size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(shapes[i].objectName);
        EXPECT_TRUE(picture.contains(shapes[i].area));
        EXPECT_FALSE(shapes[i].area.intersects(siteLinkArea()));
        // Starting at i + 1 tests each pair once. If two areas overlapped, the shape a click hits
        // would depend on the order of the list.
        for (size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_FALSE(shapes[i].area.intersects(shapes[j].area));
        // The hint the window shows before any language load is the language file's.
        const int t = mainWindowTextIndex(shapes[i].objectName, TextKind::Hint);
        ASSERT_GE(t, 0);
        EXPECT_STREQ(mainWindowText(t)->english, shapes[i].hint);
    }
}

TEST(ModeShapes, ShippedPictureHasTheDrawnSize)
{
    // The size from the JPEG's start-of-frame segment (the core links no image codecs).
    const QByteArray jpg = shipped("ql_pro_back1.jpg");
    ASSERT_TRUE(jpg.startsWith("\xff\xd8"));
    int width = 0, height = 0;
    // Starts behind the two-byte start marker and goes from segment to segment. The bound keeps
    // the furthest read, at i + 8, inside the data.
    for (qsizetype i = 2; i + 9 < jpg.size();) {
        ASSERT_EQ(uchar(jpg[i]), 0xff);
        const uchar marker = uchar(jpg[i + 1]);
        const int length = (uchar(jpg[i + 2]) << 8) | uchar(jpg[i + 3]);
        // Markers c0 to c2 open the frame header of baseline, extended and progressive images.
        // After the length and one precision byte come height and width, two bytes each with the
        // high byte first.
        if (marker >= 0xc0 && marker <= 0xc2) {
            height = (uchar(jpg[i + 5]) << 8) | uchar(jpg[i + 6]);
            width = (uchar(jpg[i + 7]) << 8) | uchar(jpg[i + 8]);
            break;
        }
        // The stored length counts its own two bytes but not the two of the marker, so those are
        // added to reach the next segment.
        i += 2 + length;
    }
    // If no frame header was found, both sizes are still 0 and fail here.
    EXPECT_EQ(width, backgroundWidth);
    EXPECT_EQ(height, backgroundHeight);
    EXPECT_GT(height, 765) << "the site link must lie on the picture";
}

TEST(HelpTopics, FirstVisibleWindowChoosesTheTopic)
{
    struct Row {
        const char *name;
        std::set<WindowId> visible;
        int topic;
    };
    const Row rows[] = {
        {"nothing visible", {}, 1},
        {"only the main window", {WindowId::Main}, 1},
        {"new-account wizard over the account selection", {WindowId::Accounts, WindowId::NewAccount}, 52},
        {"account selection", {WindowId::Accounts}, 25},
        {"mode menu", {WindowId::ModeMenu}, 24},
        {"lesson part 2 window", {WindowId::LessonPart2}, 26},
        {"extreme results", {WindowId::ExtremeResults}, 10},
        {"exam in progress", {WindowId::ExamProgress}, 15},
        {"settings over the mode menu", {WindowId::Settings, WindowId::ModeMenu}, 24},
        {"lesson results", {WindowId::LessonResults}, 7},
        {"tour before tips", {WindowId::Tips, WindowId::Tour}, 1},
        {"tips", {WindowId::Tips}, 60},
        {"archive has no topic", {WindowId::Archive}, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The lookup can only ask whether a window is visible, so precedence comes from its own
        // order: Accounts with NewAccount gives 52 and not 25, Tour with Tips gives 1 and not 60.
        // Windows without a topic, like the archive, end at the default 1.
        EXPECT_EQ(helpTopicFor([&](WindowId id) { return row.visible.count(id) > 0; }), row.topic);
    }
}

TEST(HelpTopics, EveryTopicHasAPageAndTheIndexLinksIt)
{
    EXPECT_EQ(helpPagePath(QStringLiteral("/p/"), 8), QStringLiteral("/p/help/NewTopic8.htm"));
    EXPECT_EQ(helpIndexPath(QStringLiteral("/p/")), QStringLiteral("/p/help/index.htm"));

    // The default topic goes in by hand, since it's shown even when no window matches. A set also
    // merges topics that several windows share.
    std::set<int> fromTable{defaultHelpTopic};
    for (const HelpTopic &t : helpTopicTable())
        fromTable.insert(t.topic);
    const auto numbers = helpTopicNumbers();
    // Compared as sets, so the order of the numbers is free, but a topic missing on either side
    // fails.
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), fromTable);

    const QByteArray index = shipped("help/index.htm");
    for (int topic : numbers) {
        SCOPED_TRACE(topic);
        const QString path = helpPagePath(dataDir, topic);
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray page = TestFolders::readFile(path);
        EXPECT_TRUE(page.contains("<title>"));
        // Page and index have to link to each other, so a new topic needs its page as well as an
        // entry in the index.
        EXPECT_TRUE(page.contains("href=\"index.htm\""));
        EXPECT_TRUE(index.contains("href=\"NewTopic" + QByteArray::number(topic) + ".htm\""));
    }
}
