#pragma once
// What the account window shows of one account: the texts of its four pages, the
// lesson grade bars and the status panels. Built from the record alone, so the window
// only puts the texts in place.

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

namespace quindle {

struct UserRecord;
struct ClockTime;

struct AccountFigures {
    struct Bar {
        QString label;
        int value = 0;
        quint32 color = 0; // 0x00BBGGRR
    };

    // Message n of the account window.
    using Messages = std::function<QString(int)>;

    QString caption;
    QString statusAccount; // status panel 0
    QString planStatus;    // status panel 1

    // Page "Main".
    QString name, trainings, layoutName, registered, lastRun, totalTime;
    // Page "Progress".
    int lessonsBegun = 0, lessonsGood = 0, bestLesson = 0, averageLesson = 0;
    int progress = 0; // percent
    QString symbols;  // learned/total
    int courseKeys = 0;
    std::vector<Bar> bars;
    // Page "High Scores".
    QString speedMomentary, speedAverage, speedOpponent, accuracy;
    // Page "Exams".
    QString totalSymbols, bestExam, examTries;
    std::array<QString, 4> examParts;

    static AccountFigures of(const UserRecord &record, int planDay, const Messages &messages);

    // By LayoutId: "US QWERTY", "DVORAK", ...
    static QString layoutNameOf(int layout);
    // "%s (UK Qwerty)" and the others, filled with the name.
    static QString statusText(const QString &name, int layout);
    // "%H:%M:%S" of a duration; hours run on past 23 instead of wrapping.
    static QString clockText(const ClockTime &t);
    static QString clockText(qint64 seconds);
    // Status panel 1.
    static QString planStatusText(const UserRecord &record, int planDay, const Messages &messages);

    // Bar colours of the lesson grades.
    static constexpr quint32 kGoodColor = 0x19A8FA;
    static constexpr quint32 kFairColor = 0x008000;
    static constexpr quint32 kPoorColor = 0x0000FF;
};

} // namespace quindle
