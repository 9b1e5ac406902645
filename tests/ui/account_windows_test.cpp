/*
 * Drives the account window, the new account wizard, and the password and delete windows through
 * their controls and checks what they leave behind. Each test builds a Fixture with temporary
 * folders, a virtual clock and recording sinks, adds accounts, and shows the Accounts window
 * through the registry. Results are read from the users file, the folders, the recorded messages
 * and status panels, and from doubles that stand in for the windows opened next. Time moves only
 * by clock.advance(), so waits are checked to the millisecond.
 */
#include "accounts/accountdefaults.h"
#include "accounts/accountremoval.h"
#include "accounts/accountwindows_ui.h"
#include "accounts/appcontext.h"
#include "accounts/del_window.h"
#include "accounts/new_window.h"
#include "accounts/pass_window.h"
#include "accounts/password.h"
#include "accounts/user_window.h"
#include "base/virtualclock.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/ctrans.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"
#include "support/uidriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

using FakeStatusLine = RecordingStatusLine;

struct Fixture : TestApp {
    FakeWindow modeMenu, weekReport, archive;
    FakeStatusLine status;
    int accountChanges = 0;

    // The archive double is left out of the registry here; the test that needs it adds it halfway,
    // to see both cases.
    Fixture()
    {
        ctx.status = &status;
        ctx.windows.add(WindowId::ModeMenu, &modeMenu);
        ctx.windows.add(WindowId::WeekReport, &weekReport);
        ctx.addAccountChangedListener([this] { ++accountChanges; });
        registerAccountWindows(ctx);
    }
    bool shown(WindowId id) const { return ctx.windows.isShown(id); }

    // An account made the way the wizard makes it.
    void addAccount(const QString &name, int layout, const QByteArray &password = {}, bool systematic = false)
    {
        UserRecord r;
        r.layout = qint16(layout);
        // The name is stored as bytes in the code page of its layout, so the same text may give
        // other bytes under another layout.
        r.name = codepage::fromUnicode(name, layout);
        r.systematic = systematic;
        r.speedCoeff = 12, r.accuracyCoeff = 5, r.weeklyPlanMinutes = 180;
        if (!password.isEmpty()) {
            r.hasPassword = 1;
            // The digest is made from the stored name bytes and the password, so the name must be
            // set before this line.
            r.passwordDigest = *passwordDigest(r.name, password);
        }
        // The defaults take the day from the virtual clock. A test that sets the clock back before
        // calling this gets an account made in the past.
        newAccountDefaults(r, folders.programFolder(), clock.now());
        ASSERT_TRUE(ctx.accounts.appendAccount(r));
    }
    // Loads the table from disk again, so a test sees what was written and not what a window still
    // holds. The record is a copy and outlives the next load.
    UserRecord stored(int index)
    {
        ctx.accounts.loadAccounts();
        return ctx.accounts.accounts().at(size_t(index));
    }
    // The file holds nothing but records of kSize bytes, so its size tells the number of accounts
    // without loading them.
    qint64 usersSize() const { return QFileInfo(ctx.accounts.usersFilePath()).size(); }
    QString lastMessage() const { return messages.shown().empty() ? QString() : messages.shown().back().text; }
};

} // namespace

TEST(AccountWindows, WithoutAccountsOnlyNewIsOffered)
{
    Fixture f;
    f.ctx.windows.show(WindowId::Accounts);
    QWidget *u = widget(f.ctx, WindowId::Accounts);
    EXPECT_TRUE(u->isVisible());
    auto *panel = child<QLabel>(u, "Panel3");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), "Press the button \"New\"");
    EXPECT_FALSE(child<QWidget>(u, "PageControl1")->isVisible());
    EXPECT_TRUE(child<QPushButton>(u, "BitBtn2")->isEnabled());
    // Delete, select and archive all need an account, so they stay disabled until there is one.
    for (const char *name : {"BitBtn_del", "BitBtn_sel", "BitBtn_stat"})
        EXPECT_FALSE(child<QPushButton>(u, name)->isEnabled()) << name;
    EXPECT_FALSE(f.status.visible);
    EXPECT_EQ(u->windowTitle(), "User accounts menu");
    EXPECT_TRUE(f.messages.shown().empty());

    // Closing the wizard from its frame returns to the account window.
    click(u, "BitBtn2");
    QWidget *w = widget(f.ctx, WindowId::NewAccount);
    ASSERT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(u->isVisible());
}

