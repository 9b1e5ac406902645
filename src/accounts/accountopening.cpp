#include "accounts/accountopening.h"

#include "accounts/appcontext.h"
#include "accounts/password.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "lang/languagefiles.h"

namespace quindle {

void AccountOpening::takeAccountsLanguage()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return;
    selectCurrentLanguage(m_ctx.language, a->interfaceLanguage, m_ctx.programFolder, m_ctx.messages);
    m_ctx.notifyAccountChanged();
}

bool AccountOpening::openForTraining()
{
    UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return false;
    m_ctx.accounts.setOpenForTraining(true);
    if (a->hasPassword) {
        m_ctx.windows.show(WindowId::Password);
        return false;
    }
    takeAccountsLanguage();
    m_ctx.windows.hide(WindowId::Password);
    m_ctx.windows.hide(WindowId::DeleteAccount);
    ++a->trainingCount;
    m_ctx.accounts.setAccountActive(true);
    openModeMenu(m_ctx);
    return true;
}

bool AccountOpening::openForArchive()
{
    UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return false;
    takeAccountsLanguage();
    m_ctx.accounts.setAccountActive(true);
    m_ctx.accounts.setOpenForTraining(false);
    ++a->trainingCount;
    if (a->hasPassword) {
        m_ctx.windows.show(WindowId::Password);
        return false;
    }
    // Without the archive in this build the account window stays: there is nowhere else to go.
    if (!m_ctx.windows.has(WindowId::Archive))
        return false;
    m_ctx.windows.show(WindowId::Archive);
    return true;
}

bool AccountOpening::passwordEntered(const QString &typed)
{
    UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return false;
    bool encodable = true;
    const QByteArray entered = codepage::fromUnicode(typed, a->layout, &encodable);
    if (!encodable || !checkPassword(*a, entered)) {
        m_ctx.messages.beep();
        return false;
    }
    m_ctx.accounts.setAccountActive(true);
    if (m_ctx.accounts.openForTraining()) {
        takeAccountsLanguage();
        m_ctx.windows.hide(WindowId::Accounts);
        m_ctx.windows.hide(WindowId::DeleteAccount);
        ++a->trainingCount;
        openModeMenu(m_ctx);
    } else if (m_ctx.windows.has(WindowId::Archive)) {
        m_ctx.windows.hide(WindowId::Accounts);
        m_ctx.windows.show(WindowId::Archive);
    }
    return true;
}

void openModeMenu(AppContext &ctx)
{
    const UserRecord *a = ctx.accounts.currentAccount();
    if (a && a->systematic && planWeekOver(*a, ctx.clock.now()) && ctx.windows.show(WindowId::WeekReport))
        return;
    ctx.windows.show(WindowId::ModeMenu);
}

void leaveModeMenu(AppContext &ctx)
{
    ctx.accounts.saveAccounts();
    ctx.windows.show(WindowId::Accounts);
}

} // namespace quindle
