/*
 * Computes the wording and figures of both reports and leaves them in a ReportContent, with no
 * drawing. The lesson report is taken from a record's header and keystroke entries together with
 * the lesson's text, the progress report from the per-lesson statistics of an account. Both
 * builders set the kind first, then the paper, then the texts and figures, because the paper step
 * picks chart heights by kind. The order of sections, columns and bars is part of the result,
 * since the page drawing picks them by position.
 */
#include "modes/lesson/reportcontent.h"
#include "accounts/accountpreferences.h"

#include "accounts/userrecord.h"
#include "base/dateformat.h"
#include "base/paths.h"
#include "base/saturating.h"
#include "engine/recordfile.h"
#include "engine/sessionstatistics.h"
#include "keyboard/codepage.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessongrading.h"
#include "modes/lesson/reporttexts.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace quindle::lesson {

namespace {

using T = ReportTexts;

// The format must take exactly one double; "%.2f%%" with 97.5 gives "97.50%". Output beyond 63
// characters is cut off.
QString printf1(const char *fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return QString::fromLatin1(buf);
}

// Hours appear only when there are some: 5 minutes 7 seconds is "05:07", an hour more is
// "01:05:07".
QString elapsedValue(const ClockTime &t)
{
    return t.hours != 0 ? QString::asprintf("%02d:%02d:%02d", t.hours, t.minutes, t.seconds)
                        : QString::asprintf("%02d:%02d", t.minutes, t.seconds);
}

// The same byte can stand for different characters, so the layout chooses the code page.
QString quotedByte(quint8 b, int layout)
{
    return QLatin1Char('"') + codepage::toUnicode(b, layout) + QLatin1Char('"');
}

// Header bytes 664-667 hold the two most frequent mistypes of each hand.
QString frequentMistypes(quint8 first, quint8 second, int layout)
{
    // A zero byte means no entry. The first slot decides: when it is zero the second is not looked
    // at.
    if (first == 0)
        return QStringLiteral("no");
    if (second == 0)
        return quotedByte(first, layout);
    return quotedByte(first, layout) + QLatin1Char(' ') + quotedByte(second, layout);
}

// Share of one hand in the typing time of both: 30000 ms against 10000 ms gives "75.00%". Adding
// as doubles keeps two large 32-bit times from wrapping, and two zero times give "0.00%" instead
// of a division by zero.
QString timeRatio(quint32 own, quint32 other)
{
    const double total = double(own) + double(other);
    return printf1("%.2f", total > 0 ? double(own) / total * 100.0 : 0.0) + QLatin1Char('%');
}

// The object name is the key by which ReportContent::value finds the figure again; the caption
// comes from the loaded texts.
ReportValue field(const ReportTexts &texts, int caption, const char *object, const QString &value)
{
    return ReportValue{QString::fromLatin1(object), texts.text(caption), value};
}

} // namespace

QString layoutName(int layout)
{
    static const char *const names[] = {"US Qwerty", "Dvorak", "Azerty", "Russian", "UK Qwerty", "German"};
    return layout >= 0 && layout < 6 ? QString::fromLatin1(names[layout]) : QString();
}

// A blank would vanish among the separators, so it is spelt out. The cast to quint8 keeps bytes
// above 127 from turning negative.
QString newSymbolsText(int layout, int lessonNumber)
{
    const QByteArray keys = lessonKeys(layout, lessonNumber);
    QStringList parts;
    for (char c : keys)
        parts << (c == ' ' ? QStringLiteral("space") : codepage::toUnicode(quint8(c), layout));
    return parts.join(QLatin1Char(' '));
}

// The limits are inclusive: a sum of 81 is gold, 80 green and 60 red; a single grade of 41 is
// gold, 40 green and 30 red.
quint32 progressBarColour(int value, bool sum)
{
    if (value >= (sum ? 81 : 41))
        return kColourGold;
    if (value >= (sum ? 61 : 31))
        return kColourGreen;
    return kColourRed;
}

