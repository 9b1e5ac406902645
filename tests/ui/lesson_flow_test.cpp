/*
 * Drives the lesson windows the way a user does, clicking buttons and typing into the real typing
 * screen, and checks the order in which the parts open. The fixture stores one account, opens the
 * main window and registers the lesson windows, with fakes for the results window and the mode
 * menu. A test may shape the account's grades before it is stored, since the offered lesson and
 * the enabled buttons follow from them. Time comes from a virtual clock that the tests advance
 * themselves.
 */
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/lessonkeycounts.h"
#include "accounts/userrecord.h"
#include "base/virtualclock.h"
#include "engine/recordfile.h"
#include "mainwin/keyboard_widget.h"
#include "mainwin/main_window.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingpanel_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/learn_window.h"
#include "modes/lesson/lesson_chart.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonwindows_ui.h"
#include "modes/lesson/p1_window.h"
#include "modes/lesson/p2_window.h"
#include "modes/lesson/p3_window.h"
#include "modes/lesson/resultpresets.h"
#include "modes/lesson/windowpreset_ui.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"
#include "support/uidriver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// Members are destroyed in reverse order: the main window goes first, then the fakes, then the
// lesson mode, and last the TestApp base whose ctx they use. Keep that order when adding members.
struct Lesson : TestApp {
    lesson::LessonMode lessonMode{ctx};
    FakeWindow results, modeMenu;
    std::unique_ptr<TForm_main> main;

    // prepare edits the record after the defaults are filled in and before it is stored, so its
    // values are neither overwritten nor missed by loadAccounts. Name and layout are set earlier
    // still, because newAccountDefaults receives the record with them.
    explicit Lesson(const std::function<void(UserRecord &)> &prepare = {})
    {
        ctx.language.currentLanguageName = "eng";
        UserRecord r;
        r.name = "Anna";
        r.layout = LayoutEng;
        newAccountDefaults(r, folders.programFolder(), clock.now());
        r.lineEndMode = 0;
        if (prepare)
            prepare(r);
        EXPECT_TRUE(ctx.accounts.appendAccount(r));
        ctx.accounts.loadAccounts();
        ctx.accounts.selectAccount(0);
        ctx.accounts.setAccountActive(true);
        main = std::make_unique<TForm_main>(ctx);
        main->resize(1024, 740);
        main->show();
        registerLessonWindows(ctx, lessonMode);
        ctx.windows.add(WindowId::LessonResults, &results);
        ctx.windows.add(WindowId::ModeMenu, &modeMenu);
    }
    // The windows go before the lesson mode they show.
    ~Lesson() { ctx.windows.destroyAll(); }
    TForm_learn *learn() { return window<TForm_learn>(ctx, WindowId::Lesson); }
    TForm_p1 *p1() { return window<TForm_p1>(ctx, WindowId::LessonPart1); }
    TForm_p2 *p2() { return window<TForm_p2>(ctx, WindowId::LessonPart2); }
    TForm_p3 *p3() { return window<TForm_p3>(ctx, WindowId::LessonPart3); }
    TypingScreen &screen() { return *main->typingScreen(); }
    UserRecord &account() { return *ctx.accounts.currentAccount(); }

    void type(const QByteArray &keys) { typeKeys(screen().typingBox(), QString::fromLatin1(keys), clock, 150); }
    void typeFile(const QString &path) { typeTextFile(screen().typingBox(), path, clock, 150); }
    QString program(const char *relative) const { return folders.programFolder() + relative; }
};

} // namespace

