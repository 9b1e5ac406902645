#pragma once
// The lesson results: grades a finished Realization (or Problem-symbols drill), writes
// its record file, stores the try in the account and saves users.dat, and builds the
// recommendations; then carries out the results window's buttons. The window renders
// the evaluation it returns.

#include "base/windowregistry.h"
#include "engine/problemsettings.h"
#include "engine/statisticstexts.h"
#include "lang/formtexts.h"
#include "modes/lesson/lessongrading.h"
#include "modes/lesson/lessonlevel.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace quindle {
class AccountStore;
class AppContext;
class MessageSink;
struct UserRecord;
} // namespace quindle

namespace quindle::lesson {

class LessonMode;

// Makes the device a record is written to (not yet open); files by default.
using RecordDeviceFactory = std::function<std::unique_ptr<QIODevice>(const QString &path)>;

// What the results window shows of one evaluation.
struct Evaluation {
    bool drill = false;
    int lessonNumber = 1; // 1-21
    int tryNumber = 1;    // this try's number in the lesson
    Grading grading;
    StatisticsTexts statistics;
    QString time;           // elapsed
    QString volume;         // symbols of the text
    QString leftFingers;    // mistypes per finger, pinky first
    QString rightFingers;   // ... index finger first
    std::vector<int> speed; // the chart: symbols per second
    Recommendations recommendations;
    int problemMistypes = 0;
};

// Where a recommendation leads: the window to show with its preset.
struct ResultsStep {
    WindowId window = WindowId::Main;
    QVariantMap preset;
};

class LessonResults {
public:
    static constexpr int kWindowNumber = 8;
    static constexpr int kControlTexts = 53;

    // The tries are stored in `accounts` and every error and question goes to
    // `messages`; the records are written to the devices `openRecord` makes.
    LessonResults(AppContext &ctx, LessonMode &lesson, AccountStore &accounts, MessageSink &messages,
                  RecordDeviceFactory openRecord = {});

    // The window's texts: `assign` receives the control texts when the language changed.
    void loadTexts(const std::function<void(int, const QString &)> &assign);
    QString message(int n) const { return m_texts.message(n); }

    // The drill's settings, written as the trailer of a drill's record and used by its
    // recommendations; the Problem-symbols mode sets them before its drill.
    void setDrillSettings(const ProblemSettings &settings) { m_drill = settings; }
    bool isDrill() const;

    // The window is shown: the status bar; true when the session it received is to be
    // graded now (a replay started here comes back without a new grading; so does any
    // showing the hand-over did not ask to grade).
    bool windowShown();
    // Grades the session in the typing session and stores it; nothing without an account.
    const Evaluation *evaluate();

    QString recordPath() const { return m_recordPath; }
    int gradeSum() const { return m_gradeSum; }
    int commentMood() const { return m_commentMood; }
    double recommendedSpeed() const { return m_recommendedSpeed; }
    const std::array<int, 4> &recommendationSlots() const { return m_slots; }
    int evaluatedLesson() const { return m_evaluatedLesson; }

    // Finish: the logs and flags go; the lesson window (the drill's window) comes.
    void finish();
    // Try again: the same text anew.
    void tryAgain();
    // Replay: the record just written, waiting for Play.
    void replay();
    // Report: true when the record can be shown (else the error was shown); after the
    // report the logs go.
    bool reportReady();
    void reportShown();
    // Recommendation n (1-4); nothing when it leads nowhere (the window stays).
    std::optional<ResultsStep> recommendation(int n);

private:
    UserRecord *account() const;
    QString textRoot() const;
    void setStatus(int panel, int messageNumber);
    void writeRecordFile(UserRecord &a, const Grading &g);
    void storeStatistics(UserRecord &a, const Grading &g);
    Recommendations buildRecommendations(const UserRecord &a, const Grading &g) const;

    AppContext &m_ctx;
    LessonMode &m_lesson;
    AccountStore &m_accounts;
    MessageSink &m_messages;
    RecordDeviceFactory m_openRecord;
    FormTexts m_texts{kWindowNumber};
    ProblemSettings m_drill;

    Evaluation m_evaluation;
    QString m_recordPath;
    int m_gradeSum = 0;
    int m_commentMood = kMoodLow;
    double m_recommendedSpeed = 0;
    std::array<int, 4> m_slots{};
    ProblemPreset m_problemPreset; // proposed by the Problem-symbols item after a lesson
    int m_evaluatedLesson = 0;
};

} // namespace quindle::lesson
