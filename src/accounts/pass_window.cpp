/*
 * Asks for a password and hands it to the account opening code once it is confirmed. The
 * constructor builds the controls with English texts, and FormShow() reloads the texts and empties
 * the field at each show. Choose or Enter starts one single-shot timer, and checkEntered() runs
 * when it fires: it hides the window when the password is accepted, otherwise it shows the refusal
 * and waits for another entry. Cancel stops the timer before it hides the window.
 */
#include "accounts/pass_window.h"

#include "accounts/appcontext.h"
#include "accounts/password.h"
#include "base/clock.h"
#include "base/windowhandle_widget.h"
#include "keyboard/codepage.h"
#include "lang/controltexts_ui.h"
#include "lang/languagefiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindle {

const std::vector<WindowText> &TForm_pass::textSlots()
{
    using K = TextKind;
    static const std::vector<WindowText> order = {
        {"", K::WindowCaption, 0, "IDENTIFICATION"},
        {"Label1", K::Caption, 0, "Password:"},
        {"BitBtn1", K::Caption, 0, "Choose"},
        {"BitBtn2", K::Caption, 0, "Cancel"},
    };
    return order;
}

TForm_pass::TForm_pass(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Dialog), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_pass"));
    m_delay = ctx.clock.createTimer();
    m_delay->setSingleShot(true);
    m_delay->setCallback([this] { checkEntered(); });

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMinimumWidth(200);
    // Says why the window stays open: a beep alone goes unheard with the sound off.
    m_refused = new QLabel(this);
    m_refused->setObjectName(QStringLiteral("Label_refused"));
    m_refused->setStyleSheet(QStringLiteral("color:#c00000;"));
    // textEdited comes from typing only, not from clear() or setText(), so FormShow() has to empty
    // the refusal itself.
    connect(m_password, &QLineEdit::textEdited, m_refused, &QLabel::clear);
    auto *choose = new QPushButton(this);
    choose->setObjectName(QStringLiteral("BitBtn1"));
    choose->setDefault(true);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(choose, &QPushButton::clicked, this, &TForm_pass::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm_pass::BitBtn2Click);
    // Qt handles a default button for Enter in QDialog, and this is a plain QWidget, so Enter
    // needs its own connection.
    connect(m_password, &QLineEdit::returnPressed, this, &TForm_pass::BitBtn1Click);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_password, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_refused);
    layout->addLayout(buttons);

    for (const WindowText &s : textSlots())
        applyControlText(this, s, QString::fromUtf8(s.english));
}

TForm_pass::~TForm_pass() = default;

void TForm_pass::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TForm_pass::FormShow()
{
    loadWindowTexts(m_ctx, m_texts, this, textSlots());
    if (auto *main = dynamic_cast<WidgetWindowHandle *>(m_ctx.windows.get(WindowId::Main)))
        move(main->widget()->geometry().center() - rect().center());
    m_password->clear();
    m_refused->clear();
    m_password->setFocus();
}

void TForm_pass::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // A second click or Enter during the pause neither restarts it nor queues another check.
    if (!m_delay->isActive())
        m_delay->start(kCheckDelayMs);
}

void TForm_pass::checkEntered()
{
    // The field is read when the pause ends, so a change typed within those 200 ms is included.
    if (AccountOpening(m_ctx).passwordEntered(m_password->text())) {
        hide();
        return;
    }
    m_refused->setText(QStringLiteral("Wrong password. Please try again."));
    // Selects the refused text so that the next key typed replaces it.
    m_password->selectAll();
    m_password->setFocus();
}

void TForm_pass::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Drops a check still pending, or Choose followed by Cancel within 200 ms could open the
    // account.
    m_delay->stop();
    hide();
}

} // namespace quindle
