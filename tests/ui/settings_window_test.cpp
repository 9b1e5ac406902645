/*
 * Operates the settings window through its controls and compares the three places a setting can
 * be: the control, the account in memory and the users file. Opening the window fills the controls
 * from the account, edits stay in the controls until they are saved, and Current fills them again
 * from the account. Restarting the week is the exception, as it changes the account at once and
 * waits for the next save to reach the disk.
 */
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/virtualclock.h"
#include "extras/settings_window.h"
#include "extras/settingswindows_ui.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"
#include "support/uidriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// accountChanges counts the listener's calls from before the account is created, so a test can
// tell one notification from several.
struct Fixture : TestApp {
    FakeWindow modeMenu;
    int accountChanges = 0;

    explicit Fixture(bool systematic = true)
    {
        ctx.windows.add(WindowId::ModeMenu, &modeMenu);
        ctx.addAccountChangedListener([this] { ++accountChanges; });
        UserRecord a;
        a.name = "Ann";
        a.systematic = systematic;
        a.speedCoeff = 10;
        a.accuracyCoeff = 10;
        a.weeklyPlanMinutes = 180;
        newAccountDefaults(a, folders.programFolder(), clock.now());
        EXPECT_TRUE(ctx.accounts.appendAccount(a));
        ctx.accounts.loadAccounts();
        ctx.accounts.selectAccount(0);
        ctx.accounts.setAccountActive(true);
        registerSettingsWindows(ctx);
    }

    TForm_settings *open()
    {
        EXPECT_TRUE(ctx.windows.show(WindowId::Settings));
        return window<TForm_settings>(ctx, WindowId::Settings);
    }

    // Decodes the file without going through AccountStore. The size check holds the fixture to a
    // single account, since the whole file is decoded as one record.
    UserRecord onDisk() const
    {
        const QByteArray bytes = TestFolders::readFile(ctx.accounts.usersFilePath());
        EXPECT_EQ(bytes.size(), UserRecord::kSize);
        return UserRecord::decode(bytes);
    }
    int soundsOf(SoundCode code) const { return int(sounds.played().count(ctx.sounds.pathOf(code))); }
};

} // namespace

