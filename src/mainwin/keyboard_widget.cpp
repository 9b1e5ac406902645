/*
 * Draws a keyboard in one of two fixed sizes and frames the key of a given character. The
 * rectangles are worked out once and depend on the size alone; the layout decides legends and
 * tints. Painting has two layers: paintKeys() fills the pixmap m_base with keys and covers, and
 * paintEvent() copies it and draws the frames on top. A change to the layout or the covers must
 * therefore clear m_base before update(), while a change to a frame needs only update().
 */
#include "mainwin/keyboard_widget.h"

#include "keyboard/codepage.h"

#include <QPainter>
#include <algorithm>

namespace quindle {

namespace {

using keyboard::ShiftSide;

// Character keys are numbered through the rows from top to bottom: 0-12, 13-24, 25-35 and 36-45.
// Each start must equal the previous start plus the previous length.
constexpr int kRowStart[4] = {0, 13, 25, 36};
constexpr int kRowLength[4] = {13, 12, 11, 10};
constexpr int kHomeBumpKeys[] = {28, 31};

const QColor kCaseColour(0xE3, 0xE6, 0xEC);
const QColor kCaseBorder(0xC9, 0xCE, 0xD7);
const QColor kNeutralKey(0xF6, 0xF7, 0xF9);
const QColor kKeyText(0x2A, 0x2E, 0x37);
const QColor kLabelText(0x6B, 0x72, 0x80);
const QColor kCoverHatch(0x9A, 0xA3, 0xB0);
const QColor kUncoveredOutline(0xE5, 0x39, 0x35);

// Searching from the last row up, the first start not above the key is its row: 24 gives row 1, 25
// gives row 2.
int rowIndexOf(int key)
{
    for (int row = 3; row >= 0; --row) {
        if (key >= kRowStart[row])
            return row;
    }
    return 0;
}

// The unshifted character decides the zone; the shifted one is asked only when the first is absent
// (0) or has no finger. The result is kNoZone when neither has one.
int zoneOfKey(int layout, int key)
{
    const quint8 lower = keyboard::keyLower(layout, key);
    const quint8 upper = keyboard::keyUpper(layout, key);
    int zone = lower ? keyboard::fingerOf(lower, layout) : keyboard::kNoZone;
    if (zone == keyboard::kNoZone && upper)
        zone = keyboard::fingerOf(upper, layout);
    return zone;
}

// The size is in pixels, not points, so legends keep their proportion to the fixed key rectangles
// whatever the screen's DPI. The style hint asks for another sans serif face where the named one
// is not installed.
QFont keyFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    return f;
}

} // namespace

KeyboardWidget::KeyboardWidget(Size size, QWidget *parent) : QWidget(parent), m_size(size)
{
    // m_size is already set here, and both sizeHint() and buildGeometry() choose by it. As the
    // size is fixed, the geometry needs no rebuilding on a resize.
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    buildGeometry();
}

// In both sizes the pitch is the key width plus a gap of 3. The fifth top belongs to the row of
// the space bar. The right edge is the last pixel column used, not one past it, hence the right +
// 1 where a width is computed.
const KeyboardWidget::Metrics &KeyboardWidget::metrics() const
{
    // The character keys sit exactly on the pitch, row tops and row lefts the key
    // frames are moved to; everything else is fitted around them.
    static const Metrics big{42, 39, 38, 5, {6, 47, 90, 131, 172}, {6, 78, 94, 110}, 634, 16, 13, 10};
    static const Metrics small{29, 26, 26, 4, {6, 37, 66, 95, 124}, {9, 59, 70, 81}, 431, 11, 9, 7};
    return m_size == Size::Big ? big : small;
}

QSize KeyboardWidget::sizeHint() const
{
    return m_size == Size::Big ? kBigSize : kSmallSize;
}

QString KeyboardWidget::name(const char *big, const char *small) const
{
    return QString::fromLatin1(m_size == Size::Big ? big : small);
}

