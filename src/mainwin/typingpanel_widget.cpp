/*
 * Builds the text panel of a session as one column: two strips of part labels, the text lines
 * view, and a status row with progress, message and time. Most setters hand their values straight
 * to one child widget. The panel colours are different: they are kept in the panel, because the
 * strips are restyled from them each time a part is lit. Setting new colours also switches off any
 * lit part, so colours go in first and the strip is lit afterwards.
 */
#include "mainwin/typingpanel_widget.h"

#include "mainwin/textlines_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quindle {

// The labels fill their own background because colour() paints them through the palette's Window
// role.
static QLabel *panelLabel(const char *name, QWidget *parent, Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align);
    l->setAutoFillBackground(true);
    l->setMargin(4);
    return l;
}

static QWidget *strip(const char *name, const QStringList &texts, QList<QLabel *> &labels, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const QString &t : texts) {
        auto *l = new QLabel(t, box);
        // The number is taken before the label is appended, so it starts at 1: the four lesson
        // labels become Panel23_1 to Panel23_4.
        l->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(labels.size() + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumHeight(22);
        labels << l;
        row->addWidget(l);
    }
    // A strip starts hidden and appears once lightStrip() gets a part above 0.
    box->hide();
    return box;
}

TypingPanel::TypingPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_type"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(6);

    m_lessonStripBox =
        strip("Panel23", {"Information", "Adaptation", "Improvisation", "Realization"}, m_lessonStrip, this);
    m_examStripBox = strip("Panel40", {"Part No.1", "Part No.2", "Part No.3"}, m_examStrip, this);
    col->addWidget(m_lessonStripBox);
    col->addWidget(m_examStripBox);

    m_text = new TextLinesView(this);
    col->addWidget(m_text);

    auto *status = new QHBoxLayout;
    status->setSpacing(6);
    m_progress = panelLabel("Panel4", this);
    m_progress->setMinimumWidth(110);
    m_message = panelLabel("Panel8", this);
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_time = panelLabel("Panel_time", this);
    m_time->setMinimumWidth(80);
    QFont bold = m_message->font();
    bold.setPointSize(bold.pointSize() + 1);
    bold.setBold(true);
    m_message->setFont(bold);
    m_time->setFont(bold);
    m_progress->setFont(bold);
    // The heights come from the size hint, so the bold font has to be set first.
    for (QLabel *l : {m_progress, m_message, m_time})
        l->setFixedHeight(l->sizeHint().height() + 6);
    m_progress->setFixedWidth(110);
    m_time->setFixedWidth(80);
    // Replaces the policy set above. With Ignored, a long message cannot force the panel wider;
    // the label takes whatever width the two fixed labels leave.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    status->addWidget(m_progress);
    status->addWidget(m_message, 1);
    status->addWidget(m_time);
    col->addLayout(status);
    setPanelColours(m_panelBack, m_panelText);
}

void TypingPanel::setLines(const QStringList &lines, int typedInFirst)
{
    m_text->setLines(lines, typedInFirst);
}

void TypingPanel::setTypedCount(int typedInFirst)
{
    m_text->setTypedCount(typedInFirst);
}

int TypingPanel::visibleLineCount() const
{
    return m_text->lineCapacity();
}

void TypingPanel::setProgressText(const QString &text)
{
    m_progress->setText(text);
}

void TypingPanel::setMessage(const QString &text)
{
    m_message->setText(text);
}

QString TypingPanel::message() const
{
    return m_message->text();
}

// Works for the status labels; the strip labels get style sheets from lightStrip() instead.
static void colour(QWidget *w, const QColor &back, const QColor &text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

void TypingPanel::setMessageColours(const QColor &background, const QColor &text)
{
    colour(m_message, background, text);
}

void TypingPanel::setTimeText(const QString &text)
{
    m_time->setText(text);
}

void TypingPanel::setTextColours(const QColor &untyped, const QColor &typed)
{
    m_text->setColours(untyped, typed);
}

void TypingPanel::setPanelColours(const QColor &background, const QColor &text)
{
    m_panelBack = background;
    m_panelText = text;
    for (QLabel *l : {m_progress, m_message, m_time})
        colour(l, background, text);
    // Part -1 matches no label, so both strips go back to the unlit style while staying hidden or
    // visible as they were.
    showLessonStrip(-1);
    showExamStrip(-1);
}

// Part 0 hides the box and leaves the label styles alone. A positive part lights the label at
// index part - 1 and shows the box: part 3 lights labels[2] and resets the others. A negative part
// resets all labels without touching visibility.
static void lightStrip(QWidget *box, const QList<QLabel *> &labels, int part, const QColor &back, const QColor &text)
{
    if (part == 0) {
        box->hide();
        return;
    }
    for (int i = 0; i < labels.size(); ++i) {
        const bool lit = i + 1 == part;
        labels[i]->setStyleSheet(lit ? QStringLiteral("background:%1;color:%2;font-weight:bold;border-radius:3px;")
                                           .arg(back.name(), text.name())
                                     : QStringLiteral("background:#e4e8ee;color:#56606c;border-radius:3px;"));
    }
    if (part > 0)
        box->show();
}

void TypingPanel::showLessonStrip(int part)
{
    lightStrip(m_lessonStripBox, m_lessonStrip, part, m_panelBack, m_panelText);
}

void TypingPanel::showExamStrip(int part)
{
    lightStrip(m_examStripBox, m_examStrip, part, m_panelBack, m_panelText);
}

void TypingPanel::setLessonStripTexts(const QStringList &four)
{
    // A shorter list leaves the remaining labels with their old texts, and surplus entries are
    // ignored.
    for (int i = 0; i < m_lessonStrip.size() && i < four.size(); ++i)
        m_lessonStrip[i]->setText(four[i]);
}

void TypingPanel::setExamStripTexts(const QStringList &three)
{
    for (int i = 0; i < m_examStrip.size() && i < three.size(); ++i)
        m_examStrip[i]->setText(three[i]);
}

} // namespace quindle
