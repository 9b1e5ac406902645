#pragma once
// The values of one bar or line series of the plan charts, ready to draw: a point per
// entry with its colour (0x00BBGGRR) and label, and the left axis maximum.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace quindle {

struct ChartSeries {
    static constexpr quint32 kRed = 0x0000FF;
    static constexpr quint32 kGreen = 0x008000;
    static constexpr quint32 kGold = 0x19A8FA;

    struct Point {
        double value = 0;
        quint32 color = kRed;
        QString label;
        bool operator==(const Point &) const = default;
    };

    std::vector<Point> points;
    int axisMax = 100;
    bool operator==(const ChartSeries &) const = default;
};

} // namespace quindle
