/*
 * Drives the help window through its real widgets: topics and links choose a page, the buttons
 * walk the history, and the tests read back the page address and the browser's text. Fixture
 * writes a few small pages with known links, while the tests at the end run against the folders
 * TestFolders or TestApp set up and build addresses with helpPagePath. Links that leave the help
 * are caught by a recording shell opener. Tests that go through ctx.windows call registerWindows
 * before they expect a help window there.
 */
#include "accounts/appcontext.h"
#include "accounts/mode_window.h"
#include "app/modeobjects.h"
#include "app/windows_ui.h"
#include "base/virtualclock.h"
#include "base/windowhandle_widget.h"
#include "mainwin/help_window.h"
#include "mainwin/helptopics.h"
#include "mainwin/helpwindows_ui.h"
#include "mainwin/main_window.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"
#include "support/uidriver.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// A small help folder whose pages link in a ring: index to topic 24, to 25, and back to index.
// Topic 24 also has three links that lead out of the ring: a web site, NewTopic77.htm, which is
// not written here, and a file outside the help folder.
struct Fixture : test::TestApp {
    Fixture() : TestApp(false)
    {
        page("index.htm", "<h1>Contents</h1><p><a href=\"NewTopic24.htm\">Typing mode menu</a></p>");
        page("NewTopic24.htm", "<h1>Typing mode menu</h1>"
                               "<p><a href=\"NewTopic25.htm\">Accounts</a></p>"
                               "<p><a href=\"http://example.com/forum\">Forum</a></p>"
                               "<p><a href=\"NewTopic77.htm\">Broken</a></p>"
                               "<p><a href=\"../notes.txt\">Notes</a></p>");
        page("NewTopic25.htm", "<h1>Account selection</h1><p><a href=\"index.htm\">Contents</a></p>");
        // Lies one level above help/, where "../notes.txt" leads from a page. The names are joined
        // without a separator, so programFolder() has to end in one.
        test::TestFolders::writeFile(folders.programFolder() + "notes.txt", "notes");
    }
    void page(const QString &name, const QByteArray &body)
    {
        test::TestFolders::writeFile(folders.programFolder() + "help/" + name,
                                     "<html><body>" + body + "</body></html>");
    }
    QUrl pageUrl(const QString &name) const { return QUrl::fromLocalFile(folders.programFolder() + "help/" + name); }
};

QTextBrowser *browserOf(HelpWindow &w)
{
    return child<QTextBrowser>(&w, "HelpBrowser");
}

// Clicks a link the way the user does: on its text in the page.
void clickLink(HelpWindow &w, const QString &linkText)
{
    // The search takes the first match, so the link's words must not occur earlier on the page.
    // The click lands in the middle of the match: on topic 24 "Accounts" spans positions 17 to 25,
    // which gives 21. cursorRect answers in viewport coordinates, hence the click on the viewport
    // and not on the browser. The window must be on screen and laid out first. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    QTextBrowser *b = browserOf(w);
    const QTextCursor found = b->document()->find(linkText);
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor at(b->document());
    at.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    const QPoint pos = b->cursorRect(at).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, pos);
}

QString pageText(HelpWindow &w)
{
    return browserOf(w)->toPlainText();
}

} // namespace

TEST(HelpWindow, ShowsTheTopicsPageAndWalksItsLinksAndHistory)
{
    Fixture f;
    HelpWindow w(f.ctx);
    // showTopic also shows the window, so no separate show call is needed before waiting for it.
    w.showTopic(24);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Quindle PRO Help");
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic24.htm"));
    EXPECT_TRUE(pageText(w).startsWith("Typing mode menu"));
    // The first page has nothing before it in the history.
    EXPECT_FALSE(enabled(&w, "BackButton"));

    clickLink(w, "Accounts");
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic25.htm"));
    EXPECT_TRUE(pageText(w).startsWith("Account selection"));
    // An ASSERT, since a click on a disabled button would do nothing and the checks after it would
    // mislead.
    ASSERT_TRUE(enabled(&w, "BackButton"));

    click(&w, "BackButton");
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic24.htm"));
    ASSERT_TRUE(enabled(&w, "ForwardButton"));
    click(&w, "ForwardButton");
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic25.htm"));
    // Page 25 is again the newest entry, so there is nothing further to go forward to.
    EXPECT_FALSE(enabled(&w, "ForwardButton"));

    click(&w, "HomeButton");
    EXPECT_EQ(w.currentPage(), f.pageUrl("index.htm"));
    EXPECT_TRUE(pageText(w).startsWith("Contents"));
    clickLink(w, "Typing mode menu");
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic24.htm"));
    // Links between help pages stay in the window and never reach the desktop.
    EXPECT_TRUE(f.shell.opened().isEmpty());
}

