#include "accounts/appcontext.h"

#include "accounts/accountpreferences.h"

#include "accounts/userrecord.h"

#include <vector>

namespace quindle {

AppContext::AppContext(const AppServices &s, const StartupFolders &folders)
    : clock(s.clock), messages(s.messages), shell(s.shell), programFolder(folders.programFolder),
      dataFolder(folders.dataFolder), firstRun(folders.firstRun), accounts(folders.dataFolder, s.messages),
      sounds(folders.programFolder, s.sounds), typing(s.clock, s.messages, folders.programFolder)
{
    // The engine reads the open account's settings where they live.
    typing.engine().setPreferenceSource([this] { return preferencesOf(accounts.currentAccount()); });
}

AppContext::~AppContext()
{
    windows.destroyAll();
}

int AppContext::addAccountChangedListener(std::function<void()> listener)
{
    m_accountListeners.emplace(++m_nextListenerToken, std::move(listener));
    return m_nextListenerToken;
}

void AppContext::removeAccountChangedListener(int token)
{
    m_accountListeners.erase(token);
}

void AppContext::notifyAccountChanged()
{
    // A listener may remove listeners (its own window going, say): each is looked up
    // again and called from a copy.
    std::vector<int> tokens;
    for (const auto &entry : m_accountListeners)
        tokens.push_back(entry.first);
    for (int token : tokens) {
        auto it = m_accountListeners.find(token);
        if (it == m_accountListeners.end())
            continue;
        const std::function<void()> listener = it->second;
        listener();
    }
}

void AppContext::playSound(SoundCode code)
{
    // The keys of a replay session are the replay's: they click by the replay switch.
    const bool replayRunning = typing.replayRunning();
    const UserRecord *account = accounts.accounts().empty() ? nullptr : accounts.currentAccount();
    if (!account) {
        sounds.playSound(code, nullptr, replayRunning);
        return;
    }
    SoundSwitches sw;
    sw.soundCorrect = account->soundCorrect;
    sw.soundCorrectReplay = account->soundCorrectReplay;
    sw.soundTab = account->soundTab;
    sw.soundMenuButton = account->soundMenuButton;
    sw.soundVictory = account->soundVictory;
    sw.soundLoss = account->soundLoss;
    sounds.playSound(code, &sw, replayRunning);
}

int AppContext::interfaceLanguageId() const
{
    // Before an account is open the program's default language applies.
    const UserRecord *account = accounts.accountActive() ? accounts.currentAccount() : nullptr;
    if (!account)
        return language.defaultLanguageId;
    return language.currentLanguageId >= 0 ? language.currentLanguageId : account->interfaceLanguage;
}

} // namespace quindle
