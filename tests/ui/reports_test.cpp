/*
 * Renders the lesson and progress reports to PDF and reads them back with pdftotext and pdfinfo,
 * so both tools must be installed. For the lesson report a session is graded through the results
 * window first, since that step writes the record it is built from. The progress report draws on
 * the lesson figures of the account held in memory.
 */
#include "modes/lesson/report0_window.h"
#include "modes/lesson/res_window.h"
#include "modes/lesson/resultwindows_ui.h"
#include "support/lessonfixture.h"
#include "support/uidriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

namespace {

// Gives back whatever the program printed. If it cannot start or needs more than 30 seconds, the
// text is empty or cut short, and the failure shows up in the caller as a missing string.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page's text without blanks: small type keeps pdftotext from finding every one.
QString pdfText(const QString &pdf)
{
    QString text = run("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    text.remove(QRegularExpression("\\s"));
    return text;
}

// pdfText has removed the blanks, so they must go from the expected string as well.
bool has(const QString &text, const char *expected)
{
    return text.contains(QString::fromUtf8(expected).remove(QRegularExpression("\\s")));
}

struct ReportFixture : test::LessonFixture {
    ReportFixture() { registerResultWindows(ctx, lesson, results); }
    // A graded Realization of lesson 3, as the results window stores it.
    void typeLesson(double speed, double accuracy, int mistypes)
    {
        finishSession(speed, accuracy, mistypes);
        ctx.typing.run.evaluateResults = true;
        ctx.windows.show(WindowId::LessonResults);
        ctx.windows.hide(WindowId::LessonResults);
    }
    QString pdf(const char *name) const { return folders.dataFolder() + name; }
};

} // namespace

TEST(Reports, LessonReportCarriesTheRecordsFigures)
{
    ReportFixture f;
    // Speed is held per second and printed per minute: 4.0 times 60 is the 240 cpm expected below.
    f.typeLesson(4.0, 98.0, 1);
    const QString pdf = f.pdf("lesson.pdf");
    ASSERT_TRUE(renderLessonReportPdf(f.ctx, 3, pdf));
    const QString text = pdfText(pdf);
    for (const char *expected :
         {"TYPING LESSON DIPLOMA ON", "Ann", "Lesson Statistics", "Lesson number:", "les03_4.txt",
          "users\\Ann_eng\\learn\\learn0300_eng.qlr", "98.00%", "240 cpm", "Error hits:", "1:0:0:0", "US Qwerty",
          "Speed graph", "Signature:", "3.0.0", "00:04", "g h ' \"", "Final grade:"}) {
        EXPECT_TRUE(has(text, expected)) << expected;
    }
    // A4 by the account's paper setting.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains("(A4)"));
    f.messages.clear();

    // A lesson without a best try's record shows nothing.
    EXPECT_FALSE(renderLessonReportPdf(f.ctx, 5, f.pdf("none.pdf")));
}

TEST(Reports, AnUnsafeStoredNameFindsNoRecordAnywhere)
{
    ReportFixture f;
    f.typeLesson(4.0, 98.0, 1);
    // A copy of the record where a path without the account folder would lead: the
    // working folder.
    const QString own = f.folders.dataFolder() + "users/Ann_eng/learn/learn0300_eng.qlr";
    const QString work = f.folders.dataFolder() + "work/";
    ASSERT_TRUE(QDir().mkpath(work + "learn"));
    ASSERT_TRUE(QFile::copy(own, work + "learn/learn0300_eng.qlr"));
    UserRecord *a = f.ctx.accounts.currentAccount();
    ASSERT_NE(a, nullptr);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    // If a refused name merely dropped out of the path, the relative rest would find the copy
    // under work/learn and a report would be made. The first name would collapse to the real
    // account folder, the second means the parent folder, and CON is a reserved device name on
    // Windows.
    for (const char *name : {"x/../Ann", "..", "CON"}) {
        SCOPED_TRACE(name);
        a->name = name;
        EXPECT_FALSE(renderLessonReportPdf(f.ctx, 3, f.pdf("escaped.pdf")));
        EXPECT_FALSE(QFileInfo::exists(f.pdf("escaped.pdf")));
    }
    // The same call succeeds once the name is back, so the name alone caused the refusals.
    a->name = "Ann";
    EXPECT_TRUE(renderLessonReportPdf(f.ctx, 3, f.pdf("own.pdf")));
    // The working folder belongs to the whole process, so later tests would inherit the change.
    QDir::setCurrent(before);
}

// The figures are set straight in the account, without a typed session. bestTryIndex counts from
// 0, so index 1 of 3 tries is printed as 2/3, and the grades stand as accuracy plus speed, 45 + 38
// = 83.
TEST(Reports, ProgressReportListsEveryLesson)
{
    ReportFixture f;
    LessonStat &first = f.account().lessons[0];
    first.tries = 3;
    first.bestTryIndex = 1;
    first.bestAccuracyGrade = 45;
    first.bestSpeedGrade = 38;
    first.bestAvgSpeed = 4.0;
    first.bestAccuracy = 98.5;
    first.lastTryOn = StoredDate::fromLocal(QDateTime(QDate(2024, 3, 4), QTime(9, 15, 0)));
    f.account().paperA4 = 0;
    const QString pdf = f.pdf("progress.pdf");
    ASSERT_TRUE(renderProgressReportPdf(f.ctx, pdf));
    const QString text = pdfText(pdf);
    for (const char *expected :
         {"LESSON PROGRESS DIPLOMA ON", "Ann", "Lesson 1", "Lesson 21", "45 + 38 = 83", "2/3", "98.50%", "240 cpm",
          "Untrained", "0/0", "0 + 0 = 0", "Final grade graph", "7 8 & *", "{ } [ ]"}) {
        EXPECT_TRUE(has(text, expected)) << expected;
    }
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains("(letter)"));
}

TEST(Reports, ResultsReportButtonOpensThePreview)
{
    ReportFixture f;
    f.finishSession(4.0, 98.0, 1);
    f.ctx.typing.run.evaluateResults = true;
    f.ctx.windows.show(WindowId::LessonResults);
    click(widget(f.ctx, WindowId::LessonResults), "BitBtn3");
    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(f.ctx.windows.isShown(WindowId::LessonReport));
    f.ctx.windows.hide(WindowId::LessonReport);
    EXPECT_FALSE(f.ctx.windows.isShown(WindowId::LessonReport));
}
