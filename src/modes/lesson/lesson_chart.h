#pragma once

#include "accounts/colouredbars_chart.h"
// The bar chart of the 21 lessons: one bar per lesson in the colour of its grade and
// a frame around the selected lesson's bar.

#include "accounts/chartseries.h"

#include <QtCharts/QChartView>

class QBarCategoryAxis;
class QGraphicsRectItem;
class QStackedBarSeries;
class QValueAxis;

namespace quindle {

class LessonChart final : public QChartView {
    Q_OBJECT
public:
    explicit LessonChart(QWidget *parent = nullptr);
    void setSeries(const ChartSeries &series);
    const ChartSeries &series() const { return m_series; }
    void setSelected(int lesson);
    int selected() const { return m_selected; }
    // The frame in chart coordinates (empty before the chart is laid out).
    QRectF frameRect() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void placeFrame();

    ChartSeries m_series;
    int m_selected = 0;
    ColouredBars m_bars;
    QGraphicsRectItem *m_frame = nullptr;
};

} // namespace quindle
