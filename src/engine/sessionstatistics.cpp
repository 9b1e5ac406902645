/*
 * Turns the counters of a typing session into speeds, accuracies and the label texts of the typing
 * screen. refreshStatistics makes one pass: it computes from the counters, stores some results
 * back into the session and formats them with the small text helpers. Counters are only read, so
 * it can be called as often as the screen needs. Divisors that can be zero are tested first, which
 * lets it run before the first key or the first full second.
 */
#include "engine/sessionstatistics.h"

#include "engine/mode2.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <cstdio>
#include <optional>

namespace quindle {

namespace {

// The format must hold exactly one conversion for a double. snprintf cuts a longer result to fit
// the buffer and still terminates it.
QString format(const char *fmt, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return QString::fromLatin1(buf);
}

QString quoted(quint8 c, int layout)
{
    return QLatin1Char('"') + codepage::toUnicode(c, layout) + QLatin1Char('"');
}

// An empty member means that no character qualified for that place.
struct Frequent {
    std::optional<quint8> first;
    std::optional<quint8> second;
};

// The two most mistyped characters of one hand's counters. A new best does not push
// the old best down to second place.
Frequent mostFrequent(const std::array<qint32, Mode_2::kSymbolSlots> &counts, const QByteArray &row)
{
    // Counter i belongs to the character at position i of the row, so the scan stops at the
    // shorter of the two.
    const int n = int(qMin<qsizetype>(row.size(), Mode_2::kSymbolSlots));
    qint32 best = 0, second = 0;
    int bestAt = -1, secondAt = -1;
    for (int i = 0; i < n; ++i) {
        const qint32 v = counts[size_t(i)];
        // A character mistyped once is treated as chance and never listed.
        if (v <= 1)
            continue;
        // Counts of 3, 5, 4 give 5 as best and 4 as second, while 3, 5 leave the second place
        // empty. On a tie the earlier position stays best and the later one can take second place.
        if (v > best) {
            best = v;
            bestAt = i;
        } else if (v > second) {
            second = v;
            secondAt = i;
        }
    }
    Frequent f;
    // Counts below 2 were skipped, so this test also keeps the index -1 from being used.
    if (best >= 2)
        f.first = quint8(row[bestAt]);
    if (second >= 2)
        f.second = quint8(row[secondAt]);
    return f;
}

void frequentMistypes(const Mode_2 &s, int layout, StatisticsTexts &texts)
{
    using keyboard::isLeftHand;
    const QByteArray row = keyboard::symbolRow(layout);

    std::optional<quint8> leftTop;
    const Frequent left = mostFrequent(s.leftMistypesBySymbol, row);
    // The hand is checked again from the character itself. If the top one belongs to the other
    // hand, the second is not considered either.
    if (left.first && isLeftHand(*left.first, layout)) {
        texts.Label_left_common = quoted(*left.first, layout);
        if (left.second && isLeftHand(*left.second, layout))
            texts.Label_left_common += QStringLiteral("  ") + quoted(*left.second, layout);
        leftTop = left.first;
    }

    std::optional<quint8> rightTop;
    const Frequent right = mostFrequent(s.rightMistypesBySymbol, row);
    if (right.first && !isLeftHand(*right.first, layout)) {
        texts.Label_right_common = quoted(*right.first, layout);
        if (right.second && !isLeftHand(*right.second, layout))
            texts.Label_right_common += QStringLiteral("  ") + quoted(*right.second, layout);
        rightTop = right.first;
    }

    // Only the top character of each hand goes into the combined label; a hand without one
    // contributes the word no.
    const QString l = leftTop ? quoted(*leftTop, layout) : QStringLiteral("no");
    const QString r = rightTop ? quoted(*rightTop, layout) : QStringLiteral("no");
    texts.Label_errors_common = l + QStringLiteral(" \\ ") + r;
}

} // namespace

// For 5 symbols per second the texts are 5.00 cps, 300 cpm or 50 wpm; the factor 10 is 60 seconds
// divided by six characters a word.
QString speedText(double x, SpeedUnit unit)
{
    if (unit == SpeedUnit::SymbolsPerSecond)
        return format("%.2f cps", x);
    if (unit == SpeedUnit::WordsPerMinute)
        return format("%.0f wpm", x * 10);
    return format("%.0f cpm", x * 60);
}

QString elapsedText(const ClockTime &t)
{
    char buf[48];
    if (t.hours > 0)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hours, t.minutes, t.seconds);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", t.minutes, t.seconds);
    return QString::fromLatin1(buf);
}

