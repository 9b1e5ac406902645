/*
 * Shows a lesson's explanation and new symbols and lets the user begin, skip or go back. Each
 * showing reloads the texts, asks the lesson mode for the current view, fills the controls and
 * then runs FormActivate(), which needs the loaded messages. The buttons hide the window and pass
 * control to the lesson mode, which holds the progress of the lesson.
 */
#include "modes/lesson/p1_window.h"

#include "base/paths.h"
#include "lang/richtext_view.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/partwindowlayout_ui.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quindle {

namespace {

// One list serves both the constructor's layout and the text loading at each showing, so the two
// cannot drift apart. It is built on first use and then kept.
const std::vector<WindowText> &textOrder()
{
    using T = TextKind;
    static const std::vector<WindowText> order = PartWindowLayout::textOrder({
        {"Panel2", T::Hint, 0, "New symbols"},
        {"BitBtn_back", T::Caption, 0, "Back..."},
        {"BitBtn_back", T::Hint, 0, "Exit to the lesson mode menu"},
        {"BitBtn_begin", T::Caption, 0, "Adaptation"},
        {"BitBtn_begin", T::Hint, 0, "Start the ADAPTATION"},
        {"BitBtn1", T::Caption, 0, "Improvisation"},
        {"BitBtn1", T::Hint, 0, "Skip ADAPTATION and go to IMPROVISATION"},
    });
    return order;
}

} // namespace

TForm_p1::TForm_p1(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent)
    : QWidget(parent), m_ctx(ctx), m_lesson(lesson)
{
    const PartWindowLayout l = PartWindowLayout::build(this,
                                                       {"Form_p1", "Lesson No.1, part 1: Information", 0, "RichEdit1",
                                                        QSize(600, 190), "BitBtn_back", "BitBtn1", "BitBtn_begin"},
                                                       textOrder());
    m_information = l.text;
    m_skip = l.skip;
    m_begin = l.start;
    // The label is made after the layout is built, so its hint is set by hand. Its object name is
    // the one textOrder() uses for that hint.
    m_symbols = new QLabel(this);
    m_symbols->setObjectName(QStringLiteral("Panel2"));
    m_symbols->setToolTip(QStringLiteral("New symbols"));
    m_symbols->setTextFormat(Qt::PlainText);
    m_symbols->setAlignment(Qt::AlignCenter);
    m_symbols->setFrameShape(QFrame::StyledPanel);
    QFont big = m_symbols->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_symbols->setFont(big);
    // Below the explanation, above the buttons.
    l.root->insertWidget(2, m_symbols);
    connect(l.back, &QPushButton::clicked, this, &TForm_p1::BitBtn_backClick);
    connect(m_skip, &QPushButton::clicked, this, &TForm_p1::BitBtn1Click);
    connect(m_begin, &QPushButton::clicked, this, &TForm_p1::BitBtn_beginClick);
}

void TForm_p1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Loaded at each showing, since the window is hidden and shown again rather than rebuilt for
    // each lesson.
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    const lesson::InformationView v = m_lesson.information();
    // An empty caption leaves the title as it was.
    if (!v.caption.isEmpty())
        setWindowTitle(v.caption);
    m_symbols->setText(v.newSymbols);
    m_skip->setEnabled(v.skipEnabled);
    // Cleared first so that the previous lesson's explanation does not stay when the file cannot
    // be loaded. A failed load is reported, but the window remains usable.
    m_information->clear();
    if (!loadRichTextInto(m_information, joinPath(m_ctx.programFolder, v.informationFile)))
        m_ctx.messages.error(QStringLiteral("Error, lesson file not found: ") + v.informationFile);
    FormActivate();
}

void TForm_p1::FormActivate()
{
    const bool last = m_lesson.information().beginsWithRealization;
    // Without a loaded text the button keeps its built-in caption. On the last lesson it leads to
    // the Realization, so messages 2 and 3 replace 0 and 1.
    if (!message(0).isEmpty()) {
        m_begin->setText(message(last ? 2 : 0));
        m_begin->setToolTip(message(last ? 3 : 1));
    }
    // The help keyboard shows the new symbols one after the other just below.
    adjustSize();
    // The size must be settled before this call, because the frame passed here decides the
    // position. Only the top left corner of the answer is used, so the window keeps its size.
    move(m_lesson.showNewSymbols(frameGeometry()).topLeft());
    m_begin->setFocus();
}

void TForm_p1::BitBtn_backClick()
{
    hide();
    m_lesson.backToLessonWindow();
}

void TForm_p1::closeEvent(QCloseEvent *e)
{
    // Hiding a window sends no close event, so the buttons do not come through here; this serves a
    // real close.
    m_lesson.hideHelp();
    QWidget::closeEvent(e);
}

void TForm_p1::BitBtn_beginClick()
{
    hide();
    // When the Adaptation does not start, the window comes back, and showing it runs showEvent()
    // again with fresh data.
    if (!m_lesson.beginAdaptation(message(8), message(4), message(9)))
        show();
}

void TForm_p1::BitBtn1Click()
{
    hide();
    m_lesson.skipAdaptation();
}

} // namespace quindle
