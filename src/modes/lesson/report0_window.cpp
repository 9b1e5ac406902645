/*
 * Turns a typing record or the current account into a report page and either shows it in a print
 * preview or writes it to a PDF. One report object gathers the texts, the date and the layout
 * marker, has the content built and then paints it on a printer; preview and PDF share the printer
 * set-up and the painting. Two window handles, one for each report id, work on that same object
 * through a shared holder. The free functions at the end reach it through the window registry, so
 * the handles must be registered before a preview can be shown.
 */
#include "modes/lesson/report0_window.h"

#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/dateformat.h"
#include "base/paths.h"
#include "engine/recordfile.h"
#include "modes/lesson/lessongrading.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonrules.h"
#include "modes/lesson/reportpage_view.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace quindle {

namespace {

// Both report ids show pages of one report object, made on first use and kept like
// every window until the registry lets both handles go.
struct ReportHolder {
    std::unique_ptr<TForm_report0> report;
};

class ReportHandle final : public WindowHandle {
public:
    // The context and the lesson mode are kept as references and must outlive the handle; the
    // holder is shared with the handle of the other report id.
    ReportHandle(AppContext &ctx, const lesson::LessonMode &lesson, bool progress, std::shared_ptr<ReportHolder> holder)
        : m_ctx(ctx), m_lesson(lesson), m_progress(progress), m_holder(std::move(holder))
    {
    }
    // Showing builds the report afresh, so it follows the account and lesson of that moment. A
    // report that cannot be built leaves the preview as it was.
    void showWindow() override
    {
        TForm_report0 &r = report();
        if (m_progress) {
            r.printProgressReport();
            return;
        }
        // currentLesson() counts from 0, while the report's methods take lessons from 1;
        // bestTryRecordPath subtracts the 1 again.
        const int n = m_lesson.currentLesson() + 1;
        r.printLessonReport(r.bestTryRecordPath(n), n, m_ctx.accounts.currentLayout());
    }
    // Hiding must not create the report, so the holder is tested here instead of calling report().
    void hideWindow() override
    {
        if (m_holder->report)
            m_holder->report->closePreview();
    }
    bool isWindowShown() const override { return m_holder->report && m_holder->report->previewShown(); }

    TForm_report0 &report()
    {
        if (!m_holder->report)
            m_holder->report = std::make_unique<TForm_report0>(m_ctx);
        return *m_holder->report;
    }

private:
    // One preview serves both ids, so each handle reports it as shown whichever of the two reports
    // it holds.
    AppContext &m_ctx;
    const lesson::LessonMode &m_lesson;
    bool m_progress;
    std::shared_ptr<ReportHolder> m_holder;
};

} // namespace

TForm_report0::TForm_report0(AppContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_report0"));
}

// The dialog was given the printer by pointer and has no parent, so both are deleted here, the
// dialog first while its printer still exists.
TForm_report0::~TForm_report0()
{
    delete m_preview;
    delete m_printer;
}

// Called at the start of each report, so a changed interface language takes effect on the next
// one.
void TForm_report0::loadTexts()
{
    m_texts.load(m_ctx.interfaceLanguageId(), m_ctx.programFolder, m_ctx.language, m_ctx.messages);
}

// Needs loadTexts first, because the fallback reads m_texts. A layout outside the valid range
// gives an empty marker.
QString TForm_report0::layoutMarker(int layout)
{
    // The lesson window's texts name the layouts; without its file the report's own serve.
    static const int lessonMessages[] = {19, 20, 21, 22, 23, 26};
    QString marker;
    if (isValidLayout(layout)) {
        // Messages from this load go to a local sink and not to the user, since a missing lesson
        // text has a fallback: layout 3 asks for lesson message 22, then for report message 5,
        // then for "Russian".
        RecordingMessageSink quiet;
        FormTexts lessonTexts(7);
        lessonTexts.load(m_ctx.interfaceLanguageId(), 0, m_ctx.programFolder, m_ctx.language, quiet, {});
        marker = lessonTexts.message(lessonMessages[layout]);
        if (marker.isEmpty())
            marker = m_texts.message(2 + layout, lesson::layoutName(layout));
    }
    return marker;
}

// Takes the lesson counted from 1 and gives an empty path when no account is current.
QString TForm_report0::bestTryRecordPath(int n) const
{
    // The stored name is untrusted: the checked builder gives nothing for a name that
    // could reach outside the users folder.
    const UserRecord *a = m_ctx.accounts.currentAccount();
    return a ? lesson::LessonRules::bestRecordPath(m_ctx.dataFolder, *a, n - 1) : QString();
}

std::optional<lesson::ReportContent> TForm_report0::lessonReport(const QString &recordPath, int n, int layout)
{
    const std::optional<RecordFile> record = readRecordFile(recordPath);
    if (!record)
        return std::nullopt;
    loadTexts();
    lesson::LessonReportInputs in;
    // A pointer into the local record, which lives until the content has been built.
    in.record = &*record;
    in.recordName = storedPath(QDir(m_ctx.dataFolder).relativeFilePath(recordPath));
    in.lessonNumber = n;
    in.layout = layout;
    in.programFolder = m_ctx.programFolder;
    in.today = formatLocalTime(m_ctx.clock.now(), "%x");
    // The marker follows the layout stored in the record, which may differ from the account's
    // present one.
    in.layoutMarker = layoutMarker(record->header.layout);
    in.account = m_ctx.accounts.currentAccount();
    return lesson::buildLessonReport(in, m_texts);
}

