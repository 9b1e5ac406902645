#pragma once
// One hand picture of the typing screen: a stylised hand whose finger frames light
// the finger for the next key, with the caption panel under it (Panel50 under the
// left hand, Panel52 under the right). What to light comes from FingerLighting.

#include "mainwin/fingerlighting.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>
#include <array>

class QPainter;

namespace quindle {

class HandWidget : public QWidget {
    Q_OBJECT
public:
    enum class Side { Left, Right };
    static constexpr QSize kSize{150, 226};

    explicit HandWidget(Side side, QWidget *parent = nullptr);

    Side side() const { return m_side; }
    // Takes this widget's hand from the lighting.
    void showFinger(const FingerLights &lights);
    void showFinger(const HandLights &hand);
    void clearFingers();

    bool isFingerLit(int finger) const; // HandFinger
    // By frame name: Shape00 ... Shape04 on the left hand, Shape30 ... Shape34 on the right.
    bool isFrameLit(const QString &frameName) const;
    QString caption() const { return m_lights.caption; }

    // The thumbs keep their own fill; only their outline follows the setting.
    void setFrameColours(const QColor &outline, const QColor &fill);
    void setCaptionColours(const QColor &back, const QColor &text);

    QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPainterPath fingerPath(int finger);
    static const std::array<QPainterPath, kHandFingerCount> &framePaths();
    QRect fingerArea(int finger) const;
    static QPainterPath palmPath();
    void paintCaption(QPainter &p) const;
    void paintHand(QPainter &p) const;

    Side m_side;
    HandLights m_lights;
    QColor m_frameOutline{0xC6, 0x28, 0x28};
    QColor m_frameFill{0xFF, 0x8A, 0x65};
    QColor m_captionBack{0x3B, 0x4A, 0x5E};
    QColor m_captionText{Qt::white};
    mutable QPixmap m_base; // the hand without frames and caption
};

} // namespace quindle
