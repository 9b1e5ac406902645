#pragma once
// The clickable areas of the main window's background picture (ql_pro_back1.jpg), in
// client pixels from the picture's top-left corner. The picture is drawn from these
// same rectangles (tools/make_background), so the two cannot drift apart.

#include <QPoint>
#include <QRect>
#include <span>

namespace quindle {

struct ModeShape {
    const char *objectName;
    QRect area;
    const char *hint; // English default; the language file may replace it
};

// ShapeLesson, ShapeExtreme, ShapeProblem, ShapeTest, ShapeExam, Shape14 (Network
// Challenge), top to bottom.
std::span<const ModeShape> modeShapes();
// The shape under a point, or null.
const ModeShape *hitTest(QPoint point);
const ModeShape *modeShape(const char *objectName);

// The maker's site link: 9 <= x <= 140, 725 <= y <= 765.
QRect siteLinkArea();
bool isOnSiteLink(QPoint point);

// The size the picture is drawn at.
constexpr int backgroundWidth = 1024;
constexpr int backgroundHeight = 768;

} // namespace quindle