TEST(LessonFlow, AWholeLessonFromStartToTheResults)
{
    Lesson l;
    ASSERT_TRUE(l.ctx.windows.show(WindowId::Lesson));
    TForm_learn *learn = l.learn();
    // Lesson indexes start at 0 while titles and file names start at 1: index 0 is Lesson No.1 and
    // les01.
    EXPECT_EQ(learn->selectedLesson(), 0);
    EXPECT_EQ(learn->windowTitle(), " LESSON mode (US QWERTY)");
    EXPECT_EQ(labelText(learn, "Panel6"), "a s d f");
    EXPECT_FALSE(child<QTextEdit>(learn, "RichEdit1")->toPlainText().isEmpty());

    // Start!: the four paths, the symbols and part 1 with the help keyboard.
    click(learn, "BitBtn4");
    EXPECT_FALSE(learn->isVisible());
    TForm_p1 *p1 = l.p1();
    ASSERT_TRUE(p1->isVisible());
    // Index i holds the text of part i + 1, as a relative path with backslashes.
    EXPECT_EQ(l.lessonMode.state().lessonFiles[1], "library\\eng\\lessons\\les01_2.pt2");
    EXPECT_EQ(l.lessonMode.state().lessonFiles[2], "library\\eng\\lessons\\les01_3.txt");
    EXPECT_EQ(l.lessonMode.state().lessonFiles[3], "library\\eng\\lessons\\les01_4.txt");
    EXPECT_EQ(l.lessonMode.state().lessonSymbols, QByteArray("aAsSdDfF"));
    EXPECT_EQ(p1->windowTitle(), "Lesson No.1 (US QWERTY), part 1: Information");
    EXPECT_EQ(labelText(p1, "Panel2"), "a s d f");
    EXPECT_FALSE(child<QTextEdit>(p1, "RichEdit1")->toPlainText().isEmpty());
    EXPECT_FALSE(enabled(p1, "BitBtn1")); // nothing passed yet: no skipping
    EXPECT_EQ(child<QPushButton>(p1, "BitBtn_begin")->text(), "Adaptation");
    EXPECT_EQ(l.main->statusPanel(3), "Part 1: Information");
    QWidget *help = l.screen().helpKeyboard()->parentWidget();
    EXPECT_TRUE(help->isVisible());

    // Adaptation: one symbol at a time, one mistype on the way.
    click(p1, "BitBtn_begin");
    EXPECT_FALSE(p1->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(l.main->statusPanel(3), "Part 2: Adaptation");
    QFile pt2(l.program("library/eng/lessons/les01_2.pt2"));
    ASSERT_TRUE(pt2.open(QIODevice::ReadOnly));
    const QByteArray line = pt2.readAll();
    // The drill is one line with no line break, which lets the file's bytes serve both as the
    // expected drill text and as the keys to type.
    EXPECT_FALSE(line.contains('\n'));
    EXPECT_EQ(l.screen().engine().drill().text, line);
    EXPECT_EQ(l.ctx.typing.flags.inputMode, InputMode::LessonDrill);
    QLabel *symbol = child<QLabel>(l.main.get(), "Panel16");
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->isVisible());
    EXPECT_EQ(symbol->text(), QString(QChar::fromLatin1(line[0])));
    const int symbolsBefore = l.account().totalSymbols;
    l.type(line.left(3));
    l.type("x");
    // pos counts from 1: three right keys move it from 1 to 4, and the wrong x leaves it there.
    // That is why typing goes on from line.mid(3), the same fourth symbol, and why the account
    // ends up with one symbol more than the drill's length.
    EXPECT_EQ(l.screen().engine().drill().pos, 4);
    l.type(line.mid(3));
    EXPECT_FALSE(symbol->isVisible());
    EXPECT_EQ(l.account().totalSymbols, symbolsBefore + line.size() + 1);

    // Improvisation: the comment, a generated text in the data folder, typed through.
    TForm_p2 *p2 = l.p2();
    ASSERT_TRUE(p2->isVisible());
    // This wording follows from the single mistype in the drill; with none the comment reads
    // differently, as in the test on skipping parts.
    EXPECT_TRUE(child<QTextEdit>(p2, "RichEdit2")->toPlainText().contains("A few mistypes"));
    EXPECT_FALSE(enabled(p2, "BitBtn1"));
    click(p2, "BitBtn4");
    const QString generated = l.folders.dataFolder() + "library/eng/lessons/les01_3.txt";
    ASSERT_TRUE(QFileInfo::exists(generated));
    EXPECT_EQ(l.ctx.typing.session.kind, SessionKind::Improvisation);
    EXPECT_TRUE(l.screen().textPanel()->isVisible());
    const int typedBefore = l.account().totalSymbols;
    l.typeFile(generated);
    EXPECT_GT(l.account().totalSymbols, typedBefore);
    EXPECT_FALSE(l.screen().textPanel()->isVisible());

    // Realization: the lesson's text, graded by the results window after the hand-over.
    TForm_p3 *p3 = l.p3();
    ASSERT_TRUE(p3->isVisible());
    EXPECT_TRUE(enabled(p3, "BitBtn_back"));
    EXPECT_FALSE(child<QTextEdit>(p3, "RichEdit2")->toPlainText().isEmpty());
    click(p3, "BitBtn4");
    EXPECT_EQ(l.ctx.typing.session.kind, SessionKind::Realization);
    EXPECT_EQ(l.ctx.typing.run.currentTextName, "library\\eng\\lessons\\les01_4.txt");
    l.typeFile(l.program("library/eng/lessons/les01_4.txt"));
    EXPECT_EQ(l.ctx.typing.session.typedSymbols, l.ctx.typing.session.totalSymbols);
    // Typing the last symbol does not open the results at once; the hand-over waits for the clock
    // to advance.
    EXPECT_EQ(l.results.shown, 0);
    l.clock.advance(100);
    EXPECT_EQ(l.results.shown, 1);
    EXPECT_TRUE(l.ctx.typing.run.evaluateResults);
    EXPECT_TRUE(l.messages.shown().empty());
}

