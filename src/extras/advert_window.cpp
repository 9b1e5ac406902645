/*
 * Paints the splash picture with fonts, shapes and a gradient, and shows it in a fixed 520 by 300
 * window. One drawing routine serves both the window's paint event and the pixmap made by
 * picture(), so the two share one layout.
 */
#include "extras/advert_window.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace quindle {

static constexpr int kWidth = 520;
static constexpr int kHeight = 300;

TForm_advert::TForm_advert(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_advert"));
    setWindowTitle(QStringLiteral("Quindle PRO splash"));
    setFixedSize(kWidth, kHeight);
    // Without a screen the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Places everything relative to r, but with fixed pixel sizes and offsets: a different size needs
// new numbers, as nothing scales.
static void drawPicture(QPainter &p, const QRect &r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(0x1f, 0x3b, 0x5c));
    bg.setColorAt(1, QColor(0x2f, 0x6f, 0x8f));
    p.fillRect(r, bg);

    // A row of keycaps along the bottom: the home row, index fingers' keys marked.
    const QString keys = QStringLiteral("ASDFGHJKL");
    const int cap = 40, gap = 8;
    // Nine caps and eight gaps: 9 * 40 + 8 * 8 = 424, which leaves 48 at each side of a 520 wide
    // picture.
    const int rowWidth = keys.size() * cap + (keys.size() - 1) * gap;
    int x = r.left() + (r.width() - rowWidth) / 2;
    // QRect::bottom() is the last row inside, 299 for a height of 300, so the caps start at 225.
    const int y = r.bottom() - cap - 34;
    QFont capFont = p.font();
    capFont.setPixelSize(16);
    capFont.setBold(true);
    p.setFont(capFont);
    for (int i = 0; i < keys.size(); ++i, x += cap + gap) {
        const QRectF key(x, y, cap, cap);
        QPainterPath path;
        path.addRoundedRect(key, 7, 7);
        // Indexes 3 and 6 are F and J; they get a more opaque cap and, below, a short bar like the
        // ridge on a real key. A change to the key string must keep these indexes in step.
        p.fillPath(path, QColor(255, 255, 255, i == 3 || i == 6 ? 235 : 190));
        p.setPen(QColor(0x1f, 0x3b, 0x5c));
        p.drawText(key, Qt::AlignCenter, keys.mid(i, 1));
        if (i == 3 || i == 6)
            p.drawLine(QPointF(key.center().x() - 6, key.bottom() - 7),
                       QPointF(key.center().x() + 6, key.bottom() - 7));
    }

    QFont title = p.font();
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(r.left(), r.top() + 48, r.width(), 60), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Quindle PRO"));
    // Each font starts as a copy of the painter's current one, so bold has to be switched off
    // here; the small font below then inherits the plain weight.
    QFont sub = p.font();
    sub.setPixelSize(19);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(0xd6, 0xe8, 0xf2));
    p.drawText(QRect(r.left(), r.top() + 108, r.width(), 30), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Typing Tutor"));
    QFont small = p.font();
    small.setPixelSize(12);
    p.setFont(small);
    p.drawText(QRect(r.left(), r.bottom() - 26, r.width() - 16, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Loading..."));
}

QPixmap TForm_advert::picture()
{
    // A new pixmap has undefined contents; the opaque gradient drawn first covers all of it.
    QPixmap pm(kWidth, kHeight);
    QPainter p(&pm);
    drawPicture(p, pm.rect());
    return pm;
}

void TForm_advert::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawPicture(p, rect());
}

} // namespace quindle
