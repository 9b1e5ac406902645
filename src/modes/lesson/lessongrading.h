#pragma once
// Grading of a finished Realization (or Problem-symbols drill): the two grades with
// the account's coefficients, the comment and recommendation lines as message
// numbers with their values, the record file's name and what the try adds to the
// account's lesson statistics.

#include "base/soundcode.h"
#include "base/storeddate.h"
#include "engine/clocktime.h"
#include "modes/lesson/messageargs.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quindle {
struct UserRecord;
}

namespace quindle::lesson {

constexpr quint32 kColourGold = 0x19A8FA;
constexpr quint32 kColourGreen = 0x008000;
constexpr quint32 kColourRed = 0x0000FF;

constexpr int kMoodHigh = 30;
constexpr int kMoodMiddle = 5;
constexpr int kMoodLow = -5;

// Recommendation actions, the codes behind the buttons 1-4.
enum Action : int {
    ActionNone = 0,
    ActionExtremeText = 1,   // race a text opponent on the text just typed
    ActionExtremeRecord = 2, // race the record just written
    ActionExam = 3,
    ActionProblemSymbols = 4,
    ActionLesson = 5,
};

// Red below 1, green up to 15, gold above (moods in use: +30, +5, -5).
quint32 moodColour(int mood);

// K x speed truncated, at most 50; 50 - (100 - accuracy) x C truncated, at least 0.
int speedGrade(double avgSpeed, int speedCoeff);
int accuracyGrade(double accuracy, int accuracyCoeff);

// The exam that suits a lesson number (1-21): 3-12 -> 1, 13 -> 2, 14-20 -> 3, 21 -> 4; else 0.
int examOfLesson(int lessonNumber);

// One line of the comment or recommendation box: a heading in its mood's colour or a
// body line in black; the text is message `message` filled with `args`.
struct ResultLine {
    bool heading = false;
    int mood = 0;
    int message = -1;
    QList<MessageArg> args;

    QString text(const std::function<QString(int)> &messageText) const;
    bool operator==(const ResultLine &) const = default;
};

struct GradeInputs {
    double avgSpeed = 0; // symbols per second
    double accuracy = 0; // percent
    int speedCoeff = 0;
    int accuracyCoeff = 0;
    bool drill = false;
    int problemMistypes = 0;
    QString accountName;
};

struct Grading {
    int speedGrade = 0;
    int accuracyGrade = 0;
    int gradeSum = 0;
    int mood = kMoodLow;            // from the sum
    std::optional<SoundCode> sound; // none below a sum of 60
    quint32 accuracyColour = kColourRed;
    quint32 speedColour = kColourRed;
    quint32 sumColour = kColourRed;
    int statusMessage = 60;       // status panel 4 after the evaluation
    int gradeCaptionMessage = 64; // "Final Lesson Grade:" (63 for a drill)
    QList<ResultLine> comments;   // accuracy, speed, then the sum
};

Grading gradeSession(const GradeInputs &in);

// Status panel 4 when the window is shown again with a remembered sum.
int shownStatusMessage(int gradeSum);

struct RecommendationInputs {
    bool drill = false;
    int lessonNumber = 1; // currentLesson + 1
    int speedGrade = 0;
    int accuracyGrade = 0;
    int gradeSum = 0;
    int mood = kMoodLow;
    double accuracy = 0;
    int speedCoeff = 0;
    int problemMistypes = 0;
    int drillLevel = 0;                       // lessonLevel of the drill's symbols (E)
    int drillLevelBestSum = 0;                // best grade sum of lesson number E (H)
    std::function<QString(double)> speedText; // a speed in the account's unit
};

struct Recommendations {
    QList<ResultLine> lines;
    std::array<int, 4> recommendationSlots{}; // action behind BB1 ... BB4
    std::optional<double> recommendedSpeed;
    int exam = 0; // exam named by the exam item, 0 = none
};

Recommendations buildRecommendations(const RecommendationInputs &in);

// learnLLTT_X.qlr (TT: tries before this one, at least two digits) and probNNNN_X.qlr.
QString lessonRecordName(int lessonNumber, int triesBefore, const QString &suffix);
QString problemRecordName(int problemRecordCount, const QString &suffix);

// What one try adds to the current account.
struct LessonTry {
    int lessonIndex = 0; // currentLesson, 0-20
    bool drill = false;
    int speedGrade = 0;
    int accuracyGrade = 0;
    ClockTime elapsed;
    double avgSpeed = 0;
    double accuracy = 0;
    qint32 maxSpeed = 0;
    StoredDate now;
};

struct LessonStatChange {
    bool newBest = false;
    bool askBestRecord = false; // the new best has a full accuracy grade
};

// Tries, week counters, total time and the lesson's best (only when the sum beats the
// stored one). A lesson index outside 0-20 changes nothing.
LessonStatChange storeLessonStatistics(UserRecord &account, const LessonTry &t);

// The record counter that names the next record of the kind.
void countRecordWritten(UserRecord &account, bool drill);

} // namespace quindle::lesson
