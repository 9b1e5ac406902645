#pragma once
// The speed chart of a finished text: the keystroke log walked against the text, one
// point per second with the symbols typed correctly in that second.

#include "engine/printedsym.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace quindle::lesson {

// No lesson lasts a day; a record claiming longer is corrupt and must not make a chart
// of millions of points.
constexpr int kMaxSpeedChartPoints = 24 * 60 * 60;

struct SpeedCurveOptions {
    // The chart is complete at this many points after the first; 0 = none. Never more
    // than kMaxSpeedChartPoints.
    int pointLimit = 0;
    bool countLineEnds = false; // a line-end keystroke counts as a symbol
    bool lineEndsKeyed = false; // lines end by a keystroke (else they advance by themselves)
    // The printed lesson report's variant: every point also records the mistypes met
    // so far, and the symbols of an unfinished last second are always plotted.
    bool report = false;
};

struct SpeedCurve {
    std::vector<int> speed;
    std::vector<int> mistypes; // report variant only
};

// Lines without their line ends, as the text file holds them.
QList<QByteArray> readTextLines(const QString &path);

SpeedCurve buildSpeedChart(const QList<QByteArray> &lines, const std::vector<Printed_sym> &log,
                           const SpeedCurveOptions &options);

} // namespace quindle::lesson
