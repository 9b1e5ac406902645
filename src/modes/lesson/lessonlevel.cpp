/*
 * Finds where symbols belong in the course and builds the drill proposed after a lesson.
 * problemPresetAfterLesson collects the mistyped symbols, lets lessonLevel place them, and from
 * that level derives the accompanying keys and the separators.
 */
#include "modes/lesson/lessonlevel.h"

#include "engine/mode2.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"

namespace quindle::lesson {

namespace {

// The lesson index from which each separator joins the drill: "," "." ";" ":".
std::array<int, 4> separatorLevels(int layout)
{
    switch (layout) {
    case LayoutDvo:
        return {5, 2, 11, 11};
    case LayoutAze:
        return {8, 9, 9, 10};
    case LayoutRus:
        return {12, 12, 16, 17};
    case LayoutGer:
        return {10, 11, 10, 11};
    default:
        return {10, 11, 1, 1}; // eng, uk
    }
}

} // namespace

int lessonLevel(const QByteArray &symbols, int layout)
{
    // Each symbol found overwrites the level, so order matters: with the eng layout "ea" ends at 0
    // and "ae" at 3.
    int level = 0;
    for (char c : symbols)
        for (int j = 0; j < 20; ++j)
            if (lessonKeys(layout, j + 1).contains(c))
                level = j;
    return level;
}

ProblemPreset problemPresetAfterLesson(const Mode_2 &session, int layout)
{
    ProblemPreset p;
    const QByteArray row = keyboard::symbolRow(layout);
    const int n = int(qMin<qsizetype>(row.size(), Mode_2::kSymbolSlots));
    for (int i = 0; i < n; ++i) {
        const char c = row[i];
        if (c == ' ' || quint8(c) == keyboard::kLineEnd || c == 0)
            continue;
        if (session.leftMistypesBySymbol[size_t(i)] > 0)
            p.problem += c;
        if (session.rightMistypesBySymbol[size_t(i)] > 0)
            p.problem += c;
    }
    p.level = lessonLevel(p.problem, layout);
    for (int j = 1; j <= p.level + 1; ++j)
        p.accompanying += lessonKeys(layout, j);
    for (char c : p.problem) {
        // A symbol mistyped by both hands is in problem twice, and its second search may find
        // nothing left.
        const qsizetype at = p.accompanying.indexOf(c);
        if (at >= 0)
            p.accompanying.remove(at, 1);
    }
    const std::array<int, 4> from = separatorLevels(layout);
    // For eng at level 9, ";" and ":" are on while "," and "." are off.
    for (size_t i = 0; i < from.size(); ++i)
        p.separators[i] = p.level >= from[i];
    return p;
}

} // namespace quindle::lesson
