// The lesson mode without windows: the part windows are fakes in the registry and the
// typing screen is a recording observer, so each step shows what the mode decides.
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "engine/sessionkind.h"
#include "keyboard/codepage.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonrules.h"
#include "support/fakewindow.h"
#include "support/filesizelimit.h"
#include "support/testapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quindle;
using lesson::LessonMode;

namespace {

// Each callback only appends to its list or adds to its counter, so a test can check how often the
// engine notified the screen and with what. The order between different callbacks is not kept.
struct RecordingScreen final : TypingObserver {
    QList<LessonDrillView> drills;
    int drillsEnded = 0;
    int panelsHidden = 0;
    int helpHidden = 0;
    QList<std::pair<SessionKind, bool>> sessions;
    void lessonDrillStarted(const LessonDrillView &view) override { drills << view; }
    void lessonDrillEnded() override { ++drillsEnded; }
    void hideSessionPanels() override { ++panelsHidden; }
    void hideLessonHelp() override { ++helpHidden; }
    void sessionStarted(SessionKind kind, bool started) override { sessions << std::pair{kind, started}; }
};

// The fake windows are registered by address and `lesson` is built on the inherited `ctx`, so a
// test must keep the whole fixture alive while it drives the mode.
struct Fixture : test::TestApp {
    RecordingScreen screen;
    test::RecordingStatusLine status;
    test::FakeWindow lessonWindow, part1, part2, part3;
    LessonMode lesson{ctx};

    // `prepare` runs once the account is open but before the observer and the windows are
    // attached, so a test can change account settings before the mode sees them. With the default
    // empty function the step is skipped.
    explicit Fixture(const std::function<void(UserRecord &)> &prepare = {})
    {
        UserRecord &a = openAccount("Anna", LayoutEng, 0);
        // With the hands off, a drill view must report `handsShown` as false while the keyboard is
        // still shown.
        a.showHands = 0;
        if (prepare)
            prepare(a);
        ctx.status = &status;
        ctx.typing.engine().setObserver(&screen);
        ctx.windows.add(WindowId::Lesson, &lessonWindow);
        ctx.windows.add(WindowId::LessonPart1, &part1);
        ctx.windows.add(WindowId::LessonPart2, &part2);
        ctx.windows.add(WindowId::LessonPart3, &part3);
    }
    // Members are destroyed before the base that holds `ctx`, so the engine would be left pointing
    // at a dead `screen` if the observer were not taken off here.
    ~Fixture() { ctx.typing.engine().setObserver(nullptr); }

    UserRecord &account() { return *ctx.accounts.currentAccount(); }
    // Feeds the engine one byte at a time, moving the test clock 150 forward before each, so no
    // two keys share a time. The cast to `quint8` keeps bytes above 127 from turning negative
    // where `char` is signed.
    void type(const QByteArray &keys)
    {
        for (const char c : keys) {
            clock.advance(150);
            ctx.typing.engine().onTypingBoxChanged(quint8(c));
        }
    }
    QString program(const QString &stored) const { return joinPath(folders.programFolder(), stored); }
};

} // namespace

