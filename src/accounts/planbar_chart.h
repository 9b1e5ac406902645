#pragma once
// A bar chart of one plan series: each bar in its own colour, labelled with its day
// and value.

#include "accounts/chartseries.h"
#include "accounts/colouredbars_chart.h"

#include <QtCharts/QChartView>

class QBarCategoryAxis;
class QStackedBarSeries;
class QValueAxis;

namespace quindle {

class PlanBarChart final : public QChartView {
    Q_OBJECT
public:
    explicit PlanBarChart(const QString &title, QWidget *parent = nullptr);
    void setTitle(const QString &title);
    void setSeries(const ChartSeries &series);
    const ChartSeries &series() const { return m_series; }
    double axisMax() const;

private:
    ChartSeries m_series;
    ColouredBars m_bars;
};

} // namespace quindle
