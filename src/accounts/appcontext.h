#pragma once
// The process-wide values of the program in one explicit object that every window
// receives: the folders, the language, the typing session, the account store, the
// seams for time, messages, sounds and the desktop shell, and the window registry.

#include "accounts/accountstore.h"
#include "base/clock.h"
#include "base/messagesink.h"
#include "base/shellopener.h"
#include "base/siteaddresses.h"
#include "base/soundboard.h"
#include "base/soundsink.h"
#include "base/startup.h"
#include "base/statusline.h"
#include "base/windowregistry.h"
#include "engine/typingsession.h"
#include "lang/languagestate.h"

#include <QString>
#include <functional>
#include <map>

namespace quindle {

struct AppServices {
    Clock &clock;
    MessageSink &messages;
    SoundSink &sounds;
    ShellOpener &shell;
};

class AppContext {
public:
    AppContext(const AppServices &services, const StartupFolders &folders);
    // The registry's windows go first: they keep a reference to everything else here.
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Clock &clock;
    MessageSink &messages;
    ShellOpener &shell;

    const QString programFolder; // platform path ending in '/'
    const QString dataFolder;    // platform path ending in '/'
    const bool firstRun;
    LanguageState language;

    AccountStore accounts;
    SoundBoard sounds;
    WindowRegistry windows;
    SiteAddresses sites;

    // Both sessions, their flags, the engine and the replay controller.
    TypingSession typing;

    // The main window's status bar; the main window puts itself here when it is made.
    StatusLine *status = &m_noStatus;
    void clearStatusLine() { status = &m_noStatus; }

    // Windows that follow the open account (the main window's status bar, colours and
    // texts) listen here; the account selection calls it after opening an account and
    // the settings window after saving. A window that goes removes its listener by the
    // token it got.
    int addAccountChangedListener(std::function<void()> listener);
    void removeAccountChangedListener(int token);
    void notifyAccountChanged();

    // Plays a sound of the table under the current account's switches.
    void playSound(SoundCode code);
    // The language the windows are localised with: the open account's, else the default.
    int interfaceLanguageId() const;

private:
    NoStatusLine m_noStatus;
    std::map<int, std::function<void()>> m_accountListeners;
    int m_nextListenerToken = 0;
};

} // namespace quindle