TEST(SettingsWindow, ShowsTheAccountThenSavesEveryChangedControlToUsersDat)
{
    Fixture f;
    TForm_settings *w = f.open();
    EXPECT_EQ(w->windowTitle(), " Program Settings");
    EXPECT_EQ(labelText(w, "Panel1"), w->message(10));
    EXPECT_FALSE(w->message(10).isEmpty());
    // One slider step is 10 minutes: 180 minutes is 18, and the nine steps to the left further
    // down give 90 minutes, or 01:30:00.
    EXPECT_EQ(child<QSlider>(w, "TrackBar_sys_mins")->value(), 18);
    EXPECT_EQ(labelText(w, "Label3"), "03:00:00");
    EXPECT_EQ(labelText(w, "Label_balance"), "(500 / 10) + (5 * 10) = 100%");
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->currentText(), "Speed unit: CPM (char/min)");
    EXPECT_EQ(child<QListWidget>(w, "ListBox1")->count(), 1);

    // Main page.
    click(w, "CheckBox_keyboard");
    // The hands depend on the keyboard: turning the keyboard off disables their box, and both are
    // saved as 0.
    EXPECT_FALSE(child<QCheckBox>(w, "CheckBox_hands")->isEnabled());
    EXPECT_EQ(labelText(w, "Panel1"), "Don't forget to save changes!");
    click(w, "CheckBox_correct");
    click(w, "CheckBox_loose");
    click(w, "CheckBox_tab");
    pressKey(w, "ComboBox1", Qt::Key_Down, 1);
    pressKey(w, "ComboEnter", Qt::Key_Down, 2);

    // Learning page.
    clickTab(w, "PageControl1", 1);
    EXPECT_EQ(f.soundsOf(SoundCode::TabChange), 1);
    click(w, "BitBtn6");
    EXPECT_EQ(labelText(w, "Label_coeff_speed"), "8");
    EXPECT_EQ(labelText(w, "Label_coeff_accur"), "13");
    // The fraction is dropped: 500 / 8 is 62.5, and with 65 for accuracy the 127.5 is shown as
    // 127%.
    EXPECT_EQ(labelText(w, "Label_balance"), "(500 / 8) + (5 * 13) = 127%");
    pressKey(w, "TrackBar_sys_mins", Qt::Key_Left, 9);
    EXPECT_EQ(labelText(w, "Label3"), "01:30:00");
    click(w, "CheckBox_system");
    EXPECT_FALSE(child<QCheckBox>(w, "CheckBox1")->isVisible());
    EXPECT_FALSE(child<QPushButton>(w, "BitBtn3")->isEnabled());

    // Interface and reports pages.
    clickTab(w, "PageControl1", 2);
    // The chooser is replaced so that no dialog waits for a user. An empty result stands for
    // Cancel and must leave the colour as it was.
    w->setColourChooser([](const QColor &) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); });
    click(w, "ColorBox_typed");
    w->setColourChooser([](const QColor &) { return std::nullopt; }); // cancelled
    click(w, "ColorBox_untyped");
    click(w, "RadioButton_from_run");
    clickTab(w, "PageControl1", 3);
    click(w, "RadioButton2");
    EXPECT_EQ(f.soundsOf(SoundCode::TabChange), 3);

    const int buttonSounds = f.soundsOf(SoundCode::MenuButton);
    click(w, "BitBtn_stat");
    EXPECT_EQ(f.soundsOf(SoundCode::MenuButton), buttonSounds + 1);
    EXPECT_EQ(labelText(w, "Panel1"), w->message(9));
    // One call in the whole test, although more than ten controls were changed: the listeners hear
    // of the save, not of each edit.
    EXPECT_EQ(f.accountChanges, 1);
    EXPECT_EQ(f.ctx.language.currentLanguageName, "eng");

    const UserRecord a = f.onDisk();
    EXPECT_EQ(a.showKeyboard, 0);
    EXPECT_EQ(a.showHands, 0);
    EXPECT_EQ(a.soundCorrect, 1);
    EXPECT_EQ(a.soundLoss, 1);
    EXPECT_EQ(a.soundTab, 0);
    EXPECT_EQ(a.speedUnit, 3);
    EXPECT_EQ(a.lineEndMode, 2);
    EXPECT_EQ(a.speedCoeff, 8);
    EXPECT_EQ(a.accuracyCoeff, 13);
    EXPECT_EQ(a.weeklyPlanMinutes, 90);
    EXPECT_EQ(a.systematic, 0);
    EXPECT_EQ(a.planInMenu, 0);
    // Colours are stored with blue in the high byte and red in the low one, so red 12, green 34,
    // blue 56 turns into 00563412.
    EXPECT_EQ(a.colorTyped, 0x00563412u);
    EXPECT_EQ(a.colorUntyped, 0x000000u);
    EXPECT_EQ(a.colorClockBack, 0x8000000Du);
    EXPECT_EQ(a.clockMode, 3);
    EXPECT_EQ(a.paperA4, 0);
    EXPECT_EQ(a.interfaceLanguage, 0);
    EXPECT_EQ(a.name, "Ann");
    EXPECT_TRUE(f.messages.shown().empty());
}

// Neither Current nor Back saves. BitBtn4 puts 13 and 2 into the controls, which is 38.4 + 10,
// shown as 48%. Current can bring 10 and 10 back because the account itself was not touched.
TEST(SettingsWindow, CurrentDropsUnsavedChangesAndBackReturnsToTheModeMenu)
{
    Fixture f;
    TForm_settings *w = f.open();
    click(w, "CheckBox_keyboard");
    clickTab(w, "PageControl1", 1);
    click(w, "BitBtn4");
    EXPECT_EQ(labelText(w, "Label_balance"), "(500 / 13) + (5 * 2) = 48%");
    click(w, "BitBtn1");
    EXPECT_TRUE(child<QCheckBox>(w, "CheckBox_keyboard")->isChecked());
    EXPECT_EQ(child<QSlider>(w, "TrackBar_coeff_speed")->value(), 10);
    EXPECT_EQ(labelText(w, "Label_balance"), "(500 / 10) + (5 * 10) = 100%");
    EXPECT_EQ(labelText(w, "Panel1"), w->message(10));
    EXPECT_EQ(f.ctx.accounts.currentAccount()->speedCoeff, 10);

    click(w, "BitBtn2");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(f.modeMenu.shown, 1);
    EXPECT_EQ(f.onDisk().speedCoeff, 10);
}

