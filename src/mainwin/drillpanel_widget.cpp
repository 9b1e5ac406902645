/*
 * Builds a fixed-width column of six centred labels and a progress bar, which starts hidden, and
 * offers setters for its texts, colours and progress. The constructor creates the children with
 * the panel as Qt parent, so the setters use the pointers without checks. setPanelColours also
 * recolours the message label, so a separate message colour has to be set after it.
 */
#include "mainwin/drillpanel_widget.h"

#include "engine/typingobserver.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quindle {

static QLabel *label(const char *name, QWidget *parent, int pointDelta = 0, bool bold = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    // Without its own filled background the label would not show the Window colour that is set
    // through the palette later.
    l->setAutoFillBackground(true);
    l->setMargin(3);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + pointDelta);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

DrillPanel::DrillPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFixedWidth(420);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(6);
    m_strip = label("Panel5", this, 0, true);
    m_symbol = label("Panel16", this, 40, true);
    m_symbol->setMinimumHeight(90);
    // With a fixed format Qt does not guess from the text whether it is markup, so a symbol such
    // as "<" stays literal.
    m_symbol->setTextFormat(Qt::PlainText);
    m_name = label("Panel111", this, 2);
    m_finger = label("Panel222", this, 2);
    m_shift = label("Panel33", this, 1);
    m_message = label("Panel3", this, 1, true);
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("CGauge1"));
    m_gauge->setRange(0, 100);
    for (QWidget *w :
         {static_cast<QWidget *>(m_strip), static_cast<QWidget *>(m_symbol), static_cast<QWidget *>(m_name),
          static_cast<QWidget *>(m_finger), static_cast<QWidget *>(m_shift), static_cast<QWidget *>(m_message),
          static_cast<QWidget *>(m_gauge)})
        col->addWidget(w);
    hide();
}

void DrillPanel::showTexts(const DrillPanelTexts &t)
{
    // Plain text: the doubled "&" of the drill texts is for buttons, not for labels.
    QString symbol = t.Panel16;
    symbol.replace(QLatin1String("&&"), QLatin1String("&"));
    m_symbol->setText(symbol);
    m_name->setText(t.Panel111);
    m_finger->setText(t.Panel222);
    // An empty Panel3 keeps the message now on show, while the other labels take their new text
    // even when it is empty.
    if (!t.Panel3.isEmpty())
        m_message->setText(t.Panel3);
    m_shift->setText(t.Panel33);
}

void DrillPanel::setMessage(const QString &text)
{
    m_message->setText(text);
}

static void colour(QWidget *w, const QColor &back, const QColor &text)
{
    // Starting from the widget's current palette keeps its other colour roles.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

void DrillPanel::setMessageColours(const QColor &background, const QColor &text)
{
    colour(m_message, background, text);
}

void DrillPanel::setProgress(int percent)
{
    // QProgressBar ignores a value outside 0 to 100, and the gauge then stays where it was.
    m_gauge->setValue(percent);
}

void DrillPanel::setPanelColours(const QColor &background, const QColor &text)
{
    for (QLabel *l : {m_strip, m_symbol, m_name, m_finger, m_shift, m_message})
        colour(l, background, text);
}

void DrillPanel::setStrip(const QString &text)
{
    m_strip->setText(text);
}

} // namespace quindle