TEST(LessonFlow, TheLessonWindowOpensOnTheRecommendedLesson)
{
    // The first sum below 80 is 79 at index 3, so lesson 4 is recommended although lesson 5 has
    // 95. The 80 at index 2 sits right on the boundary and counts as passed.
    Lesson l([](UserRecord &r) {
        const int sums[] = {85, 92, 80, 79, 95};
        for (int i = 0; i < 5; ++i) {
            // Integer division gives the odd point to speed: 85 becomes 42 + 43 and 79 becomes 39
            // + 40.
            r.lessons[size_t(i)].bestAccuracyGrade = sums[i] / 2;
            r.lessons[size_t(i)].bestSpeedGrade = sums[i] - sums[i] / 2;
        }
    });
    l.ctx.windows.show(WindowId::Lesson);
    TForm_learn *learn = l.learn();
    EXPECT_EQ(learn->selectedLesson(), 3);
    auto *chart = child<LessonChart>(learn, "Chart2");
    EXPECT_EQ(chart->selected(), 3);
    EXPECT_EQ(chart->series().points[0].color, ChartSeries::kGold);
    EXPECT_EQ(chart->series().points[3].color, ChartSeries::kGreen);
    EXPECT_EQ(labelText(learn, "Label_res_sum"), "39 + 40 = 79");
    // Only grades were prepared, without a date or a record file, so the window shows the sum but
    // no best try, and the record buttons stay off.
    EXPECT_EQ(labelText(learn, "Label_last"), "No");
    EXPECT_EQ(labelText(learn, "Label_best_date"), "Not passed yet");
    EXPECT_FALSE(enabled(learn, "BitBtn5"));
    EXPECT_FALSE(enabled(learn, "BitBtn2"));

    // Previous and next, with a beep at either end.
    click(learn, "SpeedButton3");
    EXPECT_EQ(learn->selectedLesson(), 4);
    EXPECT_EQ(labelText(learn, "Label_new_syms"), "r u");
    // From index 4 four clicks reach index 0; the fifth can't go further and makes the one beep.
    for (int i = 0; i < 5; ++i)
        click(learn, "SpeedButton2");
    EXPECT_EQ(learn->selectedLesson(), 0);
    EXPECT_EQ(l.messages.beeps(), 1);
    EXPECT_EQ(labelText(learn, "Label_before"), "0/" + QString::number(courseKeyTotal(LayoutEng)));
    click(learn, "RadioButton2");
    EXPECT_EQ(learn->chartMode(), 1);
    // Chart mode 1 plots the speed grade alone: 43 of the first lesson's 85.
    EXPECT_EQ(chart->series().points[0].value, 43);
    click(learn, "SpeedButton1");
    EXPECT_EQ(learn->selectedLesson(), 3);

    click(learn, "BitBtn1");
    EXPECT_FALSE(learn->isVisible());
    EXPECT_EQ(l.modeMenu.shown, 1);
}