TEST(AccountWindows, WizardCreatesAnAccountThroughItsFiveSteps)
{
    Fixture f;
    f.ctx.windows.show(WindowId::Accounts);
    QWidget *u = widget(f.ctx, WindowId::Accounts);
    click(u, "BitBtn2");
    EXPECT_FALSE(u->isVisible());
    auto *w = window<TForm_new>(f.ctx, WindowId::NewAccount);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text(), "New user");
    EXPECT_EQ(child<QLabel>(w, "Panel7")->text(), "Step 1 of 5");
    EXPECT_EQ(w->windowTitle(), "New Account Wizard");
    EXPECT_FALSE(child<QWidget>(w, "BitBtn_back")->isVisible());

    // Each row breaks one rule of step 1. message is the number of the text the wizard must show,
    // and the two flags tell which field it empties: the name for a bad name, the password for a
    // bad password.
    struct Refusal {
        const char *name;
        QString user, password, repeat;
        int message;
        bool nameCleared, passwordCleared;
    } refusals[] = {
        {"two characters", "Bo", "", "", 8, true, false},
        {"a path", "../evil", "", "", 24, true, false},
        {"a drive letter", "c:x", "", "", 24, true, false},
        {"passwords differ", "Ann", "abc", "abd", 6, false, true},
        {"too long together", QString(20, 'n'), QString(30, 'p'), QString(30, 'p'), 25, false, true},
    };
    for (const Refusal &row : refusals) {
        SCOPED_TRACE(row.name);
        typeInto(w, "Edit1", row.user);
        typeInto(w, "Edit2", row.password);
        typeInto(w, "Edit3", row.repeat);
        // Cleared after the typing, because a long password brings up a warning while it is typed.
        // What is left is the answer to the Next button.
        f.messages.clear();
        click(w, "BitBtn_next");
        EXPECT_EQ(f.lastMessage(), w->message(row.message));
        // A refusal keeps the wizard on step 1, so the next row can start from the same page.
        EXPECT_EQ(w->wizard().step(), 1);
        EXPECT_EQ(child<QLineEdit>(w, "Edit1")->text().isEmpty(), row.nameCleared);
        if (row.passwordCleared)
            EXPECT_TRUE(child<QLineEdit>(w, "Edit2")->text().isEmpty());
    }

    // Typing a password ticks the box; from 16 characters on it warns.
    child<QCheckBox>(w, "CheckBox1")->setChecked(false);
    typeInto(w, "Edit1", "Ann");
    f.messages.clear();
    // The keys come one at a time, so the field passes through each length from 1 to 16. Exactly
    // one message in the list means that the first 15 gave none.
    typeInto(w, "Edit2", QString(16, 'x'));
    EXPECT_TRUE(child<QCheckBox>(w, "CheckBox1")->isChecked());
    EXPECT_EQ(f.messages.texts(), QStringList{w->message(3)});
    typeInto(w, "Edit2", "secret");
    typeInto(w, "Edit3", "secret");
    click(w, "BitBtn_next");
    ASSERT_EQ(w->wizard().step(), 2);

    // The slider starts at 10, which stands for the coefficient 12. Both speeds tested here fit
    // 2400 divided by the coefficient: 2400 / 12 is 200 cpm, and 2400 / 5 is 480.
    EXPECT_EQ(child<QLabel>(w, "Label_coeff_speed")->text(), "200 cpm (" + w->message(12) + ")");
    EXPECT_EQ(child<QLabel>(w, "Label_acc")->text(), "98.0% (" + w->message(10) + ")");
    auto *demo = child<QLineEdit>(w, "Edit4");
    const QString line = w->message(15);
    // At coefficient 12 a character takes 190 ms, so one millisecond less must still show an empty
    // line.
    f.clock.advance(189);
    EXPECT_TRUE(demo->text().isEmpty());
    f.clock.advance(1);
    EXPECT_EQ(demo->text(), line.left(1));
    f.clock.advance(190);
    EXPECT_EQ(demo->text(), line.left(2));
    child<QSlider>(w, "TrackBar_coeff_speed")->setValue(17); // K 5: 50 ms a character
    EXPECT_EQ(child<QLabel>(w, "Label_coeff_speed")->text(), "480 cpm (" + w->message(9) + ")");
    // The wait already running keeps its old length of 190 ms and brings the third character; only
    // the next one comes after 50 ms. Had the new speed applied at once, these 240 ms would have
    // given four characters instead of two.
    f.clock.advance(190);
    f.clock.advance(50);
    EXPECT_EQ(demo->text(), line.left(4));
    // Back to coefficient 12, the value the stored record is checked for at the end.
    child<QSlider>(w, "TrackBar_coeff_speed")->setValue(10);

    click(w, "BitBtn_next");
    ASSERT_EQ(w->wizard().step(), 3);
    f.clock.advance(5000);
    EXPECT_EQ(demo->text(), line.left(4)); // the demonstration stops with step 2
    auto *plan = child<QLabel>(w, "Label3");
    EXPECT_EQ(plan->text(), "03:00:00");
    EXPECT_TRUE(plan->isVisible());
    // The plan time belongs to the second choice only. The test ends on that one, so the account
    // is stored as systematic.
    click(w, "RadioButton1");
    EXPECT_FALSE(plan->isVisible());
    click(w, "RadioButton2");
    EXPECT_TRUE(plan->isVisible());
    // A slider step is ten minutes: 21 gives 210 minutes, shown as 03:30:00 and stored as 210.
    child<QSlider>(w, "TrackBar_sys_mins")->setValue(21);
    EXPECT_EQ(plan->text(), "03:30:00");

    click(w, "BitBtn_next");
    ASSERT_EQ(w->wizard().step(), 4);
    f.messages.clear();
    // No layout is chosen yet, so the wizard asks for one and stays on step 4.
    click(w, "BitBtn_next");
    EXPECT_EQ(f.messages.texts(), QStringList{"Please, select your keyboard layout!"});
    EXPECT_EQ(w->wizard().step(), 4);
    clickListRow(w, "ListBox2", 5); // German
    f.messages.clear();
    click(w, "BitBtn_next");
    // This message only informs. The wizard moves on to step 5 all the same, unlike after the
    // refusals above.
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Information);
    EXPECT_EQ(f.lastMessage(), w->message(22));
    ASSERT_EQ(w->wizard().step(), 5);
    EXPECT_TRUE(child<QWidget>(w, "BitBtn_finish")->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "BitBtn_next")->isVisible());
    EXPECT_EQ(child<QListWidget>(w, "ListBox1")->count(), 1);

    f.messages.clear();
    // The one language in the list is not chosen by itself: finishing without a click on it shows
    // message 0 and leaves the wizard open.
    click(w, "BitBtn_finish");
    EXPECT_EQ(f.messages.texts(), QStringList{w->message(0)});
    EXPECT_TRUE(w->isVisible());
    clickListRow(w, "ListBox1", 0);
    click(w, "BitBtn_finish");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(u->isVisible());
    // One record exactly, so the refused attempts before it wrote nothing.
    EXPECT_EQ(f.usersSize(), UserRecord::kSize);
    auto *grid = child<QTableWidget>(u, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), "Ann");
    EXPECT_FALSE(child<QLabel>(u, "Panel3")->isVisible());
    // The folder name joins the account name and the layout's short name, and the learn folder is
    // there before any lesson is done.
    EXPECT_TRUE(QFileInfo(f.folders.dataFolder() + "users/Ann_ger/learn").isDir());

    // Read back from the file, this checks that the choices of all five steps reached the record.
    const UserRecord r = f.stored(0);
    EXPECT_EQ(r.name, "Ann");
    EXPECT_EQ(r.layout, LayoutGer);
    EXPECT_EQ(r.hasPassword, 1);
    EXPECT_TRUE(checkPassword(r, "secret"));
    EXPECT_EQ(r.systematic, 1);
    EXPECT_EQ(r.speedCoeff, 12);
    EXPECT_EQ(r.accuracyCoeff, 5);
    EXPECT_EQ(r.weeklyPlanMinutes, 210);
    EXPECT_EQ(r.interfaceLanguage, 0);
    EXPECT_EQ(child<QLabel>(u, "Label_lang")->text(), "GERMANY");
    EXPECT_EQ(f.status.panels[0], "Ann (German)");
}

