/*
 * Finds a window's English default text by a linear search on object name, kind and index; the
 * first match wins, and a miss gives -1 or an empty string.
 */
#include "lang/windowtexts.h"

#include <cstring>

namespace quindle {

int textIndex(WindowTextOrder order, const char *object, TextKind kind, int index)
{
    for (size_t i = 0; i < order.size(); ++i) {
        const WindowText &t = order[i];
        if (t.kind == kind && t.index == index && std::strcmp(t.object, object) == 0)
            return int(i);
    }
    return -1;
}

QString englishText(WindowTextOrder order, const char *object, TextKind kind, int index)
{
    const int i = textIndex(order, object, kind, index);
    return i < 0 ? QString() : QString::fromUtf8(order[size_t(i)].english);
}

} // namespace quindle