// Reads kind, so kind must be set before the call. On A4 a lesson chart is 193 high and starts at
// 1051 - 193 - 90 = 768; on Letter it is 125 high and starts at 986 - 125 - 90 = 771.
void ReportContent::setPaper(bool paperA4)
{
    a4 = paperA4;
    bandHeight = a4 ? 1051 : 986;
    if (kind == LessonReport)
        chartHeight = a4 ? 193 : 125;
    else
        chartHeight = a4 ? 189 : 115;
    // The charts sit above the signature line at the foot of the page.
    chartTop = bandHeight - chartHeight - 90;
    // The chart's bottom is 90 units above the foot, so the signature always starts 73 above it:
    // 978 on A4, 913 on Letter.
    signatureTop = chartTop + chartHeight + 17;
}

// Sections are searched before the name and the rows, and the first match wins. Row and column in
// a label name count from 1. An empty result can also mean that the value itself is empty.
QString ReportContent::value(const QString &object) const
{
    for (const ReportSection &s : sections)
        for (const ReportValue &v : s.values)
            if (v.object == object)
                return v.value;
    if (object == QLatin1String("QRLabel_name") || object == QLatin1String("QRLabel56"))
        return name;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 6; ++c)
            if (object == QStringLiteral("QRLabel_L%1_%2").arg(r + 1).arg(c + 1))
                return rows[r].values[size_t(c)];
    return QString();
}

// The list that belongs to the other kind of report is empty and adds no lines. A progress row
// becomes one line of seven fields parted by tabs.
QStringList ReportContent::lines() const
{
    QStringList out{title, name, subtitle, date};
    for (const ReportSection &s : sections) {
        out << s.title;
        for (const ReportValue &v : s.values)
            out << v.caption + QLatin1Char(' ') + v.value;
    }
    for (const ProgressRow &r : rows)
        out << (QStringList{r.caption} + QStringList(r.values.begin(), r.values.end())).join(QLatin1Char('\t'));
    return out;
}

