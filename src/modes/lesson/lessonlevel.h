#pragma once
// Where a set of symbols sits in the course, and the Problem-symbols drill that the
// results window proposes after a lesson.

#include <QByteArray>
#include <array>

namespace quindle {
struct Mode_2;
}

namespace quindle::lesson {

// For every symbol in order, the index (0-19) of the last of lessons 1-20 whose keys
// hold it; the last symbol that any of them holds decides. 0 when none does.
int lessonLevel(const QByteArray &symbols, int layout);

struct ProblemPreset {
    QByteArray problem;
    QByteArray accompanying;
    std::array<bool, 4> separators{}; // "," "." ";" ":"
    int level = 0;                    // the lesson index the drill belongs to
    int volume = 250;
    int concentration = 40;
    int wordMin = 3;
    int wordMax = 8;
};

// The symbols of the layout's symbol row the session mistyped (once per hand that
// mistyped them; space and line end left out), their level, and the keys of lessons
// 1 ... level + 1 without one occurrence of each problem symbol.
ProblemPreset problemPresetAfterLesson(const Mode_2 &session, int layout);

} // namespace quindle::lesson
