#pragma once
// The printed lesson and progress reports: built from a record or the account,
// shown in a print preview from which the user prints them or saves them as PDF.

#include "base/windowregistry.h"
#include "modes/lesson/reportcontent.h"
#include "modes/lesson/reporttexts.h"

#include <QObject>
#include <QString>
#include <optional>

class QPrinter;
class QPrintPreviewDialog;

namespace quindle {

class AppContext;

namespace lesson {
class LessonMode;
}

class TForm_report0 final : public QObject {
    Q_OBJECT
public:
    explicit TForm_report0(AppContext &ctx, QObject *parent = nullptr);
    ~TForm_report0() override;

    // Nothing when the record cannot be read.
    std::optional<lesson::ReportContent> lessonReport(const QString &recordPath, int lessonNumber, int layout);
    std::optional<lesson::ReportContent> progressReport();
    // The record of the best try of lesson 1-21 of the current account.
    QString bestTryRecordPath(int lessonNumber) const;

    // Opens the print preview (not modal); false when there is nothing to show.
    bool printLessonReport(const QString &recordPath, int lessonNumber, int layout);
    bool printProgressReport();
    bool previewShown() const;
    void closePreview();

    bool renderPdf(const lesson::ReportContent &content, const QString &pdfPath);

private:
    void loadTexts();
    QString layoutMarker(int layout);
    void preview(const lesson::ReportContent &content);
    static void setUpPrinter(QPrinter &printer, const lesson::ReportContent &content);

    AppContext &m_ctx;
    lesson::ReportTexts m_texts;
    QPrintPreviewDialog *m_preview = nullptr;
    QPrinter *m_printer = nullptr;
    lesson::ReportContent m_shown;
};

// The report object of the run (made on first use through the registry).
TForm_report0 *reportWindow(AppContext &ctx);
// The lesson report shows the best try of the lesson mode's current lesson.
void registerReportWindows(AppContext &ctx, const lesson::LessonMode &lesson);

bool showLessonReport(AppContext &ctx, const QString &recordPath, int lessonNumber, int layout);
bool showProgressReport(AppContext &ctx);
// The best try's lesson report of lesson 1-21 and the progress report of the current
// account, written straight to a PDF file.
bool renderLessonReportPdf(AppContext &ctx, int lessonNumber, const QString &pdfPath);
bool renderRecordReportPdf(AppContext &ctx, const QString &recordPath, int lessonNumber, const QString &pdfPath);
bool renderProgressReportPdf(AppContext &ctx, const QString &pdfPath);

} // namespace quindle
