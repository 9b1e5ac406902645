#include "modes/lesson/p1_window.h"

#include "accounts/accountwindows_ui.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "lang/richtext_view.h"
#include "mainwin/keyboard_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonparts_ui.h"
#include "modes/lesson/lessonrules.h"
#include "modes/lesson/partstrip_widget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quindle {

using lesson::LessonRules;

namespace {

const std::vector<WindowText> &textOrder()
{
    using T = TextKind;
    static const std::vector<WindowText> order = {
        {"Panel_part1", T::Caption, 0, "Information"},
        {"Panel_part2", T::Caption, 0, "Adaptation"},
        {"Panel_part3", T::Caption, 0, "Improvisation"},
        {"Panel_part4", T::Caption, 0, "Realization"},
        {"Panel2", T::Hint, 0, "New symbols"},
        {"BitBtn_back", T::Caption, 0, "Back..."},
        {"BitBtn_back", T::Hint, 0, "Exit to the lesson mode menu"},
        {"BitBtn_begin", T::Caption, 0, "Adaptation"},
        {"BitBtn_begin", T::Hint, 0, "Start the ADAPTATION"},
        {"BitBtn1", T::Caption, 0, "Improvisation"},
        {"BitBtn1", T::Hint, 0, "Skip ADAPTATION and go to IMPROVISATION"},
    };
    return order;
}

} // namespace

TForm_p1::TForm_p1(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_p1"));
    setWindowTitle(QStringLiteral("Lesson No.1, part 1: Information"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addWidget(new PartStrip(QStringLiteral("Panel_part"), 0, this));
    m_information = new QTextEdit(this);
    m_information->setObjectName(QStringLiteral("RichEdit1"));
    m_information->setReadOnly(true);
    m_information->setMinimumSize(600, 190);
    root->addWidget(m_information, 1);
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
    root->addWidget(m_symbols);
    auto *buttons = new QHBoxLayout;
    auto *back = slotButton(textOrder(), "BitBtn_back", this);
    m_skip = slotButton(textOrder(), "BitBtn1", this);
    m_begin = slotButton(textOrder(), "BitBtn_begin", this);
    m_begin->setDefault(true);
    connect(back, &QPushButton::clicked, this, &TForm_p1::BitBtn_backClick);
    connect(m_skip, &QPushButton::clicked, this, &TForm_p1::BitBtn1Click);
    connect(m_begin, &QPushButton::clicked, this, &TForm_p1::BitBtn_beginClick);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_skip);
    buttons->addWidget(m_begin);
    root->addLayout(buttons);
}

void TForm_p1::connectScreen()
{
    if (m_screenConnected || !m_ctx.typingScreen)
        return;
    m_screenConnected = true;
    // The Adaptation may be run again from the part 3 window; its end always leads there.
    connect(m_ctx.typingScreen, &TypingScreen::drillLineFinished, this, [this](int drillPos) {
        if (m_ctx.typing.flags.inputMode != InputMode::LessonDrill)
            return;
        lesson::finishAdaptation(m_ctx, drillPos);
        m_ctx.windows.show(WindowId::LessonPart2);
    });
}

void TForm_p1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    connectScreen();
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    const LessonState &l = m_ctx.lesson;
    if (!l.informationCaption.isEmpty())
        setWindowTitle(l.informationCaption);
    const int layout = lesson::accountLayout(m_ctx);
    m_symbols->setText(LessonRules::newSymbolsText(layout, l.currentLesson + 1));
    const UserRecord *a = m_ctx.accounts.currentAccount();
    const LessonStat stat = a ? a->lessons[size_t(std::clamp(l.currentLesson, 0, 20))] : LessonStat{};
    m_skip->setEnabled(LessonRules::adaptationSkippable(stat, l.currentLesson));
    m_information->clear();
    const QString path = l.lessonFiles[lesson::PartInformation];
    if (!loadRichTextInto(m_information, joinPath(m_ctx.programFolder, path)))
        m_ctx.messages.error(QStringLiteral("Error, lesson file not found: ") + path);
    FormActivate();
}

void TForm_p1::FormActivate()
{
    const bool last = LessonRules::beginsWithRealization(m_ctx.lesson.currentLesson);
    if (!message(0).isEmpty()) {
        m_begin->setText(message(last ? 2 : 0));
        m_begin->setToolTip(message(last ? 3 : 1));
    }
    placeOverMainWindow();
    m_begin->setFocus();
}

void TForm_p1::placeOverMainWindow()
{
    TypingScreen *screen = m_ctx.typingScreen;
    if (!screen)
        return;
    QWidget *main = screen->window();
    adjustSize();
    const QWidget *help = screen->helpKeyboard()->parentWidget();
    const QRect m = main->geometry();
    const int top = (m.height() - frameGeometry().height() - help->sizeHint().height()) / 2 + m.top() + 10;
    move(m.left() + (m.width() - frameGeometry().width()) / 2, std::max(m.top(), top));
    // The help keyboard shows the new symbols one after the other just below.
    const int helpTop = screen->mapFromGlobal(QPoint(0, y() + frameGeometry().height() + 10)).y();
    screen->animateSymbols(lesson::lessonKeys(lesson::accountLayout(m_ctx), m_ctx.lesson.currentLesson + 1),
                           std::max(0, helpTop), m_ctx.lesson.currentLesson);
}

void TForm_p1::BitBtn_backClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    lesson::hideLessonHelp(m_ctx);
    hide();
    m_ctx.windows.show(WindowId::Lesson);
}

void TForm_p1::closeEvent(QCloseEvent *e)
{
    lesson::hideLessonHelp(m_ctx);
    QWidget::closeEvent(e);
}

void TForm_p1::BitBtn_beginClick()
{
    if (LessonRules::beginsWithRealization(m_ctx.lesson.currentLesson)) {
        m_ctx.playSound(SoundCode::MenuButton);
        lesson::hideLessonHelp(m_ctx);
        m_ctx.status->setStatusPanel(3, message(9));
        hide();
        m_ctx.windows.show(WindowId::LessonPart3);
        return;
    }
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    if (!lesson::startAdaptation(m_ctx, true, message(8), message(4)))
        show();
}

void TForm_p1::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    lesson::hideLessonHelp(m_ctx);
    hide();
    m_ctx.windows.show(WindowId::LessonPart2);
}

} // namespace quindle