TEST(LessonMode, StartTakesTheLessonsFilesAndOpensPartOne)
{
    Fixture f;
    // A leftover count from an earlier drill; `start` has to bring it back to 0, which is checked
    // further down.
    f.ctx.typing.engine().drill().mistypes = 4;
    ASSERT_TRUE(f.lesson.start(2, "Lesson 3, part 1", "no lesson"));
    const LessonState &s = f.lesson.state();
    // The lesson index counts from 0 while file names and `lessonSymbols` count from 1: index 2
    // gives les03 and symbols for lesson 3.
    EXPECT_EQ(s.currentLesson, 2);
    EXPECT_EQ(s.lessonFiles[lesson::PartAdaptation], "library\\eng\\lessons\\les03_2.pt2");
    EXPECT_EQ(s.lessonFiles[lesson::PartRealization], "library\\eng\\lessons\\les03_4.txt");
    EXPECT_EQ(s.lessonSymbols, lesson::lessonSymbols(LayoutEng, 3));
    EXPECT_EQ(f.lesson.information().caption, "Lesson 3, part 1");
    EXPECT_EQ(f.ctx.typing.engine().drill().mistypes, 0);
    EXPECT_EQ(f.part1.shown, 1);
    EXPECT_EQ(f.status.panels.value(3), "Part 1: Information");

    // Without a part 1 window nothing can start.
    test::TestApp bare;
    // This app registers no windows at all, so `start` must return false and show its third
    // argument as the only message.
    LessonMode alone(bare.ctx);
    bare.openAccount();
    EXPECT_FALSE(alone.start(0, "caption", "no lesson"));
    EXPECT_EQ(bare.messages.texts(), QStringList{"no lesson"});
}

// The drill's symbols are the account's in every case, and the plan day's only when
// the account follows the plan on a day of the week.
TEST(LessonMode, AdaptationCreditsTheAccountAndThePlanDay)
{
    struct Row {
        const char *name;
        bool systematic;
        int planDay;
        bool dayCredited;
    } rows[] = {
        {"plan day 2", true, 2, true},
        {"no plan", false, 2, false},
        {"past the week", true, 7, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The lambda captures `row` by reference, which holds because the fixture's constructor
        // calls it before the iteration ends.
        Fixture f([&](UserRecord &a) { a.systematic = row.systematic; });
        f.ctx.accounts.setPlanDay(row.planDay);
        ASSERT_TRUE(f.lesson.start(0, {}, {}));
        const QString stored = f.lesson.state().lessonFiles[lesson::PartAdaptation];
        const QString shipped = f.program(stored);
        // The name is known only after `start`, and the text must be in place before
        // `beginAdaptation` reads it. Two lines are needed to show that they get joined.
        test::TestFolders::writeFile(shipped, "aaa sss\r\nddd fff\r\n");
        ASSERT_TRUE(f.lesson.beginAdaptation("Part 2: Adaptation", "missing: ", "Part 4"));

        // The drill runs on one line; the program folder keeps its file, the data
        // folder keeps the joined copy under the same name.
        EXPECT_EQ(test::TestFolders::readFile(shipped), "aaa sss\r\nddd fff\r\n");
        // The typed keys are taken from the joined copy itself, so the test does not depend on how
        // the two lines are put together beyond having no line feed.
        const QByteArray line = test::TestFolders::readFile(joinPath(f.folders.dataFolder(), stored));
        EXPECT_FALSE(line.contains('\n'));
        EXPECT_TRUE(line.startsWith("aaa sss"));
        EXPECT_EQ(f.ctx.typing.engine().drill().text, line);
        EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::LessonDrill);
        ASSERT_EQ(f.screen.drills.size(), 1);
        EXPECT_EQ(f.screen.drills[0].strip, "Part 2: Adaptation");
        EXPECT_TRUE(f.screen.drills[0].keyboardShown);
        EXPECT_FALSE(f.screen.drills[0].handsShown);
        EXPECT_EQ(f.screen.helpHidden, 1);

        // Both totals are captured before typing, since the account is credited by the time `type`
        // returns.
        const int totalBefore = f.account().totalSymbols;
        const std::array<DayStat, UserRecord::kDays> daysBefore = f.account().days;
        // The "#" is a wrong key after two right ones. The drill still waits for the third
        // character, so the rest of the line follows unchanged and completes it.
        f.type(line.left(2) + "#" + line.mid(2));
        EXPECT_EQ(f.ctx.typing.engine().drill().mistypes, 1);
        // The wrong key counts as typed too: a line of 15 characters gives a credit of 16.
        const int credit = int(line.size()) + 1;
        EXPECT_EQ(f.account().totalSymbols, totalBefore + credit);
        // Every day is compared, not just the plan day, so a credit landing on the wrong day
        // fails. In the first row only day 2 grows; in the other two no day does.
        for (int d = 0; d < UserRecord::kDays; ++d)
            EXPECT_EQ(f.account().days[size_t(d)].typedSymbols,
                      daysBefore[size_t(d)].typedSymbols + (row.dayCredited && d == row.planDay ? credit : 0))
                << "day " << d;
        EXPECT_EQ(f.screen.drillsEnded, 1);
        EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::None);
        EXPECT_EQ(f.part2.shown, 1);
        EXPECT_EQ(f.lesson.adaptationComment(), lesson::LessonRules::adaptationCommentMessage(1));

        // Keys after the drill change nothing.
        f.type("asdf");
        EXPECT_EQ(f.account().totalSymbols, totalBefore + credit);
    }
}

