/*
 * Paints one hand with its lit finger frames and caption, using left-hand shapes that are mirrored
 * for the right hand. Skin and nails are drawn into a cached pixmap, and each paint copies it and
 * adds frames and caption from the stored lights. showFinger compares new lights with the stored
 * ones and requests a repaint of the differing areas only, so those areas must cover whatever the
 * painting code draws there.
 */
#include "mainwin/hand_widget.h"

#include "mainwin/keyboard_widget.h"

#include <QPainter>

namespace quindle {

namespace {

const QColor kSkin(0xF8, 0xDD, 0xCB);
const QColor kSkinLine(0xD4, 0xA4, 0x8A);
const QColor kThumbFrameFill(0xB8, 0xA6, 0xE8);
constexpr int kHandHeight = 196;

// Lengths run upwards from the base while y grows downwards: the middle finger's tip lies at y 112
// - 92 = 20.
struct FingerShape {
    double baseX, baseY; // middle of the finger where it meets the palm
    double length, width;
    double angle; // degrees, clockwise from straight up
};

// Drawn as a left hand seen from above, fingers up, the thumb on the right; the
// right hand is its mirror image.
constexpr FingerShape kFingers[kHandFingerCount] = {
    {25, 126, 58, 20, -7},  // pinky
    {47, 116, 80, 21, -3},  // ring
    {70, 112, 92, 22, 0},   // middle
    {93, 118, 80, 22, 4},   // index
    {101, 160, 48, 25, 40}, // thumb
};

} // namespace

HandWidget::HandWidget(Side side, QWidget *parent) : QWidget(parent), m_side(side)
{
    // The cached pixmap is renewed for a new pixel ratio but not for a new size, so the size has
    // to stay fixed.
    setFixedSize(kSize);
}

void HandWidget::showFinger(const FingerLights &lights)
{
    showFinger(m_side == Side::Left ? lights.left : lights.right);
}

void HandWidget::showFinger(const HandLights &hand)
{
    // Equal lights cause no repaint at all.
    if (hand.lit == m_lights.lit && hand.caption == m_lights.caption)
        return;
    // Only the fingers that change and the caption are repainted.
    QRegion changed;
    for (int finger = 0; finger < kHandFingerCount; ++finger)
        if (hand.lit[size_t(finger)] != m_lights.lit[size_t(finger)])
            changed += fingerArea(finger);
    if (hand.caption != m_lights.caption)
        changed += QRect(0, kHandHeight, width(), height() - kHandHeight);
    // Stored only after the comparisons above, which need the old lights.
    m_lights = hand;
    update(changed);
}

void HandWidget::clearFingers()
{
    m_lights = HandLights();
    update();
}

bool HandWidget::isFingerLit(int finger) const
{
    // The range tests come first so that a bad index never reaches the array.
    return finger >= 0 && finger < kHandFingerCount && m_lights.lit[finger];
}

bool HandWidget::isFrameLit(const QString &frameName) const
{
    // Only this hand's names are compared, so a frame name of the other hand gives false.
    for (int finger = 0; finger < kHandFingerCount; ++finger) {
        if (FingerLighting::frameName(m_side == Side::Left, finger) == frameName)
            return m_lights.lit[finger];
    }
    return false;
}

void HandWidget::setFrameColours(const QColor &outline, const QColor &fill)
{
    m_frameOutline = outline;
    m_frameFill = fill;
    update();
}

void HandWidget::setCaptionColours(const QColor &back, const QColor &text)
{
    m_captionBack = back;
    m_captionText = text;
    update();
}

QPainterPath HandWidget::fingerPath(int finger)
{
    const FingerShape &f = kFingers[finger];
    QPainterPath path;
    // The finger reaches a little into the palm so that the two join smoothly.
    path.addRoundedRect(QRectF(-f.width / 2, -f.length, f.width, f.length + 14), f.width / 2, f.width / 2);
    QTransform t;
    // Qt applies the later call first: the finger turns about its own base at the origin and is
    // then moved into place. In the other order it would swing round the widget's corner.
    t.translate(f.baseX, f.baseY);
    t.rotate(f.angle);
    return t.map(path);
}

QPainterPath HandWidget::palmPath()
{
    QPainterPath palm;
    palm.moveTo(14, 124);
    palm.cubicTo(14, 108, 102, 104, 104, 122);
    palm.lineTo(108, 150);
    palm.cubicTo(110, 176, 98, 194, 74, 194);
    palm.lineTo(42, 194);
    palm.cubicTo(22, 192, 12, 172, 13, 150);
    palm.closeSubpath();
    return palm;
}

const std::array<QPainterPath, kHandFingerCount> &HandWidget::framePaths()
{
    // Built on first use and shared by both hands, in left-hand coordinates; users mirror the
    // result themselves.
    static const std::array<QPainterPath, kHandFingerCount> frames = [] {
        std::array<QPainterPath, kHandFingerCount> f;
        for (int finger = 0; finger < kHandFingerCount; ++finger) {
            // Only the part of a finger outside the palm is framed.
            const QPainterPath shape = fingerPath(finger);
            // The palm is lowered by 6 before it is cut away, so a frame reaches slightly past the
            // palm's edge. The thumb keeps its whole shape.
            f[size_t(finger)] = finger == FingerThumb ? shape : shape.subtracted(palmPath().translated(0, 6));
        }
        return f;
    }();
    return frames;
}

QRect HandWidget::fingerArea(int finger) const
{
    // The frame's pen is 3 wide and so reaches 1.5 beyond the path; the margin of 3 also covers
    // rounding and smoothed edges.
    QRect r = framePaths()[size_t(finger)].boundingRect().toAlignedRect().adjusted(-3, -3, 3, 3);
    if (m_side == Side::Right)
        r.moveLeft(width() - r.right() - 1);
    return r;
}

void HandWidget::paintEvent(QPaintEvent *)
{
    // The hand itself never changes: it is drawn once, and each key paints only the frames.
    const qreal dpr = devicePixelRatioF();
    if (m_base.isNull() || m_base.devicePixelRatio() != dpr) {
        m_base = QPixmap(size() * dpr);
        m_base.setDevicePixelRatio(dpr);
        m_base.fill(Qt::transparent);
        // This painter ends with the block, before the pixmap is drawn to the widget.
        QPainter base(&m_base);
        paintHand(base);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_base);
    p.save();
    if (m_side == Side::Right) {
        // Together these map x to width - x. The restore after the loop undoes it, or the caption
        // would come out mirrored.
        p.translate(width(), 0);
        p.scale(-1, 1);
    }
    const auto &frames = framePaths();
    for (int finger = 0; finger < kHandFingerCount; ++finger) {
        if (!m_lights.lit[finger])
            continue;
        QColor fill = finger == FingerThumb ? kThumbFrameFill : m_frameFill;
        // Caps the opacity so that the hand shows through the frame; a more transparent setting is
        // kept.
        fill.setAlpha(std::min(fill.alpha(), 215));
        p.setPen(QPen(m_frameOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(frames[size_t(finger)]);
    }
    p.restore();
    paintCaption(p);
}

void HandWidget::paintHand(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    if (m_side == Side::Right) {
        p.translate(width(), 0);
        p.scale(-1, 1);
    }
    QPainterPath hand = palmPath();
    // Uniting the shapes leaves one outline, without lines where fingers meet the palm.
    for (int finger = 0; finger < kHandFingerCount; ++finger)
        hand = hand.united(fingerPath(finger));
    p.setPen(QPen(kSkinLine, 1.5));
    p.setBrush(kSkin);
    p.drawPath(hand.simplified());

    const bool left = m_side == Side::Left;
    for (int finger = 0; finger < kHandFingerCount; ++finger) {
        const FingerShape &f = kFingers[finger];
        // A nail in the finger's zone tint ties the hand to the keyboard colours.
        QTransform t;
        t.translate(f.baseX, f.baseY);
        t.rotate(f.angle);
        QPainterPath nail;
        // Leaves 4 on each side: a finger 22 wide gets a nail 14 wide and about 16 high.
        const double w = f.width - 8;
        nail.addRoundedRect(QRectF(-w / 2, -f.length + 4, w, w * 1.15), w / 2.2, w / 2.2);
        // The shape is mirrored but the zone is not: the index nail takes zone 3 on the left hand
        // and zone 4 on the right.
        const QColor tint = KeyboardWidget::zoneColour(FingerLighting::zoneOfFinger(left, finger));
        p.setPen(QPen(tint.darker(135), 1));
        p.setBrush(tint);
        p.drawPath(t.map(nail));
    }
    p.restore();
}

void HandWidget::paintCaption(QPainter &p) const
{
    // Spans y 200 to 224, inside the strip from 196 down that showFinger repaints for a new
    // caption.
    const QRectF panel(4, kHandHeight + 4, width() - 8, height() - kHandHeight - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(m_captionBack);
    p.drawRoundedRect(panel, 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(m_captionText);
    p.drawText(panel, Qt::AlignCenter, m_lights.caption);
}

} // namespace quindle
