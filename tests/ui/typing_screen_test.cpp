/*
 * Drives the typing screen of a real main window with simulated keys on a virtual clock and checks
 * the keystroke log, counters, labels and windows that follow. The fixture opens an account and
 * sets text mode; a test then writes a text file and starts a session on it. Keys go to the typing
 * box, and the session state they change is read back through the shared context. Finishing a text
 * shows the results window only after the clock has moved on. A few main window tests reuse the
 * fixture for closing, mode shapes and the status hint.
 */
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/virtualclock.h"
#include "mainwin/hand_widget.h"
#include "mainwin/keyboard_widget.h"
#include "mainwin/keyboardpanel_widget.h"
#include "mainwin/main_window.h"
#include "mainwin/statisticspanel_widget.h"
#include "mainwin/textlines_view.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingpanel_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/uidriver.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// The line end mode decides how a line is finished: the tests use 0 for automatic advance, 1 for
// Enter and 2 for Space. The main window is the last member, so it is destroyed before the results
// window and the context it refers to.
struct Screen : TestApp {
    FakeWindow results;
    std::unique_ptr<TForm_main> main;

    explicit Screen(int lineEndMode)
    {
        openAccount("Anna", LayoutEng, lineEndMode);
        ctx.windows.add(WindowId::LessonResults, &results);
        main = std::make_unique<TForm_main>(ctx);
        main->show();
        ctx.typing.flags.inputMode = InputMode::Text;
        ctx.typing.flags.textLayout = LayoutEng;
    }
    TypingScreen &screen() { return *main->typingScreen(); }
    // A failed ASSERT returns from this helper only; the calling test carries on without a
    // session.
    void start(const QByteArray &text, SessionKind kind = SessionKind::Realization)
    {
        const QString path = folders.dataFolder() + "text.txt";
        TestFolders::writeFile(path, text);
        ASSERT_TRUE(screen().startSession(path, kind));
    }
    // The tests count on msBefore turning up as the logged interval of a key.
    void type(const QString &keys, int msBefore = 200) { typeKeys(screen().typingBox(), keys, clock, msBefore); }
    QString label(const char *name) { return labelText(main.get(), name); }
    std::vector<Printed_sym> &log() { return ctx.typing.session.keystrokeLog; }
};

} // namespace

TEST(TypingScreen, AutomaticLineAdvanceLogsImplicitLineEndsAndHandsOver)
{
    Screen s(0);
    s.start("ab\r\ncd\r\n");
    EXPECT_TRUE(s.screen().textPanel()->isVisible());
    // Line ends are not part of the total: two lines of two symbols give 4.
    EXPECT_EQ(s.ctx.typing.session.totalSymbols, 4);
    s.type("ax"); // x is a mistype: no implicit line end after it
    s.type("b");
    // The four entries are a, the mistyped x, b and the line end nobody typed. That last one has
    // symbol 0 and an interval of 30 instead of the 200 ms between real keys.
    ASSERT_EQ(s.log().size(), 4u);
    EXPECT_TRUE(s.log()[1].isMistype());
    EXPECT_EQ(s.log()[3], (Printed_sym{30, 0}));
    EXPECT_EQ(child<TextLinesView>(s.main.get(), "RichEdit1")->lineText(0), "cd");
    s.type("cd");
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 4);
    // The miss counts for the left hand, which should have typed b.
    EXPECT_EQ(s.label("Label_num_errors"), "1 + 0 = 1");
    // The hand-over waits on the clock: nothing is shown right after the last key, and the results
    // come within 100 ms.
    EXPECT_EQ(s.results.shown, 0);
    s.clock.advance(100);
    EXPECT_EQ(s.results.shown, 1);
    EXPECT_FALSE(s.screen().textPanel()->isVisible());
}

