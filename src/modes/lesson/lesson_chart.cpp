/*
 * Draws one coloured bar per lesson and a dashed frame around the selected one. setSeries hands
 * the points to the bar helper, setSelected stores an index, and both end in placeFrame, which
 * computes the frame anew from the chart's plot area. Resizes and plot area changes lead there
 * too, so the frame follows the layout.
 */
#include "modes/lesson/lesson_chart.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

LessonChart::LessonChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart2"));
    QChart *c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    setRenderHint(QPainter::Antialiasing);
    m_bars = ColouredBars::addTo(c, 0.7);
    m_bars.bars->setObjectName(QStringLiteral("Series1"));
    m_frame = new QGraphicsRectItem(c);
    m_frame->setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::DashLine));
    m_frame->setBrush(Qt::NoBrush);
    m_frame->setZValue(10);
    connect(c, &QChart::plotAreaChanged, this, [this] { placeFrame(); });
}

void LessonChart::setSeries(const ChartSeries &series)
{
    m_series = series;
    QStringList categories;
    // The labels' leading blanks only pushed the numbers off the bars' edge.
    for (const ChartSeries::Point &p : series.points)
        categories << p.label.trimmed();
    m_bars.show(series, categories);
    placeFrame();
}

void LessonChart::setSelected(int lesson)
{
    m_selected = lesson;
    placeFrame();
}

QRectF LessonChart::frameRect() const
{
    return m_frame->rect();
}

void LessonChart::resizeEvent(QResizeEvent *e)
{
    QChartView::resizeEvent(e);
    placeFrame();
}

void LessonChart::placeFrame()
{
    const QRectF plot = chart()->plotArea();
    const int n = int(m_series.points.size());
    if (plot.isEmpty() || n == 0) {
        m_frame->setRect(QRectF());
        return;
    }
    const qreal slot = plot.width() / n;
    // The plot is cut into equal slots, one per point, and the frame sits one unit inside its
    // slot: with 21 points on a width of 420 a slot is 20, so index 3 starts at left + 61 and is
    // 18 wide.
    m_frame->setRect(QRectF(plot.left() + slot * m_selected + 1, plot.top() + 1, slot - 2, plot.height() - 2));
}

} // namespace quindle
