#pragma once
// Opening the current account, from the account window or after its password: a
// training is counted, the account's language is taken, the windows that follow the
// account are told, and the next window comes (the password, the mode menu, or the
// records archive).

#include <QString>

namespace quindle {

class AppContext;

class AccountOpening {
public:
    explicit AccountOpening(AppContext &ctx) : m_ctx(ctx) {}

    // Each returns true when the account is open and the asking window goes.
    // "Select": to the password window for a protected account, else to the mode menu.
    bool openForTraining();
    // "Archive": the account opens for its records; a protected one asks its password.
    bool openForArchive();
    // The password window's check; false (after a beep) when it is wrong. Without an
    // archive in this build an account opened for it stays in the account window.
    bool passwordEntered(const QString &typed);

private:
    void takeAccountsLanguage();

    AppContext &m_ctx;
};

// Shows the mode menu, or the last week's report first when the current account
// follows the plan and its week is over.
void openModeMenu(AppContext &ctx);
// The mode menu's "Back": the account table is written and the account window comes.
void leaveModeMenu(AppContext &ctx);

} // namespace quindle