TEST(LessonMode, AMissingAdaptationFileStartsNothing)
{
    Fixture f;
    ASSERT_TRUE(f.lesson.start(0, {}, {}));
    // Removed after `start`, because the stored name comes from the lesson's state.
    QFile::remove(f.program(f.lesson.state().lessonFiles[lesson::PartAdaptation]));
    EXPECT_FALSE(f.lesson.startAdaptation(false, "again", "missing: "));
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Information);
    // The message is the caller's prefix followed by a path ending in the file's name; index 0
    // gives les01.
    EXPECT_TRUE(f.messages.shown()[0].text.startsWith("missing: "));
    EXPECT_TRUE(f.messages.shown()[0].text.endsWith("les01_2.pt2"));
    EXPECT_TRUE(f.screen.drills.isEmpty());
    EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::None);
}

TEST(LessonMode, ImprovisationIsMeasuredByTheScreenTypedAndCredited)
{
    // Following the plan on day 1 makes `days[1]` the entry that must grow along with the account
    // total.
    Fixture f([](UserRecord &a) { a.systematic = 1; });
    f.ctx.accounts.setPlanDay(1);
    // The screen's metric: 10 per character, 300 fit.
    f.ctx.typing.setLineMeasure([] { return LineMeasure{[](const QString &l) { return 10 * int(l.size()); }, 300}; });
    ASSERT_TRUE(f.lesson.start(1, {}, {}));
    f.lesson.startImprovisation("Part 3: Improvisation");

    const QString generated = joinPath(f.folders.dataFolder(), f.lesson.state().lessonFiles[lesson::PartImprovisation]);
    const QByteArray bytes = test::TestFolders::readFile(generated);
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> lines = bytes.split('\n');
    // 300 divided by 10 per character leaves 30 characters a line. Trimming drops the carriage
    // return that splitting at the line feed can leave.
    for (const QByteArray &l : lines)
        EXPECT_LE(l.trimmed().size(), 30) << l.constData();
    EXPECT_EQ(f.screen.sessions, (QList<std::pair<SessionKind, bool>>{{SessionKind::Improvisation, true}}));
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Improvisation);
    // The run keeps the stored relative name, although the text itself was read from the data
    // folder.
    EXPECT_EQ(f.ctx.typing.run.currentTextName, "library\\eng\\lessons\\les02_3.txt");
    EXPECT_EQ(f.status.panels.value(3), "Part 3: Improvisation");
    EXPECT_TRUE(f.lesson.improvisationRunning());

    const int totalBefore = f.account().totalSymbols;
    const int dayBefore = f.account().days[1].typedSymbols;
    // No key is sent for a line end, and an empty piece after the last line feed sends nothing.
    // The typed count must still reach the session's total, which ends the session.
    for (const QByteArray &l : lines)
        f.type(l.trimmed());
    const int typed = f.ctx.typing.session.typedSymbols;
    EXPECT_EQ(typed, f.ctx.typing.session.totalSymbols);
    EXPECT_EQ(f.account().totalSymbols, totalBefore + typed);
    EXPECT_EQ(f.account().days[1].typedSymbols, dayBefore + typed);
    EXPECT_EQ(f.screen.panelsHidden, 1);
    EXPECT_EQ(f.part3.shown, 1);
    EXPECT_FALSE(f.lesson.improvisationRunning());
}