TEST(TypingScreen, EnterEndsLinesAndAMistypedEnterCountsForTheRightHand)
{
    Screen s(1);
    s.start("ab\r\nc\r\n");
    s.type("abx\nc");
    // The entries are a, b, the mistyped x, the Enter and c. Nothing is logged for the end of the
    // last line at this point.
    ASSERT_EQ(s.log().size(), 5u);
    EXPECT_TRUE(s.log()[2].isMistype());
    EXPECT_EQ(s.log()[3].symbol, 0);
    EXPECT_FALSE(s.log()[3].isMistype());
    // The x came while Enter was due, so the miss is booked under Enter: right hand, finger slot
    // 8, symbol slot 7.
    EXPECT_EQ(s.ctx.typing.session.rightMistypes, 1);
    EXPECT_EQ(s.ctx.typing.session.fingerMistypes[8], 1);
    EXPECT_EQ(s.ctx.typing.session.rightMistypesBySymbol[7], 1);
}

TEST(TypingScreen, APauseIsLeftOutOfTheNextInterval)
{
    Screen s(0);
    s.start("abc\r\n");
    s.type("a", 300);
    s.screen().pauseSession();
    EXPECT_TRUE(s.ctx.typing.session.paused);
    s.clock.advance(5000);
    s.screen().resumeSession();
    EXPECT_FALSE(s.ctx.typing.session.paused);
    s.type("b", 400);
    ASSERT_GE(s.log().size(), 2u);
    // With the pause counted, the interval would be 5400.
    EXPECT_EQ(s.log()[1].interval, 400);
}

TEST(TypingScreen, RestartFromAPauseStartsTheTextAgainAndEndsThePauseMessages)
{
    Screen s(0);
    TestFolders::writeFile(s.folders.programFolder() + "library/eng/articles/r.txt", "abc\r\n");
    // The run names the text by a relative path with backslashes, while startSession gets the full
    // path of the same file.
    s.ctx.typing.run.currentTextName = "library\\eng\\articles\\r.txt";
    ASSERT_TRUE(
        s.screen().startSession(s.folders.programFolder() + "library/eng/articles/r.txt", SessionKind::Realization));
    s.type("ab", 300);
    click(s.main.get(), "SpeedButton1");
    EXPECT_TRUE(s.ctx.typing.session.paused);
    // After 1.5 s of pause the message line no longer shows message 34, so the check after the
    // restart has something to prove.
    s.clock.advance(1500);
    EXPECT_NE(s.screen().messageLine(), s.main->message(34));

    click(s.main.get(), "SpeedButton2");
    EXPECT_FALSE(s.ctx.typing.session.paused);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 0);
    EXPECT_FALSE(s.screen().engine().pauseTimer().isActive());
    // A pause timer still running would have time to replace the message here.
    s.clock.advance(3000);
    EXPECT_EQ(s.screen().messageLine(), s.main->message(34));
    // The a is right again only if the text really went back to its start; after "ab" the key due
    // was c.
    s.type("a", 300);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 1);
}

TEST(TypingScreen, ReplayPausedForTenSecondsKeepsItsRhythm)
{
    Screen s(0);
    s.start("abcd\r\n");
    s.type("abcd", 500);
    // A new account clicks on correct keys only in replays.
    EXPECT_FALSE(s.sounds.played().join(' ').contains("but1.wav"));
    // Copied before the hand-over and put back before the replay starts, so the test does not
    // depend on what the hand-over does with the log.
    const std::vector<Printed_sym> recorded = s.log();
    s.clock.advance(100); // the hand-over
    s.ctx.typing.session.keystrokeLog = recorded;
    s.start("abcd\r\n", SessionKind::Replay);
    EXPECT_TRUE(s.screen().keyboardPanel()->replayButtonsShown());
    EXPECT_FALSE(s.ctx.typing.flags.typingEnabled);
    ASSERT_TRUE(s.screen().replay().play());
    // The clock stands at 1010 ms and the third key comes at 1030. With 500 ms between keys, the
    // second was played at 530 and the first at 30, so the first key does not wait 500 ms.
    s.clock.advance(500 + 500 + 10); // two keys played
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 2);
    EXPECT_EQ(s.sounds.played().filter("but1.wav").size(), 2);
    s.screen().replay().pause();
    s.clock.advance(10000);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 2);
    // The third key was due 20 ms after the pause began: it comes 20 ms after Play, and
    // the fourth keeps its recorded 500 ms.
    s.screen().replay().play();
    s.clock.advance(20);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 3);
    // 490 ms and then 10 ms more show that the fourth key comes neither early nor late.
    s.clock.advance(490);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 3);
    s.clock.advance(10);
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 4);
}

