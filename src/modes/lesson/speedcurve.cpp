/*
 * Matches a keystroke log against the text and turns the time between keys into chart points of
 * one second each. buildSpeedChart keeps the text position, the elapsed time and the symbol count,
 * while Walk appends the points and signals when the limit is reached.
 */
#include "modes/lesson/speedcurve.h"

#include "base/paths.h"

#include <QFile>

namespace quindle::lesson {

namespace {

class Walk {
public:
    Walk(const SpeedCurveOptions &o, SpeedCurve &out)
        : m_o(o), m_out(out),
          m_limit(o.pointLimit > 0 ? qMin(o.pointLimit, kMaxSpeedChartPoints) : kMaxSpeedChartPoints)
    {
        // The opening zero is not counted in m_points, so a limit of 60 allows up to 61 entries.
        add(0);
    }

    // False once the chart is complete.
    bool add(int value)
    {
        m_out.speed.push_back(value);
        if (m_o.report)
            m_out.mistypes.push_back(m_mistypesSoFar);
        if (m_out.speed.size() == 1)
            return true;
        ++m_points;
        return m_points < m_limit;
    }

    const SpeedCurveOptions &m_o;
    SpeedCurve &m_out;
    const int m_limit;
    int m_points = 0;
    int m_mistypesSoFar = 0;
};

} // namespace

QList<QByteArray> readTextLines(const QString &path)
{
    QFile f(fsPath(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

SpeedCurve buildSpeedChart(const QList<QByteArray> &lines, const std::vector<Printed_sym> &log,
                           const SpeedCurveOptions &o)
{
    SpeedCurve out;
    Walk walk(o, out);
    qsizetype line = 0;
    qsizetype column = 1;
    qint64 sum = 0;
    int count = 0;
    size_t r = 0;
    const auto lineLength = [&] { return line < lines.size() ? lines[line].size() : 0; };
    while (r < log.size()) {
        const qsizetype length = lineLength();
        const quint8 expected = column <= length ? quint8(lines[line][column - 1]) : 0;
        const Printed_sym &e = log[r];
        // A mistype leaves the text position alone but its time still counts; the points for that
        // time wait until the next correct symbol.
        if (e.symbol != expected) {
            sum += e.interval;
            ++walk.m_mistypesSoFar;
            ++r;
            continue;
        }
        if (e.symbol != 0 || o.countLineEnds)
            ++count;
        sum += e.interval;
        // At least one whole second ended before this symbol. With sum 3500 and count 4 the points
        // are 3, then 0, and the symbol itself gives 1 below, leaving 500.
        if (sum >= 2000) {
            if (!walk.add(count - 1))
                return out;
            sum -= 1000;
            while (sum >= 2000) {
                if (!walk.add(0))
                    return out;
                sum -= 1000;
            }
            count = 1;
        }
        if (sum >= 1000) {
            if (!walk.add(count))
                return out;
            sum -= 1000;
            count = 0;
        }
        ++r;
        if (e.symbol == 0) {
            // A line end met where the text expects one; with lines advancing by
            // themselves only an empty line gets here, and it must not stall the walk.
            ++line;
            column = 1;
        } else if (!o.lineEndsKeyed && column == length) {
            ++line;
            column = 1;
            // Skipped whole, so its interval is not added to the sum.
            ++r; // the automatic line-end entry
        } else {
            ++column;
        }
    }
    // Outside a report, the leftover is plotted only when at most one point follows the opening
    // zero: 5 symbols in 800 ms give 0, 5.
    if (o.report ? sum > 0 : walk.m_points <= 1)
        walk.add(count);
    return out;
}

} // namespace quindle::lesson
