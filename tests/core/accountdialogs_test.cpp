/*
 * Checks the account side of the program: the choices and refusals of the new-account wizard, the
 * figures on the account pages, and the creation, opening and removal of accounts on disk. Many
 * value checks run as tables of rows, with msg giving a text that shows which message was asked
 * for. The disk checks set up their own folders, act, then look at the files or load the accounts
 * again, so that they judge what was stored.
 */
#include "accounts/accountfigures.h"
#include "accounts/accountfolder.h"
#include "accounts/accountopening.h"
#include "accounts/accountremoval.h"
#include "accounts/appcontext.h"
#include "accounts/lessonkeycounts.h"
#include "accounts/newaccountwizard.h"
#include "accounts/password.h"
#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

using namespace quindle;
using quindle::test::TestFolders;
using W = NewAccountWizard;

namespace {
// Stands in for the message catalogue: m12 in a result proves that message 12 was asked for,
// whatever its wording.
QString msg(int n)
{
    return QStringLiteral("m%1").arg(n);
}

UserRecord named(const QByteArray &name, int layout)
{
    UserRecord r;
    r.name = name;
    r.layout = qint16(layout);
    return r;
}
} // namespace

// The speed rows follow 2400 / K characters a minute with K = 22 - position: position 5 gives K 17
// and 141.2, shown as 141. Accuracy follows 100 - 10 / C with C = position + 1: position 15 gives
// C 16 and 99.375, shown as 99.4. A plan position is worth ten minutes, so 18 is 180 minutes.
TEST(NewAccountWizard, SpeedAccuracyAndPlanLabels)
{
    struct Row {
        const char *name;
        W::Label got;
        QString text;
        // Checked apart from the message, because the scales differ: message 12 is green for speed
        // but red for accuracy.
        quint32 color;
    } rows[] = {
        {"speed 10: K 12, 200 cpm", W::speedLabel(10, msg), "200 cpm (m12)", W::kGreen},
        {"speed 14: K 8, 300 cpm", W::speedLabel(14, msg), "300 cpm (m10)", W::kOlive},
        {"speed 5: K 17, slowest", W::speedLabel(5, msg), "141 cpm (m13)", W::kRed},
        {"speed 7: K 15, 160 cpm", W::speedLabel(7, msg), "160 cpm (m13)", W::kRed},
        {"speed 17: K 5, fastest", W::speedLabel(17, msg), "480 cpm (m9)", W::kOlive},
        {"speed 12: K 10, 240 cpm", W::speedLabel(12, msg), "240 cpm (m11)", W::kGreen},
        {"accuracy 4: C 5, 98%", W::accuracyLabel(4, msg), "98.0% (m10)", W::kGreen},
        {"accuracy 0: C 1, 90%", W::accuracyLabel(0, msg), "90.0% (m13)", W::kRed},
        {"accuracy 15: C 16", W::accuracyLabel(15, msg), "99.4% (m9)", W::kOlive},
        {"accuracy 2: C 3, 96.7%", W::accuracyLabel(2, msg), "96.7% (m12)", W::kRed},
        {"plan 18: three hours", W::planLabel(18), "03:00:00", W::kGreen},
        {"plan 6: one hour", W::planLabel(6), "01:00:00", W::kRed},
        {"plan 48: eight hours", W::planLabel(48), "08:00:00", W::kOlive},
        {"plan 144: a whole day, not 00:00:00", W::planLabel(144), "24:00:00", W::kOlive},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.got.text, row.text);
        EXPECT_EQ(row.got.color, row.color);
    }
}

// The three intervals fit 20 * K - 50, with K = 22 - position as in the speed labels.
TEST(NewAccountWizard, DemonstrationPaceAndGrowth)
{
    EXPECT_EQ(W::demoIntervalMs(10), 190); // K 12: 240 ms a symbol, less 50
    EXPECT_EQ(W::demoIntervalMs(17), 50);  // K 5: 100 ms
    EXPECT_EQ(W::demoIntervalMs(5), 290);  // K 17: 340 ms
    W w;
    QStringList shown;
    for (int i = 0; i < 5; ++i)
        shown << w.nextDemoText("abcd");
    // Each call shows a longer start of the text; for four characters it begins again after three,
    // so the whole text does not appear.
    EXPECT_EQ(shown, (QStringList{"a", "ab", "abc", "a", "ab"}));
    w.setStep(2);
    EXPECT_EQ(w.demoPosition(), 3);
    w.setStep(1);
    EXPECT_EQ(w.demoPosition(), 1);
}

