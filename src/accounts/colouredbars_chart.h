#pragma once
// Bars that each keep the colour of their point. Qt's bars share one colour per set,
// so there is one stacked set per colour and each bar is non-zero in its own set only.

#include "accounts/chartseries.h"

#include <QStringList>

class QBarCategoryAxis;
class QChart;
class QStackedBarSeries;
class QValueAxis;

namespace quindle {

struct ColouredBars {
    QStackedBarSeries *bars = nullptr;
    QBarCategoryAxis *x = nullptr;
    QValueAxis *y = nullptr;

    // Adds the series and both axes to a chart; axis labels at `labelScale` of the normal size.
    static ColouredBars addTo(QChart *chart, double labelScale);
    // Shows the points under the given category labels (which must differ).
    void show(const ChartSeries &series, const QStringList &categories);
};

} // namespace quindle
