#include "accounts/accountdefaults.h"
#include "accounts/mode_window.h"
#include "accounts/modewindows_ui.h"
#include "accounts/planbar_chart.h"
#include "accounts/userrecord.h"
#include "accounts/week_window.h"
#include "accounts/appcontext.h"
#include "base/virtualclock.h"
#include "support/testfolders.h"
#include "support/testapp.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quindle;

namespace
{

using test::FakeWindow;

using RecordingStatus = test::RecordingStatusLine;

struct Fixture : test::TestApp {
    FakeWindow accountsWindow, lesson;
    RecordingStatus status;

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
    TForm_mode *menu() { return findTop<TForm_mode>(); }
    TForm_week *week() { return findTop<TForm_week>(); }
    template <class T> T *findTop()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w))
                return t;
        return nullptr;
    }
    template <class T> T *child(QWidget *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }
    QString text(QWidget *w, const char *label) { return child<QLabel>(w, label)->text(); }
    UserRecord stored()
    {
        AccountStore reread(folders.dataFolder(), messages);
        EXPECT_EQ(reread.loadAccounts(), 1);
        return *reread.currentAccount();
    }
};

} // namespace

TEST(ModeWindows, PlanClockCountsWorkingTimeAndBackSavesIt)
{
    Fixture f;
    ASSERT_TRUE(f.ctx.windows.show(WindowId::ModeMenu));
    TForm_mode *m = f.menu();
    ASSERT_TRUE(m && m->isVisible());
    EXPECT_EQ(m->windowTitle(), " Please, select typing mode");
    EXPECT_TRUE(f.child<QGroupBox>(m, "Panel7")->isVisible());
    EXPECT_EQ(f.text(m, "Label_learn_plan"), "03:00:00");
    EXPECT_EQ(f.text(m, "Label_text_volume"), "1500 sym");
    EXPECT_EQ(f.text(m, "Label_accuracy"), "100.0 %");
    EXPECT_TRUE(f.text(m, "Label_cur_day").startsWith("(1) "));
    EXPECT_EQ(f.child<PlanBarChart>(m, "Chart1")->series().points.back().label, "2K");

    f.clock.advance(3000);
    EXPECT_EQ(f.text(m, "Label_work_time"), "00:00:03");
    EXPECT_EQ(f.text(m, "Label_time_today"), "00:00:03");
    EXPECT_EQ(f.text(m, "Label_time_remain"), "02:59:57");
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

    QTest::mouseClick(f.child<QPushButton>(m, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(f.accountsWindow.shown, 1);
    EXPECT_EQ(f.stored().weekWorkTime.seconds, 5);
    EXPECT_EQ(f.stored().days[0].workTime.seconds, 5);
    EXPECT_EQ(f.clock.activeTimers(), 0);
    EXPECT_EQ(f.sounds.played().size(), 1u);
}

TEST(ModeWindows, AccountWithoutPlanShowsNoPanelAndCountsNothing)
{
    Fixture f(false);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_mode *m = f.menu();
    ASSERT_TRUE(m->isVisible());
    auto *panel = f.child<QGroupBox>(m, "Panel7");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(m->height(), m->fullHeight() - panel->sizeHint().height() - 5);
    EXPECT_TRUE(m->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.clock.advance(3000);
    EXPECT_EQ(f.ctx.accounts.currentAccount()->weekWorkTime, ClockTime{});
    m->hide();
    f.clock.advance(1000);
    EXPECT_EQ(f.clock.activeTimers(), 0); // no timer without work
}

TEST(ModeWindows, ModeChoiceArrowsAndStart)
{
    Fixture f;
    f.ctx.windows.add(WindowId::Lesson, &f.lesson);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_mode *m = f.menu();
    auto *combo = f.child<QComboBox>(m, "ComboBox3");
    auto *description = f.child<QTextEdit>(m, "RichEdit1");
    EXPECT_EQ(combo->count(), 6);
    EXPECT_TRUE(description->toPlainText().contains("21 lessons"));

    QTest::mouseClick(f.child<QToolButton>(m, "SpeedButton_up"), Qt::LeftButton);
    EXPECT_EQ(m->menu().selected(), 0);
    QTest::mouseClick(f.child<QToolButton>(m, "SpeedButton5"), Qt::LeftButton);
    EXPECT_EQ(combo->currentText(), "6. Network challenge");
    EXPECT_TRUE(f.child<QWidget>(m, "Image6")->isVisible());
    EXPECT_FALSE(f.child<QWidget>(m, "Image1")->isVisible());
    QTest::mouseClick(f.child<QToolButton>(m, "SpeedButton_down"), Qt::LeftButton);
    EXPECT_EQ(m->menu().selected(), 5);

    // The network window is not part of this build: the menu stays.
    QTest::mouseClick(f.child<QPushButton>(m, "BitBtn3"), Qt::LeftButton);
    EXPECT_TRUE(m->isVisible());

    combo->setCurrentIndex(0);
    EXPECT_TRUE(f.child<QToolButton>(m, "SpeedButton0")->isChecked());
    QTest::mouseClick(f.child<QPushButton>(m, "BitBtn3"), Qt::LeftButton);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(f.lesson.shown, 1);
}

TEST(ModeWindows, FinishedWeekShowsTheReportStartsTheNextWeekAndLeadsToTheMenu)
{
    Fixture f(true, 8);
    f.ctx.windows.show(WindowId::ModeMenu);
    TForm_week *w = f.week();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(f.menu() == nullptr || !f.menu()->isVisible());
    EXPECT_EQ(w->windowTitle(), "Last Week Results");
    EXPECT_EQ(f.text(w, "Label_total_week"), "2");
    EXPECT_EQ(f.text(w, "Label_lessons"), "2 (100.0%)");
    EXPECT_EQ(f.text(w, "Label_text_volume"), "1500 sym");
    EXPECT_TRUE(f.text(w, "Label_cur_day").startsWith("(9) "));
    // Score 30: message 4 with the name.
    EXPECT_EQ(f.text(w, "Panel_good_words"), "Ann, this week was rather weak.");
    EXPECT_EQ(f.status.panels[3], "Weak result for the week");
    const QString comments = f.child<QTextEdit>(w, "RichEdit1")->toPlainText();
    EXPECT_TRUE(comments.contains("Learning plan\nThe plan is not fulfilled.")) << comments.toStdString();
    EXPECT_TRUE(comments.contains("Almost no text typed this week."));

    // The account already holds the new week, on disk too.
    const UserRecord saved = f.stored();
    EXPECT_EQ(saved.weekLessons, 0);
    EXPECT_EQ(saved.days[0].typedSymbols, 0);
    EXPECT_EQ(saved.weekStart, QDateTime(f.clock.now().date(), QTime(0, 0)).toSecsSinceEpoch());

    QTest::mouseClick(f.child<QPushButton>(w, "BitBtn3"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(f.menu());
    EXPECT_TRUE(f.menu()->isVisible());
    EXPECT_TRUE(f.text(f.menu(), "Label_cur_day").startsWith("(1) "));
}
