/*
 * Moves account settings through the settings model and back, and checks the texts and colours
 * derived from them. A test loads a UserRecord, or starts from an empty model, changes values as
 * the controls would, and then reads the derived figures or stores the model into an account. The
 * conversions between stored numbers and control positions are checked in both directions, along
 * with stored numbers that fit no control. The last two tests read the language list and the
 * shipped English texts from files.
 */
#include "accounts/accountdefaults.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "extras/settingsmodel.h"
#include "extras/settingstexts.h"
#include "lang/formtexts.h"
#include "support/testfolders.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace quindle;
using Tone = SettingsModel::Tone;
using quindle::test::TestFolders;

namespace {

// A fixed folder and date make the account the same in each run. The coefficients and the weekly
// plan are set first and come through newAccountDefaults() unchanged, as the positions in the next
// test show.
UserRecord defaultAccount()
{
    UserRecord a;
    a.name = "Ann";
    a.systematic = 1;
    a.speedCoeff = 10;
    a.accuracyCoeff = 10;
    a.weeklyPlanMinutes = 180;
    newAccountDefaults(a, QStringLiteral("C:/Quindle/"), QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    return a;
}

} // namespace

TEST(SettingsModel, LoadThenStoreLeavesADefaultAccountUnchanged)
{
    const UserRecord a = defaultAccount();
    SettingsModel m;
    m.load(a);
    // Some positions are conversions: speed 10 stays 10, accuracy 10 is position 9, and 180
    // minutes are position 18 in steps of ten.
    EXPECT_EQ(m.values().speedPosition, 10);
    EXPECT_EQ(m.values().accuracyPosition, 9);
    EXPECT_EQ(m.values().planPosition, 18);
    EXPECT_EQ(m.planTimeText(), "03:00:00");
    EXPECT_EQ(m.values().speedUnitIndex, 1);
    EXPECT_EQ(m.values().clockButton, 1);
    EXPECT_EQ(m.values().paperButton, 1);
    EXPECT_EQ(m.values().colorClockBack, 0x8000000Du);
    EXPECT_EQ(m.pictureFileName(), "ql_pro_back1.jpg");
    UserRecord b = a;
    m.store(b);
    // Compares the whole encoded record, so a change to a field that is not named above shows up
    // too.
    EXPECT_EQ(b.encode(), a.encode());
}

TEST(SettingsModel, ControlValuesStoreTheirConversions)
{
    // A lambda without captures converts to a plain function pointer, which lets a row carry both
    // its edit and its check.
    struct Row {
        const char *name;
        void (*edit)(SettingsModel &);
        void (*check)(const UserRecord &);
    } rows[] = {
        {"plan position 9 stores 90 minutes", [](SettingsModel &m) { m.setPlanPosition(9); },
         [](const UserRecord &a) { EXPECT_EQ(a.weeklyPlanMinutes, 90); }},
        {"accuracy position 12 stores C 13", [](SettingsModel &m) { m.setAccuracyPosition(12); },
         [](const UserRecord &a) { EXPECT_EQ(a.accuracyCoeff, 13); }},
        {"speed position is K", [](SettingsModel &m) { m.setSpeedPosition(17); },
         [](const UserRecord &a) { EXPECT_EQ(a.speedCoeff, 17); }},
        {"WPM stores 3", [](SettingsModel &m) { m.values().speedUnitIndex = 2; },
         [](const UserRecord &a) { EXPECT_EQ(a.speedUnit, 3); }},
        {"CPS stores 1", [](SettingsModel &m) { m.values().speedUnitIndex = 0; },
         [](const UserRecord &a) { EXPECT_EQ(a.speedUnit, 1); }},
        {"line end Space stores 2", [](SettingsModel &m) { m.values().lineEndIndex = 2; },
         [](const UserRecord &a) { EXPECT_EQ(a.lineEndMode, 2); }},
        {"unticked keyboard stores showHands 0 whatever its tick",
         [](SettingsModel &m) { m.values().showKeyboard = false, m.values().showHands = true; },
         [](const UserRecord &a) {
             // A tick for the hands is not written while the keyboard is off, so it is lost from
             // the record and does not return when the keyboard is shown again.
             EXPECT_EQ(a.showKeyboard, 0);
             EXPECT_EQ(a.showHands, 0);
         }},
        {"unticked Systematic stores planInMenu 0",
         [](SettingsModel &m) { m.values().systematic = false, m.values().planInMenu = true; },
         [](const UserRecord &a) {
             EXPECT_EQ(a.systematic, 0);
             EXPECT_EQ(a.planInMenu, 0);
         }},
        {"sounds", [](SettingsModel &m) { m.values().soundCorrect = true, m.values().soundTab = false; },
         [](const UserRecord &a) {
             EXPECT_EQ(a.soundCorrect, 1);
             EXPECT_EQ(a.soundTab, 0);
         }},
        {"US Letter stores paperA4 0", [](SettingsModel &m) { m.values().paperButton = 2; },
         [](const UserRecord &a) { EXPECT_EQ(a.paperA4, 0); }},
        {"clock button 3", [](SettingsModel &m) { m.values().clockButton = 3; },
         [](const UserRecord &a) { EXPECT_EQ(a.clockMode, 3); }},
        {"colour", [](SettingsModel &m) { m.values().colorTyped = 0x00123456; },
         [](const UserRecord &a) { EXPECT_EQ(a.colorTyped, 0x00123456u); }},
        {"no language selected stores -1", [](SettingsModel &m) { m.fitLanguageList(0); },
         [](const UserRecord &a) { EXPECT_EQ(a.interfaceLanguage, -1); }},
        {"picture kept in stored form", [](SettingsModel &m) { m.setPicture("/home/ann/Pictures/sea.jpg"); },
         [](const UserRecord &a) { EXPECT_EQ(a.backgroundPicture, "\\home\\ann\\Pictures\\sea.jpg"); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        UserRecord a = defaultAccount();
        SettingsModel m;
        // load() has to come before the edit, as it would replace the edited value with the
        // account's own.
        m.load(a);
        row.edit(m);
        m.store(a);
        row.check(a);
    }
}

// A number that fits no control leaves its group unselected, 0 for buttons and -1 for lists, and
// store() then keeps the old number instead of writing that marker. Two fields differ: reserved is
// written as 0, and 185 minutes become slider position 18, which goes back as 180.
TEST(SettingsModel, OutOfRangeStoredValuesAreShownAsNothingAndKept)
{
    UserRecord a = defaultAccount();
    a.clockMode = 7;
    a.speedUnit = 9;
    a.lineEndMode = -3;
    a.paperA4 = 5;
    a.reserved = 1;
    a.weeklyPlanMinutes = 185; // slider holds whole tens
    a.interfaceLanguage = 4;
    SettingsModel m;
    m.load(a);
    EXPECT_EQ(m.values().clockButton, 0);
    EXPECT_EQ(m.values().speedUnitIndex, -1);
    EXPECT_EQ(m.values().lineEndIndex, -1);
    EXPECT_EQ(m.values().paperButton, 0);
    // Index 4 is the last one in a list of five, so the selection stays. With an empty list it
    // becomes -1, as in the table of the test above.
    m.fitLanguageList(5);
    EXPECT_EQ(m.values().languageIndex, 4);
    m.store(a);
    EXPECT_EQ(a.clockMode, 7);
    EXPECT_EQ(a.speedUnit, 9);
    EXPECT_EQ(a.lineEndMode, -3);
    EXPECT_EQ(a.paperA4, 5);
    EXPECT_EQ(a.reserved, 0);
    EXPECT_EQ(a.weeklyPlanMinutes, 180);
    EXPECT_EQ(a.interfaceLanguage, 4);
}

TEST(SettingsModel, SystematicOffHidesPlanInMenuAndTogglingUnticksIt)
{
    UserRecord a = defaultAccount();
    a.systematic = 0;
    a.planInMenu = 1;
    SettingsModel m;
    m.load(a);
    EXPECT_FALSE(m.values().planInMenu);
    // Switching Systematic on does not bring back the stored planInMenu of 1; the option has to be
    // ticked anew.
    m.setSystematic(true);
    EXPECT_TRUE(m.values().systematic);
    EXPECT_FALSE(m.values().planInMenu);
}

TEST(SettingsModel, BalanceFigureAndPresets)
{
    // The figure is 500 / K + 5 * C in whole numbers, where C is the accuracy position plus one.
    // For K 17 and position 0 that is 29 + 5 = 34, with the fraction of 29.4 dropped. A figure of
    // 100 is green, 34 red and 127 olive.
    struct Row {
        const char *name;
        int speed, accuracyPosition;
        const char *text;
        Tone tone;
        int hint;
    } rows[] = {
        {"standard", 10, 9, "(500 / 10) + (5 * 10) = 100%", Tone::Green, 3},
        {"integer division", 17, 0, "(500 / 17) + (5 * 1) = 34%", Tone::Red, 5},
        {"above", 8, 12, "(500 / 8) + (5 * 13) = 127%", Tone::Olive, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SettingsModel m;
        m.setSpeedPosition(row.speed);
        m.setAccuracyPosition(row.accuracyPosition);
        const auto b = m.balance();
        EXPECT_EQ(b.text, row.text);
        EXPECT_EQ(b.tone, row.tone);
        EXPECT_EQ(b.hintMessage, row.hint);
    }
    // Both divisions drop a fraction: Easy is 38 + 10 = 48 and Hard is 62 + 65 = 127. Normal comes
    // to exactly 50 + 50.
    struct Preset {
        SettingsModel::Preset preset;
        int k, c, balance;
    } presets[] = {{SettingsModel::Preset::Easy, 13, 2, 48},
                   {SettingsModel::Preset::Normal, 10, 10, 100},
                   {SettingsModel::Preset::Hard, 8, 13, 127}};
    for (const Preset &p : presets) {
        SCOPED_TRACE(p.k);
        SettingsModel m;
        m.applyPreset(p.preset);
        EXPECT_EQ(m.speedCoeff(), p.k);
        EXPECT_EQ(m.accuracyCoeff(), p.c);
        EXPECT_EQ(m.balance().value, p.balance);
    }
}

TEST(SettingsModel, GradeLimitsAndTheirColours)
{
    // The limits follow 100 - 20 / C and 100 - 10 / C: for C 3 they are 93.3 and 96.7, for C 10
    // they are 98 and 99. A higher C is therefore stricter and leaves less room between the two.
    struct Row {
        int c;
        const char *min, *max;
        Tone tone;
    } rows[] = {
        {3, "93.3%", "96.7%", Tone::Red}, {4, "95.0%", "97.5%", Tone::Green}, {10, "98.0%", "99.0%", Tone::Olive}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.c);
        SettingsModel m;
        m.setAccuracyPosition(row.c - 1);
        EXPECT_EQ(m.accuracyMinText(), row.min);
        EXPECT_EQ(m.accuracyMaxText(), row.max);
        EXPECT_EQ(m.accuracyTone(), row.tone);
    }

    // The limits follow 30 / K and 40 / K characters a second, times 60 for cpm and times 10 for
    // wpm. K 8 gives 3.75 * 60 = 225 cpm, and K 12 gives 2.5 * 10 = 25 wpm, with 33.3 shown as 33.
    // A smaller K asks for more speed.
    struct SpeedRow {
        int unit, k;
        const char *min, *max;
        Tone tone;
    } speeds[] = {{1, 10, "3.00 cps", "4.00 cps", Tone::Green},
                  {2, 8, "225 cpm", "300 cpm", Tone::Olive},
                  {3, 12, "25 wpm", "33 wpm", Tone::Red}};
    for (const SpeedRow &row : speeds) {
        SCOPED_TRACE(row.unit);
        // Set in the account and loaded, so the stored unit numbers 1 to 3 are tested together
        // with the texts.
        UserRecord a = defaultAccount();
        a.speedUnit = row.unit;
        a.speedCoeff = row.k;
        SettingsModel m;
        m.load(a);
        EXPECT_EQ(m.speedMinText(), row.min);
        EXPECT_EQ(m.speedMaxText(), row.max);
        EXPECT_EQ(m.speedTone(), row.tone);
    }
}

TEST(SettingsModel, PlanTimeAndColour)
{
    // A position is ten minutes, so 17 is 170 minutes or 02:50:00. The rows sit on both sides of
    // each change of colour: red up to 17, green from 18 to 47, olive from 48, which is eight
    // hours.
    struct Row {
        int position;
        const char *text;
        Tone tone;
    } rows[] = {{6, "01:00:00", Tone::Red},    {9, "01:30:00", Tone::Red},    {17, "02:50:00", Tone::Red},
                {18, "03:00:00", Tone::Green}, {47, "07:50:00", Tone::Green}, {48, "08:00:00", Tone::Olive},
                {100, "16:40:00", Tone::Olive}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.position);
        SettingsModel m;
        m.setPlanPosition(row.position);
        EXPECT_EQ(m.planTimeText(), row.text);
        EXPECT_EQ(m.planTone(), row.tone);
    }
}

TEST(SettingsModel, ColourValuesSwapToRgbAndSystemColoursAreRecognised)
{
    EXPECT_EQ(SettingsModel::rgbOf(0x00FF0000), 0x0000FFu); // blue in the stored order
    EXPECT_EQ(SettingsModel::rgbOf(0x0000FFFF), 0xFFFF00u);
    // The stored order is 0x00BBGGRR, so exchanging the outer two bytes converts in either
    // direction and leaves green where it is.
    EXPECT_EQ(SettingsModel::colorRefOf(0x123456), 0x00563412u);
    // The high bit marks a system colour and the low part is its index: 0D is 13. A plain colour
    // has the top byte at 0.
    EXPECT_TRUE(SettingsModel::isSystemColour(0x8000000D));
    EXPECT_EQ(SettingsModel::systemColourIndex(0x8000000D), 13);
    EXPECT_FALSE(SettingsModel::isSystemColour(0x00FFFFFF));
}

TEST(SettingsModel, LanguageListHasOneItemPerLine)
{
    TestFolders folders(false);
    // Asked before the file is written: a missing list gives an empty optional, which a caller can
    // tell from a list without items.
    EXPECT_FALSE(SettingsModel::readLanguageList(folders.programFolder()).has_value());
    TestFolders::writeFile(folders.programFolder() + "system/lang_info.sys",
                           "English\teng\r\nDeutsch\tger\r\nRussian\trus\r\n");
    const auto names = SettingsModel::readLanguageList(folders.programFolder());
    ASSERT_TRUE(names.has_value());
    // The name is the part before the tab, and the line end after the last line adds no fourth
    // item.
    EXPECT_EQ(*names, (QList<QByteArray>{"English", "Deutsch", "Russian"}));
}

TEST(SettingsTexts, ShippedEnglishFileMatchesTheDefaultsKindByKind)
{
    const auto count = [](TextKind kind) {
        return std::count_if(settingsTexts().begin(), settingsTexts().end(),
                             [kind](const WindowText &t) { return t.kind == kind; });
    };
    // An entry that is lost or filed under another kind changes one of these counts. Adding a text
    // to the table means changing the number here as well.
    EXPECT_EQ(count(TextKind::Caption), 59);
    EXPECT_EQ(count(TextKind::Tab), 5);
    EXPECT_EQ(count(TextKind::Hint), 23);
    EXPECT_EQ(count(TextKind::ListItem), 6);

    LanguageState languages;
    languages.defaultLanguageName = "eng";
    RecordingMessageSink messages;
    FormTexts texts(9);
    QStringList got;
    // The callback ignores the index and appends, while the loop below pairs got[i] with entry i,
    // so the texts have to arrive in table order.
    texts.load(0, int(settingsTexts().size()), QStringLiteral(QUINDLE_DATA_DIR "/"), languages, messages,
               [&](int, const QString &text) { got << text; });
    // Checked before the loop, which indexes both lists by the same number.
    ASSERT_EQ(got.size(), qsizetype(settingsTexts().size()));
    for (size_t i = 0; i < settingsTexts().size(); ++i) {
        SCOPED_TRACE(settingsTexts()[i].object);
        // The file cannot hold straight double quotes; it uses typographic ones.
        QString english = QString::fromLatin1(settingsTexts()[i].english);
        english.replace(QStringLiteral("\"Enter\""), QString::fromUtf8("\u201cEnter\u201d"));
        english.replace(QStringLiteral("\"Space\""), QString::fromUtf8("\u201cSpace\u201d"));
        EXPECT_EQ(got[qsizetype(i)], english);
    }
    // Trimmed first, so a message of blanks counts as missing. Numbers left out of this list are
    // not checked.
    for (int n : {0, 1, 3, 5, 7, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(texts.message(n).trimmed().isEmpty());
    }
    // load() was given this sink for its messages; an empty one shows that the shipped file was
    // read without any.
    EXPECT_TRUE(messages.shown().empty());
}