// List positions are not assumed to equal the layout constants, and the message numbers have a gap
// at 19, so both mappings are spelled out. Position 4 is the Russian layout, which a later test
// relies on.
TEST(NewAccountWizard, LayoutListOrder)
{
    const int layouts[] = {LayoutEng, LayoutUk, LayoutDvo, LayoutAze, LayoutRus, LayoutGer};
    const int messages[] = {16, 17, 18, 20, 21, 22};
    // The arrays hold six values but the bound comes from the wizard; if kLayoutChoices grows,
    // both must grow with it or the loop reads past them.
    for (int i = 0; i < W::kLayoutChoices; ++i) {
        EXPECT_EQ(W::layoutAt(i), layouts[i]);
        EXPECT_EQ(W::layoutMessage(i), messages[i]);
    }
    EXPECT_EQ(W::layoutAt(6), -1);
    EXPECT_EQ(W::layoutAt(-1), -1);
}

// A name needs 3 to 20 characters, and a match with an existing account depends on case. One row
// breaks two rules and so fixes their order: Bo with differing passwords is refused for the
// passwords, not for the short name.
TEST(NewAccountWizard, StepOneRefusals)
{
    // The second name is stored in the Russian layout's code page, so the check must decode each
    // name by its own account's layout before it compares.
    const std::vector<UserRecord> existing = {named("Ann", LayoutEng), named("\xC0\xED\xED\xE0", LayoutRus)};
    // Twenty is the longest name allowed. Name and password together may have 49 characters: 20 +
    // 29 passes and 20 + 30 is refused, but only when the password box is ticked.
    const QString twenty(20, QLatin1Char('n'));
    struct Row {
        const char *name;
        W::Credentials c;
        std::optional<int> refusal;
    } rows[] = {
        {"three characters", {"Bob", false, "", ""}, std::nullopt},
        {"twenty characters", {twenty, false, "", ""}, std::nullopt},
        {"two characters", {"Bo", false, "", ""}, W::MsgNameLength},
        {"twenty-one characters", {twenty + "n", false, "", ""}, W::MsgNameLength},
        {"same name as an account", {"Ann", false, "", ""}, W::MsgNameTaken},
        {"case differs", {"ann", false, "", ""}, std::nullopt},
        {"same name as a Russian-layout account", {QString::fromUtf8("Анна"), false, "", ""}, W::MsgNameTaken},
        {"passwords differ", {"Bob", true, "abc", "abd"}, W::MsgPasswordMismatch},
        {"passwords differ before a short name", {"Bo", true, "abc", "abd"}, W::MsgPasswordMismatch},
        {"differing boxes ignored without a password", {"Bob", false, "abc", "abd"}, std::nullopt},
        {"path in the name", {"../evil", false, "", ""}, W::MsgUnsafeName},
        {"separator in the name", {"a\\b", false, "", ""}, W::MsgUnsafeName},
        {"leading dot", {".abc", false, "", ""}, W::MsgUnsafeName},
        {"forty-nine characters together", {twenty, true, QString(29, 'p'), QString(29, 'p')}, std::nullopt},
        {"fifty characters together", {twenty, true, QString(30, 'p'), QString(30, 'p')}, W::MsgCredentialsTooLong},
        {"long password without the box", {twenty, false, QString(30, 'p'), ""}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(W::checkStep1(row.c, existing), row.refusal);
    }
}

// Name and password must both fit the code page of the chosen layout. A password that does not fit
// is no obstacle while its box is off, as the last case shows.
TEST(NewAccountWizard, CharactersOutsideTheLayoutsCodePageAreRefused)
{
    const W::Credentials russian{QString::fromUtf8("Анна"), true, QString::fromUtf8("пароль"), ""};
    EXPECT_EQ(W::checkLayout(russian, LayoutEng), W::MsgOutsideCodePage);
    EXPECT_EQ(W::checkLayout(russian, LayoutRus), std::nullopt);
    const W::Credentials german{QString::fromUtf8("Jürgen"), true, QString::fromUtf8("пароль"), ""};
    EXPECT_EQ(W::checkLayout(german, LayoutGer), W::MsgOutsideCodePage); // the password
    EXPECT_EQ(W::checkLayout({german.name, false, german.password, ""}, LayoutGer), std::nullopt);
}

// List positions become stored values here: speed 14 is stored as 22 - 14 = 8, accuracy 4 as 5 and
// plan 30 as 300 minutes.
TEST(NewAccountWizard, RecordOfTheChoices)
{
    W::Choices c;
    c.credentials = {QString::fromUtf8("Анна"), true, QString::fromUtf8("ключ"), QString::fromUtf8("ключ")};
    c.layoutPosition = 4; // Russian
    c.systematic = false;
    c.speedPosition = 14;
    c.accuracyPosition = 4;
    c.planPosition = 30;
    c.languagePosition = 1;
    const QDateTime now(QDate(2011, 3, 1), QTime(9, 5, 7));
    const auto r = W::buildRecord(c, "/prog/", now);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, QByteArray("\xC0\xED\xED\xE0"));
    EXPECT_EQ(r->layout, LayoutRus);
    EXPECT_EQ(r->hasPassword, 1);
    // The password is checked in code page bytes, the same form that the name is stored in.
    EXPECT_TRUE(checkPassword(*r, QByteArray("\xEA\xEB\xFE\xF7")));
    EXPECT_EQ(r->systematic, 0);
    EXPECT_EQ(r->speedCoeff, 8);
    EXPECT_EQ(r->accuracyCoeff, 5);
    EXPECT_EQ(r->weeklyPlanMinutes, 300);
    EXPECT_EQ(r->interfaceLanguage, 1);
    EXPECT_EQ(r->trainingCount, 0);
    EXPECT_EQ(r->registeredOn.hour, 9);
    EXPECT_EQ(r->lastRunOn, r->registeredOn);
    EXPECT_EQ(r->speedUnit, 2); // defaults filled

    // The password is switched off first, so that only the name can cause the refusal that
    // follows.
    c.credentials.withPassword = false;
    c.layoutPosition = 0; // the name has no Windows-1252 form
    EXPECT_FALSE(W::buildRecord(c, "/prog/", now));
    c.credentials.name = "Bob";
    const auto plain = W::buildRecord(c, "/prog/", now);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->hasPassword, 0);
    EXPECT_EQ(plain->passwordDigest, UserRecord::Digest{});
}