// The record must not be null. The account may be: the page is then A4 and the curve colour 0.
ReportContent buildLessonReport(const LessonReportInputs &in, const ReportTexts &texts)
{
    ReportContent c;
    c.kind = ReportContent::LessonReport;
    c.setPaper(!in.account || in.account->paperA4 != 0);
    const RecordHeader &h = in.record->header;
    const UserRecord *a = in.account;
    // The record's own layout decodes its name and bytes and selects the lesson text, so a record
    // typed on another layout still reads correctly.
    const int layout = h.layout;

    c.title = texts.text(T::LessonTitle);
    c.subtitle = texts.text(T::LessonSubtitle);
    c.name = codepage::toUnicode(h.userName, layout);
    c.date = in.today;
    c.layoutMarker = in.layoutMarker;
    c.signatureCaption = texts.text(T::Signature);
    c.speedGraphTitle = texts.text(T::SpeedGraph);
    c.mistypesGraphTitle = texts.text(T::MistypesGraph);

    // Summed in 64 bits, as the 32-bit counts of a damaged record could overflow; the gross hits
    // below inherit the wider type.
    qint64 errorHits = 0;
    for (qint32 m : h.fingerMistypes)
        errorHits += m;
    // Net speed is gross speed times accuracy, solved here for gross: 190 at 95 % gives 200. An
    // accuracy of zero or less gives 0 and avoids the division.
    const double gross = h.accuracy > 0 ? h.avgSpeed * 100.0 / h.accuracy : 0.0;
    const QString realization = QString::asprintf("les%02d_4.txt", in.lessonNumber);

    // The page places sections by index: 0 and 1 in the left column, 2 and 3 in the right, 4 below
    // them. Adding or moving a section here means changing lessonPage too.
    c.sections << ReportSection{texts.text(T::GeneralStatistics),
                                {field(texts, T::TextFile, "QRLabel_file_name", realization),
                                 field(texts, T::Date, "QRLabel_date", formatStoredDate(h.savedAt, "%c")),
                                 field(texts, T::ElapsedTime, "QRLabel_time", elapsedValue(h.elapsed)),
                                 field(texts, T::RecordFile, "QRLabel_record_name", in.recordName),
                                 field(texts, T::TextVolume, "QRLabel_text_volume", QString::number(h.totalSymbols))}};
    c.sections << ReportSection{
        texts.text(T::MistypesStatistics),
        {field(texts, T::GrossSpeed, "QRLabel_gross_speed", speedText(gross, a)),
         field(texts, T::Accuracy, "QRLabel_accuracy", printf1("%.2f%%", h.accuracy)),
         field(texts, T::NetSpeed, "QRLabel_net_speed", speedText(h.avgSpeed, a)),
         field(texts, T::MaxSpeed, "QRLabel_max_speed", speedText(h.maxSpeed, a)),
         field(texts, T::NetHits, "QRLabel_net_hits", QString::number(h.totalSymbols)),
         field(texts, T::ErrorHits, "QRLabel_error_hits", QString::number(errorHits)),
         field(texts, T::GrossHits, "QRLabel_gross_hits", QString::number(h.totalSymbols + errorHits)),
         field(texts, T::Interval, "QRLabel_interval", printf1("%.1f sec", h.timeInterval))}};
    // Entries 0 to 3 belong to the left hand and 4 to 7 to the right, one number of the indicator
    // for each.
    const auto &f = h.fingerMistypes;
    c.sections << ReportSection{texts.text(T::LeftHand),
                                {field(texts, T::LeftAccuracy, "QRLabel_left_acc", printf1("%.2f%%", h.leftAccuracy)),
                                 field(texts, T::LeftMistypes, "QRLabel_left_mis",
                                       frequentMistypes(h.reservedFlags[0], h.reservedFlags[1], layout)),
                                 field(texts, T::LeftTime, "QRLabel_left_time", timeRatio(h.leftTimeMs, h.rightTimeMs)),
                                 field(texts, T::LeftSpeed, "QRLabel_left_speed", speedText(h.leftSpeed, a)),
                                 field(texts, T::LeftIndicator, "QRLabel_left_indicator",
                                       QString::asprintf("%d:%d:%d:%d", f[0], f[1], f[2], f[3]))}};
    // Same figures as for the left hand, with the two times swapped so that the ratio is the right
    // hand's share.
    c.sections << ReportSection{
        texts.text(T::RightHand),
        {field(texts, T::RightAccuracy, "QRLabel_right_acc", printf1("%.2f%%", h.rightAccuracy)),
         field(texts, T::RightMistypes, "QRLabel_right_mis",
               frequentMistypes(h.reservedFlags[2], h.reservedFlags[3], layout)),
         field(texts, T::RightTime, "QRLabel_right_time", timeRatio(h.rightTimeMs, h.leftTimeMs)),
         field(texts, T::RightSpeed, "QRLabel_right_speed", speedText(h.rightSpeed, a)),
         field(texts, T::RightIndicator, "QRLabel_right_indicator",
               QString::asprintf("%d:%d:%d:%d", f[4], f[5], f[6], f[7]))}};
    // The page lists the first three values as a table and puts the last three into grade boxes,
    // so the grades must stay at positions 3 to 5 with the final one last.
    c.sections << ReportSection{
        texts.text(T::LessonStatistics),
        {field(texts, T::LessonNumber, "QRLabel_les_num", QString::number(in.lessonNumber)),
         field(texts, T::NewSymbols, "QRLabel_new_syms", newSymbolsText(layout, in.lessonNumber)),
         field(texts, T::KeyboardLayout, "QRLabel_layout", layoutName(layout)),
         field(texts, T::SpeedGrade, "QRLabel_speed_grade", QString::number(h.speedGrade)),
         field(texts, T::AccuracyGrade, "QRLabel_accuracy_grade", QString::number(h.accuracyGrade)),
         field(texts, T::FinalGrade, "QRLabel_final_grade", QString::number(qint64(h.speedGrade) + h.accuracyGrade))}};

    const qint64 seconds = h.elapsed.totalSeconds();
    // A curve of up to 100 seconds is drawn thick; longer ones have their points closer together
    // and get the thin line.
    c.lineWidth = seconds < 101 ? 2 : 1;
    c.curveColour = a ? a->colorTyped : 0;
    SpeedCurveOptions o;
    // One point per second the record says it lasted; a zero or negative elapsed time
    // (corrupt) must not lift the bound.
    o.pointLimit = int(std::clamp<qint64>(seconds, 1, kMaxSpeedChartPoints));
    // One header flag sets both options, so line ends are counted exactly when the record says
    // they were keyed.
    o.countLineEnds = o.lineEndsKeyed = h.lineEndFlag != 0;
    o.report = true;
    // The curve needs the lesson text beside the keystroke entries; it is read from the program
    // folder for the record's layout and the Realization part.
    const QString text = joinPath(in.programFolder, libraryLessonPath(layout, in.lessonNumber, PartRealization));
    c.curve = buildSpeedChart(readTextLines(text), in.record->entries, o);
    return c;
}