TEST(LessonMode, ShippedImprovisationOfLessonFourteenIsKept)
{
    Fixture f;
    ASSERT_TRUE(f.lesson.start(13, {}, {}));
    const QString stored = f.lesson.state().lessonFiles[lesson::PartImprovisation];
    // Index 13 is lesson fourteen. The returned path lies in the program folder, and no generated
    // text may appear in the data folder.
    EXPECT_EQ(f.lesson.prepareImprovisation(), f.program(stored));
    EXPECT_FALSE(QFileInfo::exists(joinPath(f.folders.dataFolder(), stored)));
}

TEST(LessonMode, ATextThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    struct Row {
        const char *name;
        // Index into `lessonFiles`, naming the text whose data folder copy the step tries to
        // replace.
        int lessonFile;
        std::function<void(Fixture &)> run;
    } rows[] = {
        {"the Adaptation's joined copy", lesson::PartAdaptation,
         [](Fixture &f) { EXPECT_TRUE(f.lesson.beginAdaptation("Adaptation", "missing: ", "Realization")); }},
        {"the Improvisation's text", lesson::PartImprovisation,
         [](Fixture &f) { f.lesson.startImprovisation("Improvisation"); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        ASSERT_TRUE(f.lesson.start(1, {}, {}));
        const QString stored = f.lesson.state().lessonFiles[size_t(row.lessonFile)];
        const QString copy = joinPath(f.folders.dataFolder(), stored);
        // Written before the limit is set, as the limit of 0 would stop this write as well.
        test::TestFolders::writeFile(copy, "old text\r\n");
        {
            // The block ends the limit object's life right after the step, so the checks below run
            // without it.
            test::FileSizeLimit full(0);
            ASSERT_TRUE(full.set());
            row.run(f);
        }
        EXPECT_EQ(test::TestFolders::readFile(copy), "old text\r\n");
        // Hidden files are listed too, so a temporary file left by the failed write would be
        // noticed.
        EXPECT_EQ(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(copy).fileName()});
        // Exactly one message is expected, even for the Adaptation, whose `beginAdaptation` still
        // returns true when its copy cannot be written.
        ASSERT_EQ(f.messages.shown().size(), 1u) << f.messages.texts().join('\n').toStdString();
        EXPECT_EQ(f.messages.shown()[0].kind, MessageSink::Kind::Error);
        EXPECT_EQ(f.messages.shown()[0].text, "ERROR: cannot open the file " + copy);
    }
}

TEST(LessonMode, LastLessonGoesFromInformationStraightToTheRealization)
{
    Fixture f;
    ASSERT_TRUE(f.lesson.start(20, {}, {}));
    EXPECT_TRUE(f.lesson.information().beginsWithRealization);
    EXPECT_FALSE(f.lesson.realizationBackEnabled());
    // True here means that the lesson moved on, not that a drill began: the part 3 window opens
    // and the third argument becomes the status text.
    ASSERT_TRUE(f.lesson.beginAdaptation("Part 2", "missing", "Part 4: Realization"));
    EXPECT_TRUE(f.screen.drills.isEmpty());
    EXPECT_EQ(f.part3.shown, 1);
    EXPECT_EQ(f.status.panels.value(3), "Part 4: Realization");

    f.lesson.startRealization("Part 4: typing");
    EXPECT_EQ(f.ctx.typing.session.kind, SessionKind::Realization);
    EXPECT_EQ(f.ctx.typing.flags.inputMode, InputMode::Text);
    EXPECT_EQ(f.ctx.typing.run.currentTextName, f.lesson.state().lessonFiles[lesson::PartRealization]);
    EXPECT_EQ(f.screen.sessions, (QList<std::pair<SessionKind, bool>>{{SessionKind::Realization, true}}));
}