TEST(AccountWindows, NamesAreUniqueOverAllLayoutsAndMustFitTheLayout)
{
    Fixture f;
    // The account in the way has the Russian layout. The wizard refuses the name on step 1, before
    // it knows the new layout, so the check has to cover all of them.
    f.addAccount("Ann", LayoutRus);
    f.ctx.windows.show(WindowId::Accounts);
    click(widget(f.ctx, WindowId::Accounts), "BitBtn2");
    auto *w = window<TForm_new>(f.ctx, WindowId::NewAccount);
    typeInto(w, "Edit1", "Ann");
    click(w, "BitBtn_next");
    EXPECT_EQ(f.lastMessage(), w->message(7));
    EXPECT_EQ(w->wizard().step(), 1);

    // Step 1 takes the Cyrillic name, as whether it can be stored depends on the layout picked on
    // step 4. Three clicks on Next lead there.
    typeInto(w, "Edit1", QString::fromUtf8("Анна"));
    for (int i = 0; i < 3; ++i)
        click(w, "BitBtn_next");
    ASSERT_EQ(w->wizard().step(), 4);
    clickListRow(w, "ListBox2", 0); // US QWERTY has no Cyrillic letters
    f.messages.clear();
    click(w, "BitBtn_next");
    EXPECT_EQ(f.messages.texts(), QStringList{w->message(26)});
    EXPECT_EQ(w->wizard().step(), 4);
    // With the Russian layout the same name is accepted, so the refusal came from the layout and
    // not from the name.
    clickListRow(w, "ListBox2", 4);
    click(w, "BitBtn_next");
    ASSERT_EQ(w->wizard().step(), 5);
    clickListRow(w, "ListBox1", 0);
    click(w, "BitBtn_finish");
    EXPECT_FALSE(w->isVisible());
    const UserRecord r = f.stored(1);
    // The four letters in Windows-1251, one byte each; the folder name below keeps them as
    // Unicode.
    EXPECT_EQ(r.name, QByteArray("\xC0\xED\xED\xE0"));
    EXPECT_EQ(r.hasPassword, 0);
    EXPECT_TRUE(QFileInfo(f.folders.dataFolder() + QString::fromUtf8("users/Анна_rus")).isDir());

    // Case matters: ann is not Ann.
    click(widget(f.ctx, WindowId::Accounts), "BitBtn2");
    typeInto(w, "Edit1", "ann");
    click(w, "BitBtn_next");
    EXPECT_EQ(w->wizard().step(), 2);
    // Back leads to step 1 and Cancel leaves from there. The file still has two records, so an
    // unfinished account is not stored.
    click(w, "BitBtn_back");
    click(w, "BitBtn_cancel");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.shown(WindowId::Accounts));
    EXPECT_EQ(f.usersSize(), 2 * UserRecord::kSize);
}