// Key 28 on the big keyboard is the fourth of row 2: x = 3 * 42 + 94 = 220, y = 90, 39 by 38
// pixels. A number out of range gives a null rectangle.
QRect KeyboardWidget::keyRect(int key) const
{
    if (key < 0 || key >= keyboard::kKeyCount)
        return QRect();
    const Metrics &m = metrics();
    const int row = rowIndexOf(key);
    return QRect((key - kRowStart[row]) * m.pitch + m.lefts[row], m.tops[row], m.keyW, m.keyH);
}

void KeyboardWidget::buildGeometry()
{
    const Metrics &m = metrics();
    const int gap = m.pitch - m.keyW;
    const int margin = m.lefts[0];
    const bool big = m_size == Size::Big;
    // Where a further key of the row would begin. For row 0 of the big keyboard that is 6 + 13 *
    // 42 = 552, so Backspace runs from 552 to 634. A QRect made from two points includes both
    // corners, hence the - 1 in the lower one.
    auto rowEnd = [&](int row) { return m.lefts[row] + kRowLength[row] * m.pitch; };

    m_backspace = QRect(QPoint(rowEnd(0), m.tops[0]), QPoint(m.right, m.tops[0] + m.keyH - 1));
    m_tab = QRect(margin, m.tops[1], m.lefts[1] - gap - margin, m.keyH);
    const QRect caps(margin, m.tops[2], m.lefts[2] - gap - margin, m.keyH);
    m_leftShift = QRect(margin, m.tops[3], m.lefts[3] - gap - margin, m.keyH);
    m_rightShift = QRect(QPoint(rowEnd(3), m.tops[3]), QPoint(m.right, m.tops[3] + m.keyH - 1));

    // An L-shaped Enter over the ends of the two middle rows.
    QPainterPath upper, lower;
    // The tall part starts at the end of row 1 and the foot at the end of row 2, which lies
    // further left (582 and 556 on the big keyboard). They are merged into one outline so that a
    // frame's pen draws no line across the key.
    upper.addRoundedRect(QRectF(rowEnd(1), m.tops[1], m.right + 1 - rowEnd(1), m.tops[2] + m.keyH - m.tops[1]),
                         m.radius, m.radius);
    lower.addRoundedRect(QRectF(rowEnd(2), m.tops[2], m.right + 1 - rowEnd(2), m.keyH), m.radius, m.radius);
    m_enter = upper.united(lower).simplified();

    m_caps.clear();
    m_caps.push_back({m_backspace, big ? QStringLiteral("Backspace") : QStringLiteral("\u232B"), -1});
    m_caps.push_back({m_tab, QStringLiteral("Tab"), -1});
    m_caps.push_back({caps, big ? QStringLiteral("Caps Lock") : QStringLiteral("Caps"), -1});
    m_caps.push_back({m_leftShift, QStringLiteral("Shift"), -1});
    m_caps.push_back({m_rightShift, QStringLiteral("Shift"), -1});

    // Bottom row: Ctrl, Win, Alt, the space bar, Alt, Menu, Ctrl, in key pitches.
    const double widths[] = {1.3, 1.15, 1.3, 0, 1.3, 1.15, 1.3};
    const QString labels[] = {QStringLiteral("Ctrl"), QStringLiteral("Win"),  QStringLiteral("Alt"), QString(),
                              QStringLiteral("Alt"),  QStringLiteral("Menu"), QStringLiteral("Ctrl")};
    double fixed = 0;
    for (double w : widths)
        fixed += w * m.pitch;
    // The space bar gets what the six other keys and six gaps leave. On the small keyboard: 431 +
    // 1 - 9 - 7.5 * 29 - 18 = 187.5, cut to 187.
    const int spaceW = int(m.right + 1 - margin - fixed - 6 * gap);
    double x = margin;
    for (int i = 0; i < 7; ++i) {
        const int w = widths[i] > 0 ? int(widths[i] * m.pitch + 0.5) : spaceW;
        const int left = int(x + 0.5);
        // The last key ends exactly at the right edge and absorbs what rounding the other widths
        // has added or lost.
        const int right = i == 6 ? m.right : left + w - 1;
        const QRect r(QPoint(left, m.tops[4]), QPoint(right, m.tops[4] + m.keyH - 1));
        if (i == 3)
            m_space = r;
        else
            m_caps.push_back({r, labels[i], -1});
        x = right + 1 + gap;
    }

    m_covers.clear();
    if (!big) {
        auto rowRect = [&](int row) {
            return QRect(m.lefts[row], m.tops[row], kRowLength[row] * m.pitch - gap, m.keyH).adjusted(-1, -1, 1, 1);
        };
        // The number in a name is not the row index: p1 is row 2, p2 row 1, p3 row 3 and p4 row 0.
        // showHelpSteps() finds the covers by these names, so both places must agree.
        m_covers = {{QStringLiteral("Shape_p1"), rowRect(2)},
                    {QStringLiteral("Shape_p2"), rowRect(1)},
                    {QStringLiteral("Shape_p3"), rowRect(3)},
                    {QStringLiteral("Shape_p4"), rowRect(0)},
                    {QStringLiteral("Shape_p_space"), m_space.adjusted(-1, -1, 1, 1)},
                    {QStringLiteral("Shape_p_backspace"), m_backspace.adjusted(-1, -1, 1, 1)},
                    {QStringLiteral("Shape_tab"), m_tab.adjusted(-1, -1, 1, 1)}};
    }
}