TEST(TypingScreen, AMistypeShowsOnEveryPanelAndThePanelsFitTheScreen)
{
    Screen s(0);
    s.start("The quick brown fox jumps over the lazy dog.\r\nPack my box with five dozen liquor jugs.\r\n");
    s.type("The quicj brown"); // j for k; every key after it misses the k as well
    s.clock.advance(3000);
    TypingScreen &screen = s.screen();

    EXPECT_EQ(screen.messageLine(), "You typed 'n' instead of 'k'.");
    EXPECT_EQ(s.label("Panel8"), screen.messageLine());
    // "The quic" makes 8 right symbols; the two lines have 44 and 40, together 84.
    EXPECT_EQ(s.label("Panel4"), "8 / 84");
    auto *lines = child<TextLinesView>(s.main.get(), "RichEdit1");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->lineText(0), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(lines->typedCount(), 8);
    // The seven misses are j, the space and the five letters of "brown". All go to the right hand
    // because k was due each time, though b, r and w are left-hand keys.
    EXPECT_EQ(s.label("Label_num_errors"), "0 + 7 = 7");
    EXPECT_EQ(s.label("Label_errors_common"), "no \\ \"k\"");
    // 8 right keys out of 15 typed give 53.3%.
    EXPECT_EQ(s.label("Label_accuracy"), "53.3%");
    // The finger counters: all seven against the right middle finger's k.
    for (int zone = 0; zone < 8; ++zone) {
        const QByteArray counter = "Panel_" + QByteArray::number(zone);
        EXPECT_EQ(s.label(counter.constData()), zone == 5 ? "7" : "0") << zone;
    }

    // The keyboard and the hands show the key still expected.
    KeyboardWidget *keyboard = screen.keyboardPanel()->keyboard();
    // A second keyboard of the same size supplies the expected frame, so no coordinates are
    // written into the test.
    KeyboardWidget expected(keyboard->keyboardSize());
    expected.highlightKey('k', LayoutEng);
    // Without this check, two keyboards with no frame at all would compare as equal.
    ASSERT_TRUE(keyboard->keyFrameGeometry());
    EXPECT_EQ(keyboard->keyFrameGeometry(), expected.keyFrameGeometry());
    EXPECT_EQ(screen.rightHand()->caption(), "middle finger");
    EXPECT_TRUE(screen.leftHand()->caption().isEmpty());

    // Every panel lies inside the screen, clear of the others, with room for its texts.
    const QList<QWidget *> panels = {screen.textPanel(), screen.statisticsPanel(), screen.keyboardPanel(),
                                     screen.leftHand(), screen.rightHand()};
    for (int i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i]->objectName().toStdString());
        EXPECT_TRUE(panels[i]->isVisible());
        EXPECT_TRUE(screen.rect().contains(panels[i]->geometry()));
        EXPECT_EQ(layoutFaults(panels[i]), QStringList());
        // Starting at i + 1 compares each pair once and never a panel with itself.
        for (int j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i]->geometry().intersects(panels[j]->geometry()))
                << panels[j]->objectName().toStdString();
    }
}