TEST(AccountWindows, SelectOpensTheModeMenuOrTheWeekReport)
{
    // Days 6 and 7 are the two sides of the limit: the report is due once seven full days have
    // passed, and only for a systematic account.
    struct Row {
        const char *name;
        bool systematic;
        int daysAgo;
        bool weekReportRegistered;
        bool menu, report;
    } rows[] = {
        {"independent", false, 30, true, true, false},
        {"plan week running", true, 6, true, true, false},
        {"plan week over", true, 7, true, false, true},
        {"plan week over without a report window", true, 7, false, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        // Registering null takes the double out again, which leaves no report window to open. The
        // mode menu must then show instead.
        if (!row.weekReportRegistered)
            f.ctx.windows.add(WindowId::WeekReport, nullptr);
        const QDateTime now = f.clock.now();
        // The account is made with the clock set back, and the clock is put right before the
        // window shows. With daysAgo 7 the plan week is just over when the account is selected.
        f.clock.setNow(now.addDays(-row.daysAgo));
        f.addAccount("Bob", LayoutEng, {}, row.systematic);
        f.clock.setNow(now);
        f.ctx.windows.show(WindowId::Accounts);
        QWidget *u = widget(f.ctx, WindowId::Accounts);
        EXPECT_FALSE(f.ctx.accounts.accountActive());
        click(u, "BitBtn_sel");
        EXPECT_FALSE(u->isVisible());
        EXPECT_EQ(f.modeMenu.visible, row.menu);
        EXPECT_EQ(f.weekReport.visible, row.report);
        EXPECT_TRUE(f.ctx.accounts.accountActive());
        // Opening counts as one training and tells the listeners once, whichever window comes
        // next.
        EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 1);
        EXPECT_EQ(f.ctx.language.currentLanguageName, "eng");
        EXPECT_EQ(f.accountChanges, 1);
    }
}