ReportContent buildProgressReport(const UserRecord &account, const QString &today, const QString &layoutMarker,
                                  const ReportTexts &texts)
{
    ReportContent c;
    c.kind = ReportContent::ProgressReport;
    c.setPaper(account.paperA4 != 0);
    const int layout = account.layout;
    c.title = texts.text(T::ProgressTitle);
    c.subtitle = texts.text(T::ProgressSubtitle);
    c.name = codepage::toUnicode(account.name, layout);
    c.date = today;
    c.layoutMarker = layoutMarker;
    c.signatureCaption = texts.text(T::ProgressSignature);
    // Relies on the six column captions having consecutive ids from ColumnNewSyms on, in the order
    // of row.values below.
    for (int i = 0; i < 6; ++i)
        c.columns[size_t(i)] = texts.text(T::ColumnNewSyms + i);
    c.chartTitles = {texts.text(T::FinalGradeGraph), texts.text(T::AccuracyGradeGraph), texts.text(T::SpeedGradeGraph)};
    // Index 0 of each series is a placeholder, so that lesson n has its bar at index n. The bar
    // chart's numbers and the grade colour in the progress table depend on this shift.
    for (auto &series : c.bars)
        series << ReportBar{1, kColourRed, QString()};

    const QString untrained = texts.message(0, QStringLiteral("Untrained"));
    for (int i = 0; i < UserRecord::kLessons; ++i) {
        const LessonStat &s = account.lessons[size_t(i)];
        // The bar needs an int, so the sum is held within range; the text in the row adds in 64
        // bits and can show the full value.
        const int sum = saturatedSum(s.bestAccuracyGrade, s.bestSpeedGrade);
        ProgressRow row;
        row.caption = texts.text(T::LessonRow) + QLatin1Char(' ') + QString::number(i + 1);
        const bool trained = s.tries >= 1;
        // The best try is stored from 0 and shown from 1: index 2 of 5 tries reads "3/5". A lesson
        // without tries gets the untrained text for its date and "0/0" here.
        row.values = {newSymbolsText(layout, i + 1),
                      trained ? formatStoredDate(s.lastTryOn, "%c") : untrained,
                      trained ? QString::asprintf("%lld/%d", qint64(s.bestTryIndex) + 1, s.tries)
                              : QStringLiteral("0/0"),
                      speedText(s.bestAvgSpeed, &account),
                      printf1("%.2f%%", s.bestAccuracy),
                      QString::asprintf("%d + %d = %lld", s.bestAccuracyGrade, s.bestSpeedGrade,
                                        qint64(s.bestAccuracyGrade) + s.bestSpeedGrade)};
        row.accuracyGrade = s.bestAccuracyGrade;
        row.speedGrade = s.bestSpeedGrade;
        c.rows << row;
        // Series order matches chartTitles: final, accuracy, speed. Only the final bars carry a
        // label, as the empty strings suppress it on the others.
        c.bars[0] << ReportBar{sum, progressBarColour(sum, true), QString::number(sum)};
        c.bars[1] << ReportBar{s.bestAccuracyGrade, progressBarColour(s.bestAccuracyGrade, false), QString()};
        c.bars[2] << ReportBar{s.bestSpeedGrade, progressBarColour(s.bestSpeedGrade, false), QString()};
    }
    return c;
}

} // namespace quindle::lesson
