#include "modes/lesson/lesson_chart.h"

#include "accounts/planbar_chart.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

namespace {
// One stacked set per colour: Qt gives all bars of a set one colour.
constexpr quint32 kSetColors[] = {ChartSeries::kRed, ChartSeries::kGreen, ChartSeries::kGold};
} // namespace

LessonChart::LessonChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart2"));
    QChart *c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    setRenderHint(QPainter::Antialiasing);
    m_bars = new QStackedBarSeries;
    m_bars->setObjectName(QStringLiteral("Series1"));
    for (quint32 colour : kSetColors) {
        auto *set = new QBarSet(QString::number(colour, 16));
        set->setColor(accountColor(colour));
        set->setBorderColor(accountColor(colour).darker(130));
        m_bars->append(set);
    }
    m_bars->setBarWidth(0.7);
    c->addSeries(m_bars);
    m_x = new QBarCategoryAxis;
    m_y = new QValueAxis;
    QFont small = m_x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    m_x->setLabelsFont(small);
    m_y->setLabelsFont(small);
    m_y->setLabelFormat(QStringLiteral("%.0f"));
    m_y->setTickCount(6);
    c->addAxis(m_x, Qt::AlignBottom);
    c->addAxis(m_y, Qt::AlignLeft);
    m_bars->attachAxis(m_x);
    m_bars->attachAxis(m_y);
    m_frame = new QGraphicsRectItem(c);
    m_frame->setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::DashLine));
    m_frame->setBrush(Qt::NoBrush);
    m_frame->setZValue(10);
    connect(c, &QChart::plotAreaChanged, this, [this] { placeFrame(); });
}

void LessonChart::setSeries(const ChartSeries &series)
{
    m_series = series;
    const QList<QBarSet *> sets = m_bars->barSets();
    for (int i = 0; i < sets.size(); ++i) {
        QList<qreal> values;
        for (const ChartSeries::Point &p : series.points)
            values << (p.color == kSetColors[i] ? p.value : 0);
        sets[i]->remove(0, sets[i]->count());
        sets[i]->append(values);
    }
    QStringList categories;
    // The labels' leading blanks only pushed the numbers off the bars' edge.
    for (const ChartSeries::Point &p : series.points)
        categories << p.label.trimmed();
    m_x->clear();
    m_x->append(categories);
    m_y->setRange(0, series.axisMax);
    placeFrame();
}

void LessonChart::setSelected(int lesson)
{
    m_selected = lesson;
    placeFrame();
}

QRectF LessonChart::frameRect() const { return m_frame->rect(); }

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
    m_frame->setRect(QRectF(plot.left() + slot * m_selected + 1, plot.top() + 1, slot - 2, plot.height() - 2));
}

} // namespace quindle