TEST(LessonFlow, LessonTwentyOneGoesStraightToTheRealization)
{
    Lesson l([](UserRecord &r) {
        // 45 + 45 = 90 puts every lesson above the pass mark, which leaves the last one, index 20,
        // as the recommendation.
        for (LessonStat &s : r.lessons)
            s.bestAccuracyGrade = s.bestSpeedGrade = 45;
    });
    l.ctx.windows.show(WindowId::Lesson);
    EXPECT_EQ(l.learn()->selectedLesson(), 20); // every lesson passed
    click(l.learn(), "BitBtn4");
    TForm_p1 *p1 = l.p1();
    // In this lesson part 1 leads straight to the Realization, so the skip button stays off
    // despite the high grades, and part 4 has no part 3 to go back to.
    EXPECT_FALSE(enabled(p1, "BitBtn1"));
    EXPECT_EQ(child<QPushButton>(p1, "BitBtn_begin")->text(), "Realization");
    EXPECT_FALSE(l.screen().helpKeyboard()->parentWidget()->isVisible());
    click(p1, "BitBtn_begin");
    EXPECT_FALSE(p1->isVisible());
    ASSERT_TRUE(l.p3()->isVisible());
    EXPECT_FALSE(enabled(l.p3(), "BitBtn_back"));
    EXPECT_EQ(l.main->statusPanel(3), "Part 4: Realization");
}

TEST(LessonFlow, SkippingThePartsFollowsTheGrades)
{
    Lesson l([](UserRecord &r) {
        // Lesson 3 gets 30 + 30 = 60 after one try, and lesson 2 one try with no grade. Lesson 1
        // has no grade either, so the window opens on it and two clicks on next reach lesson 3.
        r.lessons[2].bestAccuracyGrade = 30;
        r.lessons[2].bestSpeedGrade = 30;
        r.lessons[2].tries = 1;
        r.lessons[1].tries = 1;
    });
    l.ctx.windows.show(WindowId::Lesson);
    TForm_learn *learn = l.learn();
    ASSERT_EQ(learn->selectedLesson(), 0);
    click(learn, "SpeedButton3");
    click(learn, "SpeedButton3");
    click(learn, "BitBtn4");
    // Lesson 3 at 60: part 1 may skip the Adaptation, part 3 the Improvisation.
    click(l.p1(), "BitBtn1");
    TForm_p2 *p2 = l.p2();
    ASSERT_TRUE(p2->isVisible());
    EXPECT_EQ(p2->windowTitle(), "Lesson No.3, part 3: IMPROVISATION");
    EXPECT_TRUE(child<QTextEdit>(p2, "RichEdit2")->toPlainText().contains("without a single mistype"));
    click(p2, "BitBtn1");
    ASSERT_TRUE(l.p3()->isVisible());
    EXPECT_EQ(l.main->statusPanel(3), "Part 4: Realization");
    // Back to part 3 and on into a repeated Adaptation.
    click(l.p3(), "BitBtn_back");
    ASSERT_TRUE(p2->isVisible());
    // Going back from part 3 starts the drill directly instead of reopening part 1.
    click(p2, "BitBtn_back");
    EXPECT_FALSE(p2->isVisible());
    EXPECT_EQ(l.ctx.typing.flags.inputMode, InputMode::LessonDrill);
    EXPECT_EQ(l.main->statusPanel(3), "Part 2: Adaptation (once again)");

    // Lesson 2 (the window opens on the recommended lesson 1), tried once and never
    // passed: neither part may be skipped.
    l.screen().showDrillPanel(false);
    // Showing the window again drops the earlier choice of lesson 3 and selects the recommended
    // one, so a single click on next reaches index 1.
    l.ctx.windows.show(WindowId::Lesson);
    click(learn, "SpeedButton3");
    ASSERT_EQ(learn->selectedLesson(), 1);
    click(learn, "BitBtn4");
    EXPECT_FALSE(enabled(l.p1(), "BitBtn1"));
    l.p1()->hide();
    l.ctx.windows.show(WindowId::LessonPart2);
    EXPECT_FALSE(enabled(p2, "BitBtn1"));
    // A second try allows skipping even with no grade. The window is hidden and shown again so
    // that it works out the button from the new count.
    l.account().lessons[1].tries = 2;
    p2->hide();
    l.ctx.windows.show(WindowId::LessonPart2);
    EXPECT_TRUE(enabled(p2, "BitBtn1"));
}

