/*
 * Draws a finished ReportContent with a QPainter on a page of whatever size and resolution. The
 * entry point at the end scales the painter so that the page height equals the content's band
 * height, and everything else works in those units. Both page kinds begin with the shared header,
 * which returns the height where the figures may start; tables then flow downwards from there.
 * Charts and signature are placed from the positions stored in the content instead, so the tables
 * above do not push them down.
 */
#include "modes/lesson/reportpage_view.h"

#include "base/colour_ui.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quindle {

namespace {

using lesson::ReportContent;

const QColor kNavy(0x1F, 0x3A, 0x5F);
const QColor kGold(0xC2, 0x9B, 0x2C);
const QColor kTint(0xEE, 0xF2, 0xF7);
const QColor kRule(0xD5, 0xDC, 0xE5);
const QColor kInk(0x22, 0x26, 0x2B);
const QColor kMuted(0x5A, 0x63, 0x6E);

// Sizes are in layout units, which the painter's scale enlarges for the device. They are rounded
// to whole pixels, so 10.5 becomes 11 and 11.5 becomes 12, and kept at 1 or more because Qt
// refuses a pixel size of zero.
QFont font(double px, bool serif, bool bold = false, bool italic = false)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setItalic(italic);
    // A tiny letter spacing turns ligatures off, so that "fi" stays two letters for
    // anyone who copies or searches the PDF.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.01);
    return f;
}

// Text on one line is shortened with an ellipsis to fit its box. Wrapped text is passed whole,
// since eliding it by the width of one line would lose the rest.
void text(QPainter &p, const QRectF &r, const QString &s, const QFont &f, const QColor &c, int flags)
{
    p.setFont(f);
    p.setPen(c);
    const QFontMetricsF m(f);
    p.drawText(r, flags, (flags & Qt::TextWordWrap) ? s : m.elidedText(s, Qt::ElideRight, r.width()));
}