// The account is changed as soon as the question is answered with Yes, but the file keeps oldStart
// until the save. The new start is midnight of the current day, though the clock stands at 15:30.
TEST(SettingsWindow, NewWeekAsksThenRestartsTheWeekWhichTheNextSaveWrites)
{
    Fixture f;
    UserRecord &a = *f.ctx.accounts.currentAccount();
    a.weekLessons = 4;
    a.days[2].typedSymbols = 900;
    const qint32 oldStart = a.weekStart;
    TForm_settings *w = f.open();
    clickTab(w, "PageControl1", 1);
    f.clock.setNow(QDateTime(QDate(2026, 1, 8), QTime(15, 30)));

    click(w, "BitBtn3"); // answered No
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Question);
    EXPECT_EQ(f.messages.shown()[0].text, w->message(11));
    EXPECT_EQ(a.weekStart, oldStart);

    f.messages.setNextAnswer(true);
    click(w, "BitBtn3");
    EXPECT_EQ(a.weekStart, qint32(QDateTime(QDate(2026, 1, 8), QTime(0, 0)).toSecsSinceEpoch()));
    EXPECT_EQ(a.weekLessons, 0);
    EXPECT_EQ(a.days[2].typedSymbols, 0);
    EXPECT_EQ(f.onDisk().weekStart, oldStart);

    click(w, "BitBtn_stat");
    EXPECT_EQ(f.onDisk().weekStart, a.weekStart);
    EXPECT_EQ(f.onDisk().weekLessons, 0);
}

// The list is written before the window opens, so that its three entries are there to be read.
// Each line is a name, a tab and a code. The account stores the row, here 1, while the language
// takes the code, here ger.
TEST(SettingsWindow, ChosenLanguageIsSavedAndBecomesTheCurrentLanguage)
{
    Fixture f;
    TestFolders::writeFile(f.folders.programFolder() + "system/lang_info.sys",
                           "English\teng\r\nDeutsch\tger\r\nRussian\trus\r\n");
    TForm_settings *w = f.open();
    QListWidget *list = child<QListWidget>(w, "ListBox1");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    clickTab(w, "PageControl1", 4);
    clickListRow(w, "ListBox1", 1);
    EXPECT_EQ(labelText(w, "Panel1"), "Don't forget to save changes!");
    click(w, "BitBtn_stat");
    EXPECT_EQ(f.onDisk().interfaceLanguage, 1);
    EXPECT_EQ(f.ctx.language.currentLanguageName, "ger");
}

// With the list empty no row can be current, so storing the settings puts -1, Qt's row number for
// no selection, into the account.
TEST(SettingsWindow, MissingLanguageListIsReportedAndSavesNoLanguage)
{
    Fixture f;
    TForm_settings *w = f.open(); // texts loaded while the list still exists
    QFile::remove(f.folders.programFolder() + "system/lang_info.sys");
    f.messages.clear();
    click(w, "BitBtn1");
    ASSERT_FALSE(f.messages.shown().empty());
    EXPECT_EQ(f.messages.shown()[0].text, w->message(13) + f.folders.programFolder() + "system/lang_info.sys");
    EXPECT_EQ(child<QListWidget>(w, "ListBox1")->count(), 0);
    w->storeSettings();
    EXPECT_EQ(f.ctx.accounts.currentAccount()->interfaceLanguage, -1);
}

// The label has the bare file name, while the account stores the full path with its slashes turned
// into backslashes.
TEST(SettingsWindow, PictureChooserKeepsTheStoredFormOfThePath)
{
    Fixture f;
    TForm_settings *w = f.open();
    w->setPictureChooser([] { return QStringLiteral("/home/ann/Pictures/sea.jpg"); });
    w->Button1Click();
    EXPECT_EQ(labelText(w, "Label4"), "sea.jpg");
    click(w, "BitBtn_stat");
    EXPECT_EQ(f.onDisk().backgroundPicture, "\\home\\ann\\Pictures\\sea.jpg");
}
