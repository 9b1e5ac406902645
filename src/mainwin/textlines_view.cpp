/*
 * Paints up to four lines of text, with the first one split into a typed and an untyped part.
 * Callers hand over new lines with setLines and report each keystroke through setTypedCount, which
 * repaints just the top strip.
 */
#include "mainwin/textlines_view.h"

#include <QFontDatabase>
#include <QPainter>

namespace quindle {

TextLinesView::TextLinesView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RichEdit1"));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(17);
    setFont(f);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TextLinesView::sizeHint() const
{
    const QFontMetrics fm(font());
    // The extra 24 and 20 pixels are twice the margins of 12 and 10 used in painting.
    return {fm.horizontalAdvance(QLatin1Char('M')) * 62 + 24, fm.lineSpacing() * m_capacity + 20};
}

void TextLinesView::setLines(const QStringList &lines, int typedInFirst)
{
    m_lines = lines.mid(0, m_capacity);
    m_typed = typedInFirst;
    update();
}

void TextLinesView::setTypedCount(int typedInFirst)
{
    m_typed = typedInFirst;
    // A keystroke changes only the current line.
    const QFontMetrics fm(font());
    update(QRect(1, 10 - 3, width() - 2, fm.height() + 12));
}

void TextLinesView::setColours(const QColor &untyped, const QColor &typed)
{
    m_untyped = untyped;
    m_typedColour = typed;
    update();
}

void TextLinesView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xfd, 0xfd, 0xfa));
    p.setPen(QColor(0xd8, 0xdc, 0xe2));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics fm(font());
    const int left = 12;
    int y = 10 + fm.ascent();
    for (int i = 0; i < m_lines.size(); ++i, y += fm.lineSpacing()) {
        const QString &line = m_lines[i];
        if (i == 0) {
            // Current line: a soft band behind it, typed part in the typed colour.
            p.fillRect(QRect(1, y - fm.ascent() - 3, width() - 2, fm.height() + 6), QColor(0xee, 0xf4, 0xfb));
            // Capped at the line's length: 12 typed in a line of 10 draws all ten as typed.
            const int typed = std::min<int>(m_typed, int(line.size()));
            const QString done = line.left(typed);
            p.setPen(m_typedColour);
            p.drawText(left, y, done);
            const int x = left + fm.horizontalAdvance(done);
            p.setPen(m_untyped);
            p.drawText(x, y, line.mid(typed));
            // The next character to type.
            const QString next = typed < line.size() ? line.mid(typed, 1) : QStringLiteral(" ");
            // At least 8 pixels, so the marker stays visible under narrow characters.
            const int w = std::max(fm.horizontalAdvance(next), 8);
            p.fillRect(QRect(x, y + 3, w, 3), QColor(0xe0, 0x7b, 0x00));
        } else {
            p.setPen(m_untyped);
            p.drawText(left, y, line);
        }
    }
}

} // namespace quindle