// The frame, the title band, the name and the lines under it; returns where the
// figures may start.
double header(QPainter &p, double w, const ReportContent &c)
{
    // A brush left from earlier drawing would fill the frames, so it is cleared first.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kNavy, 3));
    p.drawRect(QRectF(22, 22, w - 44, c.bandHeight - 44));
    p.setPen(QPen(kGold, 1));
    p.drawRect(QRectF(29, 29, w - 58, c.bandHeight - 58));

    const QRectF band(40, 42, w - 80, 78);
    p.fillRect(band, kNavy);
    p.fillRect(QRectF(band.left(), band.bottom() - 4, band.width(), 4), kGold);
    text(p, band.adjusted(0, 0, 0, -6), c.title.toUpper(), font(25, true, true), Qt::white, Qt::AlignCenter);
    text(p, QRectF(band.left() + 10, band.top() + 5, 240, 14), c.layoutMarker, font(10.5, false), kGold,
         Qt::AlignLeft | Qt::AlignTop);
    text(p, QRectF(band.right() - 130, band.top() + 5, 120, 14), c.version, font(10.5, false), kGold,
         Qt::AlignRight | Qt::AlignTop);

    // From here y runs down the page: the band ends at 120, the name starts at 136, the gold line
    // is at 186, the subtitle at 196 and the date at 234, so the figures start at 262.
    double y = band.bottom() + 16;
    text(p, QRectF(40, y, w - 80, 46), c.name, font(36, true, true), kNavy, Qt::AlignCenter);
    y += 50;
    p.setPen(QPen(kGold, 1.5));
    p.drawLine(QPointF(w / 2 - 120, y), QPointF(w / 2 + 120, y));
    p.setBrush(kGold);
    p.setPen(Qt::NoPen);
    QPainterPath diamond;
    diamond.moveTo(w / 2, y - 4);
    diamond.lineTo(w / 2 + 4, y);
    diamond.lineTo(w / 2, y + 4);
    diamond.lineTo(w / 2 - 4, y);
    diamond.closeSubpath();
    p.drawPath(diamond);
    y += 10;
    text(p, QRectF(70, y, w - 140, 36), c.subtitle, font(13.5, true, false, true), kInk,
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    y += 38;
    text(p, QRectF(40, y, w - 80, 16), c.date, font(12, false), kMuted, Qt::AlignCenter);
    return y + 28;
}

// Uses only the left, top and width of the area, so callers pass a height of 0. Returns the bottom
// of the last row: five values end 22 + 5 * 19 = 117 units below the top.
double sectionTable(QPainter &p, const QRectF &area, const lesson::ReportSection &s)
{
    const double rowH = 19;
    p.fillRect(QRectF(area.left(), area.top(), area.width(), 22), kTint);
    p.fillRect(QRectF(area.left(), area.top(), 3, 22), kNavy);
    text(p, QRectF(area.left() + 10, area.top(), area.width() - 12, 22), s.title, font(13, false, true), kNavy,
         Qt::AlignLeft | Qt::AlignVCenter);
    double y = area.top() + 22;
    for (const lesson::ReportValue &v : s.values) {
        // The value takes whatever its caption leaves free.
        const QFont captionFont = font(11.5, false);
        // A long caption may take at most 60 % of the width, so that some room is left for the
        // value.
        const double captionW =
            std::min(area.width() * 0.6, QFontMetricsF(captionFont).horizontalAdvance(v.caption) + 4);
        text(p, QRectF(area.left() + 10, y, captionW, rowH), v.caption, captionFont, kMuted,
             Qt::AlignLeft | Qt::AlignVCenter);
        const double valueLeft = area.left() + 10 + captionW + 8;
        const double valueW = area.right() - 8 - valueLeft;
        QFont valueFont = font(11.5, false, true);
        // Shrinks the bold font a step at a time, down to 7.5, until the value fits. One that is
        // still too wide is then elided by text().
        for (double px = 10.5; px >= 7.5 && QFontMetricsF(valueFont).horizontalAdvance(v.value) > valueW; px -= 1)
            valueFont = font(px, false, true);
        text(p, QRectF(valueLeft, y, valueW, rowH), v.value, valueFont, kInk, Qt::AlignRight | Qt::AlignVCenter);
        y += rowH;
        p.setPen(QPen(kRule, 0.6));
        p.drawLine(QPointF(area.left() + 6, y), QPointF(area.right(), y));
    }
    return y;
}

// The labels use integer division, so top should be a multiple of ticks: 100 with 4 ticks gives 0,
// 25, 50, 75, 100. The ticks must not be 0.
void axesFrame(QPainter &p, const QRectF &plot, int top, int ticks)
{
    p.setPen(QPen(kRule, 0.6));
    for (int i = 0; i <= ticks; ++i) {
        const double y = plot.bottom() - plot.height() * i / ticks;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        text(p, QRectF(plot.left() - 28, y - 6, 24, 12), QString::number(top * i / ticks), font(8.5, false), kMuted,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setPen(QPen(kMuted, 0.8));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
}

// Returns the plot area inside the box. The margins hold the axis numbers on the left, the title
// above and the index numbers below, which the callers draw outside the returned area.
QRectF chartBox(QPainter &p, const QRectF &box, const QString &title)
{
    p.setPen(QPen(kRule, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    text(p, QRectF(box.left() + 8, box.top() + 3, box.width() - 16, 16), title, font(11.5, false, true), kNavy,
         Qt::AlignLeft | Qt::AlignVCenter);
    return box.adjusted(34, 24, -10, -18);
}

void lineChart(QPainter &p, const QRectF &box, const QString &title, const std::vector<int> &values,
               const QColor &colour, double width)
{
    const QRectF plot = chartBox(p, box, title);
    // Starting at 1 keeps the scale above zero for an empty or all-zero series, so the divisions
    // by ticks and top hold.
    int top = 1;
    for (int v : values)
        top = std::max(top, v);
    const int ticks = std::min(top, 4);
    // Rounds the top up to a multiple of the ticks so that the axis shows whole numbers: a maximum
    // of 10 has 4 ticks and becomes 12, labelled 0, 3, 6, 9, 12. A maximum of 3 keeps 3 ticks.
    top = (top + ticks - 1) / ticks * ticks;
    axesFrame(p, plot, top, ticks);
    const int n = int(values.size());
    // The first point lies on the left edge and the last on the right. A single point has no
    // distance to divide and stays on the left.
    const double step = n > 1 ? plot.width() / (n - 1) : 0;
    // Thins the numbers under long curves: 60 points are labelled at every sixth, 0 to 54. Below
    // 20 points each one gets its number.
    const int every = std::max(1, n / 10);
    for (int i = 0; i < n; i += every)
        text(p, QRectF(plot.left() + i * step - 12, plot.bottom() + 2, 24, 12), QString::number(i), font(8.5, false),
             kMuted, Qt::AlignHCenter | Qt::AlignTop);
    QPolygonF line;
    for (int i = 0; i < n; ++i)
        line << QPointF(plot.left() + i * step, plot.bottom() - plot.height() * values[size_t(i)] / top);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
}

void barChart(QPainter &p, const QRectF &box, const QString &title, const QList<lesson::ReportBar> &bars, int top)
{
    const QRectF plot = chartBox(p, box, title);
    // A top of 100 divides by 4, while 50 does not and gets 5 steps of 10; either way the labels
    // are exact.
    axesFrame(p, plot, top, top % 4 == 0 ? 4 : 5);
    const int n = int(bars.size());
    const double slot = n > 0 ? plot.width() / n : 0;
    for (int i = 0; i < n; ++i) {
        const lesson::ReportBar &b = bars[i];
        // A value outside the axis is drawn at its limit and cannot leave the box, but its label
        // still shows the true figure.
        const double h = plot.height() * std::clamp(b.value, 0, top) / top;
        // The bar fills the middle 70 % of its slot, leaving 15 % free on each side.
        const QRectF bar(plot.left() + i * slot + slot * 0.15, plot.bottom() - h, slot * 0.7, h);
        p.fillRect(bar, storedColour(b.colour));
        if (!b.label.isEmpty())
            text(p, QRectF(bar.center().x() - 10, bar.top() - 10, 20, 9), b.label, font(6.5, false), kInk,
                 Qt::AlignHCenter | Qt::AlignBottom);
        // Index 0 is the placeholder bar and gets no number; lessons 1, 5, 10 and so on do.
        if (i > 0 && (i % 5 == 0 || i == 1))
            text(p, QRectF(bar.center().x() - 10, plot.bottom() + 2, 20, 12), QString::number(i), font(8.5, false),
                 kMuted, Qt::AlignHCenter | Qt::AlignTop);
    }
}

// Laid out from the right: the line is 190 long and ends 60 units from the edge, and the caption
// takes its measured width just before it, so a longer translation grows to the left.
void signature(QPainter &p, double w, const ReportContent &c, bool lineBelowTop)
{
    const QFont f = font(12, true, false, true);
    const double labelW = QFontMetricsF(f).horizontalAdvance(c.signatureCaption) + 8;
    const double x = w - 60 - 190 - labelW;
    text(p, QRectF(x, c.signatureTop, labelW, 16), c.signatureCaption, f, kInk, Qt::AlignLeft | Qt::AlignTop);
    // The line sits level with the label, or a few units below its top.
    const double y = lineBelowTop ? c.signatureTop + 3 + 12 : c.signatureTop + 13;
    p.setPen(QPen(kInk, 0.8));
    p.drawLine(QPointF(x + labelW, y), QPointF(w - 60, y));
}

// The main box differs by its gold border, tinted ground and larger figure.
void gradeBox(QPainter &p, const QRectF &r, const QString &caption, const QString &value, bool main)
{
    p.setPen(QPen(main ? kGold : kRule, main ? 1.6 : 0.8));
    p.setBrush(main ? QColor(0xFD, 0xF8, 0xE8) : Qt::white);
    p.drawRoundedRect(r, 5, 5);
    text(p, QRectF(r.left(), r.top() + 3, r.width(), 16), caption, font(10.5, false), kMuted,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRectF(r.left(), r.top() + 16, r.width(), r.height() - 18), value, font(main ? 30 : 26, true, true),
         main ? kGold.darker(115) : kNavy, Qt::AlignCenter);
}

void lessonPage(QPainter &p, double w, const ReportContent &c)
{
    double y = header(p, w, c);
    const double gap = 20;
    const double colW = (w - 100 - gap) / 2;
    // Zero height is intended, as sectionTable finds its own bottom.
    const QRectF left(50, y, colW, 0);
    const QRectF right(50 + colW + gap, y, colW, 0);
    // Each column is stacked on its own. The translation puts the second table 12 units below the
    // end of the first; a section that does not exist leaves its column's height unchanged.
    double ly = c.sections.size() > 0 ? sectionTable(p, left, c.sections[0]) : y;
    if (c.sections.size() > 1)
        ly = sectionTable(p, left.translated(0, ly - y + 12), c.sections[1]);
    double ry = c.sections.size() > 2 ? sectionTable(p, right, c.sections[2]) : y;
    if (c.sections.size() > 3)
        ry = sectionTable(p, right.translated(0, ry - y + 12), c.sections[3]);

    if (c.sections.size() > 4) {
        const lesson::ReportSection &lessonSection = c.sections[4];
        // The lesson's own figures beside the three grades.
        const double top = std::max(ly, ry) + 14;
        lesson::ReportSection facts{lessonSection.title, lessonSection.values.mid(0, 3)};
        sectionTable(p, QRectF(50, top, colW, 0), facts);
        const double bw = (colW - 20) / 3;
        const QRectF boxes(50 + colW + gap, top, colW, 78);
        // The bound on the value count lets a section with fewer grades draw fewer boxes. The
        // third box holds the final grade and is emphasised.
        for (int i = 0; i < 3 && 3 + i < lessonSection.values.size(); ++i) {
            const lesson::ReportValue &v = lessonSection.values[3 + i];
            gradeBox(p, QRectF(boxes.left() + i * (bw + 10), boxes.top(), bw, boxes.height()), v.caption, v.value,
                     i == 2);
        }
    }

    const double chartW = (w - 100 - gap) / 2;
    const QColor curve = storedColour(c.curveColour);
    const double width = c.lineWidth == 2 ? 2.2 : 1.2;
    // The factors 1.15 and 0.85 add up to two chart widths, so with the gap both charts fill the
    // same width as the tables while the speed curve gets the larger part.
    lineChart(p, QRectF(50, c.chartTop, chartW * 1.15, c.chartHeight), c.speedGraphTitle, c.curve.speed, curve, width);
    lineChart(p, QRectF(50 + chartW * 1.15 + gap, c.chartTop, chartW * 0.85, c.chartHeight), c.mistypesGraphTitle,
              c.curve.mistypes, QColor(0xC0, 0x39, 0x2B), width);
    signature(p, w, c, false);
}

void progressPage(QPainter &p, double w, const ReportContent &c)
{
    const double y0 = header(p, w, c);
    const double left = 50, width = w - 100;
    // The seven shares add up to 1, so the last column ends at the table's right edge. Changing
    // one means taking the difference from another.
    static const double fractions[] = {0.115, 0.15, 0.255, 0.08, 0.12, 0.11, 0.17};
    QList<double> xs{left};
    for (double f : fractions)
        xs << xs.last() + f * width;
    const double headH = 21, rowH = 18.5;
    p.fillRect(QRectF(left, y0, width, headH), kNavy);
    // The caption column has no heading, hence the empty first entry that brings the list to
    // seven.
    QStringList heads{QString()};
    for (const QString &col : c.columns)
        heads << col;
    for (int i = 0; i < 7; ++i)
        text(p, QRectF(xs[i] + 5, y0, xs[i + 1] - xs[i] - 8, headH), heads[i], font(11, false, true), Qt::white,
             (i == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    double y = y0 + headH;
    for (int r = 0; r < c.rows.size(); ++r) {
        const lesson::ProgressRow &row = c.rows[r];
        if (r % 2 == 1)
            p.fillRect(QRectF(left, y, width, rowH), kTint);
        text(p, QRectF(xs[0] + 5, y, xs[1] - xs[0] - 6, rowH), row.caption, font(11, false, true), kNavy,
             Qt::AlignLeft | Qt::AlignVCenter);
        for (int i = 0; i < 6; ++i) {
            QColor ink = kInk;
            // The grade column takes the colour of the lesson's final grade bar, slightly
            // darkened. The + 1 skips the placeholder at index 0, and value() gives a default bar
            // when there is none.
            if (i == 5)
                ink = storedColour(c.bars[0].value(r + 1).colour).darker(112);
            text(p, QRectF(xs[i + 1] + 3, y, xs[i + 2] - xs[i + 1] - 6, rowH), row.values[size_t(i)],
                 font(10, false, i == 5), ink, Qt::AlignHCenter | Qt::AlignVCenter);
        }
        y += rowH;
    }
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::NoBrush);
    // Drawn after the rows, because their tinted fills would otherwise cover the border.
    p.drawRect(QRectF(left, y0, width, y - y0));

    const double gap = 14;
    const double chartW = (width - 2 * gap) / 3;
    // Axis tops in series order: the final grade is the sum of two grades and needs twice the
    // range of a single one.
    const int tops[] = {100, 50, 50};
    for (int i = 0; i < 3; ++i)
        barChart(p, QRectF(left + i * (chartW + gap), c.chartTop, chartW, c.chartHeight), c.chartTitles[size_t(i)],
                 c.bars[size_t(i)], tops[i]);
    signature(p, w, c, true);
}

} // namespace

// The painter's state is saved and restored, so the scale and pens set here do not reach the
// caller.
void paintReportPage(QPainter &p, const QRectF &page, const ReportContent &c)
{
    p.save();
    p.fillRect(page, Qt::white);
    // The height alone fixes the scale and the width follows in the same units: a page 2102 pixels
    // high with a band of 1051 is drawn at scale 2. Proportions therefore hold at each resolution,
    // while the paper's shape decides w.
    const double scale = page.height() / c.bandHeight;
    // Moved before scaling, as the page's corner is given in device pixels and not in layout
    // units.
    p.translate(page.topLeft());
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = page.width() / scale;
    if (c.kind == ReportContent::LessonReport)
        lessonPage(p, w, c);
    else
        progressPage(p, w, c);
    p.restore();
}

} // namespace quindle