QString percentText(double value)
{
    return format("%.1f%%", value);
}

void refreshStatistics(Mode_2 &s, int layout, SpeedUnit unit, const MessageLookup &message, StatisticsTexts &texts)
{
    // Whole seconds only, so everything tested against this value treats the first second as no
    // time at all.
    const qint64 elapsedSec = qint64(s.elapsed.hours) * 3600 + qint64(s.elapsed.minutes) * 60 + s.elapsed.seconds;
    const qint64 m = qint64(s.leftMistypes) + s.rightMistypes;
    const double leftSec = s.leftTimeMs * 0.001;
    const double rightSec = s.rightTimeMs * 0.001;

    texts.Panel4 = QStringLiteral("%1 / %2").arg(s.typedSymbols).arg(s.totalSymbols);
    // The cast rounds down: 199 of 200 symbols show 99, not 100.
    texts.CGauge_progress = s.totalSymbols > 0 ? int(double(s.typedSymbols) / s.totalSymbols * 100) : 0;
    texts.Label_num_errors = QStringLiteral("%1 + %2 = %3").arg(s.leftMistypes).arg(s.rightMistypes).arg(m);

    // Mistypes divide the text into one more stretch than there are mistypes: 100 symbols with 4
    // mistypes give 20.0. The time interval below divides by the mistypes alone, so 60 seconds
    // with 4 give 15.0.
    s.symbolInterval = m > 0 ? double(s.typedSymbols) / double(m + 1) : double(s.typedSymbols);
    texts.Label_int_sym = format("%.1f sym", s.symbolInterval);
    s.timeInterval = m > 0 ? double(elapsedSec) / double(m) : double(elapsedSec);
    texts.Label_time_int = format("%.1f sec", s.timeInterval);

    // During the first second the session keeps the average it already had.
    if (elapsedSec != 0)
        s.avgSpeed = s.typedSymbols / double(elapsedSec);
    texts.Label_avg_speed = speedText(s.avgSpeed, unit);
    texts.Label_max_speed = speedText(s.maxSpeed, unit);

    // Every mistype counts as an extra key: 95 typed symbols and 5 mistypes give 95%. A hand that
    // has not typed yet shows 100%.
    const qint64 keys = s.typedSymbols + m;
    s.accuracy = keys != 0 ? s.typedSymbols * 100.0 / double(keys) : 100.0;
    const qint64 leftKeys = qint64(s.leftCorrect) + s.leftMistypes;
    s.leftAccuracy = leftKeys != 0 ? s.leftCorrect * 100.0 / double(leftKeys) : 100.0;
    const qint64 rightKeys = qint64(s.rightCorrect) + s.rightMistypes;
    s.rightAccuracy = rightKeys != 0 ? s.rightCorrect * 100.0 / double(rightKeys) : 100.0;
    texts.Label_accuracy = percentText(s.accuracy);
    texts.Label_left_acc = percentText(s.leftAccuracy);
    texts.Label_right_acc = percentText(s.rightAccuracy);

    // These are shares of typing time, not of keys: 6 and 4 seconds give 60% and 40%. Until a full
    // second has passed, both hands show an even 50%.
    if (elapsedSec != 0) {
        const double total = leftSec + rightSec;
        texts.Label_left_procent = percentText(total != 0 ? leftSec / total * 100 : 0);
        texts.Label_right_procent = percentText(total != 0 ? rightSec / total * 100 : 0);
    } else {
        texts.Label_left_procent = percentText(50);
        texts.Label_right_procent = percentText(50);
    }

    // Each hand is measured against its own time, so 30 correct symbols in 6 seconds make 5 per
    // second. Unlike the average, these speeds are not stored in the session.
    texts.Label_speed_left = speedText(leftSec != 0 ? s.leftCorrect / leftSec : 0, unit);
    texts.Label_speed_right = speedText(rightSec != 0 ? s.rightCorrect / rightSec : 0, unit);

    if (m > 0) {
        frequentMistypes(s, layout, texts);
    } else {
        // Calling an empty std::function throws, so without a lookup the labels get an empty text.
        const QString none = message ? message(19) : QString();
        texts.Label_left_common = none;
        texts.Label_right_common = none;
        texts.Label_errors_common = none + QStringLiteral(" \\ ") + none;
    }
}

} // namespace quindle