// Fields are split by tabs and lines end in CR LF; the last line break must not add an empty third
// language. A missing file gives no list at all.
TEST(NewAccountWizard, LanguageListIsTheFirstFieldOfEachLine)
{
    TestFolders folders(false);
    EXPECT_FALSE(W::readLanguages(folders.programFolder()));
    TestFolders::writeFile(folders.programFolder() + "system/lang_info.sys", "English\teng\r\nRussian\trus\r\n");
    const auto list = W::readLanguages(folders.programFolder());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[0].name, "English");
    EXPECT_EQ((*list)[1].name, "Russian");
    EXPECT_EQ((*list)[1].folder, "rus");
    EXPECT_EQ(W::stepExplanationPath("/p/", "eng", 3), "/p/system/eng/new_user_3.rtf");
}

namespace {
// Fills the lessons from the first on with pairs of accuracy and speed grade; the rest keep their
// defaults. Nothing checks the bound, so the list must not be longer than the lessons array.
UserRecord withLessons(std::initializer_list<std::pair<int, int>> grades)
{
    UserRecord r;
    r.layout = LayoutEng;
    int i = 0;
    for (const auto &[accuracy, speed] : grades) {
        r.lessons[i].bestAccuracyGrade = accuracy;
        r.lessons[i].bestSpeedGrade = speed;
        ++i;
    }
    return r;
}
} // namespace

// A lesson's result is its accuracy grade plus its speed grade. The lesson with two zeros counts
// as not begun and stays out of the average, which is 214 / 3 = 71 and not 214 / 4. One good
// lesson of 21 is 4.76 percent, cut to 4.
TEST(AccountFigures, LessonFiguresAndBars)
{
    const AccountFigures f = AccountFigures::of(withLessons({{45, 35}, {40, 39}, {0, 0}, {30, 25}}), 0, msg);
    EXPECT_EQ(f.lessonsBegun, 3);
    EXPECT_EQ(f.lessonsGood, 1); // 80 is good, 79 is not
    EXPECT_EQ(f.bestLesson, 80);
    EXPECT_EQ(f.averageLesson, (80 + 79 + 55) / 3);
    EXPECT_EQ(f.progress, 4);
    // Lessons 1, 2 and 4 of US QWERTY bring 4 + 5 + 2 keys; the course has 67 less one.
    EXPECT_EQ(f.symbols, "11/66");
    // Bar 0 comes before the 21 lessons, so bar n belongs to lessons[n - 1].
    ASSERT_EQ(f.bars.size(), 22u);
    EXPECT_EQ(f.bars[0].label, "0");
    EXPECT_EQ(f.bars[0].value, 0);
    EXPECT_EQ(f.bars[1].label, "1");
    EXPECT_EQ(f.bars[1].color, AccountFigures::kGoodColor);
    EXPECT_EQ(f.bars[2].value, 79);
    EXPECT_EQ(f.bars[2].color, AccountFigures::kFairColor);
    EXPECT_EQ(f.bars[4].color, AccountFigures::kPoorColor);
    EXPECT_EQ(f.bars[21].label, "21");

    // With no lesson begun the average must be 0 and not a division by zero.
    const AccountFigures none = AccountFigures::of(withLessons({}), 0, msg);
    EXPECT_EQ(none.averageLesson, 0);
    EXPECT_EQ(none.symbols, "0/66");
}

