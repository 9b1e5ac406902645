#pragma once
// The rules of the lesson window and its part windows: which lesson is recommended,
// which parts may be skipped, the Adaptation comment, the lesson chart, the captions
// by layout and the lesson record files.

#include "accounts/chartseries.h"
#include "accounts/userrecord.h"
#include "base/saturating.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace quindle::lesson {

using LessonStats = std::array<LessonStat, UserRecord::kLessons>;

enum ChartMode { ChartResult = 0, ChartSpeed = 1, ChartAccuracy = 2 };

class LessonRules {
public:
    static constexpr int kLastLesson = 20; // index of lesson 21

    static int gradeSum(const LessonStat &s) { return saturatedSum(s.bestAccuracyGrade, s.bestSpeedGrade); }
    // The first lesson (index) whose grade sum is below 80; lesson 21 when there is none.
    static int recommendedLesson(const LessonStats &stats);

    // Part 1 "Improvisation": skipping the Adaptation.
    static bool adaptationSkippable(const LessonStat &s, int lesson);
    // Part 1's start button leads straight to the Realization on lesson 21.
    static bool beginsWithRealization(int lesson) { return lesson == kLastLesson; }
    // Part 3 "Realization": skipping the Improvisation.
    static bool improvisationSkippable(const LessonStat &s);
    // Part 4 "Improvisation": going back.
    static bool realizationBackEnabled(int lesson) { return lesson != kLastLesson; }
    // Message of the part 3 window commenting on the Adaptation's mistypes.
    static int adaptationCommentMessage(int mistypes);

    // Lesson window caption (message) and part 1 caption (lesson window message) by layout.
    static int lessonCaptionMessage(int layout);
    static int partOneCaptionMessage(int layout);
    static QString layoutName(int layout);

    static ChartSeries chart(const LessonStats &stats, int mode);
    static int chartHintMessage(int mode) { return 11 + std::clamp(mode, 0, 2); }
    // Left edge of the frame around bar `lesson` (pixels from the chart's left).
    static int barFrameLeft(int lesson) { return 42 + 20 * lesson + lesson / 4; }

    // users\NAME_X\learn\learnLLTT_X.qlr under the data folder (platform path);
    // empty for a name that is no safe folder name.
    static QString recordPath(const QString &dataFolder, const UserRecord &account, int lesson, int tryIndex);
    static QString bestRecordPath(const QString &dataFolder, const UserRecord &account, int lesson);

    // The Adaptation file as one line: line breaks become spaces and one trailing
    // space goes.
    static QByteArray adaptationLine(const QByteArray &file);
    // The lesson's characters for display, separated by single spaces.
    static QString newSymbolsText(int layout, int n);
};

} // namespace quindle::lesson
