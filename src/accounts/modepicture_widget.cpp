/*
 * Draws the six mode pictures with vector painting, so that one set of drawings serves both the
 * small button icons and the large pictures. Each drawing function works in a square of 100 by 100
 * units, and draw() scales that square to the target and picks the function by mode number.
 * pixmap() and paintEvent() both go through draw(), each with a fresh painter.
 */
#include "accounts/modepicture_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quindle {

namespace {

// All proportions follow the rectangle: a key 40 units wide gets corners of 6.4 and letters 22
// high. The shadow is the same shape moved down by 3 and is filled first, so the key covers most
// of it. The painter's font and pen stay changed afterwards.
void keycap(QPainter &p, const QRectF &r, const QString &label, const QColor &ink)
{
    QPainterPath path;
    path.addRoundedRect(r, r.width() * 0.16, r.width() * 0.16);
    p.fillPath(path.translated(0, 3), QColor(0, 0, 0, 60));
    p.fillPath(path, QColor(0xfa, 0xfa, 0xf7));
    p.setPen(QPen(QColor(0x60, 0x6a, 0x78), 1.5));
    p.drawPath(path);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.55));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, label);
}

void lesson(QPainter &p)
{
    // An open book with a key on it.
    p.setPen(QPen(QColor(0x2a, 0x4d, 0x7a), 2.5));
    p.setBrush(QColor(0xe8, 0xf0, 0xfb));
    // Both pages are open paths from the top of the spine at (50, 30) to its foot at (50, 84).
    // Filling closes them, but no outline is drawn along the spine.
    QPainterPath left, right;
    left.moveTo(50, 30), left.cubicTo(38, 22, 20, 22, 10, 26), left.lineTo(10, 80),
        left.cubicTo(22, 76, 38, 76, 50, 84);
    right.moveTo(50, 30), right.cubicTo(62, 22, 80, 22, 90, 26), right.lineTo(90, 80),
        right.cubicTo(78, 76, 62, 76, 50, 84);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x9a, 0xb0, 0xcc), 2));
    for (int y = 38; y <= 66; y += 9)
        p.drawLine(QPointF(16, y), QPointF(42, y + 2));
    keycap(p, QRectF(56, 40, 28, 28), QStringLiteral("F"), QColor(0x2a, 0x4d, 0x7a));
}

void extreme(QPainter &p)
{
    QRadialGradient g(50, 50, 46);
    g.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    g.setColorAt(1, QColor(0xf5, 0x7c, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    QPainterPath bolt;
    bolt.moveTo(56, 10), bolt.lineTo(28, 56), bolt.lineTo(48, 56), bolt.lineTo(40, 90), bolt.lineTo(72, 42),
        bolt.lineTo(52, 42), bolt.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
}

void problem(QPainter &p)
{
    keycap(p, QRectF(8, 14, 40, 40), QStringLiteral(";"), QColor(0x33, 0x33, 0x33));
    keycap(p, QRectF(52, 14, 40, 40), QStringLiteral("Q"), QColor(0x33, 0x33, 0x33));
    keycap(p, QRectF(30, 54, 40, 40), QStringLiteral("?"), QColor(0xd3, 0x2f, 0x2f));
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 3));
    p.setBrush(Qt::NoBrush);
    // The ring leaves 5 units around the third key on every side, singling it out.
    p.drawEllipse(QRectF(25, 49, 50, 50));
}

void typingTest(QPainter &p)
{
    // A stopwatch.
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 3));
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    p.drawRoundedRect(QRectF(43, 6, 14, 10), 2, 2);
    p.drawLine(QPointF(76, 24), QPointF(82, 18));
    p.setBrush(QColor(0xe0, 0xf7, 0xfa));
    p.setPen(QPen(QColor(0x00, 0x83, 0x8f), 5));
    p.drawEllipse(QPointF(50, 56), 38, 38);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 2));
    // Twelve marks, 30 degrees apart, run from 30 to 34 units from the centre, just inside the
    // rim. save() and restore() undo each turn; otherwise the shifts and rotations would add up
    // from mark to mark.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(50, 56);
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -30), QPointF(0, -34));
        p.restore();
    }
    p.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 56), QPointF(66, 36));
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 56), QPointF(50, 32));
}