// Progress is good * 100 / 21, cut down: 10 lessons give 47.6, shown as 47, and only all 21 reach
// 100.
TEST(AccountFigures, ProgressGauge)
{
    struct Row {
        int good;
        int progress;
    } rows[] = {{0, 0}, {1, 4}, {10, 47}, {20, 95}, {21, 100}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.good);
        UserRecord r;
        for (int i = 0; i < row.good; ++i)
            r.lessons[i].bestSpeedGrade = 80;
        EXPECT_EQ(AccountFigures::of(r, 0, msg).progress, row.progress);
    }
}

TEST(AccountFigures, CourseKeyTotals)
{
    const int totals[kLayoutCount] = {66, 64, 54, 60, 66, 60};
    for (int layout = 0; layout < kLayoutCount; ++layout)
        EXPECT_EQ(courseKeyTotal(layout), totals[layout]) << layout;
    EXPECT_EQ(lessonKeyCount(LayoutRus, 20), 6);
    EXPECT_EQ(lessonKeyCount(LayoutAze, 14), 1);
    EXPECT_EQ(lessonKeyCount(LayoutEng, 22), 0);
}

// Sums of stored values are taken exactly and then held within the int range: two INT_MAX grades
// give INT_MAX, while INT_MAX with INT_MIN + 1 gives exactly 0.
TEST(AccountFigures, ExtremeStoredValuesNeitherWrapNorConvertOutOfRange)
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char *name;
        std::pair<int, int> grades;
        int bestLesson;
        int lessonsGood;
    } lessonRows[] = {
        {"grades summing past INT_MAX", {kMax, kMax}, kMax, 1},
        {"grades summing below INT_MIN", {kMin, kMin}, kMin, 0},
        {"grades cancelling out", {kMax, kMin + 1}, 0, 0},
    };
    for (const Row &row : lessonRows) {
        SCOPED_TRACE(row.name);
        const AccountFigures f = AccountFigures::of(withLessons({row.grades}), 0, msg);
        EXPECT_EQ(f.bars[1].value, row.bestLesson);
        EXPECT_EQ(f.lessonsGood, row.lessonsGood);
    }
    // Every lesson at INT_MAX: the average is INT_MAX, not a wrapped sum.
    UserRecord all;
    // The limit belongs on the average, not on the running sum: a sum held at INT_MAX and then
    // divided would come out far too low.
    for (LessonStat &l : all.lessons)
        l.bestSpeedGrade = kMax;
    EXPECT_EQ(AccountFigures::of(all, 0, msg).averageLesson, kMax);

    UserRecord r;
    // Points feed the best exam, whose sum stays at INT_MAX; scores feed the part texts, whose sum
    // is printed in 64 bits and so reaches 4294967294.
    r.exams[0].partAPoints = kMax, r.exams[0].partBPoints = kMax;
    r.exams[0].partAScore = 1e300, r.exams[0].partBScore = 1e300;
    // Converting NaN or a value outside int's range to int is undefined in C++, so NaN has to
    // count as 0 and 1e300 as INT_MAX.
    r.exams[1].partAScore = nan, r.exams[1].partBScore = 5;
    r.exams[2].partAScore = -1e300;
    for (ExamStat &e : r.exams)
        e.tries = kMax;
    const AccountFigures f = AccountFigures::of(r, 0, msg);
    EXPECT_EQ(f.bestExam, QString::asprintf("%d (No.1)", kMax));
    EXPECT_EQ(f.examParts[0], QString::asprintf("%d + %d = %lld", kMax, kMax, 2LL * kMax));
    EXPECT_EQ(f.examParts[1], "0 + 5 = 5");
    EXPECT_EQ(f.examParts[2], "m7");
    EXPECT_EQ(f.examTries, QString::number(4LL * kMax));
}