TEST(HelpWindow, WebSitesAndOtherDocumentsGoToTheDesktop)
{
    Fixture f;
    HelpWindow w(f.ctx);
    w.showTopic(24);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    clickLink(w, "Forum");
    clickLink(w, "Notes");
    // The relative link arrives as a full path, resolved against the page's folder, and the order
    // is that of the clicks.
    EXPECT_EQ(f.shell.opened(), (QStringList{"http://example.com/forum", f.folders.programFolder() + "notes.txt"}));
    // Links handed to the desktop leave the page as it was and add nothing to the history.
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic24.htm"));
    EXPECT_FALSE(enabled(&w, "BackButton"));
}

TEST(HelpWindow, AMissingPageSaysSoAndKeepsTheHistory)
{
    const QString missingText = "This help page is missing: ";
    {
        SCOPED_TRACE("a topic without a page");
        Fixture f;
        HelpWindow w(f.ctx);
        w.showTopic(99);
        EXPECT_TRUE(w.isVisible());
        // The message is the whole page and gives the path with the platform's own separators.
        EXPECT_EQ(pageText(w).trimmed(),
                  missingText + QDir::toNativeSeparators(f.folders.programFolder() + "help/NewTopic99.htm"));
    }
    {
        SCOPED_TRACE("a broken link, then Back");
        Fixture f;
        HelpWindow w(f.ctx);
        w.showTopic(24);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        clickLink(w, "Broken");
        EXPECT_TRUE(pageText(w).contains(missingText +
                                         QDir::toNativeSeparators(f.folders.programFolder() + "help/NewTopic77.htm")));
        // The missing page took its own place in the history, so a single Back returns to topic
        // 24.
        click(&w, "BackButton");
        EXPECT_TRUE(pageText(w).startsWith("Typing mode menu"));
    }
    {
        SCOPED_TRACE("no help folder at all: Home");
        // The context is put together by hand here because Fixture would write the help pages.
        test::TestFolders folders(false);
        VirtualClock clock;
        RecordingMessageSink messages;
        RecordingSoundSink sounds;
        RecordingShellOpener shell;
        AppContext ctx({clock, messages, sounds, shell}, {folders.programFolder(), folders.dataFolder(), false});
        HelpWindow w(ctx);
        w.showTopic(1);
        click(&w, "HomeButton");
        EXPECT_TRUE(
            pageText(w).contains(missingText + QDir::toNativeSeparators(folders.programFolder() + "help/index.htm")));
        // The missing page is reported inside the window only, not through the message sink.
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST(HelpWindow, RegisteredWithTheProgramsWindows)
{
    Fixture f;
    // Before registerWindows there is no help window to show, and the call reports that with
    // false.
    EXPECT_FALSE(showHelpTopic(f.ctx, 24));
    const auto modes = registerWindows(f.ctx);
    ASSERT_TRUE(f.ctx.windows.has(WindowId::Help));
    EXPECT_FALSE(f.ctx.windows.isShown(WindowId::Help));
    EXPECT_TRUE(showHelpTopic(f.ctx, 25));
    EXPECT_TRUE(f.ctx.windows.isShown(WindowId::Help));
    // The cast gives access to currentPage, which the tests need beyond showing and hiding.
    auto *w = dynamic_cast<HelpWindow *>(f.ctx.windows.get(WindowId::Help));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentPage(), f.pageUrl("NewTopic25.htm"));

    // "Contents..." follows the visible window: the mode menu's topic, else topic 1.
    FakeWindow modeMenu;
    // The fake takes the mode menu's place, so its visibility is a plain flag. The help window is
    // still open from topic 25 but does not count as the visible window: the answers are 24, then
    // 1.
    modeMenu.visible = true;
    f.ctx.windows.add(WindowId::ModeMenu, &modeMenu);
    EXPECT_TRUE(showHelpForVisibleWindow(f.ctx));
    EXPECT_EQ(w->currentPage(), f.pageUrl("NewTopic24.htm"));
    modeMenu.visible = false;
    EXPECT_TRUE(showHelpForVisibleWindow(f.ctx));
    // Fixture writes no NewTopic1.htm; currentPage gives the address asked for, whether or not the
    // file exists.
    EXPECT_EQ(w->currentPage(), f.pageUrl("NewTopic1.htm"));
    f.ctx.windows.hide(WindowId::Help);
    EXPECT_FALSE(w->isVisible());
}

TEST(HelpWindow, ShownWithoutATopicItShowsTheContents)
{
    Fixture f;
    HelpWindow w(f.ctx);
    // Shows the window through the general interface, which has no way to pass a topic.
    WindowHandle &handle = w;
    handle.showWindow();
    EXPECT_TRUE(handle.isWindowShown());
    EXPECT_EQ(w.currentPage(), f.pageUrl("index.htm"));
    w.showTopic(25);
    // Once a page has been chosen, showing the window again keeps it and does not return to the
    // contents.
    handle.showWindow();
    EXPECT_EQ(w.currentPage(), f.pageUrl("NewTopic25.htm"));
}

TEST(HelpWindow, MainWindowContentsOpensTheVisibleWindowsTopic)
{
    test::TestFolders folders(true);
    VirtualClock clock;
    RecordingMessageSink messages;
    RecordingSoundSink sounds;
    RecordingShellOpener shell;
    AppContext ctx({clock, messages, sounds, shell}, {folders.programFolder(), folders.dataFolder(), false});
    ctx.language.defaultLanguageName = "eng";
    TForm_main main(ctx);
    const auto modes = registerWindows(ctx);
    auto *contents = main.findChild<QAction *>("N_Contents");
    ASSERT_NE(contents, nullptr);
    contents->trigger();
    auto *help = dynamic_cast<HelpWindow *>(ctx.windows.get(WindowId::Help));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The test has shown no other window before the trigger, so the choice falls back to topic 1.
    EXPECT_EQ(help->currentPage(), QUrl::fromLocalFile(helpPagePath(folders.programFolder(), 1)));
    EXPECT_FALSE(pageText(*help).contains("This help page is missing"));
}

TEST(HelpWindow, F1OpensTheTopicOfTheVisibleWindowAndEscClosesIt)
{
    TestApp app;
    TForm_main main(app.ctx);
    WidgetWindowHandle mainHandle(&main);
    // Registered under Main so that hideAllBut(Main) at the end of each row leaves the main window
    // up.
    app.ctx.windows.add(WindowId::Main, &mainHandle);
    const auto modes = registerWindows(app.ctx);
    main.show();
    app.openAccount("Anna");
    struct Row {
        const char *name;
        WindowId window; // Main: nothing else is shown
        // The widget that receives F1. Mostly a child control, which shows that the key reaches
        // the help from inside a window.
        const char *control;
        int topic;
    } rows[] = {
        {"the main window alone", WindowId::Main, "Image1", 1},
        {"the account list", WindowId::Accounts, "StringGrid1", 25},
        {"a line edit of the new account", WindowId::NewAccount, "Edit1", 52},
        {"the mode menu", WindowId::ModeMenu, "Form_mode", 24},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.window != WindowId::Main)
            ASSERT_TRUE(app.ctx.windows.show(row.window));
        // The mode menu's handle is its core menu; the window is found on the screen.
        QWidget *w = row.window == WindowId::ModeMenu ? topLevel<TForm_mode>() : widget(app.ctx, row.window);
        ASSERT_NE(w, nullptr);
        // The child lookup is for controls inside the window, so a row that names the window
        // itself, as "Form_mode" does, is matched first.
        QWidget *target = w->objectName() == row.control ? w : child(w, row.control);
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_F1);
        auto *help = dynamic_cast<HelpWindow *>(app.ctx.windows.get(WindowId::Help));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->currentPage(), QUrl::fromLocalFile(helpPagePath(app.folders.programFolder(), row.topic)));

        // F1 in the help window keeps its page; Esc takes it away.
        QTest::keyClick(browserOf(*help), Qt::Key_F1);
        EXPECT_EQ(help->currentPage(), QUrl::fromLocalFile(helpPagePath(app.folders.programFolder(), row.topic)));
        // The key goes to the browser, which has the page, and must still close the window around
        // it.
        QTest::keyClick(browserOf(*help), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
        // Each row has to start with the main window alone, or a window left open could decide the
        // next topic.
        app.ctx.windows.hideAllBut(WindowId::Main);
    }
    // app is declared first and so outlives main and mainHandle. The registered windows are
    // destroyed here, while both still exist.
    app.ctx.windows.destroyAll();
}

TEST(HelpWindow, EveryTopicOfTheShippedHelpHasItsPage)
{
    test::TestFolders folders(true);
    VirtualClock clock;
    RecordingMessageSink messages;
    RecordingSoundSink sounds;
    RecordingShellOpener shell;
    AppContext ctx({clock, messages, sounds, shell}, {folders.programFolder(), folders.dataFolder(), false});
    HelpWindow w(ctx);
    // One window goes through all topics in turn, so each page also has to replace the one before
    // it.
    for (int topic : helpTopicNumbers()) {
        SCOPED_TRACE(topic);
        w.showTopic(topic);
        EXPECT_EQ(w.currentPage(), QUrl::fromLocalFile(helpPagePath(folders.programFolder(), topic)));
        // The address check above would pass for a missing file too; only the text tells. The next
        // check catches a page that exists but is empty.
        EXPECT_FALSE(pageText(w).contains("This help page is missing")) << pageText(w).toStdString();
        EXPECT_FALSE(pageText(w).trimmed().isEmpty());
    }
    // The contents page is opened by showHome and not by a topic number, so it is checked on its
    // own.
    w.showHome();
    EXPECT_FALSE(pageText(w).contains("This help page is missing"));
}
