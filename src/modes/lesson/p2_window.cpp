/*
 * Comments on the finished Adaptation and offers the Improvisation, another Adaptation or a skip
 * to the Realization. Each showing loads the texts first and then calls FormActivate(), which
 * combines them with the lesson mode's current state. The window keeps no lesson data itself, so a
 * return to it shows the latest mistype comment and skip permission.
 */
#include "modes/lesson/p2_window.h"

#include "modes/lesson/lessonmode.h"
#include "modes/lesson/partwindowlayout_ui.h"

#include <QPushButton>
#include <QTextEdit>

namespace quindle {

namespace {

// Passed to both the layout builder and the text loader, so the built-in and the translated texts
// refer to the same controls.
const std::vector<WindowText> &textOrder()
{
    using T = TextKind;
    static const std::vector<WindowText> order = PartWindowLayout::textOrder({
        {"BitBtn_back", T::Caption, 0, "Adaptation"},
        {"BitBtn_back", T::Hint, 0, "Once again Adaptation"},
        {"BitBtn4", T::Caption, 0, "Improvisation!"},
        {"BitBtn4", T::Hint, 0, "Start the Improvisation (recommended)"},
        {"BitBtn1", T::Caption, 0, "Realization"},
        {"BitBtn1", T::Hint, 0, "Skip IMPROVISATION and go to REALIZATION"},
    });
    return order;
}

} // namespace

TForm_p2::TForm_p2(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_lesson(lesson)
{
    const PartWindowLayout l = PartWindowLayout::build(this,
                                                       {"Form_p2", "Lesson No.1, part 3: IMPROVISATION", 2, "RichEdit2",
                                                        QSize(560, 110), "BitBtn_back", "BitBtn1", "BitBtn4"},
                                                       textOrder());
    m_comment = l.text;
    m_skip = l.skip;
    m_start = l.start;
    connect(l.back, &QPushButton::clicked, this, &TForm_p2::BitBtn_backClick);
    connect(m_skip, &QPushButton::clicked, this, &TForm_p2::BitBtn1Click);
    connect(m_start, &QPushButton::clicked, this, &TForm_p2::BitBtn4Click);
}

void TForm_p2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    FormActivate();
}

void TForm_p2::FormActivate()
{
    // The same message is handed to startImprovisation() when the user starts.
    m_ctx.status->setStatusPanel(3, message(0));
    m_comment->clear();
    m_skip->setEnabled(m_lesson.improvisationSkippable());
    // The lesson index is 0-based, so index 4 is shown as lesson 5. If the filled text is empty,
    // the built-in title stays.
    const QString caption = formatMessage(message(2), QString::number(m_lesson.currentLesson() + 1));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // The comment is set as plain text, so markup characters in a translation appear literally.
    // The blank first line moves it away from the upper edge.
    m_comment->setPlainText(QStringLiteral("   \n") + message(m_lesson.adaptationComment()));
    m_start->setFocus();
}

void TForm_p2::BitBtn_backClick()
{
    hide();
    // A false result means that no drill started; without show() the user would be left with no
    // window to continue from.
    if (!m_lesson.startAdaptation(false, message(7), QString()))
        show();
}

void TForm_p2::BitBtn4Click()
{
    hide();
    m_lesson.startImprovisation(message(0));
}

void TForm_p2::BitBtn1Click()
{
    m_lesson.skipImprovisation(message(1));
    hide();
}

} // namespace quindle
