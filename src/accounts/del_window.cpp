/*
 * Asks which parts of the current account to delete and hands the choice to AccountRemoval. The
 * constructor builds the controls with English texts, and FormShow, run by each show event, loads
 * the translated ones and resets the choices, so nothing carries over from an earlier use. Delete,
 * Cancel and closing the frame all lead back to the accounts window; only a refused password keeps
 * this one open.
 */
#include "accounts/del_window.h"

#include "accounts/accountremoval.h"

#include "accounts/accountfolder.h"
#include "accounts/appcontext.h"
#include "accounts/password.h"
#include "keyboard/codepage.h"
#include "lang/controltexts_ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindle {

const std::vector<WindowText> &TForm_del::textSlots()
{
    using K = TextKind;
    // loadWindowTexts matches texts to these entries by position, so their order is part of the
    // text format. The names must equal the object names set in the constructor. No entry is of
    // kind Other, which is why no callback is passed.
    static const std::vector<WindowText> order = {
        {"Label3", K::Caption, 0, "ATTENTION: The following information will be deleted:"},
        {"CheckBox1", K::Caption, 0, "User account (inculding settings)"},
        {"CheckBox1", K::Hint, 0, "The user will be deleted from the list"},
        {"CheckBox3", K::Caption, 0, "Record Archive"},
        {"CheckBox3", K::Hint, 0, "All folders with their contents in the folder users\\user_name\\"},
        {"Label1", K::Caption, 0, "Password:"},
        {"BitBtn1", K::Caption, 0, "Delete"},
        {"BitBtn2", K::Caption, 0, "Cancel"},
    };
    return order;
}

TForm_del::TForm_del(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Dialog), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_del"));
    setWindowModality(Qt::ApplicationModal);
    auto *warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("Label3"));
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    m_account = new QLabel(this);
    m_account->setObjectName(QStringLiteral("Panel2"));
    m_account->setFrameShape(QFrame::StyledPanel);
    m_account->setAlignment(Qt::AlignCenter);
    m_account->setMinimumHeight(32);
    m_removeAccount = new QCheckBox(this);
    m_removeAccount->setObjectName(QStringLiteral("CheckBox1"));
    m_removeArchive = new QCheckBox(this);
    m_removeArchive->setObjectName(QStringLiteral("CheckBox3"));
    m_passwordLabel = new QLabel(this);
    m_passwordLabel->setObjectName(QStringLiteral("Label1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit1"));
    m_password->setEchoMode(QLineEdit::Password);
    m_delete = new QPushButton(this);
    m_delete->setObjectName(QStringLiteral("BitBtn1"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(m_delete, &QPushButton::clicked, this, &TForm_del::BitBtn1Click);
    connect(m_cancel, &QPushButton::clicked, this, &TForm_del::BitBtn2Click);

    auto *passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_passwordLabel);
    passwordRow->addWidget(m_password, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_delete);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(m_account);
    layout->addWidget(m_removeAccount);
    layout->addWidget(m_removeArchive);
    layout->addLayout(passwordRow);
    layout->addStretch();
    layout->addLayout(buttons);

    // The English texts go in first, so a control still has a caption if loading assigns none.
    for (const WindowText &s : textSlots())
        applyControlText(this, s, QString::fromUtf8(s.english));
    setWindowTitle(QStringLiteral("Delete User"));
    resize(420, 230);
}

void TForm_del::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Running this on each show matters because the buttons only hide the window, and the same
    // object may be shown again for another account.
    FormShow();
}

void TForm_del::closeEvent(QCloseEvent *e)
{
    e->accept();
    // The buttons use hide(), which sends no close event, so this does not run a second time after
    // them.
    m_ctx.windows.show(WindowId::Accounts);
}

void TForm_del::FormShow()
{
    loadWindowTexts(m_ctx, m_texts, this, textSlots());
    // Focus starts on Cancel, so a stray key press does not delete anything; an account with a
    // password moves it to the input field below.
    m_cancel->setFocus();
    m_removeAccount->setChecked(true);
    m_removeArchive->setChecked(true);
    const UserRecord *a = m_ctx.accounts.currentAccount();
    // The stored name is in the code page of the account's layout and has to be decoded with it.
    // Without an account the name is empty.
    m_account->setText(formatMessage(message(MsgNames), a ? codepage::toUnicode(a->name, a->layout) : QString()));
    // The title is a message and not one of the text entries. When that message is empty, the
    // title already set stays.
    if (!message(MsgCaption).isEmpty())
        setWindowTitle(message(MsgCaption));
    // The field is shown only when AccountRemoval will check it; for other accounts the password
    // it receives is ignored.
    const bool protectedAccount = a && a->hasPassword;
    m_passwordLabel->setVisible(protectedAccount);
    m_password->setVisible(protectedAccount);
    // A password typed during an earlier showing must not remain in the field.
    m_password->clear();
    if (protectedAccount)
        m_password->setFocus();
}

void TForm_del::BitBtn1Click()
{
    // The sound comes before the removal because it follows the current account's switches, and
    // the removal can empty the table that holds them.
    m_ctx.playSound(SoundCode::MenuButton);
    AccountRemoval removal;
    removal.removeArchive = m_removeArchive->isChecked();
    removal.removeAccount = m_removeAccount->isChecked();
    removal.password = m_password->text();
    // False means the password was wrong, already reported, so the window stays with the choices
    // intact. The removal takes its messages from m_texts, which FormShow has loaded by then. With
    // both boxes unchecked, only the password is checked and the window closes.
    if (!removal.run(
            m_ctx.accounts, m_ctx.messages, [this](int n) { return message(n); }, m_ctx.dataFolder))
        return;
    // Reached even when some files or the entry could not be removed, since the user has been
    // told.
    hide();
    m_ctx.windows.show(WindowId::Accounts);
}

void TForm_del::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    m_ctx.windows.show(WindowId::Accounts);
}

} // namespace quindle
