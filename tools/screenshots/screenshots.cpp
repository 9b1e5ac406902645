// Pictures of the typing screen, the lesson results window and the two printed reports,
// for looking at by eye after a change to how they are drawn. Nothing here checks
// anything; the window tests do that.
//   screenshots OUTPUT_FOLDER
// The scenes run on the test seams: temporary folders with a copy of data/, a virtual
// clock, recording message and sound sinks.

#include "accounts/userrecord.h"
#include "base/storeddate.h"
#include "base/windowhandle_widget.h"
#include "keyboard/layouts.h"
#include "mainwin/main_window.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/report0_window.h"
#include "modes/lesson/resultwindows_ui.h"
#include "support/lessonfixture.h"
#include "support/testapp.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

using namespace quindle;

namespace {

bool saved(const QString &path, bool ok)
{
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(QDir::toNativeSeparators(path)));
    return ok;
}

bool typingScreen(const QString &out)
{
    test::TestApp app;
    app.openAccount("Anna", LayoutEng, 0);
    TForm_main main(app.ctx);
    main.show();
    app.ctx.typing.flags.inputMode = InputMode::Text;
    app.ctx.typing.flags.textLayout = LayoutEng;
    const QString text = app.folders.dataFolder() + "text.txt";
    test::TestFolders::writeFile(text, "The quick brown fox jumps over the lazy dog.\r\n"
                                       "Pack my box with five dozen liquor jugs.\r\n");
    if (!main.typingScreen()->startSession(text, SessionKind::Realization))
        return saved(out + "typing-screen.png", false);
    for (const QChar c : QStringLiteral("The quicj brown")) { // one mistype, and the keys after it
        app.clock.advance(200);
        QTest::keyClicks(main.typingScreen()->typingBox(), QString(c));
    }
    app.clock.advance(3000);
    QApplication::processEvents();
    return saved(out + "typing-screen.png", main.grab().save(out + "typing-screen.png"));
}

bool lessonResults(const QString &out)
{
    test::LessonFixture f;
    registerResultWindows(f.ctx, f.lesson, f.results);
    f.finishSession(3.6, 97.8, 2);
    f.ctx.typing.run.evaluateResults = true;
    f.ctx.windows.show(WindowId::LessonResults);
    auto *handle = dynamic_cast<WidgetWindowHandle *>(f.ctx.windows.get(WindowId::LessonResults));
    if (!handle)
        return saved(out + "lesson-results.png", false);
    QWidget *w = handle->widget();
    QApplication::processEvents();
    bool ok = saved(out + "lesson-results.png", w->grab().save(out + "lesson-results.png"));
    if (auto *pages = w->findChild<QTabWidget *>("PageControl1"))
        pages->setCurrentIndex(1);
    const QString recommendations = out + "lesson-results-recommendations.png";
    return saved(recommendations, w->grab().save(recommendations)) && ok;
}

bool reports(const QString &out)
{
    test::LessonFixture f;
    registerResultWindows(f.ctx, f.lesson, f.results);
    f.finishSession(3.8, 97.5, 3);
    f.ctx.typing.run.evaluateResults = true;
    f.ctx.windows.show(WindowId::LessonResults); // grades and stores the try with its record
    f.ctx.windows.hide(WindowId::LessonResults);
    bool ok = saved(out + "lesson-report.pdf", renderLessonReportPdf(f.ctx, 3, out + "lesson-report.pdf"));
    // Every other lesson tried, with grades and dates that differ from row to row.
    for (int i = 0; i < UserRecord::kLessons; i += 2) {
        LessonStat &s = f.account().lessons[size_t(i)];
        s.tries = i + 1;
        s.bestAccuracyGrade = 20 + (i * 7) % 31;
        s.bestSpeedGrade = 15 + (i * 11) % 36;
        s.bestAvgSpeed = 2.5 + i * 0.1;
        s.bestAccuracy = 95 + (i % 5);
        s.lastTryOn = StoredDate::fromLocal(QDateTime(QDate(2024, 2, 1 + i), QTime(18, 5, 0)));
    }
    return saved(out + "progress-report.pdf", renderProgressReportPdf(f.ctx, out + "progress-report.pdf")) && ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    QDir().mkpath(out);
    bool ok = typingScreen(out);
    ok = lessonResults(out) && ok;
    ok = reports(out) && ok;
    return ok ? 0 : 1;
}
