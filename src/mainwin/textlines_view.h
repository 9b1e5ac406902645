#pragma once
// Paints the first lines of the remaining text, the typed part of the current line in
// the typed colour and the next character underlined. It holds only what is shown, so
// the cost of a keystroke does not depend on the size of the text.

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace quindle {

class TextLinesView final : public QWidget {
    Q_OBJECT
public:
    explicit TextLinesView(QWidget *parent = nullptr);

    void setLines(const QStringList &lines, int typedInFirst);
    void setTypedCount(int typedInFirst);
    void setColours(const QColor &untyped, const QColor &typed);
    int lineCapacity() const { return m_capacity; }
    QString lineText(int i) const { return i < m_lines.size() ? m_lines[i] : QString(); }
    int typedCount() const { return m_typed; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QStringList m_lines;
    int m_typed = 0;
    int m_capacity = 4;
    QColor m_untyped{Qt::black};
    QColor m_typedColour{0x00, 0x00, 0xff};
};

} // namespace quindle
