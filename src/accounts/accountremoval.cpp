/*
 * Carries out one deletion request on the store's current account. The password check comes first
 * and is the one step that can stop the run. After it, the archive folder and the users.dat entry
 * are handled separately, and a failure in either is shown to the user but still ends in true.
 */
#include "accounts/accountremoval.h"

#include "accounts/accountfolder.h"
#include "accounts/accountstore.h"
#include "accounts/password.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "keyboard/codepage.h"
#include "lang/formatmessage.h"

#include <QStringList>

namespace quindle {

bool AccountRemoval::run(AccountStore &store, MessageSink &messages, const std::function<QString(int)> &message,
                         const QString &dataFolder) const
{
    const UserRecord *a = store.currentAccount();
    if (!a)
        return true;
    if (a->hasPassword) {
        bool encodable = true;
        const QByteArray entered = codepage::fromUnicode(password, a->layout, &encodable);
        // A password that the layout's code page cannot express counts as wrong.
        if (!encodable || !checkPassword(*a, entered)) {
            messages.error(message(MsgWrongPassword));
            return false;
        }
    }
    if (removeArchive) {
        // The folder must go before the entry: `a` points into the store's table, which
        // removeAccount discards.
        const QStringList left = AccountFolder(dataFolder, *a).removeArchive();
        if (!left.isEmpty())
            messages.error(message(MsgFilesLeft) + QLatin1Char('\n') + left.join(QLatin1Char('\n')));
    }
    if (removeAccount && !store.removeAccount(store.currentIndex()))
        messages.error(formatMessage(message(MsgNotRemoved), store.usersFilePath()));
    return true;
}

} // namespace quindle