TEST(AccountWindows, PasswordWindowRefusesAWrongPasswordAudiblyAndVisiblyAndOpensOnTheRightOne)
{
    Fixture f;
    f.addAccount("Carl", LayoutEng, "pw1");
    f.ctx.windows.show(WindowId::Accounts);
    QWidget *u = widget(f.ctx, WindowId::Accounts);
    click(u, "BitBtn_sel");
    QWidget *p = widget(f.ctx, WindowId::Password);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "IDENTIFICATION");
    // The account window stays up behind the password window, and nothing is opened until the
    // password has been accepted.
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(f.modeMenu.visible);
    EXPECT_FALSE(f.ctx.accounts.accountActive());

    typeInto(p, "Edit1", "bad");
    click(p, "BitBtn1");
    // The answer comes 200 ms after the button. At 199 there must be no beep yet, and one more
    // millisecond brings it.
    f.clock.advance(199);
    EXPECT_EQ(f.messages.beeps(), 0);
    f.clock.advance(1);
    EXPECT_EQ(f.messages.beeps(), 1);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(f.modeMenu.visible);
    // A wrong password must not count as a training.
    EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 0);
    // Said in the window too, until the password is typed again.
    auto *refused = child<QLabel>(p, "Label_refused");
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(refused->text(), "Wrong password. Please try again.");
    EXPECT_TRUE(layoutFaults(p).isEmpty()) << layoutFaults(p).join("; ").toStdString();
    // A single key is enough to clear the notice. The letter it leaves in the field does no harm,
    // since typeInto empties the field first.
    QTest::keyClick(child<QLineEdit>(p, "Edit1"), Qt::Key_X);
    EXPECT_TRUE(refused->text().isEmpty());

    typeInto(p, "Edit1", "pw1");
    QTest::keyClick(child<QLineEdit>(p, "Edit1"), Qt::Key_Return);
    f.clock.advance(200);
    // Still the one beep from the wrong try: the right password makes no sound.
    EXPECT_EQ(f.messages.beeps(), 1);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(u->isVisible());
    EXPECT_TRUE(f.modeMenu.visible);
    EXPECT_TRUE(f.ctx.accounts.accountActive());
    EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 1);

    // Cancel leaves the account window as it was.
    f.modeMenu.visible = false;
    f.ctx.windows.show(WindowId::Accounts);
    click(u, "BitBtn_sel");
    ASSERT_TRUE(p->isVisible());
    click(p, "BitBtn2");
    // Far more than the 200 ms wait, so an opening still pending after Cancel would show here.
    f.clock.advance(1000);
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(f.modeMenu.visible);
}