// The order of drawing makes the overlaps: the right ribbon crosses over the left one, and the
// medal, whose top is at y = 38, hides the ribbon ends at y = 48.
void exam(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    QPolygonF ribbonL{{30, 4}, {46, 4}, {58, 48}, {42, 48}};
    QPolygonF ribbonR{{70, 4}, {54, 4}, {42, 48}, {58, 48}};
    p.drawPolygon(ribbonL);
    p.setBrush(QColor(0xe5, 0x39, 0x35));
    p.drawPolygon(ribbonR);
    QRadialGradient g(44, 60, 34);
    g.setColorAt(0, QColor(0xff, 0xf1, 0x76));
    g.setColorAt(1, QColor(0xf9, 0xa8, 0x25));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xc7, 0x7c, 0x02), 3));
    p.drawEllipse(QPointF(50, 66), 28, 28);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(QColor(0x8d, 0x5a, 0x00));
    p.drawText(QRectF(22, 38, 56, 56), Qt::AlignCenter, QStringLiteral("1"));
}

// The stand reaches 8 units below the rectangle, so callers must leave that room. For the first
// screen in network() it ends at y = 50.
void monitor(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 2.5));
    p.setBrush(QColor(0xbb, 0xde, 0xfb));
    p.drawRoundedRect(r, 3, 3);
    p.drawLine(QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.bottom() + 8));
    p.drawLine(QPointF(r.center().x() - 9, r.bottom() + 8), QPointF(r.center().x() + 9, r.bottom() + 8));
}

void network(QPainter &p)
{
    monitor(p, QRectF(4, 14, 38, 28));
    monitor(p, QRectF(58, 50, 38, 28));
    p.setPen(QPen(QColor(0x43, 0xa0, 0x47), 3, Qt::DashLine, Qt::RoundCap));
    // The monitors leave a blue brush set, and drawPath() would fill the open curves with it.
    p.setBrush(Qt::NoBrush);
    QPainterPath link;
    link.moveTo(23, 52), link.cubicTo(23, 80, 50, 70, 56, 64);
    p.drawPath(link);
    QPainterPath back;
    back.moveTo(44, 28), back.cubicTo(70, 28, 77, 34, 77, 46);
    p.drawPath(back);
}

// Centres the largest square that fits: a target of 200 by 100 gives a scale of 1 and a shift of
// 50 to the right. The painter's transformation is not restored, so it should not be reused for
// other drawing. Mode numbers outside 0 to 4 get the network picture.
void draw(QPainter &p, int mode, const QRectF &target)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(target.width(), target.height());
    p.translate(target.center().x() - side / 2, target.center().y() - side / 2);
    p.scale(side / 100, side / 100);
    switch (mode) {
    case 0:
        lesson(p);
        break;
    case 1:
        extreme(p);
        break;
    case 2:
        problem(p);
        break;
    case 3:
        typingTest(p);
        break;
    case 4:
        exam(p);
        break;
    default:
        network(p);
        break;
    }
}

} // namespace

ModePictureWidget::ModePictureWidget(int mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setMinimumSize(120, 120);
}

QPixmap ModePictureWidget::pixmap(int mode, int size)
{
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so it must be cleared before painting; transparency
    // lets the button show through around the icon.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    draw(p, mode, QRectF(0, 0, size, size));
    return pm;
}

void ModePictureWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // For the 150 by 150 pictures of the menu, the margin of 6 leaves a square of 138, which is a
    // scale of 1.38.
    draw(p, m_mode, QRectF(rect()).adjusted(6, 6, -6, -6));
}

} // namespace quindle
