/*
 * Carries out the commands that start, leave, restart and finish a typing activity. The usual path
 * is a guard (active account, then a question if the clock is running), a global stop and then the
 * new window; the stop must precede the show because it hides nearly everything. At the end of a
 * text the session figures go through decideHandOver, whose answer says what to save and which
 * window comes next. All methods share the session and its flags in the context and the run state
 * passed to the constructor.
 */
#include "mainwin/maincommands.h"

#include "accounts/appcontext.h"
#include "accounts/sessionaccounting.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "engine/mainrunstate.h"
#include "keyboard/layouts.h"
#include "mainwin/handover.h"
#include "mainwin/mainscreen.h"

#include <QFileInfo>

namespace quindle {

// Every window that the global stop hides (the main window stays).
static constexpr WindowId kStoppedWindows[] = {
    WindowId::Accounts,       WindowId::Tips,         WindowId::WeekReport,
    WindowId::ModeMenu,       WindowId::Lesson,       WindowId::LessonPart1,
    WindowId::LessonPart2,    WindowId::LessonPart3,  WindowId::LessonResults,
    WindowId::Settings,       WindowId::ExtremeSetup, WindowId::ExtremeResults,
    WindowId::ProblemSymbols, WindowId::ExamMenu,     WindowId::ExamProgress,
    WindowId::ExamResults,    WindowId::TypingTest,   WindowId::TypingTestResults,
    WindowId::Archive,        WindowId::NewAccount,   WindowId::DeleteAccount,
    WindowId::Password,       WindowId::Splash,       WindowId::Network,
    WindowId::NetworkResults, WindowId::Tour,         WindowId::TextCorrection,
    WindowId::Calculator,
};

// Context, screen and run state are held by reference and must outlive this object.
MainCommands::MainCommands(AppContext &ctx, MainScreen &screen, MainRunState &run, std::function<QString(int)> message)
    : m_ctx(ctx), m_screen(screen), m_run(run), m_message(std::move(message))
{
}

// Returns true when the activity may be left. Replays and sessions with a stopped clock pass
// without a question. After a yes the session stays paused, so the caller is expected to stop it.
bool MainCommands::confirmLeaveSession()
{
    const SessionKind kind = m_ctx.typing.session.kind;
    if (kind == SessionKind::Replay || kind == SessionKind::RaceReplay || !m_screen.sessionClockRunning())
        return true;
    // Pausing first keeps the time spent on the question out of the session.
    m_screen.pauseForQuestion();
    if (m_ctx.messages.question(m_message(69)))
        return true;
    m_screen.resumeAfterQuestion();
    m_screen.focusTypingBox();
    return false;
}

// True means the guards were passed and the stop was done; the result of show is not looked at.
bool MainCommands::guardedLaunch(WindowId window)
{
    if (!m_ctx.accounts.accountActive()) {
        m_ctx.messages.warning(m_message(67));
        return false;
    }
    if (!confirmLeaveSession())
        return false;
    // The requested window may itself be in kStoppedWindows, so showing it first would hide it
    // again.
    stopEverything();
    m_ctx.windows.show(window);
    return true;
}

void MainCommands::resetSessionFlags()
{
    m_ctx.typing.resetSessionFlags();
}

// Timers go first, so none fires while the logs are being emptied. Callers ask confirmLeaveSession
// beforehand; nothing is asked or saved here.
void MainCommands::stopEverything()
{
    m_screen.stopAllTimers();
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    resetSessionFlags();
    m_screen.hideSessionPanels();
    for (WindowId id : kStoppedWindows)
        m_ctx.windows.hide(id);
}

void MainCommands::restartSession()
{
    // A restart from a pause must not leave the pause's messages rotating over the new text.
    m_ctx.typing.engine().stopPauseMessages();
    if (UserRecord *account = m_ctx.accounts.currentAccount()) {
        // What was typed so far is credited before a new session starts on the same data. For the
        // demo account the sum stays in memory and is not written.
        accumulateIntoAccount(*account, m_ctx.accounts.planDay(), m_ctx.typing.session);
        if (!m_ctx.accounts.demoAccountLoaded())
            m_ctx.accounts.saveAccounts();
    }
    m_ctx.typing.flags.typingEnabled = true;
    const SessionKind kind = m_ctx.typing.session.kind;
    const QString &name = m_run.currentTextName;
    // The session kind selects folder, start and message. A kind other than these three starts
    // nothing.
    if (kind == SessionKind::Improvisation) {
        // The generated Improvisation text and the Problem-symbols drills live in the data
        // folder; only the shipped texts (lesson 14 of two layouts) in the program folder.
        QString path = joinPath(m_ctx.dataFolder, name);
        // Problem sessions keep the data folder path even when no such file exists; other texts
        // fall back to the program folder.
        if (!m_ctx.typing.flags.problemSession && !QFileInfo::exists(path))
            path = joinPath(m_ctx.programFolder, name);
        m_screen.startSession(path, SessionKind::Improvisation);
        m_screen.setMessageLine(m_message(36));
    } else if (kind == SessionKind::Realization) {
        // A free text brings its own path, so no folder is put in front of it.
        m_screen.startSession(m_ctx.typing.flags.freeTextSession ? fsPath(name) : joinPath(m_ctx.programFolder, name),
                              SessionKind::Realization);
        // Exam stage 2 takes precedence: with a free text in that stage the message is 33, not 35.
        m_screen.setMessageLine(m_message(m_ctx.typing.flags.examStage == 2    ? 33
                                          : m_ctx.typing.flags.freeTextSession ? 35
                                                                               : 34));
    } else if (kind == SessionKind::Race) {
        // Clears the session but carries over its symbol total, which is read as an argument
        // before the reset.
        m_ctx.typing.session.reset(m_ctx.typing.session.totalSymbols, SessionKind::Race);
        m_ctx.typing.flags.inputMode = InputMode::Text;
        m_screen.startSession(joinPath(m_ctx.programFolder, m_run.raceText), SessionKind::Race);
        m_screen.setMessageLine(m_message(m_ctx.typing.flags.examStage == 3 ? 38 : 37));
    }
}

// A missing account ends the call silently if the folder needs one; otherwise an inactive account
// brings the warning. Nothing is stopped until both checks and the question are passed.
bool MainCommands::openLibraryFolder(const QString &folder, bool needsAccount)
{
    const UserRecord *account = m_ctx.accounts.currentAccount();
    if (needsAccount && !account)
        return false;
    if (!m_ctx.accounts.accountActive()) {
        m_ctx.messages.warning(m_message(67));
        return false;
    }
    if (!confirmLeaveSession())
        return false;
    stopEverything();
    const int layout = m_ctx.accounts.currentLayout();
    // For the articles item this gives library\, the layout's own folder, then \articles\, all
    // below the program folder. It is set before the window is shown.
    m_libraryFolder =
        joinPath(m_ctx.programFolder, QStringLiteral("library\\") +
                                          QString::fromLatin1(keyboard::layoutInfo(layout).libraryFolder) +
                                          QStringLiteral("\\") + folder);
    m_ctx.windows.show(m_run.libraryTarget == LibraryTarget::ExtremeTyping ? WindowId::ExtremeSetup
                                                                           : WindowId::TypingTest);
    return true;
}

// Gathers what the decision depends on. The kind is passed separately because replayExit supplies
// its own.
static HandOverInputs handOverInputs(const TypingSession &typing, SessionKind kind)
{
    HandOverInputs in;
    in.kind = kind;
    in.examStage = typing.flags.examStage;
    in.freeTextSession = typing.flags.freeTextSession;
    in.remotePartner = typing.flags.remotePartner;
    in.archiveReplay = typing.run.archiveReplay;
    in.lessonReplay = typing.run.lessonReplay;
    in.examReplay = typing.run.examReplay;
    in.tourRunning = typing.run.tourRunning;
    in.accuracy = typing.session.accuracy;
    in.avgSpeed = typing.session.avgSpeed;
    // Positive when the user is ahead: 120 symbols typed against a count of 100 gives 20, and 100
    // against 120 gives -20.
    in.lead = typing.session.typedSymbols - typing.opponentSession.opponentCount;
    return in;
}

void MainCommands::handOverResults()
{
    TypingSession &typing = m_ctx.typing;
    m_screen.stopAllTimers();
    const HandOverDecision d = decideHandOver(handOverInputs(typing, typing.session.kind));
    if (d.hidePanels)
        m_screen.hideSessionPanels();
    if (d.addToAccountAndSave) {
        if (UserRecord *a = m_ctx.accounts.currentAccount()) {
            // Must happen before the raceAgain branch, whose reset clears the figures being
            // credited.
            accumulateIntoAccount(*a, m_ctx.accounts.planDay(), typing.session);
            m_ctx.accounts.saveAccounts();
        }
    }
    if (d.raceAgain) {
        typing.session.reset(typing.session.totalSymbols, SessionKind::Race);
        typing.flags.inputMode = InputMode::Text;
        m_screen.startSession(joinPath(m_ctx.programFolder, m_run.raceText), SessionKind::Race);
        // startSession has put the text in place; stopping the timers afterwards keeps the new
        // race from running on at once. The early return leaves evaluateResults as it was.
        m_screen.stopAllTimers();
        m_screen.setMessageLine(m_message(42));
        return;
    }
    // Set before the window is shown, so the value is already there while it opens. Main stands
    // for staying on the main window, so nothing is opened for it.
    m_run.evaluateResults = d.evaluate;
    if (d.window != WindowId::Main)
        m_ctx.windows.show(d.window);
}

void MainCommands::replayRestart()
{
    TypingSession &typing = m_ctx.typing;
    const SessionKind kind = typing.session.kind;
    const QString &name = m_run.currentTextName;
    QString path;
    if (typing.flags.freeTextSession) {
        path = fsPath(name);
    } else {
        typing.flags.inputMode = InputMode::Text;
        // Archived replays are looked for in the data folder, others in the program folder first
        // and then in the data folder.
        const QString &root = m_run.archiveReplay ? m_ctx.dataFolder : m_ctx.programFolder;
        path = joinPath(root, name);
        if (!QFileInfo::exists(path))
            path = joinPath(m_ctx.dataFolder, name);
    }
    m_screen.startSession(path, kind == SessionKind::RaceReplay ? SessionKind::RaceReplay : SessionKind::Replay);
    // Comes after startSession so that typing is off when the method returns; the replay supplies
    // the symbols.
    typing.flags.typingEnabled = false;
}

void MainCommands::replayExit()
{
    TypingSession &typing = m_ctx.typing;
    m_screen.stopAllTimers();
    m_screen.hideSessionPanels();
    clearLogs(typing.session, typing.opponentSession, typing.flags);
    // Any kind but a race replay counts as a plain replay, so the decision is made for a replay in
    // every case.
    const SessionKind kind =
        typing.session.kind == SessionKind::RaceReplay ? SessionKind::RaceReplay : SessionKind::Replay;
    const HandOverDecision d = decideHandOver(handOverInputs(typing, kind));
    // Leaving a replay never evaluates results. Of the decision only the window is used, so
    // nothing is credited or saved.
    m_run.evaluateResults = false;
    if (d.window != WindowId::Main)
        m_ctx.windows.show(d.window);
}

void MainCommands::programClosing()
{
    m_screen.stopAllTimers();
    // Without an active account nothing is written.
    if (m_ctx.accounts.accountActive())
        m_ctx.accounts.saveAccounts();
    m_ctx.windows.hideAllBut(WindowId::Main);
}

void MainCommands::setLibraryTarget(LibraryTarget target)
{
    m_run.libraryTarget = target;
}

void MainCommands::openAfterStop(WindowId window, bool startedByUser)
{
    // The flag is set before the window opens. A call with false leaves it unchanged rather than
    // clearing it.
    if (startedByUser)
        m_run.tourStartedByUser = true;
    m_ctx.windows.show(window);
}

} // namespace quindle
