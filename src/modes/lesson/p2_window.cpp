#include "modes/lesson/p2_window.h"

#include "accounts/sessionaccounting.h"
#include "accounts/accountwindows_ui.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "engine/sessionkind.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonparts_ui.h"
#include "modes/lesson/lessonrules.h"
#include "modes/lesson/partstrip_widget.h"

#include <QFileInfo>
#include <QHBoxLayout>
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
        {"BitBtn_back", T::Caption, 0, "Adaptation"},
        {"BitBtn_back", T::Hint, 0, "Once again Adaptation"},
        {"BitBtn4", T::Caption, 0, "Improvisation!"},
        {"BitBtn4", T::Hint, 0, "Start the Improvisation (recommended)"},
        {"BitBtn1", T::Caption, 0, "Realization"},
        {"BitBtn1", T::Hint, 0, "Skip IMPROVISATION and go to REALIZATION"},
    };
    return order;
}

} // namespace

TForm_p2::TForm_p2(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_p2"));
    setWindowTitle(QStringLiteral("Lesson No.1, part 3: IMPROVISATION"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addWidget(new PartStrip(QStringLiteral("Panel_part"), 2, this));
    m_comment = new QTextEdit(this);
    m_comment->setObjectName(QStringLiteral("RichEdit2"));
    m_comment->setReadOnly(true);
    m_comment->setMinimumSize(560, 110);
    root->addWidget(m_comment, 1);
    auto *buttons = new QHBoxLayout;
    auto *back = slotButton(textOrder(), "BitBtn_back", this);
    m_skip = slotButton(textOrder(), "BitBtn1", this);
    m_start = slotButton(textOrder(), "BitBtn4", this);
    m_start->setDefault(true);
    connect(back, &QPushButton::clicked, this, &TForm_p2::BitBtn_backClick);
    connect(m_skip, &QPushButton::clicked, this, &TForm_p2::BitBtn1Click);
    connect(m_start, &QPushButton::clicked, this, &TForm_p2::BitBtn4Click);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_skip);
    buttons->addWidget(m_start);
    root->addLayout(buttons);
}

void TForm_p2::connectScreen()
{
    if (m_screenConnected || !m_ctx.typingScreen)
        return;
    m_screenConnected = true;
    connect(m_ctx.typingScreen, &TypingScreen::improvisationFinished, this, [this] {
        if (!m_running)
            return;
        m_running = false;
        if (UserRecord *a = m_ctx.accounts.currentAccount())
            accumulateIntoAccount(*a, m_ctx.accounts.planDay(), m_ctx.typing.session);
        m_ctx.typingScreen->hideSessionPanels();
        m_ctx.windows.show(WindowId::LessonPart3);
    });
}

void TForm_p2::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    connectScreen();
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    FormActivate();
}

void TForm_p2::FormActivate()
{
    const LessonState &l = m_ctx.lesson;
    m_ctx.status->setStatusPanel(3, message(0));
    m_comment->clear();
    const UserRecord *a = m_ctx.accounts.currentAccount();
    const LessonStat stat = a ? a->lessons[size_t(std::clamp(l.currentLesson, 0, 20))] : LessonStat{};
    m_skip->setEnabled(LessonRules::improvisationSkippable(stat));
    const QString caption = formatMessage(message(2), QString::number(l.currentLesson + 1));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const int mistypes = m_ctx.typingScreen ? m_ctx.typingScreen->engine().drill().mistypes : 0;
    m_comment->setPlainText(QStringLiteral("   \n") + message(LessonRules::adaptationCommentMessage(mistypes)));
    m_start->setFocus();
}

void TForm_p2::BitBtn_backClick()
{
    hide();
    if (!lesson::startAdaptation(m_ctx, false, message(7), QString()))
        show();
}

void TForm_p2::BitBtn4Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    m_ctx.typing.flags.inputMode = InputMode::Text;
    const QString path = lesson::prepareImprovisation(m_ctx);
    if (!QFileInfo::exists(path))
        m_ctx.messages.information(QStringLiteral("File Not Exist!"));
    m_ctx.status->setStatusPanel(3, message(0));
    m_ctx.typing.flags.problemSession = false;
    m_ctx.typing.flags.textLayout = lesson::accountLayout(m_ctx);
    m_ctx.typing.run.currentTextName = m_ctx.lesson.lessonFiles[lesson::PartImprovisation];
    m_running = m_ctx.typingScreen && m_ctx.typingScreen->startSession(path, SessionKind::Improvisation);
}

void TForm_p2::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.status->setStatusPanel(3, message(1));
    m_ctx.windows.show(WindowId::LessonPart3);
    hide();
}

} // namespace quindle
