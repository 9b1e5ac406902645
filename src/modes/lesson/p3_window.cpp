#include "modes/lesson/p3_window.h"

#include "accounts/accountwindows_ui.h"
#include "base/paths.h"
#include "engine/sessionkind.h"
#include "lang/richtext_view.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonparts_ui.h"
#include "modes/lesson/lessonrules.h"
#include "modes/lesson/partstrip_widget.h"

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
        {"BitBtn_back", T::Caption, 0, "Improvisation"},
        {"BitBtn_back", T::Hint, 0, "Back to Improvisation"},
        {"BitBtn4", T::Caption, 0, "Reliazation!"},
        {"BitBtn4", T::Hint, 0, "Start the Realization"},
    };
    return order;
}

} // namespace

TForm_p3::TForm_p3(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_p3"));
    setWindowTitle(QStringLiteral("Lesson No.1, part 4: REALIZATION"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->addWidget(new PartStrip(QStringLiteral("Panel_part"), 3, this));
    m_explanation = new QTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("RichEdit2"));
    m_explanation->setReadOnly(true);
    m_explanation->setMinimumSize(560, 150);
    root->addWidget(m_explanation, 1);
    auto *buttons = new QHBoxLayout;
    m_back = slotButton(textOrder(), "BitBtn_back", this);
    m_start = slotButton(textOrder(), "BitBtn4", this);
    m_start->setDefault(true);
    connect(m_back, &QPushButton::clicked, this, &TForm_p3::BitBtn_backClick);
    connect(m_start, &QPushButton::clicked, this, &TForm_p3::BitBtn4Click);
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(m_start);
    root->addLayout(buttons);
}

void TForm_p3::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    loadWindowTexts(m_ctx, m_texts, this, textOrder());
    FormActivate();
}

void TForm_p3::FormActivate()
{
    const int current = m_ctx.lesson.currentLesson;
    m_back->setEnabled(LessonRules::realizationBackEnabled(current));
    m_ctx.status->setStatusPanel(3, message(0));
    const QString caption = formatMessage(message(1), QString::number(current + 1));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const QString tail = QStringLiteral("\\rich_p3.rtf");
    const QString first = QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.currentLanguageName) + tail;
    const QString second = QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.defaultLanguageName) + tail;
    m_explanation->clear();
    if (!loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, first)) &&
        !loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, second)))
        m_ctx.messages.information(QStringLiteral("Error: cannot open file \\system\\eng\\rich_p3.rtf"));
    m_start->setFocus();
}

void TForm_p3::BitBtn4Click()
{
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    m_ctx.typing.flags.inputMode = InputMode::Text;
    m_ctx.typing.flags.problemSession = false;
    m_ctx.typing.flags.textLayout = lesson::accountLayout(m_ctx);
    const QString stored = m_ctx.lesson.lessonFiles[lesson::PartRealization];
    m_ctx.typing.run.currentTextName = stored;
    if (m_ctx.typingScreen)
        m_ctx.typingScreen->startSession(joinPath(m_ctx.programFolder, stored), SessionKind::Realization);
    m_ctx.status->setStatusPanel(3, message(0));
}

void TForm_p3::BitBtn_backClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    m_ctx.windows.show(WindowId::LessonPart2);
    m_ctx.typing.flags.problemSession = false;
    m_ctx.status->setStatusPanel(3, message(2));
}

} // namespace quindle