TEST(AccountFigures, MainPageHighScoresAndExams)
{
    UserRecord r;
    r.name = "Ann";
    r.layout = LayoutUk;
    r.trainingCount = 7;
    r.totalTime.minutes = 5;
    r.totalTime.seconds = 7;
    // Unit 1 shows the stored speeds as they are, in characters a second; unit 3, used below,
    // shows words a minute.
    r.speedUnit = 1;
    r.bestMaxSpeed = 6;
    r.bestAvgSpeed = 4.256;
    r.bestOpponentSpeed = 3.5;
    r.bestAccuracy = 97.5;
    r.totalSymbols = 12345;
    r.exams[0].partAPoints = 30, r.exams[0].partBPoints = 10;
    r.exams[1].partAPoints = 50, r.exams[1].partBPoints = 10;
    r.exams[3].partAPoints = 90, r.exams[3].partBPoints = 10; // exam No.4 does not count
    // Each part is cut to a whole number before adding: 12.7 and 3.2 give 12 + 3 = 15.
    r.exams[1].partAScore = 12.7, r.exams[1].partBScore = 3.2;
    r.exams[2].partAScore = 0.9;
    // Tries are summed over all four exams, so the 3 of exam No.4 count although its points do
    // not.
    r.exams[0].tries = 2, r.exams[3].tries = 3;
    AccountFigures f = AccountFigures::of(r, 0, msg);
    EXPECT_EQ(f.caption, "m6Ann");
    EXPECT_EQ(f.statusAccount, "Ann (UK Qwerty)");
    EXPECT_EQ(f.layoutName, "UK QWERTY");
    EXPECT_EQ(f.trainings, "7");
    EXPECT_EQ(f.totalTime, "05:07");
    EXPECT_EQ(f.speedMomentary, "6.00 cps");
    EXPECT_EQ(f.speedAverage, "4.26 cps");
    EXPECT_EQ(f.accuracy, "97.50%");
    EXPECT_EQ(f.totalSymbols, "12345");
    EXPECT_EQ(f.bestExam, "60 (No.2)");
    EXPECT_EQ(f.examParts[0], "m7");
    EXPECT_EQ(f.examParts[1], "12 + 3 = 15");
    EXPECT_EQ(f.examParts[2], "m7"); // 0.9 truncates to 0
    EXPECT_EQ(f.examTries, "5");

    r.totalTime.hours = 2;
    r.speedUnit = 3;
    r.layout = LayoutRus;
    // Name and layout change together, as the bytes make sense only in their own code page.
    r.name = "\xC0\xED\xED\xE0";
    for (ExamStat &e : r.exams)
        e = ExamStat{};
    f = AccountFigures::of(r, 0, msg);
    EXPECT_EQ(f.totalTime, "02:05:07");
    // 4.256 characters a second are 255.36 a minute; at six characters a word that is 42.56,
    // rounded to 43.
    EXPECT_EQ(f.speedAverage, "43 wpm");
    EXPECT_EQ(f.statusAccount, QString::fromUtf8("Анна (Русская)"));
    EXPECT_EQ(f.layoutName, QString::fromUtf8("РУССКАЯ"));
    EXPECT_EQ(f.bestExam, "0 (No.1)");
}

