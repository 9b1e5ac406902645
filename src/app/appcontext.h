#pragma once
// The process-wide values of the program in one explicit object that every window
// receives: the folders, the language, the two session objects and their flags, the
// account store, the seams for time, messages and sounds, and the window registry.

#include "app/clock.h"
#include "app/messagesink.h"
#include "app/shellopener.h"
#include "app/siteaddresses.h"
#include "app/soundsink.h"
#include "app/windowregistry.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"

#include <QString>

namespace quindle {

class AppContext {
public:
    AppContext(Clock &clock, MessageSink &messages, SoundSink &sounds, ShellOpener &shell)
        : clock(clock), messages(messages), soundSink(sounds), shell(shell)
    {
    }
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Clock &clock;
    MessageSink &messages;
    SoundSink &soundSink;
    ShellOpener &shell;
    WindowRegistry windows;
    SiteAddresses sites;

    QString programFolder;  // platform path ending in '/'
    QString dataFolder;     // platform path ending in '/'
    bool firstRun = false;

    Mode_2 session;
    Mode_2 opponentSession;
    SessionFlags flags;
};

} // namespace quindle
