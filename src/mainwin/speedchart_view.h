#pragma once
// The speed chart of the typing screen: the last ten one-second counts as a line,
// on a scale of 0-5, or 0-12 once any second reaches 6. Drawn by Qt Charts in
// software (no OpenGL).

#include <QtCharts/QChartView>
#include <array>

class QLineSeries;
class QValueAxis;

namespace quindle {

class SpeedChartView final : public QChartView {
    Q_OBJECT
public:
    explicit SpeedChartView(QWidget *parent = nullptr);
    void showSamples(const std::array<qint32, 10> &samples, int scaleMax, bool switchedBackground);
    int scaleMax() const;
    QList<QPointF> points() const;

private:
    QLineSeries *m_series;
    QValueAxis *m_y;
};

} // namespace quindle
