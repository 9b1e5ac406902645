#pragma once
// Stored figures come from files and may hold anything: sums and conversions of them
// stay inside qint32 instead of overflowing (undefined behaviour in C++).

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quindle {

constexpr qint32 saturatedInt(qint64 v)
{
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

constexpr qint32 saturatedSum(qint32 a, qint32 b)
{
    return saturatedInt(qint64(a) + qint64(b));
}

// The double cut toward zero, held to the qint32 range; NaN gives 0.
inline qint32 truncatedInt(double v)
{
    if (std::isnan(v))
        return 0;
    return qint32(std::clamp(std::trunc(v), double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

} // namespace quindle