TEST(AccountWindows, EnterOrADoubleClickOnARowOpensThatAccount)
{
    struct Row {
        const char *name;
        std::function<void(QTableWidget *, int row)> choose;
    } rows[] = {
        {"Enter",
         [](QTableWidget *grid, int row) {
             // The current cell is set in code, so that this row tests the Enter key alone.
             grid->setCurrentCell(row, 1);
             QTest::keyClick(grid, Qt::Key_Return);
         }},
        {"double click",
         [](QTableWidget *grid, int row) {
             const QPoint at = grid->visualItemRect(grid->item(row, 1)).center();
             // A real double click starts with a single one, which moves the selection to the row,
             // so both are sent in that order.
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.addAccount("Bob", LayoutEng);
        f.addAccount("Carl", LayoutEng);
        f.ctx.windows.show(WindowId::Accounts);
        QWidget *u = widget(f.ctx, WindowId::Accounts);
        // Row 1 is Carl. The window starts on the first account, so opening Carl shows that the
        // chosen row counts.
        row.choose(child<QTableWidget>(u, "StringGrid1"), 1);
        EXPECT_FALSE(u->isVisible());
        EXPECT_TRUE(f.modeMenu.visible);
        ASSERT_TRUE(f.ctx.accounts.accountActive());
        EXPECT_EQ(f.ctx.accounts.currentAccount()->name, "Carl");
        EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 1);
    }
}

TEST(AccountWindows, ArchiveOpensTheAccountForTheRecordsArchive)
{
    Fixture f;
    f.addAccount("Dan", LayoutEng);
    f.addAccount("Eve", LayoutEng, "pw");
    f.ctx.windows.show(WindowId::Accounts);
    QWidget *u = widget(f.ctx, WindowId::Accounts);

    // Without a records archive in the build the account opens and nothing else shows.
    click(u, "BitBtn_stat");
    EXPECT_TRUE(f.ctx.accounts.accountActive());
    EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 1);
    EXPECT_TRUE(u->isVisible());
    EXPECT_FALSE(f.modeMenu.visible);

    // Added only now: the click before found no archive window, and the same button must open it
    // from here on.
    f.ctx.windows.add(WindowId::Archive, &f.archive);
    click(u, "BitBtn_stat");
    EXPECT_FALSE(u->isVisible());
    EXPECT_TRUE(f.archive.visible);

    f.archive.visible = false;
    f.ctx.windows.show(WindowId::Accounts);
    // Eve has a password, so the archive button has to go through the password window first.
    clickTableCell(u, "StringGrid1", 1, 1);
    EXPECT_EQ(child<QLabel>(u, "Label_name")->text(), "Eve");
    click(u, "BitBtn_stat");
    QWidget *p = widget(f.ctx, WindowId::Password);
    ASSERT_TRUE(p->isVisible());
    typeInto(p, "Edit1", "pw");
    click(p, "BitBtn1");
    f.clock.advance(200);
    // The archive shows and not the mode menu, so the window asked for is remembered across the
    // password check.
    EXPECT_TRUE(f.archive.visible);
    EXPECT_FALSE(f.modeMenu.visible);
    EXPECT_FALSE(u->isVisible());
    EXPECT_EQ(f.ctx.accounts.currentAccount()->trainingCount, 1);
}

