// Draws the main window's background picture (ql_pro_back1.jpg): a calm gradient with
// a faint keyboard, the six mode tiles at the rectangles of mainwin/modeshapes and the
// site link. Usage: make_background <output.jpg> [<preview.png>]

#include "mainwin/modeshapes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace quindle;

namespace {

// The accent colours the disc behind a tile's icon, and the subtitle stands under its label.
// drawTile picks the entry by the tile's position, so a new mode shape needs an entry here and a
// case in drawIcon.
struct TileStyle {
    QColor accent;
    const char *subtitle;
};

// Same order as modeShapes().
const TileStyle styles[] = {
    {QColor(0x2e, 0x9e, 0x8f), "21 lessons"},      {QColor(0xe0, 0x7a, 0x2f), "Race an opponent"},
    {QColor(0xd2, 0x4d, 0x57), "Drill weak keys"}, {QColor(0x3b, 0x7d, 0xd8), "Any text, timed"},
    {QColor(0xc9, 0x9a, 0x1e), "Win a medal"},     {QColor(0x7b, 0x5c, 0xc9), "Two computers"},
};

// Pixel sizes are whole numbers in Qt, so halves round up: 13.5 becomes 14, and 10.5 gives the
// same size as 11.
QFont font(double pixelSize, int weight = QFont::Normal)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Paints from back to front. The first fill is opaque and covers the whole image, which matters
// because a new QImage starts with undefined pixels.
void drawBackdrop(QPainter &p, const QRect &all)
{
    QLinearGradient sky(all.topLeft(), all.bottomLeft());
    sky.setColorAt(0.0, QColor(0xf3, 0xf7, 0xfb));
    sky.setColorAt(0.55, QColor(0xdf, 0xea, 0xf3));
    sky.setColorAt(1.0, QColor(0xc4, 0xd6, 0xe6));
    p.fillRect(all, sky);

    // Beyond its radius a gradient keeps its last colour, here fully transparent, so filling the
    // whole image tints only the circle.
    QRadialGradient glow(QPointF(760, 150), 520);
    glow.setColorAt(0.0, QColor(255, 255, 255, 150));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(all, glow);

    // Two soft bands sweeping across, like light on a desk.
    p.setPen(Qt::NoPen);
    for (int band = 0; band < 2; ++band) {
        QPainterPath path;
        // Each band runs along its upper edge to the right and back along the lower one. For band
        // 0 the left side spans y 440 to 510 and the right side 360 to 420; band 1 lies 70 lower
        // and is fainter. The coordinates are fixed and do not follow a change of the image size.
        const double y0 = 300 + band * 70;
        path.moveTo(0, y0 + 140);
        path.cubicTo(300, y0 + 40, 650, y0 + 230, 1024, y0 + 60);
        path.lineTo(1024, y0 + 120);
        path.cubicTo(650, y0 + 300, 300, y0 + 110, 0, y0 + 210);
        path.closeSubpath();
        p.setBrush(QColor(255, 255, 255, band == 0 ? 46 : 30));
        p.drawPath(path);
    }
}

void drawKeyboardMotif(QPainter &p)
{
    static const char *rows[] = {"`1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,./"};
    // A pitch of 54 with keys of 46 leaves gaps of 8.
    const double pitch = 54, key = 46, left = 236, top = 452;
    // The shifts stagger the rows by about 1.5, 1.75 and 2.25 keys, as on a real keyboard.
    const double rowShift[] = {0, 81, 95, 122};
    p.setFont(font(15, QFont::DemiBold));
    for (int r = 0; r < 4; ++r) {
        const int n = int(std::strlen(rows[r]));
        for (int i = 0; i < n; ++i) {
            // For F, row 2 and i = 3, this gives x = 236 + 95 + 162 = 493 and y = 452 + 108 = 560.
            const QRectF k(left + rowShift[r] + i * pitch, top + r * pitch, key, key);
            p.setPen(QPen(QColor(0x55, 0x7a, 0x9c, 34), 1.2));
            p.setBrush(QColor(255, 255, 255, 58));
            p.drawRoundedRect(k, 7, 7);
            p.setPen(QColor(0x46, 0x6b, 0x8f, 40));
            p.drawText(k.adjusted(8, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(QLatin1Char(rows[r][i])));
        }
    }
    // The home keys carry their bumps, the rest of the motif stays quiet.
    p.setPen(QPen(QColor(0x46, 0x6b, 0x8f, 60), 2, Qt::SolidLine, Qt::RoundCap));
    // Positions 3 and 6 of the third row are F and J; a change to that string has to keep them
    // there.
    for (int i : {3, 6}) {
        const double x = left + rowShift[2] + i * pitch + key / 2;
        p.drawLine(QPointF(x - 7, top + 2 * pitch + key - 9), QPointF(x + 7, top + 2 * pitch + key - 9));
    }
    // Starts under the C and spans six keys with the five gaps between them: 6 * 46 + 5 * 8 = 316,
    // the same as 6 * 54 - 8.
    const QRectF space(left + rowShift[3] + 2 * pitch, top + 4 * pitch, 6 * pitch - 8, key);
    p.setPen(QPen(QColor(0x55, 0x7a, 0x9c, 34), 1.2));
    p.setBrush(QColor(255, 255, 255, 58));
    p.drawRoundedRect(space, 7, 7);
}

// Simple line icons, drawn in a 40 x 40 box centred on c.
void drawIcon(QPainter &p, int index, QPointF c)
{
    // The icons change the origin, pen and brush. Without the matching restore, the tile's texts
    // would be drawn relative to the icon's centre.
    p.save();
    p.translate(c);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case 0: { // open book
        QPainterPath b;
        b.moveTo(0, -9);
        b.cubicTo(-6, -13, -13, -13, -17, -11);
        b.lineTo(-17, 11);
        b.cubicTo(-13, 9, -6, 9, 0, 13);
        b.cubicTo(6, 9, 13, 9, 17, 11);
        b.lineTo(17, -11);
        b.cubicTo(13, -13, 6, -13, 0, -9);
        // The outline is back at the top of the spine here, and this last line draws the spine
        // itself.
        b.lineTo(0, 13);
        p.drawPath(b);
        break;
    }
    case 1: { // lightning bolt
        QPolygonF bolt;
        bolt << QPointF(4, -16) << QPointF(-9, 3) << QPointF(-1, 3) << QPointF(-5, 16) << QPointF(9, -4)
             << QPointF(1, -4) << QPointF(4, -16);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawPolygon(bolt);
        break;
    }
    case 2: { // target
        p.drawEllipse(QPointF(0, 0), 14, 14);
        p.drawEllipse(QPointF(0, 0), 7.5, 7.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        break;
    }
    case 3: { // stopwatch
        // The dial's centre is at y = 3 to leave room for the button above it, so both hands start
        // there too.
        p.drawEllipse(QPointF(0, 3), 13, 13);
        p.drawLine(QPointF(0, -10), QPointF(0, -14));
        p.drawLine(QPointF(-4, -15), QPointF(4, -15));
        p.drawLine(QPointF(0, 3), QPointF(0, -5));
        p.drawLine(QPointF(0, 3), QPointF(6, 6));
        break;
    }
    case 4: { // medal
        p.drawLine(QPointF(-8, -16), QPointF(-3, -5));
        p.drawLine(QPointF(8, -16), QPointF(3, -5));
        p.drawEllipse(QPointF(0, 5), 10, 10);
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 5.6 and 2.4. Since y grows
            // downwards, starting at -90 degrees points the first tip up: i = 0 gives (0, -0.6)
            // around the medal's centre at y = 5.
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 2.4 : 5.6;
            star << QPointF(r * std::cos(a), 5 + r * std::sin(a));
        }
        // The 2.6 wide outline would blur a star this small, so it is filled only.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(star);
        break;
    }
    case 5: { // two screens and a link
        // The two screens mirror each other about x = 0, and each stand starts at its screen's
        // middle: -18 + 7.5 = -10.5.
        p.drawRoundedRect(QRectF(-18, -12, 15, 12), 2, 2);
        p.drawRoundedRect(QRectF(3, -12, 15, 12), 2, 2);
        p.drawLine(QPointF(-10.5, 0), QPointF(-10.5, 6));
        p.drawLine(QPointF(10.5, 0), QPointF(10.5, 6));
        p.drawLine(QPointF(-10.5, 6), QPointF(10.5, 6));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 6), 2.4, 2.4);
        p.drawLine(QPointF(0, 6), QPointF(0, 13));
        break;
    }
    }
    p.restore();
}

