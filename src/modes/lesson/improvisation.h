#pragma once
// The Improvisation text of a lesson: first a key line per new character (the
// character and its capital, at random), then word lines of random pseudo-words drawn
// from the lesson's characters and those of the two lessons before it, longer by one
// character per line, until the word lines pass the lesson's target length. Every
// line is as long as fits on one line of the typing screen.

#include <QByteArray>
#include <QList>
#include <functional>

namespace quindle::lesson {

class Improvisation {
public:
    // The display width of a line (any unit), and a source of uniform random numbers.
    using WidthFunction = std::function<int(const QByteArray &)>;
    using RandomSource = std::function<quint32()>;

    // A line longer than this never fits, whatever the width function says, so a
    // measure that reports no width cannot make a line grow for ever.
    static constexpr int kMaxLineBytes = 400;
    static constexpr int kKeyRepeats = 37;
    static constexpr int kLongestWord = 100;

    Improvisation(WidthFunction width, int maxWidth, RandomSource random);

    // Lesson n (1-21) of a layout; 0 for an unknown lesson.
    static int targetLength(int layout, int n);
    // The lesson's characters, then those of lesson n-1 and n-2 where they exist.
    static QByteArray pool(int layout, int n);

    QList<QByteArray> keyLines(const QByteArray &keys) const;
    // Word lines until their total length (line breaks counted as one) exceeds `target`.
    QList<QByteArray> wordLines(const QByteArray &pool, int target) const;
    // Key lines then word lines, without line breaks.
    QList<QByteArray> generate(int layout, int n) const;

    // The lines as a text file: each line ended by CR LF.
    static QByteArray fileBytes(const QList<QByteArray> &lines);

private:
    bool fits(const QByteArray &line) const;
    char randomOf(const QByteArray &pool) const;

    WidthFunction m_width;
    int m_maxWidth;
    RandomSource m_random;
};

} // namespace quindle::lesson
