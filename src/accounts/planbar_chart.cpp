#include "accounts/planbar_chart.h"

#include <QApplication>
#include <QPalette>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

QColor accountColor(quint32 value)
{
    if (value & 0x80000000u)
        return QApplication::palette().color(QPalette::Highlight);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

PlanBarChart::PlanBarChart(const QString &title, QWidget *parent) : QChartView(parent)
{
    chart()->legend()->hide();
    chart()->setMargins(QMargins(2, 2, 2, 2));
    chart()->setBackgroundRoundness(0);
    QFont f = chart()->titleFont();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    chart()->setTitleFont(f);
    setTitle(title);
    setRenderHint(QPainter::Antialiasing);
    setSeries(ChartSeries{});
}

void PlanBarChart::setTitle(const QString &title)
{
    chart()->setTitle(title);
    setToolTip(title);
}

double PlanBarChart::axisMax() const
{
    const auto axes = chart()->axes(Qt::Vertical);
    return axes.isEmpty() ? 0 : static_cast<QValueAxis *>(axes.first())->max();
}

void PlanBarChart::setSeries(const ChartSeries &series)
{
    m_series = series;
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *axis : c->axes())
        c->removeAxis(axis), delete axis;

    // Qt's bars share one colour per set: one stacked set per colour, so each bar
    // shows in the colour of its point.
    const quint32 colors[] = {ChartSeries::kRed, ChartSeries::kGreen, ChartSeries::kGold};
    auto *bars = new QStackedBarSeries;
    for (quint32 color : colors) {
        auto *set = new QBarSet(QString::number(color, 16));
        set->setColor(accountColor(color));
        set->setBorderColor(accountColor(color).darker(130));
        for (const ChartSeries::Point &p : series.points)
            *set << (p.color == color ? p.value : 0);
        bars->append(set);
    }
    bars->setBarWidth(0.7);
    c->addSeries(bars);

    QStringList categories;
    for (size_t i = 0; i < series.points.size(); ++i)
        categories << (i == 0 ? series.points[i].label : QStringLiteral("%1: %2").arg(i).arg(series.points[i].label));
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    QFont small = x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    x->setLabelsFont(small);
    auto *y = new QValueAxis;
    y->setRange(0, series.axisMax);
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setTickCount(6);
    y->setLabelsFont(small);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
}

} // namespace quindle