TEST(AccountWindows, GridRowShowsThatAccountAndPagesShowTheirHints)
{
    Fixture f;
    f.addAccount("Ann", LayoutUk);
    f.addAccount("Bob", LayoutEng, {}, true);
    f.ctx.windows.show(WindowId::Accounts);
    auto *u = window<TForm_user>(f.ctx, WindowId::Accounts);
    EXPECT_EQ(u->windowTitle(), u->message(6) + "Ann");
    // The first account is shown without a click. Ann has no weekly plan, so panel 1 holds a fixed
    // text and not the plan's progress.
    EXPECT_EQ(f.status.panels[0], "Ann (UK Qwerty)");
    EXPECT_EQ(f.status.panels[1], u->message(5));
    EXPECT_EQ(f.status.panels[3], u->message(0));
    EXPECT_TRUE(f.status.visible);

    auto *pages = child<QTabWidget>(u, "PageControl1");
    // Earlier sounds are dropped, so that the count below is that of the page change alone.
    f.sounds.clear();
    pages->setCurrentIndex(1);
    EXPECT_EQ(f.sounds.played().size(), 1);
    EXPECT_EQ(f.status.panels[3], u->message(1));
    EXPECT_EQ(child<QLabel>(u, "Label_syms")->text(), "0/66");

    clickTableCell(u, "StringGrid1", 1, 1);
    EXPECT_EQ(child<QLabel>(u, "Label_name")->text(), "Bob");
    EXPECT_EQ(u->windowTitle(), u->message(6) + "Bob");
    // Choosing another account also turns back to the first page, away from the one opened above.
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(f.ctx.accounts.currentIndex(), 1);
    // Bob is systematic with a plan of 180 minutes and has not trained yet: no time done, 0.0
    // percent, three hours planned.
    EXPECT_EQ(f.status.panels[1], "00:00:00  (0.0%)  03:00:00");
    EXPECT_EQ(child<QLabel>(u, "Label_p1")->text(), u->message(7));
}

namespace {
// Opens the delete window on Ann, the first of two accounts, with a record in her archive. The
// archive also holds a link to a folder outside it; deleting may remove the link but must not
// follow it, which keep.txt shows.
struct DeleteCase : Fixture {
    QString folder = folders.dataFolder() + "users/Ann_eng/";
    QString outside = folders.xdgDataHome() + "outside/";
    QWidget *u = nullptr;
    TForm_del *d = nullptr;
    explicit DeleteCase(const QByteArray &password = {})
    {
        // Ann goes first because the window starts on the first account, and the delete button
        // takes the one selected.
        addAccount("Ann", LayoutEng, password);
        addAccount("Bob", LayoutEng);
        TestFolders::writeFile(folder + "learn/learn0100_eng.qlr", "record");
        TestFolders::writeFile(outside + "keep.txt", "precious");
        QFile::link(outside, folder + "learn/elsewhere");
        ctx.windows.show(WindowId::Accounts);
        u = widget(ctx, WindowId::Accounts);
        click(u, "BitBtn_del");
        d = window<TForm_del>(ctx, WindowId::DeleteAccount);
    }
};
} // namespace