void KeyboardWidget::setKeyboardLayout(int layout)
{
    if (!isValidLayout(layout) || layout == m_layout)
        return;
    m_layout = layout;
    // The rectangles hold for every layout, so only the picture is dropped. A frame already shown
    // stays where it is until the next highlightKey().
    m_base = QPixmap();
    update();
}

// The big keyboard's pen is 3 wide on a line half a pixel outside the key, so it reaches about 2
// pixels out; the margin of 4 also covers its smoothed edge. With no frame shown the region is
// empty.
QRegion KeyboardWidget::frameRegion() const
{
    // The frames' outline is drawn a little outside the keys.
    auto grown = [](const QRect &r) { return r.adjusted(-4, -4, 4, 4); };
    QRegion r;
    if (m_keyFrame)
        r += grown(*m_keyFrame);
    if (m_litShift == ShiftSide::Left)
        r += grown(m_leftShift);
    else if (m_litShift == ShiftSide::Right)
        r += grown(m_rightShift);
    if (m_spaceShown)
        r += grown(m_space);
    if (m_enterShown)
        r += grown(m_enter.boundingRect().toAlignedRect());
    return r;
}

// The character is looked up in the layout passed in, which need not be the one drawn. A character
// without a key gets no key frame, and 0 lights no Shift.
ShiftSide KeyboardWidget::highlightKey(quint8 c, int layout)
{
    // Only the old and the new frames are repainted: a keystroke stays cheap.
    const QRegion before = frameRegion();
    // The old region has to be taken before this point; left out of the update below, the previous
    // frame would stay on the screen.
    m_keyFrame.reset();
    m_spaceShown = m_enterShown = false;
    m_litShift = ShiftSide::None;
    if (c == ' ')
        m_spaceShown = true;
    else if (c == keyboard::kLineEnd)
        m_enterShown = true;
    const int key = keyboard::keyOf(c, layout);
    if (key != keyboard::kNoKey)
        m_keyFrame = keyRect(key);
    m_litShift = c ? keyboard::shiftSide(c, layout) : ShiftSide::None;
    update(before | frameRegion());
    return m_litShift;
}

void KeyboardWidget::hideFrames()
{
    m_keyFrame.reset();
    m_spaceShown = m_enterShown = false;
    m_litShift = ShiftSide::None;
    update();
}

void KeyboardWidget::hideKeyFrame()
{
    m_keyFrame.reset();
    update();
}

std::optional<QRect> KeyboardWidget::keyFrameGeometry() const
{
    return m_keyFrame;
}

