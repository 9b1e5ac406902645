#pragma once
// The on-screen keyboard of the typing screen, drawn from the keyboard tables: the
// big keyboard of the keyboard panel and the small help keyboard of the lessons.
// Keys are tinted by finger zone; the frames that show the next key, its Shift,
// the space and Enter, and (small keyboard) the zone covers of the lesson help are
// painted over the keys and can be queried by their shape names.

#include "keyboard/layouts.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace quindle {

class KeyboardWidget : public QWidget {
    Q_OBJECT
public:
    enum class Size { Big, Small };
    enum class CoverState { Hidden, Covered, Uncovered };

    static constexpr QSize kBigSize{640, 216};
    static constexpr QSize kSmallSize{440, 156};

    explicit KeyboardWidget(Size size, QWidget *parent = nullptr);

    Size keyboardSize() const { return m_size; }
    void setKeyboardLayout(int layout); // an invalid layout is ignored
    int keyboardLayout() const { return m_layout; }

    // Frames the key of c and its Shift (the space frame for a space, the Enter frame
    // for LF), after hiding every frame; `layout` decides where c lies. Returns the
    // Shift that is lit.
    keyboard::ShiftSide highlightKey(quint8 c, int layout);
    void hideFrames();
    void hideKeyFrame();

    std::optional<QRect> keyFrameGeometry() const;
    bool isSpaceFrameShown() const { return m_spaceShown; }
    bool isEnterFrameShown() const { return m_enterShown; }
    keyboard::ShiftSide litShift() const { return m_litShift; }

    // Outline and fill of the frames; an opaque fill is painted see-through so that
    // the framed key stays readable.
    void setFrameColours(const QColor &outline, const QColor &fill);
    QColor frameOutline() const { return m_frameOutline; }
    QColor frameFill() const { return m_frameFill; }

    // Lesson help (small keyboard): covers the four zones, hatched, and uncovers
    // zones 1 ... step and the space bar. Zone 1 is the home row, 2 the upper
    // letter row, 3 the lower letter row and 4 the number row, the order in which
    // the course introduces them; Backspace and Tab, which the course does not
    // teach, stay covered. Does nothing on the big keyboard.
    void showHelpSteps(int step);
    void hideZoneCovers();
    CoverState coverState(const QString &shapeName) const;

    // Any frame or cover by its shape name (Shape_button, Shape_space, Shape_enter,
    // Shape_left_shift, Shape_right_shift on the big keyboard; Shape_button_small,
    // Shape_space_small, Shape_enter_small, Shape_shift_left_small,
    // Shape_shift_right_small, Shape_p1 ... Shape_p4, Shape_p_space,
    // Shape_p_backspace, Shape_tab on the small one); an empty rectangle for a name
    // this keyboard does not have.
    QRect shapeGeometry(const QString &shapeName) const;
    bool isShapeShown(const QString &shapeName) const;
    // The L-shaped outline of Enter (its frame has the same shape).
    QPainterPath enterShape() const { return m_enter; }

    // Where character key 0-45 sits on a keyboard of this size.
    QRect keyRect(int key) const;
    // What key 0-45 shows in the current layout: a letter once, in upper case;
    // otherwise the shifted character (top) and the unshifted one (bottom), each
    // empty when absent.
    struct Legend {
        QString top;
        QString bottom;
        bool letter = false;
    };
    Legend keyLegend(int key) const;
    // The soft tint of finger zone 0-8; neutral for any other value.
    static QColor zoneColour(int zone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Metrics {
        int pitch, keyW, keyH, radius;
        int tops[5];
        int lefts[4];
        int right;
        int letterPx, symbolPx, labelPx;
    };
    struct Cap {
        QRect rect;
        QString label;
        int zone;
    };
    struct Cover {
        QString name;
        QRect rect;
        CoverState state = CoverState::Hidden;
    };

    const Metrics &metrics() const;
    void buildGeometry();
    void paintKeys(QPainter &p) const;
    QRegion frameRegion() const;
    void paintCharacterKey(QPainter &p, int key) const;
    void paintCap(QPainter &p, const QRectF &r, const QColor &base) const;
    void paintFrame(QPainter &p, const QPainterPath &shape) const;
    void paintCover(QPainter &p, const Cover &cover) const;
    QString name(const char *big, const char *small) const;
    Cover *cover(const QString &name);

    Size m_size;
    int m_layout = LayoutEng;
    std::vector<Cap> m_caps;
    QRect m_space, m_leftShift, m_rightShift, m_backspace, m_tab;
    QPainterPath m_enter;
    std::vector<Cover> m_covers;

    std::optional<QRect> m_keyFrame;
    bool m_spaceShown = false;
    bool m_enterShown = false;
    keyboard::ShiftSide m_litShift = keyboard::ShiftSide::None;
    QColor m_frameOutline{0xE5, 0x39, 0x35};
    QColor m_frameFill{0xFF, 0x52, 0x52};
    mutable QPixmap m_base; // keys, legends and covers without the frames
};

} // namespace quindle
