/*
 * Draws bars of differing colours by stacking one set per colour. addTo builds the empty sets and
 * the axes once, and show then refills them for each new series.
 */
#include "accounts/colouredbars_chart.h"

#include "base/colour_ui.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

// The order here is the order of the bar sets; show pairs them by index, and a point of another
// colour would be drawn with height 0.
static constexpr quint32 kSetColors[] = {ChartSeries::kRed, ChartSeries::kGreen, ChartSeries::kGold};

ColouredBars ColouredBars::addTo(QChart *chart, double labelScale)
{
    ColouredBars b;
    b.bars = new QStackedBarSeries;
    for (quint32 colour : kSetColors) {
        auto *set = new QBarSet(QString::number(colour, 16));
        set->setColor(storedColour(colour));
        set->setBorderColor(storedColour(colour).darker(130));
        b.bars->append(set);
    }
    b.bars->setBarWidth(0.7);
    chart->addSeries(b.bars);
    b.x = new QBarCategoryAxis;
    b.y = new QValueAxis;
    QFont small = b.x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * labelScale);
    b.x->setLabelsFont(small);
    b.y->setLabelsFont(small);
    b.y->setLabelFormat(QStringLiteral("%.0f"));
    // Six ticks make five steps: a maximum of 100 is labelled 0, 20, 40, 60, 80, 100.
    b.y->setTickCount(6);
    // An axis has to belong to the chart before the series is attached to it.
    chart->addAxis(b.x, Qt::AlignBottom);
    chart->addAxis(b.y, Qt::AlignLeft);
    b.bars->attachAxis(b.x);
    b.bars->attachAxis(b.y);
    return b;
}

void ColouredBars::show(const ChartSeries &series, const QStringList &categories)
{
    const QList<QBarSet *> sets = bars->barSets();
    for (int i = 0; i < sets.size(); ++i) {
        QList<qreal> values;
        // Points of red 30 and green 50 give red {30, 0}, green {0, 50} and gold {0, 0}, so each
        // stack shows one bar.
        for (const ChartSeries::Point &p : series.points)
            values << (p.color == kSetColors[i] ? p.value : 0);
        sets[i]->remove(0, sets[i]->count());
        sets[i]->append(values);
    }
    x->clear();
    x->append(categories);
    y->setRange(0, series.axisMax);
}

} // namespace quindle
