#include "accounts/accountfigures.h"
#include "accounts/accountpreferences.h"

#include "accounts/lessonkeycounts.h"
#include "accounts/userrecord.h"
#include "base/dateformat.h"
#include "base/saturating.h"
#include "engine/clocktime.h"
#include "engine/sessionstatistics.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <algorithm>

namespace quindle {

QString AccountFigures::layoutNameOf(int layout)
{
    static const char16_t *names[kLayoutCount] = {u"US QWERTY", u"DVORAK",    u"AZERTY",
                                                  u"РУССКАЯ",   u"UK QWERTY", u"GERMANY"};
    return isValidLayout(layout) ? QString::fromUtf16(names[layout]) : QString();
}

QString AccountFigures::statusText(const QString &name, int layout)
{
    static const char16_t *formats[kLayoutCount] = {u"%1 (US Qwerty)", u"%1 (Dvorak)",    u"%1 (Azerty)",
                                                    u"%1 (Русская)",   u"%1 (UK Qwerty)", u"%1 (German)"};
    return isValidLayout(layout) ? QString::fromUtf16(formats[layout]).arg(name) : name;
}

QString AccountFigures::clockText(const ClockTime &t)
{
    return clockText(t.totalSeconds());
}

QString AccountFigures::clockText(qint64 seconds)
{
    const qint64 total = std::max<qint64>(0, seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
}

QString AccountFigures::planStatusText(const UserRecord &r, int planDay, const Messages &messages)
{
    if (!r.systematic)
        return messages(5);
    // 64-bit: the stored minutes come from the file and may be anything.
    const qint64 planSeconds = std::max<qint64>(0, qint64(r.weeklyPlanMinutes) * 60);
    const qint64 worked = r.weekWorkTime.totalSeconds();
    const double percent = planSeconds == 0 ? 0.0 : double(worked) / double(planSeconds) * 100.0;
    qint64 clock = worked;
    if (r.clockMode == 2)
        clock = std::max<qint64>(0, planSeconds - worked);
    else if (r.clockMode == 3)
        clock = planDay >= 0 && planDay < UserRecord::kDays ? r.days[planDay].workTime.totalSeconds() : 0;
    return QStringLiteral("%1  (%2%)  %3")
        .arg(clockText(clock), QString::asprintf("%.1f", percent), clockText(planSeconds));
}

static void fillLessons(AccountFigures &f, const UserRecord &r)
{
    qint64 sum = 0;
    int learned = 0;
    f.bars.push_back({QStringLiteral("0"), 0, AccountFigures::kPoorColor});
    for (int i = 0; i < UserRecord::kLessons; ++i) {
        const LessonStat &l = r.lessons[i];
        const int g = saturatedSum(l.bestAccuracyGrade, l.bestSpeedGrade);
        if (g != 0) {
            ++f.lessonsBegun;
            sum += g;
            learned += lessonKeyCount(r.layout, i + 1);
        }
        if (g > 79)
            ++f.lessonsGood;
        f.bestLesson = i == 0 ? g : std::max(f.bestLesson, g);
        const quint32 color = g > 79    ? AccountFigures::kGoodColor
                              : g >= 60 ? AccountFigures::kFairColor
                                        : AccountFigures::kPoorColor;
        f.bars.push_back({QString::number(i + 1), g, color});
    }
    f.averageLesson = f.lessonsBegun ? int(sum / f.lessonsBegun) : 0;
    f.progress = int(f.lessonsGood * 4.761904761904762);
    if (f.progress == 99)
        f.progress = 100;
    f.courseKeys = courseKeyTotal(r.layout);
    f.symbols = QStringLiteral("%1/%2").arg(learned).arg(f.courseKeys);
}

static void fillExams(AccountFigures &f, const UserRecord &r, const AccountFigures::Messages &messages)
{
    f.totalSymbols = QString::number(r.totalSymbols);
    int best = 0, bestNo = 1;
    qint64 tries = 0;
    for (int i = 0; i < UserRecord::kExams; ++i) {
        const ExamStat &e = r.exams[i];
        const int points = saturatedSum(e.partAPoints, e.partBPoints);
        if (i < 3 && points > best)
            best = points, bestNo = i + 1;
        const int a = truncatedInt(e.partAScore);
        const int b = truncatedInt(e.partBScore);
        const qint64 both = qint64(a) + b;
        f.examParts[i] = both < 1 ? messages(7) : QString::asprintf("%i + %i = %lld", a, b, both);
        tries += e.tries;
    }
    f.bestExam = QString::asprintf("%i (No.%i)", best, bestNo);
    f.examTries = QString::number(tries);
}

AccountFigures AccountFigures::of(const UserRecord &r, int planDay, const Messages &messages)
{
    AccountFigures f;
    f.name = codepage::toUnicode(r.name, r.layout);
    f.caption = messages(6) + f.name;
    f.statusAccount = statusText(f.name, r.layout);
    f.planStatus = planStatusText(r, planDay, messages);

    f.trainings = QString::number(r.trainingCount);
    f.layoutName = layoutNameOf(r.layout);
    f.registered = formatStoredDate(r.registeredOn, "%x");
    f.lastRun = formatStoredDate(r.lastRunOn, "%x");
    const ClockTime &t = r.totalTime;
    f.totalTime = t.hours != 0 ? QString::asprintf("%02i:%02i:%02i", t.hours, t.minutes, t.seconds)
                               : QString::asprintf("%02i:%02i", t.minutes, t.seconds);

    fillLessons(f, r);

    f.speedMomentary = speedText(r.bestMaxSpeed, &r);
    f.speedAverage = speedText(r.bestAvgSpeed, &r);
    f.speedOpponent = speedText(r.bestOpponentSpeed, &r);
    f.accuracy = QString::asprintf("%.2f%%", r.bestAccuracy);

    fillExams(f, r, messages);
    return f;
}

} // namespace quindle