void drawTile(QPainter &p, const ModeShape &shape, int index)
{
    const TileStyle &style = styles[index];
    // The half-pixel inset puts the one-pixel outline on pixel centres, which keeps its straight
    // edges sharp under antialiasing.
    const QRectF r = QRectF(shape.area).adjusted(0.5, 0.5, -0.5, -0.5);

    // Shadow, card, accent bar.
    p.setPen(Qt::NoPen);
    // The widest and lowest layer comes first with alpha 6, then 12 and 18, so the shadow is
    // darkest close to the card.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0x1d, 0x3a, 0x57, 6 * (4 - i)));
        p.drawRoundedRect(r.translated(0, i).adjusted(-i / 2.0, 0, i / 2.0, 0), 12, 12);
    }
    QLinearGradient card(r.topLeft(), r.bottomLeft());
    card.setColorAt(0, QColor(255, 255, 255, 250));
    card.setColorAt(1, QColor(0xf2, 0xf6, 0xfa, 250));
    p.setBrush(card);
    p.setPen(QPen(QColor(0xb8, 0xcb, 0xdc), 1));
    p.drawRoundedRect(r, 12, 12);

    // The disc reaches from 11 to 57 pixels inside the tile, and the text starts at 64.
    const QPointF iconCentre(r.left() + 34, r.center().y());
    QLinearGradient disc(iconCentre - QPointF(0, 23), iconCentre + QPointF(0, 23));
    disc.setColorAt(0, style.accent.lighter(118));
    disc.setColorAt(1, style.accent.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(iconCentre, 23, 23);
    drawIcon(p, index, iconCentre);

    QString label = QString::fromLatin1(shape.hint);
    label.remove(QStringLiteral(" mode"));
    const QRectF textBox(r.left() + 64, r.top() + 8, r.width() - 70, r.height() - 16);
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Measured with the same font, width and wrap flags as the drawing below; a change to one side
    // only would put the texts off centre or cut a wrapped line.
    const QRectF labelBox = QFontMetricsF(font(13.5, QFont::Bold)).boundingRect(textBox, wrap, label);
    const QRectF subBox = QFontMetricsF(font(10.5)).boundingRect(textBox, wrap, QString::fromLatin1(style.subtitle));
    const double gap = 3;
    // Centres label, gap and subtitle as one block. In a box 64 high, a label of 16 and a subtitle
    // of 13 would start (64 - 16 - 3 - 13) / 2 = 16 below its top.
    double y = textBox.top() + (textBox.height() - labelBox.height() - gap - subBox.height()) / 2;
    p.setPen(QColor(0x1f, 0x36, 0x4d));
    p.setFont(font(13.5, QFont::Bold));
    p.drawText(QRectF(textBox.left(), y, textBox.width(), labelBox.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    y += labelBox.height() + gap;
    p.setPen(QColor(0x5a, 0x71, 0x88));
    p.setFont(font(10.5));
    p.drawText(QRectF(textBox.left(), y, textBox.width(), subBox.height()),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromLatin1(style.subtitle));
}

void drawModeColumn(QPainter &p)
{
    // Needs at least one shape, with the topmost first and the lowest last, because the panel is
    // sized from these two alone.
    const auto shapes = modeShapes();
    const QRect first = shapes.front().area, last = shapes.back().area;
    // The panel begins 40 above the first tile to hold the heading, so a height of 56 more than
    // the tiles leaves 16 below the last one.
    const QRectF panel(first.left() - 8, first.top() - 40, first.width() + 16, last.bottom() - first.top() + 56);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(panel, 16, 16);

    p.setFont(font(11, QFont::DemiBold));
    p.setPen(QColor(0x4a, 0x66, 0x82));
    QFont f = p.font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(f);
    // The heading ends 32 below the panel's top, 8 above the first tile.
    p.drawText(QRectF(panel.left() + 14, panel.top() + 10, panel.width() - 28, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("TRAINING MODES"));

    for (int i = 0; i < int(shapes.size()); ++i)
        drawTile(p, shapes[i], i);
}

void drawSiteLink(QPainter &p)
{
    const QRectF r = QRectF(siteLinkArea()).adjusted(0.5, 4.5, -0.5, -4.5);
    p.setPen(QPen(QColor(0x9d, 0xb6, 0xcc), 1));
    p.setBrush(QColor(255, 255, 255, 190));
    // A corner radius of half the height turns the box into a pill.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QPointF g(r.left() + 15, r.center().y());
    p.setPen(QPen(QColor(0x3b, 0x7d, 0xd8), 1.4));
    p.setBrush(Qt::NoBrush);
    // Circle, narrow ellipse and middle line together make a globe. It ends 22 from the left edge,
    // and the text starts at 27.
    p.drawEllipse(g, 7, 7);
    p.drawEllipse(g, 3, 7);
    p.drawLine(g - QPointF(7, 0), g + QPointF(7, 0));
    p.setFont(font(10, QFont::DemiBold));
    p.setPen(QColor(0x2a, 0x5f, 0xa8));
    p.drawText(QRectF(r.left() + 27, r.top(), r.width() - 29, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quindle PRO site"));
}

void drawProgramName(QPainter &p, const QRect &all)
{
    p.setFont(font(13, QFont::Bold));
    p.setPen(QColor(0x3c, 0x5a, 0x78, 200));
    // The second line reuses this box 17 lower, which ends 5 above the last pixel row.
    const QRectF box(all.right() - 320, all.bottom() - 42, 300, 20);
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quindle PRO"));
    p.setFont(font(10.5));
    p.setPen(QColor(0x55, 0x70, 0x8b, 190));
    p.drawText(box.translated(0, 17), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Typing Tutor"));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before the application object is built, since that is when Qt picks its
    // platform. It lets the tool run without a display, and a value already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after QGuiApplication has taken its own options out of argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_background <output.jpg> [<preview.png>]\n");
        return 2;
    }
    QImage image(backgroundWidth, backgroundHeight, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect all = image.rect();
        // The backdrop has to come first, as it covers everything; the tiles then lie over the
        // faint keyboard.
        drawBackdrop(p, all);
        drawKeyboardMotif(p);
        drawModeColumn(p);
        drawSiteLink(p);
        drawProgramName(p, all);
    }
    // The format is named outright, so the file's extension does not matter.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc > 2)
        image.save(QString::fromLocal8Bit(argv[2]), "PNG");
    return 0;
}
