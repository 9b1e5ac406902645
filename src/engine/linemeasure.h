#pragma once
// How wide a line of text comes out on the typing screen: the screen hands its own
// font metric over, so that texts made for it keep each line on one line there.

#include <QString>
#include <functional>

namespace quindle {

struct LineMeasure {
    std::function<int(const QString &)> width; // display width of one line
    int maxWidth = 700;                        // the widest line that still fits
};

} // namespace quindle
