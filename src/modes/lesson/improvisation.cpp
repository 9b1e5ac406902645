/*
 * Builds random practice text from a lesson's keys, sized to one screen line. generate() joins two
 * parts: keyLines() repeats each key of the lesson, and wordLines() draws pseudo-words from pool()
 * until targetLength() is passed or the words reach kLongestWord. Both grow a line until fits()
 * refuses it and then trim it back, so the injected width function and random source shape the
 * result.
 */
#include "modes/lesson/improvisation.h"

#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"

namespace quindle::lesson {

Improvisation::Improvisation(WidthFunction width, int maxWidth, RandomSource random)
    : m_width(std::move(width)), m_maxWidth(maxWidth), m_random(std::move(random))
{
}

int Improvisation::targetLength(int layout, int n)
{
    if (!isValidLayout(layout) || n < 1 || n > kLessonCount)
        return 0;
    // Rows: first lesson of the band, target of eng/dvo/aze, target of rus/uk/ger.
    static constexpr struct {
        int from, first, second;
    } bands[] = {{1, 150, 150}, {2, 100, 150}, {6, 150, 150},  {11, 100, 150}, {14, 150, 150},
                 {15, 75, 100}, {17, 75, 75},  {19, 100, 100}, {21, 150, 150}};
    int target = 0;
    // The rows must stay in ascending order, as the last one n reaches wins: lesson 12 ends on the
    // row for 11, giving 100 or 150.
    for (const auto &b : bands)
        if (n >= b.from)
            target = layout <= LayoutAze ? b.first : b.second;
    return target;
}

QByteArray Improvisation::pool(int layout, int n)
{
    QByteArray p = lessonKeys(layout, n);
    if (n >= 2)
        p += lessonKeys(layout, n - 1);
    if (n >= 3)
        p += lessonKeys(layout, n - 2);
    return p;
}

bool Improvisation::fits(const QByteArray &line) const
{
    return line.size() <= kMaxLineBytes && m_width(line) <= m_maxWidth;
}

char Improvisation::randomOf(const QByteArray &pool) const
{
    // The pool must not be empty, since the modulo would divide by zero; wordLines() returns early
    // in that case.
    return pool[qsizetype(m_random() % quint32(pool.size()))];
}

QList<QByteArray> Improvisation::keyLines(const QByteArray &keys) const
{
    QList<QByteArray> lines;
    for (const char c : keys) {
        QByteArray line;
        int appended = 0;
        for (int i = 0; i < kKeyRepeats; ++i) {
            const char shown = (m_random() & 1) ? char(keyboard::toUpperKey(quint8(c))) : c;
            if (appended > 0)
                line += ' ';
            line += shown;
            ++appended;
            if (!fits(line))
                break;
        }
        // The last two characters go: the one that did not fit and one more, so the
        // line keeps a margin on the screen.
        const int kept = std::max(0, appended - 2);
        // With single spaces between them, kept characters take 2 * kept - 1 bytes: ten appended
        // leave eight, or 15 bytes.
        line.truncate(kept == 0 ? 0 : 2 * kept - 1);
        lines << line;
    }
    return lines;
}

QList<QByteArray> Improvisation::wordLines(const QByteArray &pool, int target) const
{
    QList<QByteArray> lines;
    if (pool.isEmpty())
        return lines;
    int total = 0;
    for (int k = 2; k <= kLongestWord; ++k) {
        QByteArray line;
        for (bool first = true;; first = false) {
            QByteArray word;
            // The first word gets k + 1 letters, later ones a space and k letters, so k = 2 gives
            // lines such as "Abc De Fg".
            for (int i = 0; i <= k; ++i)
                word += (i == 0 && !first) ? ' ' : randomOf(pool);
            const int letter = first ? 0 : 1;
            word[letter] = char(keyboard::toUpperKey(quint8(word[letter])));
            line += word;
            if (!fits(line)) {
                // Drops the refused word and one more character, then redraws the new last one. If
                // even the first word is too wide the line ends up empty, yet still adds 1 to the
                // total.
                line.chop(word.size() + 1);
                if (!line.isEmpty())
                    line[line.size() - 1] = randomOf(pool);
                break;
            }
        }
        lines << line;
        total += int(line.size()) + 1;
        if (total > target)
            break;
    }
    return lines;
}

QList<QByteArray> Improvisation::generate(int layout, int n) const
{
    QList<QByteArray> lines = keyLines(lessonKeys(layout, n));
    lines += wordLines(pool(layout, n), targetLength(layout, n));
    return lines;
}

QByteArray Improvisation::fileBytes(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

} // namespace quindle::lesson
