/*
 * Shows a ChartSeries as coloured bars under a small title; the constructor sets up an empty chart
 * and setSeries() replaces its contents, keeping a copy for series().
 */
#include "accounts/planbar_chart.h"

#include <QtCharts/QValueAxis>

namespace quindle {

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

    // The bars must exist before setSeries(), which draws through them.
    m_bars = ColouredBars::addTo(c, 0.8);
    setSeries(ChartSeries{});
}

void PlanBarChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
    setToolTip(title);
}

double PlanBarChart::axisMax() const
{
    return m_bars.y->max();
}

void PlanBarChart::setSeries(const ChartSeries &series)
{
    m_series = series;
    // Categories must differ: each carries its day number over its value.
    QStringList categories;
    // Two days that both show 15 become "1<br>15" and "2<br>15".
    for (size_t i = 0; i < series.points.size(); ++i)
        categories << QStringLiteral("%1<br>%2").arg(i).arg(series.points[i].label);
    m_bars.show(series, categories);
}

} // namespace quindle