void KeyboardWidget::setFrameColours(const QColor &outline, const QColor &fill)
{
    m_frameOutline = outline;
    m_frameFill = fill;
    update();
}

// The pointer leads into m_covers and holds only until that vector is rebuilt. It is null for an
// unknown name, which on the big keyboard means every name.
KeyboardWidget::Cover *KeyboardWidget::cover(const QString &name)
{
    auto it = std::find_if(m_covers.begin(), m_covers.end(), [&](const Cover &c) { return c.name == name; });
    return it == m_covers.end() ? nullptr : &*it;
}

void KeyboardWidget::showHelpSteps(int step)
{
    if (m_size != Size::Small)
        return;
    hideFrames();
    for (Cover &c : m_covers)
        c.state = CoverState::Covered;
    // Step 2 uncovers Shape_p1 and Shape_p2; 0 or less uncovers neither these nor the others. The
    // limit of 4 is needed because cover() returns null for Shape_p5 and the result is
    // dereferenced.
    for (int zone = 1; zone <= std::min(step, 4); ++zone)
        cover(QStringLiteral("Shape_p%1").arg(zone))->state = CoverState::Uncovered;
    cover(QStringLiteral("Shape_p_space"))->state = CoverState::Uncovered;
    m_base = QPixmap();
    update();
}

void KeyboardWidget::hideZoneCovers()
{
    for (Cover &c : m_covers)
        c.state = CoverState::Hidden;
    m_base = QPixmap();
    update();
}

KeyboardWidget::CoverState KeyboardWidget::coverState(const QString &shapeName) const
{
    for (const Cover &c : m_covers) {
        if (c.name == shapeName)
            return c.state;
    }
    return CoverState::Hidden;
}

// Tells where a shape lies whether or not it is shown. Only the key frame has no place while
// hidden and then gives an empty rectangle.
QRect KeyboardWidget::shapeGeometry(const QString &shapeName) const
{
    if (shapeName == name("Shape_button", "Shape_button_small"))
        return m_keyFrame.value_or(QRect());
    if (shapeName == name("Shape_space", "Shape_space_small"))
        return m_space;
    if (shapeName == name("Shape_enter", "Shape_enter_small"))
        return m_enter.boundingRect().toAlignedRect();
    if (shapeName == name("Shape_left_shift", "Shape_shift_left_small"))
        return m_leftShift;
    if (shapeName == name("Shape_right_shift", "Shape_shift_right_small"))
        return m_rightShift;
    for (const Cover &c : m_covers) {
        if (c.name == shapeName)
            return c.rect;
    }
    return QRect();
}

bool KeyboardWidget::isShapeShown(const QString &shapeName) const
{
    if (shapeName == name("Shape_button", "Shape_button_small"))
        return m_keyFrame.has_value();
    if (shapeName == name("Shape_space", "Shape_space_small"))
        return m_spaceShown;
    if (shapeName == name("Shape_enter", "Shape_enter_small"))
        return m_enterShown;
    if (shapeName == name("Shape_left_shift", "Shape_shift_left_small"))
        return m_litShift == ShiftSide::Left;
    if (shapeName == name("Shape_right_shift", "Shape_shift_right_small"))
        return m_litShift == ShiftSide::Right;
    return coverState(shapeName) != CoverState::Hidden;
}

QColor KeyboardWidget::zoneColour(int zone)
{
    // The same finger of both hands shares a tint; the two index fingers differ so
    // that the middle of the keyboard shows where one hand ends.
    static const QColor zones[9] = {
        QColor(0xF8, 0xC8, 0xD6), // left pinky
        QColor(0xFC, 0xDC, 0xB8), // left ring
        QColor(0xF8, 0xEE, 0xAE), // left middle
        QColor(0xC8, 0xEB, 0xC4), // left index
        QColor(0xBF, 0xE0, 0xF5), // right index
        QColor(0xF8, 0xEE, 0xAE), // right middle
        QColor(0xFC, 0xDC, 0xB8), // right ring
        QColor(0xF8, 0xC8, 0xD6), // right pinky
        QColor(0xDD, 0xD6, 0xF5), // thumbs
    };
    return zone >= 0 && zone < 9 ? zones[zone] : kNeutralKey;
}

