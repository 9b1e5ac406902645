/*
 * Explains the graded text, then starts it or leads back to the Improvisation. Each showing loads
 * the window's messages before FormActivate() uses them for the status bar and the title. The
 * lesson mode supplies the explanation files and decides whether going back is possible, while
 * this window only displays the result and forwards the clicks.
 */
#include "modes/lesson/p3_window.h"

#include "base/paths.h"
#include "lang/richtext_view.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/partwindowlayout_ui.h"

#include <QPushButton>
#include <QTextEdit>

namespace quindle {

namespace {

// Built once and shared by the constructor and showEvent(), so both work on the same controls.
const std::vector<WindowText> &textOrder()
{
    using T = TextKind;
    static const std::vector<WindowText> order = PartWindowLayout::textOrder({
        {"BitBtn_back", T::Caption, 0, "Improvisation"},
        {"BitBtn_back", T::Hint, 0, "Back to Improvisation"},
        {"BitBtn4", T::Caption, 0, "Reliazation!"},
        {"BitBtn4", T::Hint, 0, "Start the Realization"},
    });
    return order;
}

} // namespace

TForm_p3::TForm_p3(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_lesson(lesson)
{
    // The null name stands in the place of the skip button: this part offers none, and l.skip is
    // not used below.
    const PartWindowLayout l = PartWindowLayout::build(this,
                                                       {"Form_p3", "Lesson No.1, part 4: REALIZATION", 3, "RichEdit2",
                                                        QSize(560, 150), "BitBtn_back", nullptr, "BitBtn4"},
                                                       textOrder());
    m_explanation = l.text;
    m_back = l.back;
    m_start = l.start;
    connect(m_back, &QPushButton::clicked, this, &TForm_p3::BitBtn_backClick);
    connect(m_start, &QPushButton::clicked, this, &TForm_p3::BitBtn4Click);
}

void TForm_p3::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    FormActivate();
}

void TForm_p3::FormActivate()
{
    // Set again at each showing because the window serves different lessons; the last one has no
    // way back to an Improvisation.
    m_back->setEnabled(m_lesson.realizationBackEnabled());
    m_ctx.status->setStatusPanel(3, message(0));
    // Index 20 is shown as lesson 21; an empty text keeps the title unchanged.
    const QString caption = formatMessage(message(1), QString::number(m_lesson.currentLesson() + 1));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const auto [first, second] = m_lesson.realizationExplanation();
    m_explanation->clear();
    // The second file is a fallback: && stops after a successful first load, and the message
    // appears only when both fail. Paths are taken relative to the program folder.
    if (!loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, first)) &&
        !loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, second)))
        m_ctx.messages.information(QStringLiteral("Error: cannot open file \\system\\eng\\rich_p3.rtf"));
    // With the focus here the user can start from the keyboard at once.
    m_start->setFocus();
}

void TForm_p3::BitBtn4Click()
{
    hide();
    // Hands over the text that FormActivate() put in the status bar.
    m_lesson.startRealization(message(0));
}

void TForm_p3::BitBtn_backClick()
{
    hide();
    m_lesson.backToImprovisation(message(2));
}

} // namespace quindle
