#pragma once
// A clickable area of the background picture (a mode shape): invisible, with a hand
// cursor, a hint and a soft highlight while the mouse is over it.

#include <QAbstractButton>
#include <QPainter>

namespace quindle {

class ModeShapeArea final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ModeShapeArea(QWidget *parent = nullptr) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!underMouse())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, isDown() ? 70 : 40));
        p.drawRoundedRect(rect(), 10, 10);
    }
};

} // namespace quindle