TEST(MainWindow, ClosingOrExitSavesTheAccountsHidesEveryWindowAndEnds)
{
    struct Row {
        const char *name;
        std::function<void(TForm_main &)> end;
    } rows[] = {
        {"closing the main window", [](TForm_main &m) { m.close(); }},
        {"File > Exit", [](TForm_main &m) { child<QAction>(&m, "N_Exit")->trigger(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Screen s(0);
        FakeWindow accounts, modeMenu;
        s.ctx.windows.add(WindowId::Accounts, &accounts);
        s.ctx.windows.add(WindowId::ModeMenu, &modeMenu);
        accounts.visible = modeMenu.visible = true;
        int exits = 0;
        s.main->setExitHandler([&] { ++exits; });
        // The new count is only in memory here. Finding 41 in users.dat afterwards shows that
        // ending the program wrote the accounts.
        s.ctx.accounts.currentAccount()->trainingCount = 41;
        row.end(*s.main);
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(s.main->isVisible());
        EXPECT_FALSE(accounts.visible);
        EXPECT_FALSE(modeMenu.visible);
        EXPECT_EQ(UserRecord::decode(TestFolders::readFile(s.folders.dataFolder() + "users.dat")).trainingCount, 41);
    }
}

TEST(MainWindow, ModeShapeOfAnOpenWindowDoesNothing)
{
    Screen s(0);
    FakeWindow lesson;
    s.ctx.windows.add(WindowId::Lesson, &lesson);
    // Setting the flag directly leaves the shown counter at 0, so any later count comes from the
    // click.
    lesson.visible = true;
    click(s.main.get(), "ShapeLesson");
    EXPECT_TRUE(s.sounds.played().isEmpty());
    EXPECT_EQ(lesson.shown, 0);
    lesson.visible = false;
    click(s.main.get(), "ShapeLesson");
    EXPECT_EQ(s.sounds.played().size(), 1);
    EXPECT_EQ(lesson.shown, 1);
}

TEST(MainWindow, StatusHintWidthFollowsItsLength)
{
    Screen s(0);
    s.main->setStatusHint("Typing paused");
    // 13 characters give 11 * 13 + 13 = 156, and the 27 characters of the longer hint 9 * 27 =
    // 243: a long hint gets less width per character.
    EXPECT_EQ(child<QLabel>(s.main.get(), "StatusPanel4")->minimumWidth(), 11 * 13 + 13);
    s.main->setStatusHint("Replay is playing now, wait");
    EXPECT_EQ(child<QLabel>(s.main.get(), "StatusPanel4")->minimumWidth(), 9 * 27);
}

TEST(TypingScreen, SpaceEndsLinesAndIsLoggedAsALineEnd)
{
    Screen s(2);
    s.start("ab\r\ncd\r\n");
    s.type("ab cd");
    ASSERT_EQ(s.log().size(), 5u);
    EXPECT_EQ(s.log()[2].symbol, 0);
    EXPECT_FALSE(s.log()[2].isMistype());
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 4);
    // The four letters and the space that ended the line make 5, although typedSymbols leaves the
    // line end out. Adding both hands keeps the check independent of the hand the space counts
    // for.
    EXPECT_EQ(s.ctx.typing.session.rightCorrect + s.ctx.typing.session.leftCorrect, 5);
}

TEST(TypingScreen, RussianKeysAreReadInWindows1251)
{
    Screen s(0);
    // Has to replace the fixture's English layout before the session starts.
    s.ctx.typing.flags.textLayout = LayoutRus;
    s.start(QByteArray("\xF4\xFB\xE2\xE0\r\n")); // "фыва" in Windows-1251
    for (const QChar c : QString::fromUtf8("фыbа")) {
        // These keys bypass type(), so the clock is moved by hand to give each one an interval.
        s.clock.advance(200);
        QTest::sendKeyEvent(QTest::Click, s.screen().typingBox(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
    // ф and ы are right; the Latin b is a mistype against в; а is then a mistype too
    // (в is still expected).
    EXPECT_EQ(s.ctx.typing.session.typedSymbols, 2);
    EXPECT_EQ(s.ctx.typing.session.leftMistypes + s.ctx.typing.session.rightMistypes, 2);
    // The log keeps the Windows-1251 byte of ф, not its Unicode value 0x444.
    EXPECT_EQ(s.log()[0].symbol, 0xF4);
    EXPECT_EQ(s.log()[2].symbol, 'b');
}
