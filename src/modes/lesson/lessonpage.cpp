/*
 * Turns one lesson's stored figures in an account into strings ready for display. The account is
 * only read, and its layout decides which symbols and key totals are shown.
 */
#include "modes/lesson/lessonpage.h"
#include "accounts/accountpreferences.h"

#include "accounts/lessonkeycounts.h"
#include "base/dateformat.h"
#include "engine/sessionstatistics.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonrules.h"

namespace quindle::lesson {

LessonPage LessonPage::build(const UserRecord &account, int lesson, int textVolume, const QString &neverMessage)
{
    const int layout = account.layout;
    // The index counts from 0 and is clamped, so -1 reads the first lesson instead of running
    // outside the array.
    const LessonStat &s = account.lessons[size_t(std::clamp(lesson, 0, UserRecord::kLessons - 1))];
    LessonPage p;
    p.lang = LessonRules::layoutName(layout);
    // The lookups count lessons from 1, so index 4 asks for lesson 5.
    p.newSymbols = LessonRules::newSymbolsText(layout, lesson + 1);
    p.before = QStringLiteral("%1/%2").arg(keysBefore(layout, lesson + 1)).arg(courseKeyTotal(layout));
    p.textVolume = QString::number(textVolume);
    p.runs = QString::number(s.tries);
    // A stored year of 0 stands for no date.
    p.last = s.lastTryOn.year != 0 ? formatStoredDate(s.lastTryOn, "%x") : QStringLiteral("No");
    p.time = QString::asprintf(" %02d:%02d", s.totalTime.minutes, s.totalTime.seconds);
    // The flag lets a caller tell a real date from the never text, since bestDate is filled in
    // both cases.
    p.hasBestDate = s.bestTryOn.year >= 1;
    p.bestDate = p.hasBestDate ? formatStoredDate(s.bestTryOn, " %c") : neverMessage;
    p.speed = speedText(s.bestMaxSpeed, &account);
    p.averageSpeed = speedText(s.bestAvgSpeed, &account);
    p.accuracy = QString::asprintf("%.2f", s.bestAccuracy);
    p.bestTime = QString::asprintf("%02d:%02d", s.bestTryTime.minutes, s.bestTryTime.seconds);
    const int sum = LessonRules::gradeSum(s);
    p.resultSum = QString::asprintf("%d + %d = %d", s.bestAccuracyGrade, s.bestSpeedGrade, sum);
    return p;
}

} // namespace quindle::lesson