std::optional<lesson::ReportContent> TForm_report0::progressReport()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return std::nullopt;
    loadTexts();
    return lesson::buildProgressReport(*a, formatLocalTime(m_ctx.clock.now(), "%x"), layoutMarker(a->layout), m_texts);
}

// Full page with zero margins gives the painter the whole sheet; the white border comes from the
// page drawing itself. The paper size is taken from the content, so this runs again for each
// report.
void TForm_report0::setUpPrinter(QPrinter &printer, const lesson::ReportContent &content)
{
    printer.setPageSize(QPageSize(content.a4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setFullPage(true);
    printer.setDocName(content.title + QLatin1Char(' ') + content.name);
}

// The painter ends with this function, which finishes the document; renderPdf relies on that when
// it looks for the file afterwards.
static void paintOn(QPrinter &printer, const lesson::ReportContent &content)
{
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().fullRectPixels(printer.resolution());
    paintReportPage(painter, page, content);
}

bool TForm_report0::renderPdf(const lesson::ReportContent &content, const QString &pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    setUpPrinter(printer, content);
    paintOn(printer, content);
    return QFileInfo::exists(pdfPath);
}

// The dialog asks for painting later and repeatedly, when the caller's content is gone, so a copy
// is kept in m_shown and the lambda reads that. Dialog and printer are made once; a later report
// replaces the copy, the page set-up and the title.
void TForm_report0::preview(const lesson::ReportContent &content)
{
    m_shown = content;
    if (!m_printer)
        m_printer = new QPrinter(QPrinter::HighResolution);
    setUpPrinter(*m_printer, content);
    if (!m_preview) {
        m_preview = new QPrintPreviewDialog(m_printer);
        m_preview->setObjectName(QStringLiteral("QuickRep_preview"));
        m_preview->resize(900, 1000);
        connect(m_preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *printer) { paintOn(*printer, m_shown); });
    }
    m_preview->setWindowTitle(content.title + QLatin1Char(' ') + content.name);
    // Returns without waiting for the user to close the preview.
    m_preview->open();
}

bool TForm_report0::printLessonReport(const QString &recordPath, int n, int layout)
{
    const auto content = lessonReport(recordPath, n, layout);
    if (!content)
        return false;
    preview(*content);
    return true;
}

bool TForm_report0::printProgressReport()
{
    const auto content = progressReport();
    if (!content)
        return false;
    preview(*content);
    return true;
}

bool TForm_report0::previewShown() const
{
    return m_preview && m_preview->isVisible();
}

void TForm_report0::closePreview()
{
    if (m_preview)
        m_preview->close();
}

// Asking the registry for the lesson report id is enough, as both handles lead to the same object.
// Null when the registry gives no handle of this type.
TForm_report0 *reportWindow(AppContext &ctx)
{
    if (auto *h = dynamic_cast<ReportHandle *>(ctx.windows.get(WindowId::LessonReport)))
        return &h->report();
    return nullptr;
}

// Both factories capture one holder, which is what makes the two ids share a report. They also
// capture the context and lesson mode by reference, so these must outlive the registry's use of
// the factories.
void registerReportWindows(AppContext &ctx, const lesson::LessonMode &lesson)
{
    auto holder = std::make_shared<ReportHolder>();
    ctx.windows.addFactory(WindowId::LessonReport, [&ctx, &lesson, holder] {
        return std::make_unique<ReportHandle>(ctx, lesson, false, holder);
    });
    ctx.windows.addFactory(WindowId::ProgressReport, [&ctx, &lesson, holder] {
        return std::make_unique<ReportHandle>(ctx, lesson, true, holder);
    });
}

namespace {

// PDF output needs no open window, so without a registered report a temporary one does the work.
// The callback runs before this returns and may capture locals by reference.
template <typename F> bool withReport(AppContext &ctx, F f)
{
    if (TForm_report0 *r = reportWindow(ctx))
        return f(*r);
    TForm_report0 local(ctx);
    return f(local);
}

} // namespace

// No temporary report here: its destructor would delete the preview as soon as this returned.
// False when no report is registered or the record gives no content.
bool showLessonReport(AppContext &ctx, const QString &recordPath, int n, int layout)
{
    TForm_report0 *r = reportWindow(ctx);
    return r && r->printLessonReport(recordPath, n, layout);
}

bool showProgressReport(AppContext &ctx)
{
    TForm_report0 *r = reportWindow(ctx);
    return r && r->printProgressReport();
}

// Prints the record at the given path, whereas renderLessonReportPdf looks up the best try of
// lesson n first.
bool renderRecordReportPdf(AppContext &ctx, const QString &recordPath, int n, const QString &pdfPath)
{
    return withReport(ctx, [&](TForm_report0 &r) {
        const auto content = r.lessonReport(recordPath, n, ctx.accounts.currentLayout());
        return content && r.renderPdf(*content, pdfPath);
    });
}

bool renderLessonReportPdf(AppContext &ctx, int n, const QString &pdfPath)
{
    return withReport(ctx, [&](TForm_report0 &r) {
        const auto content = r.lessonReport(r.bestTryRecordPath(n), n, ctx.accounts.currentLayout());
        return content && r.renderPdf(*content, pdfPath);
    });
}

// False without a current account, in which case no PDF is begun.
bool renderProgressReportPdf(AppContext &ctx, const QString &pdfPath)
{
    return withReport(ctx, [&](TForm_report0 &r) {
        const auto content = r.progressReport();
        return content && r.renderPdf(*content, pdfPath);
    });
}

} // namespace quindle
