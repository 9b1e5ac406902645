#include "accounts/planbar_chart.h"

#include <QApplication>
#include <QPalette>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace quindle
{

QColor accountColor(quint32 value)
{
    if (value & 0x80000000u)
        return QApplication::palette().color(QPalette::Highlight);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace
{
// Qt's bars share one colour per set: one stacked set per colour, so each bar shows
// in the colour of its point.
constexpr quint32 kSetColors[] = {ChartSeries::kRed, ChartSeries::kGreen, ChartSeries::kGold};
} // namespace

PlanBarChart::PlanBarChart(const QString &title, QWidget *parent) : QChartView(parent)
{
    QChart *c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setBackgroundRoundness(0);
    QFont f = c->titleFont();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    c->setTitleFont(f);
    setTitle(title);
    setRenderHint(QPainter::Antialiasing);

    m_bars = new QStackedBarSeries;
    for (quint32 color : kSetColors) {
        auto *set = new QBarSet(QString::number(color, 16));
        set->setColor(accountColor(color));
        set->setBorderColor(accountColor(color).darker(130));
        m_bars->append(set);
    }
    m_bars->setBarWidth(0.7);
    c->addSeries(m_bars);
    m_x = new QBarCategoryAxis;
    m_y = new QValueAxis;
    QFont small = m_x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    m_x->setLabelsFont(small);
    m_y->setLabelsFont(small);
    m_y->setLabelFormat(QStringLiteral("%.0f"));
    m_y->setTickCount(6);
    c->addAxis(m_x, Qt::AlignBottom);
    c->addAxis(m_y, Qt::AlignLeft);
    m_bars->attachAxis(m_x);
    m_bars->attachAxis(m_y);
    setSeries(ChartSeries{});
}

void PlanBarChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
    setToolTip(title);
}

double PlanBarChart::axisMax() const
{
    return m_y->max();
}

void PlanBarChart::setSeries(const ChartSeries &series)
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
    // Categories must differ: each carries its day number over its value.
    QStringList categories;
    for (size_t i = 0; i < series.points.size(); ++i)
        categories << QStringLiteral("%1<br>%2").arg(i).arg(series.points[i].label);
    m_x->clear();
    m_x->append(categories);
    m_y->setRange(0, series.axisMax);
}

} // namespace quindle
