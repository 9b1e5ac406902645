/*
 * Checks the mode menu and the weekly report that can take its place, with a virtual clock instead
 * of real time. The fixture stores one account whose week began a chosen number of days ago;
 * showing the menu then leads to the menu itself or, once the week is over, to the report. Work
 * time is counted in the account held in memory, so the tests compare that copy with one read back
 * from disk.
 */
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/mode_window.h"
#include "accounts/modewindows_ui.h"
#include "accounts/planbar_chart.h"
#include "accounts/userrecord.h"
#include "accounts/week_window.h"
#include "base/virtualclock.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"
#include "support/uidriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

using RecordingStatus = RecordingStatusLine;

struct Fixture : TestApp {
    FakeWindow accountsWindow, lesson;
    RecordingStatus status;

    // daysAgo places today in the account's week: 0 makes it day 1, and 8 makes it day 9, past the
    // end of the week. The typed symbols and lessons are set after newAccountDefaults, so that
    // call cannot overwrite them.
    explicit Fixture(bool systematic = true, int daysAgo = 0)
    {
        UserRecord r;
        r.name = "Ann";
        r.systematic = systematic;
        r.weeklyPlanMinutes = 180;
        newAccountDefaults(r, folders.programFolder(), clock.now().addDays(-daysAgo));
        r.days[0].typedSymbols = 1500;
        r.weekLessons = 2;
        EXPECT_TRUE(ctx.accounts.appendAccount(r));
        EXPECT_EQ(ctx.accounts.loadAccounts(), 1);
        ctx.accounts.setAccountActive(true);
        ctx.windows.add(WindowId::Accounts, &accountsWindow);
        ctx.status = &status;
        registerModeWindows(ctx);
    }
    // Looked up on each call. The result can be null while the window does not exist yet, which
    // the test of the finished week allows for.
    TForm_mode *menu() { return topLevel<TForm_mode>(); }
    TForm_week *week() { return topLevel<TForm_week>(); }
    // Reads the file through a fresh store and returns a copy, as that store ends with the call.
    UserRecord stored()
    {
        AccountStore reread(folders.dataFolder(), messages);
        EXPECT_EQ(reread.loadAccounts(), 1);
        return *reread.currentAccount();
    }
};

} // namespace

// Time counts in memory first and reaches the disk when Back is clicked: 3 seconds with the menu
// in view and 2 with it hidden make the 5 that are saved. The plan is 180 minutes, so after 3
// seconds 02:59:57 remain.
TEST(ModeWindows, PlanClockCountsWorkingTimeAndBackSavesIt)
{
    Fixture f;
    ASSERT_TRUE(f.ctx.windows.show(WindowId::ModeMenu));
    TForm_mode *m = f.menu();
    ASSERT_TRUE(m && m->isVisible());
    EXPECT_EQ(m->windowTitle(), " Please, select typing mode");
    EXPECT_TRUE(child<QGroupBox>(m, "Panel7")->isVisible());
    EXPECT_EQ(labelText(m, "Label_learn_plan"), "03:00:00");
    EXPECT_EQ(labelText(m, "Label_text_volume"), "1500 sym");
    EXPECT_EQ(labelText(m, "Label_accuracy"), "100.0 %");
    EXPECT_TRUE(labelText(m, "Label_cur_day").startsWith("(1) "));
    EXPECT_EQ(child<PlanBarChart>(m, "Chart1")->series().points.back().label, "2K");

    f.clock.advance(3000);
    EXPECT_EQ(labelText(m, "Label_work_time"), "00:00:03");
    EXPECT_EQ(labelText(m, "Label_time_today"), "00:00:03");
    EXPECT_EQ(labelText(m, "Label_time_remain"), "02:59:57");
    // 3 of 10800 seconds is about 0.03 percent, which reads as 0.0 with one decimal.
    EXPECT_EQ(f.status.panels[1], "00:00:03  (0.0%)  03:00:00");
    EXPECT_EQ(f.status.panels[2], "Mode menu");
    EXPECT_EQ(f.status.panels[3], "Press Start! to open the lessons");
    EXPECT_EQ(f.ctx.accounts.currentAccount()->weekWorkTime.seconds, 3);
    EXPECT_EQ(f.stored().weekWorkTime.seconds, 0); // nothing written yet

    // Hidden behind a mode's window the clock goes on counting for the plan.
    m->hide();
    f.clock.advance(2000);
    EXPECT_EQ(f.ctx.accounts.currentAccount()->days[0].workTime.seconds, 5);
    f.ctx.windows.show(WindowId::ModeMenu);

    click(m, "BitBtn1");
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(f.accountsWindow.shown, 1);
    EXPECT_EQ(f.stored().weekWorkTime.seconds, 5);
    EXPECT_EQ(f.stored().days[0].workTime.seconds, 5);
    EXPECT_EQ(f.clock.activeTimers(), 0);
    EXPECT_EQ(f.sounds.played().size(), 1u);
}