TEST(AccountWindows, DeleteRemovesTheAccountTheArchiveOrBoth)
{
    struct Row {
        const char *name;
        bool account, archive;
    } rows[] = {
        {"both", true, true},
        {"record archive only", false, true},
        {"account only", true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DeleteCase c;
        EXPECT_FALSE(c.u->isVisible());
        ASSERT_TRUE(c.d->isVisible());
        EXPECT_EQ(child<QLabel>(c.d, "Panel2")->text(), "User: Ann");
        EXPECT_EQ(c.d->windowTitle(), "Delete User");
        EXPECT_FALSE(child<QLineEdit>(c.d, "Edit1")->isVisible());
        for (const char *box : {"CheckBox1", "CheckBox3"})
            EXPECT_TRUE(child<QCheckBox>(c.d, box)->isChecked());
        // Both boxes start ticked, so a click here takes the tick away.
        if (!row.account)
            click(c.d, "CheckBox1");
        if (!row.archive)
            click(c.d, "CheckBox3");
        click(c.d, "BitBtn1");
        EXPECT_FALSE(c.d->isVisible());
        EXPECT_TRUE(c.u->isVisible());
        EXPECT_TRUE(c.messages.shown().empty());
        // Two records at the start: one is left when the account goes, and both stay when only the
        // archive is deleted.
        EXPECT_EQ(c.usersSize(), (row.account ? 1 : 2) * UserRecord::kSize);
        EXPECT_EQ(c.stored(0).name, row.account ? "Bob" : "Ann");
        // With the archive the whole user folder goes, not just the records in it.
        EXPECT_EQ(QFileInfo::exists(c.folder), !row.archive);
        EXPECT_EQ(TestFolders::readFile(c.outside + "keep.txt"), "precious");
        EXPECT_EQ(child<QTableWidget>(c.u, "StringGrid1")->rowCount(), row.account ? 1 : 2);
    }
}

TEST(AccountWindows, DeletingAProtectedAccountNeedsItsPassword)
{
    DeleteCase c("pw");
    TForm_del *d = c.d;
    auto *edit = child<QLineEdit>(d, "Edit1");
    EXPECT_TRUE(edit->isVisible());
    // A wrong password must leave both the record and the archive alone and keep the window open
    // for another try.
    typeInto(d, "Edit1", "wrong");
    click(d, "BitBtn1");
    ASSERT_EQ(c.messages.shown().size(), 1u);
    EXPECT_EQ(c.messages.shown()[0].kind, MessageSink::Kind::Error);
    EXPECT_EQ(c.lastMessage(), d->message(1));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(c.usersSize(), 2 * UserRecord::kSize);
    EXPECT_TRUE(QFileInfo::exists(c.folder + "learn/learn0100_eng.qlr"));

    typeInto(d, "Edit1", "pw");
    click(d, "BitBtn1");
    EXPECT_EQ(c.usersSize(), UserRecord::kSize);
    EXPECT_FALSE(QFileInfo::exists(c.folder));
    EXPECT_EQ(TestFolders::readFile(c.outside + "keep.txt"), "precious");

    // Cancel deletes nothing and returns to the account window.
    click(c.u, "BitBtn_del");
    click(d, "BitBtn2");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(c.u->isVisible());
    EXPECT_EQ(c.usersSize(), UserRecord::kSize);
}

TEST(AccountWindows, ArchiveLeftoversAreReported)
{
    DeleteCase c;
    // This file lies beside the learn folder and is none of the program's own. It must stay, and
    // with it the folder that holds it.
    TestFolders::writeFile(c.folder + "notes.txt", "mine");
    click(c.d, "BitBtn1");
    ASSERT_EQ(c.messages.shown().size(), 1u);
    EXPECT_EQ(c.messages.shown()[0].kind, MessageSink::Kind::Error);
    // Only the start is compared, as the message may go on after the fixed text.
    EXPECT_TRUE(c.lastMessage().startsWith(c.d->message(AccountRemoval::MsgFilesLeft)));
    EXPECT_TRUE(QFileInfo::exists(c.folder + "notes.txt"));
    EXPECT_FALSE(QFileInfo::exists(c.folder + "learn"));
    // The leftover does not stop the rest: Ann's record is gone and Bob's is the only one in the
    // file.
    EXPECT_EQ(c.usersSize(), UserRecord::kSize);
}

TEST(AccountWindows, ShippedEnglishTextsAreTheBuiltInOnes)
{
    struct Row {
        const char *name;
        int window;
        const std::vector<WindowText> &order;
    } rows[] = {
        {"TForm_user", 3, TForm_user::textSlots()},
        {"TForm_new", 4, TForm_new::textSlots()},
        {"TForm_del", 5, TForm_del::textSlots()},
        {"TForm_pass", 16, TForm_pass::textSlots()},
    };
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessageSink messages;
        // The window number picks the part of the language file that belongs to the class, so it
        // must match the number the class itself reads with.
        CTrans reader(0, row.window, QStringLiteral(QUINDLE_DATA_DIR "/"), languages, messages);
        // The reader hands out the texts one after another, so textSlots() must have the order of
        // the file. A text added or left out on one side shifts all that follow and fails from
        // there on.
        for (const WindowText &s : row.order)
            EXPECT_EQ(FormTexts::decode(reader.nextText(), "eng"), QString::fromUtf8(s.english));
    }
}
