#pragma once
// The live statistics of the typing screen: the speed chart of the last ten seconds,
// the two coupled page controls with the mistype, hand and speed figures, and the
// progress gauge.

#include "engine/statisticstexts.h"

#include <QFrame>
#include <array>
#include <vector>

class QLabel;
class QProgressBar;
class QTabWidget;

namespace quindle {

class SpeedChartView;

class StatisticsPanel final : public QFrame {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget *parent = nullptr);

    void showTexts(const StatisticsTexts &texts);
    void showSpeed(const std::array<qint32, 10> &samples, int scaleMax, bool switchedBackground);
    void setValueColour(const QColor &personal);

    QTabWidget *leftPages() const { return m_left; }
    QTabWidget *rightPages() const { return m_right; }
    SpeedChartView *chart() const { return m_chart; }

signals:
    // A page was chosen by the user (after the coupled page follows).
    void pageChosen();

private:
    QWidget *page(const char *name, const QList<QPair<const char *, const char *>> &rows, const QStringList &captions);

    SpeedChartView *m_chart;
    QTabWidget *m_left;
    QTabWidget *m_right;
    QProgressBar *m_gauge;
    bool m_coupling = false;
    std::vector<QLabel *> m_values; // the figures, in the order showTexts fills them
};

} // namespace quindle