// With systematic off the window shrinks by the hidden plan panel, the clock adds nothing to the
// account, and no timer is left once the menu is hidden.
TEST(ModeWindows, AccountWithoutPlanShowsNoPanelAndCountsNothing)
{
    Fixture f(false);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_mode *m = f.menu();
    ASSERT_TRUE(m->isVisible());
    auto *panel = child<QGroupBox>(m, "Panel7");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(m->height(), m->fullHeight() - panel->sizeHint().height() - 5);
    EXPECT_TRUE(m->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.clock.advance(3000);
    EXPECT_EQ(f.ctx.accounts.currentAccount()->weekWorkTime, ClockTime{});
    m->hide();
    f.clock.advance(1000);
    EXPECT_EQ(f.clock.activeTimers(), 0); // no timer without work
}

// The list, the arrows and the numbered buttons all set one choice, counted from 0. The arrows
// stop at both ends: up at 0 stays 0 and down at 5 stays 5. Start leaves the menu only when the
// chosen mode's window is registered.
TEST(ModeWindows, ModeChoiceArrowsAndStart)
{
    Fixture f;
    f.ctx.windows.add(WindowId::Lesson, &f.lesson);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_mode *m = f.menu();
    auto *combo = child<QComboBox>(m, "ComboBox3");
    auto *description = child<QTextEdit>(m, "RichEdit1");
    EXPECT_EQ(combo->count(), 6);
    EXPECT_TRUE(description->toPlainText().contains("21 lessons"));

    click(m, "SpeedButton_up");
    EXPECT_EQ(m->menu().selected(), 0);
    click(m, "SpeedButton5");
    EXPECT_EQ(combo->currentText(), "6. Network challenge");
    // Images are numbered from 1 and buttons from 0, so SpeedButton5 goes with Image6.
    EXPECT_TRUE(child<QWidget>(m, "Image6")->isVisible());
    EXPECT_FALSE(child<QWidget>(m, "Image1")->isVisible());
    click(m, "SpeedButton_down");
    EXPECT_EQ(m->menu().selected(), 5);

    // The network window is not part of this build: the menu stays.
    click(m, "BitBtn3");
    EXPECT_TRUE(m->isVisible());

    combo->setCurrentIndex(0);
    EXPECT_TRUE(child<QToolButton>(m, "SpeedButton0")->isChecked());
    click(m, "BitBtn3");
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(f.lesson.shown, 1);
}

// The report shows the old week, while the account is moved to the new one and saved before any
// button is clicked. That is why the labels still give 2 lessons, 1500 symbols and day 9 when the
// file already holds zeros.
TEST(ModeWindows, FinishedWeekShowsTheReportStartsTheNextWeekAndLeadsToTheMenu)
{
    Fixture f(true, 8);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_week *w = f.week();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(f.menu() == nullptr || !f.menu()->isVisible());
    EXPECT_EQ(w->windowTitle(), "Last Week Results");
    EXPECT_EQ(labelText(w, "Label_total_week"), "2");
    EXPECT_EQ(labelText(w, "Label_lessons"), "2 (100.0%)");
    EXPECT_EQ(labelText(w, "Label_text_volume"), "1500 sym");
    EXPECT_TRUE(labelText(w, "Label_cur_day").startsWith("(9) "));
    // Score 30: message 4 with the name.
    EXPECT_EQ(labelText(w, "Panel_good_words"), "Ann, this week was rather weak.");
    EXPECT_EQ(f.status.panels[3], "Weak result for the week");
    const QString comments = child<QTextEdit>(w, "RichEdit1")->toPlainText();
    EXPECT_TRUE(comments.contains("Learning plan\nThe plan is not fulfilled.")) << comments.toStdString();
    EXPECT_TRUE(comments.contains("Almost no text typed this week."));

    // The account already holds the new week, on disk too.
    const UserRecord saved = f.stored();
    EXPECT_EQ(saved.weekLessons, 0);
    EXPECT_EQ(saved.days[0].typedSymbols, 0);
    // The new week starts at local midnight of the current day, not at the moment of the switch.
    EXPECT_EQ(saved.weekStart, QDateTime(f.clock.now().date(), QTime(0, 0)).toSecsSinceEpoch());

    click(w, "BitBtn3");
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(f.menu());
    EXPECT_TRUE(f.menu()->isVisible());
    EXPECT_TRUE(labelText(f.menu(), "Label_cur_day").startsWith("(1) "));
}
