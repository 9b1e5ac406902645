#pragma once
// The lesson mode: the lesson being run with its four part files, and what the lesson
// window and its part windows do in the main window — the Adaptation drill and its
// credit, the generated Improvisation text, the Realization. The windows show what it
// returns and forward their buttons here; it moves on by itself when a drill or text
// ends.

#include "engine/sessionlistener.h"
#include "modes/lesson/lessonstate.h"

#include <QRect>
#include <QString>
#include <array>

namespace quindle {
class AppContext;
struct LessonStat;
struct UserRecord;
} // namespace quindle

namespace quindle::lesson {

// What the part 1 window shows.
struct InformationView {
    QString caption; // empty: the window keeps its own
    QString newSymbols;
    QString informationFile; // stored path of the explanation, under the program folder
    bool skipEnabled = false;
    bool beginsWithRealization = false;
};

class LessonMode final : public SessionListener {
public:
    explicit LessonMode(AppContext &ctx);
    ~LessonMode() override;
    LessonMode(const LessonMode &) = delete;
    LessonMode &operator=(const LessonMode &) = delete;

    LessonState &state() { return m_state; }
    const LessonState &state() const { return m_state; }
    int currentLesson() const { return m_state.currentLesson; }
    // The open account's layout (US QWERTY without one).
    int layout() const;
    // The open account's figures of the current lesson; empty ones without an account.
    LessonStat currentStat() const;

    // --- the lesson window ---
    // The window opens: the account becomes active; true when it selects the
    // recommended lesson.
    bool lessonWindowOpened();
    // The lesson shown in the window (0-20): its symbols.
    void browse(int index);
    // Start!: lesson `index` with its files; part 1 opens with `partOneCaption`. False
    // (and `unavailable` shown) without an account or a part 1 window.
    bool start(int index, const QString &partOneCaption, const QString &unavailable);
    // Replay of the best Realization: the record's text is rebuilt and its keys loaded
    // (false, with the error shown, when that fails); then the replay starts.
    bool prepareBestReplay(const QString &recordPath);
    void startBestReplay();
    // The report of the shown lesson's best try and the progress report.
    void showLessonReport(const QString &recordPath);
    void showProgressReport();

    // --- part 1, Information ---
    InformationView information() const;
    // The new symbols on the help keyboard below the part window; where the window goes.
    QRect showNewSymbols(const QRect &window);
    void hideHelp();
    void backToLessonWindow();
    // The Adaptation (the Realization's part window on lesson 21). False when nothing
    // started, so that the part window comes back.
    bool beginAdaptation(const QString &status, const QString &missingMessage, const QString &realizationStatus);
    void skipAdaptation();

    // The Adaptation drill on the lesson's file, joined into one line (kept under the
    // same name in the data folder when `rewriteFile`). `missingMessage` goes before
    // the path of a missing file. False when nothing was started.
    bool startAdaptation(bool rewriteFile, const QString &status, const QString &missingMessage);
    // The drill is over at `drillPos`: its panels go, the account gains the symbols.
    void finishAdaptation(int drillPos);

    // --- part 3, Improvisation ---
    bool improvisationSkippable() const;
    // Message commenting on the Adaptation's mistypes.
    int adaptationComment() const;
    // The Improvisation text of the current lesson, generated anew in the data folder
    // (the shipped lesson 14 texts of the eng and uk layouts are kept); its platform path.
    QString prepareImprovisation();
    void startImprovisation(const QString &status);
    bool improvisationRunning() const { return m_improvisationRunning; }
    void skipImprovisation(const QString &status);

    // --- part 4, Realization ---
    bool realizationBackEnabled() const;
    // The explanation in the current language, then in the default one (stored paths).
    std::array<QString, 2> realizationExplanation() const;
    void startRealization(const QString &status);
    void backToImprovisation(const QString &status);

    // SessionListener
    void lessonDrillFinished(int drillPos) override;
    void textFinished(SessionKind kind, bool opponentSession) override;

private:
    UserRecord *account() const;
    void setStatus(const QString &text);

    AppContext &m_ctx;
    LessonState m_state;
    bool m_improvisationRunning = false;
};

} // namespace quindle::lesson
