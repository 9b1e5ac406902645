#pragma once
// The figures of the last-week report: sums over the seven plan days, the launches of
// each mode, the week's score with its banner and the three graded comments. Closing
// the week starts the next one and saves the accounts.

#include "accounts/chartseries.h"
#include "accounts/planfigures.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace quindle {

struct UserRecord;
class AccountStore;

struct WeekReport {
    // A heading (message number) in a mood colour, followed by one line (message number).
    struct Comment {
        int heading = 0;
        int mood = 0;
        int line = 0;
        bool operator==(const Comment &) const = default;
    };
    enum Launch { Lessons, ExtremeTxt, ExtremeQlr, Problematic, Freestyle, Exam, kLaunchKinds };

    double completion = 0; // C, percent of the plan
    qint64 symbols = 0;    // V
    qint64 mistypes = 0;   // M
    qint64 typingSeconds = 0;
    qint64 launches = 0; // L
    qint64 progress = 0; // G
    qint64 score = 0;    // W

    plan::WeekLabels week;
    QString textVolume, accuracy, speedAvg, progLearn, progExam;
    QString totalWeek;
    std::array<QString, kLaunchKinds> launchLabels;
    ChartSeries planChart;
    ChartSeries volumeChart;

    int bannerMessage = 0; // formatted with the account name
    int statusMessage = 0; // main-window status panel 3
    static constexpr int kStatusPanel2Message = 6;
    std::array<Comment, 3> comments;

    static WeekReport compute(const UserRecord &record, const QDateTime &now);
    // Mood colour of a comment heading (0x00BBGGRR).
    static quint32 moodColor(int mood);
    // Starts the current account's next plan week and saves the table.
    static bool closeWeek(AccountStore &accounts, const QDateTime &now);
};

} // namespace quindle
