/*
 * Looks up key counts in a fixed table by lesson and layout, and adds up a layout's column for the
 * course total.
 */
#include "accounts/lessonkeycounts.h"

#include "keyboard/layouts.h"

namespace quindle {

namespace {
// Rows: lessons 1-21; columns: LayoutId eng, dvo, aze, rus, uk, ger.
constexpr int kCounts[kCourseLessons][kLayoutCount] = {
    {4, 4, 4, 4, 4, 4}, {5, 4, 4, 4, 5, 4}, {4, 4, 2, 3, 4, 2}, {2, 3, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2}, {2, 3, 2, 2, 2, 2}, {2, 3, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}, {2, 2, 3, 2, 2, 2},
    {3, 2, 3, 2, 3, 3}, {3, 2, 3, 2, 3, 3}, {3, 3, 3, 3, 3, 3}, {4, 4, 1, 2, 4, 3}, {4, 4, 3, 4, 4, 4},
    {4, 4, 2, 4, 4, 4}, {4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4}, {4, 4, 3, 4, 4, 4}, {6, 4, 3, 6, 6, 4},
    {1, 1, 1, 1, 1, 1},
};
} // namespace

int lessonKeyCount(int layout, int lesson)
{
    if (!isValidLayout(layout) || lesson < 1 || lesson > kCourseLessons)
        return 0;
    return kCounts[lesson - 1][layout];
}

// For layout 0 the column adds up to 67, so the result is 66. An invalid layout adds only zeros
// and gives -1, so check the layout first.
int courseKeyTotal(int layout)
{
    int total = 0;
    for (int lesson = 1; lesson <= kCourseLessons; ++lesson)
        total += lessonKeyCount(layout, lesson);
    return total - 1;
}

} // namespace quindle
