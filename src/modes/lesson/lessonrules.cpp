/*
 * Turns a lesson's stored best grades into decisions and display data: the lesson to take next,
 * the parts that may be left out, chart bars, message numbers and record paths. The functions keep
 * no state of their own, so they can be called in any order. The chart and the record names start
 * from a 0-based lesson index and write it one higher.
 */
#include "modes/lesson/lessonrules.h"

#include "accounts/accountfolder.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"

namespace quindle::lesson {

int LessonRules::recommendedLesson(const LessonStats &stats)
{
    // The search stops at the first weak lesson: sums of 85, 92 and 70 give index 2, however good
    // the later lessons are.
    for (int i = 0; i < int(stats.size()); ++i)
        if (gradeSum(stats[size_t(i)]) < 80)
            return i;
    return kLastLesson;
}

bool LessonRules::adaptationSkippable(const LessonStat &s, int lesson)
{
    // A sum of exactly 60 is enough. The last lesson is excluded because its start button already
    // leads to the Realization.
    return gradeSum(s) >= 60 && lesson != kLastLesson;
}

bool LessonRules::improvisationSkippable(const LessonStat &s)
{
    // With two or more tries the grades no longer matter; before that the sum must reach 60, so 59
    // is refused.
    return s.tries > 1 || gradeSum(s) >= 60;
}

int LessonRules::adaptationCommentMessage(int mistypes)
{
    // No mistypes give message 3, 1 to 6 give 4, and 7 or more give 5.
    if (mistypes <= 0)
        return 3;
    return mistypes <= 6 ? 4 : 5;
}

int LessonRules::lessonCaptionMessage(int layout)
{
    // The German text lies outside the run 14-18, so it is chosen before the clamp, which keeps
    // any other layout number within that run.
    return layout == LayoutGer ? 25 : 14 + std::clamp(layout, 0, 4);
}

int LessonRules::partOneCaptionMessage(int layout)
{
    return layout == LayoutGer ? 25 : 5 + std::clamp(layout, 0, 4);
}

QString LessonRules::layoutName(int layout)
{
    static const char *const names[kLayoutCount] = {"US QWERTY", "DVORAK", "AZERTY", "РУССКАЯ", "UK QWERTY", "German"};
    // The names are indexed by layout number, so their order must follow those numbers. The check
    // guards the array access and gives an invalid layout an empty name.
    return isValidLayout(layout) ? QString::fromUtf8(names[layout]) : QString();
}

ChartSeries LessonRules::chart(const LessonStats &stats, int mode)
{
    ChartSeries series;
    // A result adds two grades, so its axis and colour limits are twice those of a single grade:
    // 40 is gold for speed, but a result needs 80.
    series.axisMax = mode == ChartResult ? 100 : 50;
    for (int i = 0; i < int(stats.size()); ++i) {
        const LessonStat &s = stats[size_t(i)];
        ChartSeries::Point p;
        p.label = QStringLiteral("  %1").arg(i + 1);
        if (mode == ChartResult) {
            p.value = gradeSum(s);
            p.color = p.value > 79 ? ChartSeries::kGold : p.value >= 60 ? ChartSeries::kGreen : ChartSeries::kRed;
        } else {
            p.value = mode == ChartSpeed ? s.bestSpeedGrade : s.bestAccuracyGrade;
            p.color = p.value > 39 ? ChartSeries::kGold : p.value >= 30 ? ChartSeries::kGreen : ChartSeries::kRed;
        }
        series.points.push_back(p);
    }
    return series;
}

QString LessonRules::recordPath(const QString &dataFolder, const UserRecord &account, int lesson, int tryIndex)
{
    const AccountFolder folder(dataFolder, account);
    if (!folder.isSafe())
        return QString();
    // Lesson index 4 with try 3 gives "learn0503_" and the layout's suffix; the try number is
    // written as passed, without adding 1.
    const QLatin1String suffix(keyboard::layoutInfo(account.layout).suffix);
    return folder.path() + QStringLiteral("learn/learn%1%2_%3.qlr")
                               .arg(lesson + 1, 2, 10, QLatin1Char('0'))
                               .arg(tryIndex, 2, 10, QLatin1Char('0'))
                               .arg(suffix);
}

QString LessonRules::bestRecordPath(const QString &dataFolder, const UserRecord &account, int lesson)
{
    // recordPath() does not check the lesson, so the range is tested here before it indexes the
    // account's lessons.
    if (lesson < 0 || lesson >= UserRecord::kLessons)
        return QString();
    return recordPath(dataFolder, account, lesson, account.lessons[size_t(lesson)].bestTryIndex);
}

QByteArray LessonRules::adaptationLine(const QByteArray &file)
{
    QByteArray line;
    line.reserve(file.size());
    // For CR LF only the CR is dropped and the LF becomes the space: "ab\r\ncd\r\n" turns into "ab
    // cd " and then loses its last space. A second line break at the end would leave one space
    // behind.
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            continue; // CR LF is one line break
        line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    if (line.endsWith(' '))
        line.chop(1);
    return line;
}

QString LessonRules::newSymbolsText(int layout, int n)
{
    // The keys are bytes in the layout's code page; the cast to quint8 keeps values above 127 from
    // turning negative where char is signed.
    QStringList parts;
    for (const char c : lessonKeys(layout, n))
        parts << codepage::toUnicode(quint8(c), layout);
    return parts.join(QLatin1Char(' '));
}

} // namespace quindle::lesson