TEST(LessonFlow, ReplayOfTheBestRealizationReturnsToTheLessonWindow)
{
    Lesson l([](UserRecord &r) {
        r.lessons[0].bestAccuracyGrade = 20;
        r.lessons[0].bestTryOn.year = 124;
        r.lessons[0].bestTryOn.mday = 3;
        r.lessons[0].bestTryIndex = 0;
        r.lessons[0].tries = 1;
    });
    // Without the record file the buttons stay off.
    l.ctx.windows.show(WindowId::Lesson);
    TForm_learn *learn = l.learn();
    EXPECT_FALSE(enabled(learn, "BitBtn5"));
    learn->hide();

    Mode_2 typed;
    typed.kind = SessionKind::Realization;
    typed.totalSymbols = 3;
    typed.typedSymbols = 3;
    // The QByteArray keeps the loop to three characters; the bare literal would also yield its
    // terminating zero and put the log out of step with typedSymbols.
    for (const char c : QByteArray("asd"))
        typed.keystrokeLog.push_back(Printed_sym{200, quint8(c)});
    const QString folder = l.folders.dataFolder() + "users/Anna_eng/learn/";
    QDir().mkpath(folder);
    // The file name carries the lesson number from 1 and the try index from 0: lesson 1 with
    // bestTryIndex 0 gives learn0100.
    QFile out(folder + "learn0100_eng.qlr");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    RecordHeader header;
    header.number = 1;
    header.textName = "library\\eng\\lessons\\les01_4.txt";
    writeRecord(typed, header, out, LayoutEng, "Anna", LineEndMode::Automatic, l.account().lessons[0].bestTryOn);
    // close() flushes the buffered bytes, which must be on disk before the window looks for the
    // record.
    out.close();

    l.ctx.windows.show(WindowId::Lesson);
    ASSERT_TRUE(enabled(learn, "BitBtn5"));
    EXPECT_TRUE(enabled(learn, "BitBtn2"));
    click(learn, "BitBtn5");
    EXPECT_FALSE(learn->isVisible());
    EXPECT_TRUE(l.ctx.typing.run.lessonReplay);
    EXPECT_EQ(l.ctx.typing.session.kind, SessionKind::Replay);
    EXPECT_EQ(l.ctx.typing.session.keystrokeLog.size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(l.program("system/temp_text.txt")));
    EXPECT_EQ(l.lessonMode.state().lessonFiles[3], "system\\temp_text.txt");
    EXPECT_EQ(l.main->statusPanel(3), "Realization Replay");

    // The replay is ended through the signal itself. It must lead back to the lesson window and
    // leave the results window unopened, unlike a Realization typed to its end.
    emit l.screen().replayExitRequested();
    EXPECT_TRUE(learn->isVisible());
    EXPECT_EQ(l.results.shown, 0);
    // No report window in this build: the button does nothing more.
    click(learn, "BitBtn2");
    EXPECT_FALSE(l.lessonMode.state().selectRecommended);
    EXPECT_TRUE(l.messages.shown().empty());
}

TEST(LessonFlow, APresetOpensTheLessonWindowOnItsLesson)
{
    Lesson l;
    // Presets count lessons from 1, so 5 selects index 4. A new account would open on index 0,
    // which shows that the preset wins over the recommendation.
    ASSERT_TRUE(showWithPreset(l.ctx.windows, WindowId::Lesson, lesson::lessonPreset(5)));
    EXPECT_TRUE(l.learn()->isVisible());
    EXPECT_EQ(l.learn()->selectedLesson(), 4);
}
