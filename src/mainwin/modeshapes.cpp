#include "mainwin/modeshapes.h"

#include <cstring>
#include <iterator>

namespace quindle {

namespace {

// A column of tiles at the left edge: the windows that open over the main window
// are centred, so the tiles stay reachable while a mode window is up.
constexpr int tileLeft = 16;
constexpr int tileWidth = 176;
constexpr int tileHeight = 84;
constexpr int tileTop = 64;
constexpr int tilePitch = tileHeight + 14;

constexpr QRect tile(int i)
{
    return QRect(tileLeft, tileTop + i * tilePitch, tileWidth, tileHeight);
}

constexpr ModeShape shapes[] = {
    {"ShapeLesson", tile(0), "Lesson mode"},
    {"ShapeExtreme", tile(1), "Extreme Typing mode"},
    {"ShapeProblem", tile(2), "Problem Symbols mode"},
    {"ShapeTest", tile(3), "Typing Test mode"},
    {"ShapeExam", tile(4), "Exam mode"},
    {"Shape14", tile(5), "Network Challenge mode"},
};

static_assert(tile(5).bottom() < 725, "the tiles must stay clear of the site link");

} // namespace

std::span<const ModeShape> modeShapes()
{
    return shapes;
}

const ModeShape *hitTest(QPoint point)
{
    for (const ModeShape &s : shapes)
        if (s.area.contains(point))
            return &s;
    return nullptr;
}

const ModeShape *modeShape(const char *objectName)
{
    for (const ModeShape &s : shapes)
        if (std::strcmp(s.objectName, objectName) == 0)
            return &s;
    return nullptr;
}

QRect siteLinkArea()
{
    return QRect(QPoint(9, 725), QPoint(140, 765));
}

bool isOnSiteLink(QPoint point)
{
    return siteLinkArea().contains(point);
}

} // namespace quindle
