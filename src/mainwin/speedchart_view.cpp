#include "mainwin/speedchart_view.h"

#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

SpeedChartView::SpeedChartView(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    // The view's own chart: one set in its place would leave this one to nobody.
    QChart *chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(4);
    m_series = new QLineSeries(chart);
    QPen pen(QColor(0x1f, 0x5f, 0xa8));
    pen.setWidth(2);
    m_series->setPen(pen);
    chart->addSeries(m_series);
    auto *x = new QValueAxis(chart);
    x->setRange(0, 9);
    x->setLabelsVisible(false);
    x->setTickCount(10);
    m_y = new QValueAxis(chart);
    m_y->setRange(0, 5);
    m_y->setLabelFormat(QStringLiteral("%d"));
    m_y->setTickCount(6);
    QFont small = font();
    small.setPointSize(7);
    m_y->setLabelsFont(small);
    QFont title = font();
    title.setPointSize(8);
    chart->setTitleFont(title);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    m_series->attachAxis(x);
    m_series->attachAxis(m_y);
    setRenderHint(QPainter::Antialiasing);
    setToolTip(QStringLiteral("Symbols typed in each of the last ten seconds"));
    showSamples({}, 5, false);
}

void SpeedChartView::showSamples(const std::array<qint32, 10> &samples, int scaleMax, bool switchedBackground)
{
    QList<QPointF> pts;
    for (int i = 0; i < 10; ++i)
        pts << QPointF(i, samples[size_t(i)]);
    m_series->replace(pts);
    // Changing the axis re-lays out the whole chart: only when the scale changes.
    const bool blue = scaleMax == 12 && switchedBackground;
    if (m_scale == scaleMax && m_blue == blue)
        return;
    m_scale = scaleMax;
    m_blue = blue;
    m_y->setRange(0, scaleMax);
    m_y->setTickCount(scaleMax == 12 ? 7 : 6);
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, Qt::white);
    // Blue for the large scale when the account switches the background; azure otherwise.
    g.setColorAt(1, blue ? QColor(0x00, 0x00, 0xff) : QColor(0x00, 0x80, 0xff));
    chart()->setBackgroundBrush(g);
}

int SpeedChartView::scaleMax() const
{
    return int(m_y->max());
}

QList<QPointF> SpeedChartView::points() const
{
    return m_series->points();
}

} // namespace quindle
