#pragma once
// What a printed lesson or progress report shows: its page size in the layout's
// units, its title band, its tables of figures and its charts. Built from a record
// file or the account; the report window only draws it.

#include "modes/lesson/speedcurve.h"

#include <QList>
#include <QString>
#include <array>

namespace quindle {
struct RecordFile;
struct UserRecord;
} // namespace quindle

namespace quindle::lesson {

class ReportTexts;

struct ReportValue {
    QString object; // the label that shows the value ("QRLabel_accuracy")
    QString caption;
    QString value;
};

struct ReportSection {
    QString title;
    QList<ReportValue> values;
};

struct ProgressRow {
    QString caption; // "Lesson 1"
    std::array<QString, 6> values;
    int accuracyGrade = 0;
    int speedGrade = 0;
};

struct ReportBar {
    int value = 0;
    quint32 colour = 0;
    QString label;
};

class ReportContent {
public:
    enum Kind { LessonReport, ProgressReport };

    Kind kind = LessonReport;
    bool a4 = true;
    int bandHeight = 1051; // the page's height in the layout's units
    int chartHeight = 193;
    int chartTop = 0;     // where the layout puts the chart (top of the chart band)
    int signatureTop = 0; // 17 units below the chart's bottom

    QString title;
    QString subtitle;
    QString name;
    QString date;
    QString version = QStringLiteral("3.0.0");
    QString layoutMarker;
    QString signatureCaption;

    // Lesson report.
    QList<ReportSection> sections;
    QString speedGraphTitle;
    QString mistypesGraphTitle;
    SpeedCurve curve;
    quint32 curveColour = 0;
    int lineWidth = 2;

    // Progress report.
    std::array<QString, 6> columns;
    QList<ProgressRow> rows;
    std::array<QString, 3> chartTitles; // final, accuracy, speed grade graphs
    std::array<QList<ReportBar>, 3> bars;

    // The value shown by a label, searched in every section and progress row
    // ("QRLabel_L3_6" is row 3, column 6); empty when there is none.
    QString value(const QString &object) const;
    // Every caption and value in reading order, for a plain-text view of the page.
    QStringList lines() const;

    // The page follows the account's paper setting.
    void setPaper(bool a4);
};

struct LessonReportInputs {
    const RecordFile *record = nullptr;
    QString recordName;   // relative to the data folder
    int lessonNumber = 1; // 1-21
    int layout = 0;
    QString programFolder;
    QString today;                       // "%x" of now
    QString layoutMarker;                // the lesson window's text for the layout
    const UserRecord *account = nullptr; // speed unit, colour, paper
};

ReportContent buildLessonReport(const LessonReportInputs &in, const ReportTexts &texts);
ReportContent buildProgressReport(const UserRecord &account, const QString &today, const QString &layoutMarker,
                                  const ReportTexts &texts);

// "US Qwerty" ... "German" by LayoutId.
QString layoutName(int layout);
// The lesson's characters separated by blanks, as the lesson window shows them.
QString newSymbolsText(int layout, int lessonNumber);
// Colour of a progress bar: grade sums at 81 and 61, grades at 41 and 31.
quint32 progressBarColour(int value, bool sum);

} // namespace quindle::lesson