// The body is painted darker at full height and the face over it, shorter by the lip. The dark
// strip left at the bottom makes the key look raised.
void KeyboardWidget::paintCap(QPainter &p, const QRectF &r, const QColor &base) const
{
    const Metrics &m = metrics();
    const double lip = m_size == Size::Big ? 3 : 2;
    p.setPen(Qt::NoPen);
    p.setBrush(base.darker(122));
    p.drawRoundedRect(r, m.radius, m.radius);
    p.setBrush(base);
    p.drawRoundedRect(r.adjusted(0, 0, 0, -lip), m.radius, m.radius);
}

void KeyboardWidget::paintCharacterKey(QPainter &p, int key) const
{
    const QRect r = keyRect(key);
    const int zone = zoneOfKey(m_layout, key);
    const QColor base = zoneColour(zone);
    paintCap(p, r, base);

    const Metrics &m = metrics();
    const bool big = m_size == Size::Big;
    const Legend legend = keyLegend(key);
    const int padX = big ? 6 : 4;
    const int padY = big ? 3 : 2;
    const QRect face = r.adjusted(padX, padY, -padX, -(padY + (big ? 3 : 2)));
    p.setPen(kKeyText);
    p.setFont(legend.letter ? keyFont(m.letterPx, true) : keyFont(m.symbolPx, false));
    if (!legend.top.isEmpty())
        p.drawText(face, Qt::AlignLeft | Qt::AlignTop, legend.top);
    if (!legend.bottom.isEmpty())
        p.drawText(face, Qt::AlignLeft | Qt::AlignBottom, legend.bottom);

    if (std::find(std::begin(kHomeBumpKeys), std::end(kHomeBumpKeys), key) != std::end(kHomeBumpKeys)) {
        const int half = big ? 6 : 4;
        const int y = r.bottom() - (big ? 8 : 5);
        p.setPen(QPen(base.darker(150), big ? 2.5 : 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.center().x() - half, y, r.center().x() + half, y);
    }
}

KeyboardWidget::Legend KeyboardWidget::keyLegend(int key) const
{
    Legend legend;
    if (key < 0 || key >= keyboard::kKeyCount)
        return legend;
    const quint8 lowerByte = keyboard::keyLower(m_layout, key);
    const quint8 upperByte = keyboard::keyUpper(m_layout, key);
    const QString lower = lowerByte ? codepage::toUnicode(lowerByte, m_layout) : QString();
    const QString upper = upperByte ? codepage::toUnicode(upperByte, m_layout) : QString();
    // A pair is a letter when upper-casing the unshifted character gives the shifted one: a and A
    // show a single A, while 1 and ! stay two legends. The inequality keeps out a caseless
    // character that is the same with and without Shift.
    if (!lower.isEmpty() && lower != upper && lower.toUpper() == upper) {
        legend.top = upper;
        legend.letter = true;
        return legend;
    }
    legend.top = upper;
    legend.bottom = lower;
    // Show the shifted character on top even where the table lists the pair the
    // other way round (German ß and ?).
    if (lowerByte && upperByte && keyboard::shiftSide(lowerByte, m_layout) != ShiftSide::None &&
        keyboard::shiftSide(upperByte, m_layout) == ShiftSide::None)
        std::swap(legend.top, legend.bottom);
    return legend;
}

void KeyboardWidget::paintFrame(QPainter &p, const QPainterPath &shape) const
{
    // Only a fully opaque fill is thinned, to an alpha of 80 out of 255; a translucent colour is
    // used as given.
    QColor fill = m_frameFill;
    if (fill.alpha() == 255)
        fill.setAlpha(80);
    p.setPen(QPen(m_frameOutline, m_size == Size::Big ? 3 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

void KeyboardWidget::paintCover(QPainter &p, const Cover &c) const
{
    const double radius = metrics().radius;
    if (c.state == CoverState::Covered) {
        p.setPen(QPen(kCoverHatch, 1));
        p.setBrush(QColor(255, 255, 255, 205));
        p.drawRoundedRect(QRectF(c.rect), radius, radius);
        p.setBrush(QBrush(kCoverHatch, Qt::BDiagPattern));
        p.drawRoundedRect(QRectF(c.rect), radius, radius);
    } else if (c.state == CoverState::Uncovered) {
        p.setPen(QPen(kUncoveredOutline, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(c.rect), radius, radius);
    }
}

void KeyboardWidget::paintEvent(QPaintEvent *)
{
    // The keys change only with the layout and the help covers; a keystroke repaints
    // the cached picture and the frames over it.
    const qreal dpr = devicePixelRatioF();
    // The second test catches a change of scale, such as a move to another screen. At a ratio of
    // 1.5 the big picture has 960 by 324 pixels.
    if (m_base.isNull() || m_base.devicePixelRatio() != dpr) {
        m_base = QPixmap(size() * dpr);
        // Set before the painter is made, so that paintKeys() can work in widget coordinates. The
        // fill is needed because a new pixmap has undefined contents and the corners outside the
        // case are never painted.
        m_base.setDevicePixelRatio(dpr);
        m_base.fill(Qt::transparent);
        QPainter base(&m_base);
        paintKeys(base);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_base);
    const Metrics &m = metrics();
    auto roundedPath = [&](const QRect &r) {
        QPainterPath path;
        path.addRoundedRect(QRectF(r).adjusted(-0.5, -0.5, 0.5, 0.5), m.radius, m.radius);
        return path;
    };
    if (m_keyFrame)
        paintFrame(p, roundedPath(*m_keyFrame));
    if (m_litShift == ShiftSide::Left)
        paintFrame(p, roundedPath(m_leftShift));
    else if (m_litShift == ShiftSide::Right)
        paintFrame(p, roundedPath(m_rightShift));
    if (m_spaceShown)
        paintFrame(p, roundedPath(m_space));
    if (m_enterShown)
        paintFrame(p, m_enter);
}

void KeyboardWidget::paintKeys(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Metrics &m = metrics();
    const bool big = m_size == Size::Big;

    p.setPen(QPen(kCaseBorder, 1));
    p.setBrush(kCaseColour);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), big ? 10 : 7, big ? 10 : 7);

    for (int key = 0; key < keyboard::kKeyCount; ++key)
        paintCharacterKey(p, key);

    p.setFont(keyFont(m.labelPx, false));
    for (const Cap &cap : m_caps) {
        paintCap(p, cap.rect, kNeutralKey);
        p.setPen(kLabelText);
        p.drawText(cap.rect.adjusted(2, 0, -2, -(big ? 3 : 2)), Qt::AlignCenter, cap.label);
    }
    paintCap(p, m_space, zoneColour(8));

    const double lip = big ? 3 : 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kNeutralKey.darker(122));
    p.drawPath(m_enter);
    p.setBrush(kNeutralKey);
    // The shape cut with a copy of itself moved up by the lip loses a strip along its bottom,
    // which gives Enter the raised look that paintCap() gives a rectangle.
    p.drawPath(m_enter.intersected(m_enter.translated(0, -lip)));
    p.setPen(kLabelText);
    const QRectF enterLabel = big ? QRectF(m_enter.boundingRect().adjusted(0, 0, 0, -lip))
                                  : QRectF(m_rightShift.left(), m.tops[2], m.right - m_rightShift.left(), m.keyH - lip);
    p.drawText(enterLabel, Qt::AlignCenter, QStringLiteral("Enter"));

    // Covers come last so that they lie over the keys, yet under the frames, which are not part of
    // this picture.
    for (const Cover &c : m_covers)
        paintCover(p, c);
}

} // namespace quindle