// The text holds a time chosen by clockMode, the share of the plan done this week, and the plan.
// The share stays the week's even when the time is today's: 50.0% stands beside 00:12:00.
TEST(AccountFigures, PlanStatus)
{
    UserRecord r;
    r.systematic = 1;
    r.weeklyPlanMinutes = 180;
    // 90 minutes done leave 90 of the 180, so modes 1 and 2 read alike here; the four-hour case
    // below tells them apart.
    r.weekWorkTime.hours = 1;
    r.weekWorkTime.minutes = 30;
    r.days[2].workTime.minutes = 12;
    struct Row {
        const char *name;
        int clockMode;
        QString text;
    } rows[] = {
        {"time since the week began", 1, "01:30:00  (50.0%)  03:00:00"},
        {"time left", 2, "01:30:00  (50.0%)  03:00:00"},
        {"today", 3, "00:12:00  (50.0%)  03:00:00"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        r.clockMode = row.clockMode;
        EXPECT_EQ(AccountFigures::planStatusText(r, 2, msg), row.text);
    }
    r.clockMode = 2;
    // The minutes are still 30, so 270 of 180 minutes give 150 percent.
    r.weekWorkTime.hours = 4; // past the plan: nothing left
    EXPECT_EQ(AccountFigures::planStatusText(r, 2, msg), "00:00:00  (150.0%)  03:00:00");
    // No plan gives 0.0 percent in place of a division by zero.
    r.weeklyPlanMinutes = 0;
    EXPECT_EQ(AccountFigures::planStatusText(r, 2, msg), "00:00:00  (0.0%)  00:00:00");
    // 270 of 1440 minutes are 18.75 percent, shown as 18.8.
    r.weeklyPlanMinutes = 1440; // a whole day stays 24 hours
    r.clockMode = 3;
    EXPECT_EQ(AccountFigures::planStatusText(r, 9, msg), "00:00:00  (18.8%)  24:00:00");
    r.systematic = 0;
    EXPECT_EQ(AccountFigures::planStatusText(r, 2, msg), "m5");
}

namespace {
// An account folder, with a file outside it that must survive whatever is removed. Members are
// initialised in the order written and the paths need folders, so that one has to stay first.
struct Archive {
    TestFolders folders{false};
    QString data = folders.dataFolder();
    QString outside = folders.xdgDataHome() + "outside/";
    AccountFolder folder{data, "Ann", LayoutGer};
    Archive()
    {
        TestFolders::writeFile(outside + "keep.txt", "precious");
        // EXPECT and not ASSERT: ASSERT returns from the function with a value-less return in an
        // expression form that a constructor does not allow.
        EXPECT_TRUE(folder.create());
    }
    bool outsideIntact() const { return TestFolders::readFile(outside + "keep.txt") == "precious"; }
};
} // namespace

TEST(AccountFolder, CreatedWithTheModeFoldersUnderTheLayoutSuffix)
{
    Archive a;
    EXPECT_EQ(a.folder.path(), a.data + "users/Ann_ger/");
    for (const QString &sub : AccountFolder::modeFolders())
        EXPECT_TRUE(QFileInfo(a.folder.path() + sub).isDir()) << sub.toStdString();
    // Under users/ this name would lead to ../x_eng, which is x_eng in the data folder; the last
    // check looks for it there. create() refuses by itself, without the caller asking isSafe()
    // first.
    const AccountFolder unsafe(a.data, "../x", LayoutEng);
    EXPECT_FALSE(unsafe.isSafe());
    EXPECT_FALSE(unsafe.create());
    EXPECT_FALSE(QFileInfo(a.data + "x_eng").exists());
}

// Removal takes out files and links in the mode folders, then the emptied folders; it does not
// descend into links or foreign folders. What it leaves is reported: with problematic/sub/x three
// folders stay standing, which matches the three failures.
TEST(AccountFolder, RemovingTheArchiveDeletesOnlyTheAccountsOwnFolders)
{
    struct Row {
        const char *name;
        std::function<void(Archive &)> arrange;
        bool folderGone;
        int failures;
    } rows[] = {
        {"record files",
         [](Archive &a) {
             TestFolders::writeFile(a.folder.path() + "learn/learn0100_ger.qlr", "r");
             // QDir leaves hidden files out of a listing unless asked; one overlooked would keep
             // the folder from being removed.
             TestFolders::writeFile(a.folder.path() + "exam/.hidden", "r");
         },
         true, 0},
        {"a link in a mode folder to a folder outside",
         [](Archive &a) {
             QFile::link(a.outside, a.folder.path() + "learn/elsewhere");
             QFile::link(a.outside + "keep.txt", a.folder.path() + "test/file-link");
         },
         true, 0},
        {"a mode folder that is a link outside",
         [](Archive &a) {
             // The empty folder has to go first to free its name for the link. A link is no folder
             // to rmdir, so removal must unlink it.
             QDir(a.folder.path()).rmdir("extreme");
             QFile::link(a.outside, a.folder.path() + "extreme");
         },
         true, 0},
        {"a foreign file beside the mode folders stays",
         [](Archive &a) { TestFolders::writeFile(a.folder.path() + "notes.txt", "mine"); }, false, 1},
        {"a folder inside a mode folder stays",
         [](Archive &a) { TestFolders::writeFile(a.folder.path() + "problematic/sub/x", "x"); }, false, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Archive a;
        row.arrange(a);
        const QStringList failures = a.folder.removeArchive();
        EXPECT_EQ(failures.size(), row.failures) << failures.join(", ").toStdString();
        EXPECT_EQ(!QFileInfo::exists(a.folder.path()), row.folderGone);
        EXPECT_TRUE(a.outsideIntact());
        EXPECT_TRUE(QFileInfo(a.data + "users").isDir());
    }
}

TEST(AccountFolder, AnAccountFolderThatIsALinkLosesOnlyTheLink)
{
    Archive a;
    QDir(a.folder.path()).removeRecursively();
    // Laid out like a mode folder with a record, so that the record would be deleted if the link
    // were followed.
    TestFolders::writeFile(a.outside + "learn/rec.qlr", "r");
    ASSERT_TRUE(QFile::link(a.outside, a.data + "users/Ann_ger"));
    EXPECT_TRUE(a.folder.removeArchive().isEmpty());
    // isSymLink looks at the link itself, while exists() would follow it.
    EXPECT_FALSE(QFileInfo(a.data + "users/Ann_ger").isSymLink());
    EXPECT_TRUE(a.outsideIntact());
    EXPECT_TRUE(QFileInfo::exists(a.outside + "learn/rec.qlr"));
}

// A link above the account is followed, unlike a link in the account's own place. Bob's folder
// shares the target and has to survive.
TEST(AccountFolder, UsersFolderMovedElsewhereThroughALinkStillWorks)
{
    Archive a;
    // The user keeps the record folders on another disk: users/ is a link to it.
    QDir(a.data + "users").removeRecursively();
    const QString moved = a.folders.xdgDataHome() + "moved/";
    TestFolders::writeFile(moved + "Ann_ger/learn/rec.qlr", "r");
    TestFolders::writeFile(moved + "Bob_eng/learn/rec.qlr", "r");
    ASSERT_TRUE(QFile::link(moved, a.data + "users"));
    EXPECT_TRUE(a.folder.removeArchive().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(moved + "Ann_ger"));
    EXPECT_TRUE(QFileInfo::exists(moved + "Bob_eng/learn/rec.qlr"));
    EXPECT_TRUE(a.outsideIntact());

    // A folder that is already gone counts as removed and reports no failure.
    Archive missing;
    QDir(missing.folder.path()).removeRecursively();
    EXPECT_TRUE(missing.folder.removeArchive().isEmpty());
}

namespace {
// Unlike msg, this text keeps a %s, since arg() fills only numbered places; the failing case below
// expects the data folder there.
QString messageNumber(int n)
{
    return QStringLiteral("message %1 %s").arg(n);
}
} // namespace

TEST(NewAccountWizard, CreateAccountChecksTheDiskAgainAndSaysWhatFailed)
{
    test::TestApp app(false);
    W::Choices c;
    c.credentials = {"Anna", true, "key", "key"};
    c.layoutPosition = 0;
    const QDateTime now(QDate(2026, 12, 18), QTime(10, 0));

    ASSERT_TRUE(W::createAccount(c, app.ctx.accounts, app.messages, messageNumber, app.folders.programFolder(),
                                 app.folders.dataFolder(), now));
    EXPECT_TRUE(app.messages.texts().isEmpty());
    app.ctx.accounts.loadAccounts();
    ASSERT_EQ(app.ctx.accounts.accounts().size(), 1u);
    EXPECT_TRUE(checkPassword(app.ctx.accounts.accounts()[0], "key"));
    EXPECT_TRUE(QFileInfo(AccountFolder(app.folders.dataFolder(), app.ctx.accounts.accounts()[0]).path()).isDir());

    // The same name again (as another copy of the program would have stored it): refused, nothing written.
    EXPECT_FALSE(W::createAccount(c, app.ctx.accounts, app.messages, messageNumber, app.folders.programFolder(),
                                  app.folders.dataFolder(), now));
    EXPECT_EQ(app.messages.texts(), QStringList{messageNumber(W::MsgNameTaken)});
    // The file still holds exactly one record, so the refused call appended nothing.
    EXPECT_EQ(QFileInfo(app.ctx.accounts.usersFilePath()).size(), UserRecord::kSize);

    // users.dat that cannot be read or replaced: the data folder is named in the error.
    test::TestApp broken(false);
    // A folder in the place of the file blocks reading and replacing it, even for root, whom
    // permission bits would not stop.
    QDir().mkpath(broken.ctx.accounts.usersFilePath());
    c.credentials.name = "Bob";
    EXPECT_FALSE(W::createAccount(c, broken.ctx.accounts, broken.messages, messageNumber,
                                  broken.folders.programFolder(), broken.folders.dataFolder(), now));
    EXPECT_EQ(broken.messages.texts(),
              QStringList{QStringLiteral("message %1 %2").arg(W::MsgCannotCreate).arg(broken.folders.dataFolder())});
}

// Archive and account are removed independently of each other, but the password comes before both:
// when it is wrong, neither changes.
TEST(AccountRemoval, PasswordFirstThenWhatWasChosen)
{
    struct Row {
        const char *name;
        bool withPassword;
        QString typed;
        bool removeArchive;
        bool removeAccount;
        bool done;
        bool accountLeft;
        bool folderLeft;
    };
    const Row rows[] = {
        {.name = "both",
         .withPassword = false,
         .typed = "",
         .removeArchive = true,
         .removeAccount = true,
         .done = true,
         .accountLeft = false,
         .folderLeft = false},
        {.name = "the archive only",
         .withPassword = false,
         .typed = "",
         .removeArchive = true,
         .removeAccount = false,
         .done = true,
         .accountLeft = true,
         .folderLeft = false},
        {.name = "the account only",
         .withPassword = false,
         .typed = "",
         .removeArchive = false,
         .removeAccount = true,
         .done = true,
         .accountLeft = false,
         .folderLeft = true},
        {.name = "a wrong password removes nothing",
         .withPassword = true,
         .typed = "nope",
         .removeArchive = true,
         .removeAccount = true,
         .done = false,
         .accountLeft = true,
         .folderLeft = true},
        {.name = "the right password",
         .withPassword = true,
         .typed = "key",
         .removeArchive = true,
         .removeAccount = true,
         .done = true,
         .accountLeft = false,
         .folderLeft = false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::TestApp app(false);
        W::Choices c;
        c.credentials = {"Anna", row.withPassword, "key", "key"};
        ASSERT_TRUE(W::createAccount(c, app.ctx.accounts, app.messages, messageNumber, app.folders.programFolder(),
                                     app.folders.dataFolder(), QDateTime(QDate(2026, 12, 18), QTime(10, 0))));
        app.ctx.accounts.loadAccounts();
        // Taken now, because the account may no longer be in the list after the removal.
        const QString folder = AccountFolder(app.folders.dataFolder(), app.ctx.accounts.accounts()[0]).path();
        test::TestFolders::writeFile(folder + "/learn/learn0101_eng.qlr", "x");

        AccountRemoval removal;
        removal.removeArchive = row.removeArchive;
        removal.removeAccount = row.removeAccount;
        removal.password = row.typed;
        EXPECT_EQ(removal.run(app.ctx.accounts, app.messages, messageNumber, app.folders.dataFolder()), row.done);
        EXPECT_EQ(app.messages.texts().size(), row.done ? 0 : 1);
        app.ctx.accounts.loadAccounts();
        EXPECT_EQ(app.ctx.accounts.accounts().size(), row.accountLeft ? 1u : 0u);
        EXPECT_EQ(QFileInfo::exists(folder), row.folderLeft);
    }
}

// Opening a protected account has two stages: openForTraining returns false while the password is
// asked for, and passwordEntered with the right one finishes the job by counting the training,
// activating the account, telling the listeners and showing the next window.
TEST(AccountOpening, CountsATrainingAndGoesWhereTheAccountLeads)
{
    test::TestApp app(false);
    // The fakes count how often they were shown. The archive window is left unregistered until the
    // end, to see what its absence does.
    test::FakeWindow password, modeMenu, weekReport, archive;
    app.ctx.windows.add(WindowId::Password, &password);
    app.ctx.windows.add(WindowId::ModeMenu, &modeMenu);
    app.ctx.windows.add(WindowId::WeekReport, &weekReport);
    W::Choices c;
    c.credentials = {"Anna", true, "key", "key"};
    // Registered at the test clock's own time, so that the plan week starts now and no week report
    // is due.
    ASSERT_TRUE(W::createAccount(c, app.ctx.accounts, app.messages, messageNumber, app.folders.programFolder(),
                                 app.folders.dataFolder(), app.clock.now()));
    app.ctx.accounts.loadAccounts();
    app.ctx.accounts.selectAccount(0);
    AccountOpening opening(app.ctx);
    int notified = 0;
    // Added after the account is created and selected, so that only the opening is counted.
    app.ctx.addAccountChangedListener([&notified] { ++notified; });

    // A protected account asks first; a wrong password beeps and opens nothing.
    EXPECT_FALSE(opening.openForTraining());
    EXPECT_EQ(password.shown, 1);
    EXPECT_FALSE(opening.passwordEntered("kye"));
    EXPECT_EQ(app.messages.beeps(), 1);
    EXPECT_FALSE(app.ctx.accounts.accountActive());
    EXPECT_EQ(app.ctx.accounts.currentAccount()->trainingCount, 0);

    EXPECT_TRUE(opening.passwordEntered("key"));
    EXPECT_TRUE(app.ctx.accounts.accountActive());
    EXPECT_EQ(app.ctx.accounts.currentAccount()->trainingCount, 1);
    EXPECT_EQ(notified, 1);
    // A new account's plan week has only begun: the mode menu comes, not the report.
    EXPECT_EQ(modeMenu.shown, 1);
    EXPECT_EQ(weekReport.shown, 0);

    // The archive route counts a training too, and stays without an archive window.
    app.ctx.accounts.currentAccount()->hasPassword = 0;
    EXPECT_FALSE(opening.openForArchive());
    EXPECT_EQ(app.ctx.accounts.currentAccount()->trainingCount, 2);
    app.ctx.windows.add(WindowId::Archive, &archive);
    EXPECT_TRUE(opening.openForArchive());
    EXPECT_EQ(archive.shown, 1);
    EXPECT_FALSE(app.ctx.accounts.openForTraining());
}
