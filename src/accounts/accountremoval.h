#pragma once
// Deleting the current account: its password is checked, then its records' folder
// and its entry in users.dat go, each as the user chose.

#include <QString>
#include <functional>

namespace quindle {

class AccountStore;
class MessageSink;

struct AccountRemoval {
    // The message numbers of the deletion window's list.
    enum Message { MsgWrongPassword = 1, MsgNames = 2, MsgCaption = 3, MsgFilesLeft = 4, MsgNotRemoved = 5 };

    bool removeArchive = true;
    bool removeAccount = true;
    QString password; // as typed; checked only when the account has one

    // False when the password is wrong (said, and nothing is removed): the window stays.
    // True otherwise; whatever could not be removed is said.
    bool run(AccountStore &store, MessageSink &messages, const std::function<QString(int)> &message,
             const QString &dataFolder) const;
};

} // namespace quindle
