#pragma once
// The rules that guard every command leaving the current activity, the global stop,
// the restart of a session and the Library folders.

#include "base/windowregistry.h"
#include "engine/mainrunstate.h"

#include <QString>

namespace quindle {

class AppContext;
class MainScreen;

class MainCommands {
public:
    MainCommands(AppContext &ctx, MainScreen &screen, MainRunState &run, std::function<QString(int)> message);

    // Account check, confirmation, stop, then the window; false when it stopped early.
    bool guardedLaunch(WindowId window);
    // Yes at once for replays and when no session clock runs; otherwise asks.
    bool confirmLeaveSession();
    void resetSessionFlags();
    void stopEverything();
    void restartSession();
    // Timer_load_res: the end of a session goes to the window of its kind, counting
    // it into the account or starting a race again on the way.
    void handOverResults();
    // "Restart Replay": the replay's text is loaded again.
    void replayRestart();
    // "Exit Replay": back to the window the replay came from, never graded again.
    void replayExit();
    // The main window closes: every timer stops, an open account's table is written and
    // every other window goes with it.
    void programClosing();
    // The setup window that a Library folder opens in.
    void setLibraryTarget(LibraryTarget target);
    // Help > Tips or the tour after the global stop; startedByUser marks a tour the
    // user asked for.
    void openAfterStop(WindowId window, bool startedByUser);
    // folder relative to library\<lib>\, e.g. "articles\"; false when nothing was opened.
    bool openLibraryFolder(const QString &folder, bool needsAccount);
    // The folder the last openLibraryFolder chose (platform path), for the setup window.
    QString libraryFolderChosen() const { return m_libraryFolder; }

private:
    AppContext &m_ctx;
    MainScreen &m_screen;
    MainRunState &m_run;
    std::function<QString(int)> m_message;
    QString m_libraryFolder;
};

} // namespace quindle
