/*
 * Turns a file of fixed-size account records into one JSON array on standard output. accountsShow
 * reads the bytes, cuts them into blocks, and checks and decodes each block; accountJson then
 * builds the object with the small helpers for dates, clock times, days, lessons and exams. Output
 * is written once, after the last record has passed, so a failure never leaves half an array
 * behind.
 */
#include "qltool/commands.h"

#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qltool {

namespace {

using namespace quindle;

// The numbers go out as stored: no offset is applied to month or year and no time zone is
// converted, so a script has to interpret the fields itself.
QJsonObject dateJson(const StoredDate &d)
{
    return {{"sec", d.sec},   {"min", d.min},   {"hour", d.hour}, {"mday", d.mday},  {"mon", d.mon},
            {"year", d.year}, {"wday", d.wday}, {"yday", d.yday}, {"isdst", d.isdst}};
}

// The four parts stay separate instead of being added up to one total, so a script can see exactly
// what the record holds.
QJsonObject clockJson(const ClockTime &t)
{
    return {{"seconds", t.seconds}, {"minutes", t.minutes}, {"hours", t.hours}, {"days", t.days}};
}

QJsonObject dayJson(const DayStat &d)
{
    return {{"typedSymbols", d.typedSymbols},
            {"mistypes", d.mistypes},
            {"workTime", clockJson(d.workTime)},
            {"typingTime", clockJson(d.typingTime)}};
}

// The key names are what scripts read, and nonFiniteNumber uses them in its messages, so renaming
// one changes the tool's output format.
QJsonObject lessonJson(const LessonStat &s)
{
    return {{"tries", s.tries},
            {"bestAccuracyGrade", s.bestAccuracyGrade},
            {"bestSpeedGrade", s.bestSpeedGrade},
            {"lastTryOn", dateJson(s.lastTryOn)},
            {"bestTryOn", dateJson(s.bestTryOn)},
            {"totalTime", clockJson(s.totalTime)},
            {"bestTryTime", clockJson(s.bestTryTime)},
            {"bestMaxSpeed", s.bestMaxSpeed},
            {"bestAvgSpeed", s.bestAvgSpeed},
            {"bestAccuracy", s.bestAccuracy},
            {"bestTryIndex", s.bestTryIndex}};
}

QJsonObject examJson(const ExamStat &s)
{
    return {{"partATime", clockJson(s.partATime)}, {"partAValue1", s.partAValue1},
            {"partAValue2", s.partAValue2},        {"partAScore", s.partAScore},
            {"partAPoints", s.partAPoints},        {"partBPoints", s.partBPoints},
            {"bestAttempt", s.bestAttempt},        {"tries", s.tries},
            {"attemptCounter", s.attemptCounter},  {"partBTime", clockJson(s.partBTime)},
            {"partBValue", s.partBValue},          {"partBCount", s.partBCount},
            {"partBScore", s.partBScore},          {"passed", s.passed},
            {"bestOn", dateJson(s.bestOn)}};
}

// Keeps the array's order and length, with unused entries included, so a position in the JSON
// equals the index in the record. This is also what makes a path such as "lessons[2].bestAvgSpeed"
// point at the right element.
template <typename T, size_t N, typename F> QJsonArray arrayJson(const std::array<T, N> &items, F toJson)
{
    QJsonArray a;
    for (const T &item : items)
        a.append(toJson(item));
    return a;
}

// Needs a record whose layout has already been checked, because the layout selects the code page
// that turns the name and the background picture path into Unicode.
QJsonObject accountJson(const UserRecord &u)
{
    // The digest is raw bytes, not text, so it is copied into a byte array and printed as hex, two
    // digits for each byte.
    const QByteArray digest(reinterpret_cast<const char *>(u.passwordDigest.data()),
                            qsizetype(u.passwordDigest.size()));
    // Qt sorts object keys on output, so the order here has no effect on the result. The colours
    // are cast to qint64 because QJsonValue has no constructor for unsigned integers.
    QJsonObject o{
        {"name", codepage::toUnicode(u.name, u.layout)},
        {"hasPassword", u.hasPassword},
        {"passwordDigest", QString::fromLatin1(digest.toHex())},
        {"layout", u.layout},
        {"systematic", u.systematic},
        {"registeredOn", dateJson(u.registeredOn)},
        {"lastRunOn", dateJson(u.lastRunOn)},
        {"trainingCount", u.trainingCount},
        {"totalTime", clockJson(u.totalTime)},
        {"weekStart", u.weekStart},
        {"days", arrayJson(u.days, dayJson)},
        {"weekLessonPoints", u.weekLessonPoints},
        {"weekExamPoints", u.weekExamPoints},
        {"weekLessons", u.weekLessons},
        {"weekExtremeRacesA", u.weekExtremeRacesA},
        {"weekExtremeRacesB", u.weekExtremeRacesB},
        {"weekProblemDrills", u.weekProblemDrills},
        {"weekTests", u.weekTests},
        {"weekExams", u.weekExams},
        {"weekWorkTime", clockJson(u.weekWorkTime)},
        {"lessons", arrayJson(u.lessons, lessonJson)},
        {"exams", arrayJson(u.exams, examJson)},
        {"lineEndMode", u.lineEndMode},
        {"paperA4", u.paperA4},
        {"showKeyboard", u.showKeyboard},
        {"showHands", u.showHands},
        {"statsWhileTyping", u.statsWhileTyping},
        {"statsWhileReplay", u.statsWhileReplay},
        {"showExtremePanel", u.showExtremePanel},
        {"showLessonReport", u.showLessonReport},
        {"graphBackground", u.graphBackground},
        {"interfaceLanguage", u.interfaceLanguage},
        {"soundCorrect", u.soundCorrect},
        {"soundCorrectReplay", u.soundCorrectReplay},
        {"soundMistype", u.soundMistype},
        {"soundTab", u.soundTab},
        {"soundMenuButton", u.soundMenuButton},
        {"soundVictory", u.soundVictory},
        {"soundLoss", u.soundLoss},
        {"speedUnit", u.speedUnit},
        {"colorUntyped", qint64(u.colorUntyped)},
        {"colorTyped", qint64(u.colorTyped)},
        {"colorRival", qint64(u.colorRival)},
        {"colorMessage", qint64(u.colorMessage)},
        {"colorPersonal", qint64(u.colorPersonal)},
        {"clockMode", u.clockMode},
        {"colorClockText", qint64(u.colorClockText)},
        {"colorClockBack", qint64(u.colorClockBack)},
        {"speedCoeff", u.speedCoeff},
        {"accuracyCoeff", u.accuracyCoeff},
        {"weeklyPlanMinutes", u.weeklyPlanMinutes},
        {"planInMenu", u.planInMenu},
        {"backgroundPicture", codepage::toUnicode(u.backgroundPicture, u.layout)},
        {"lessonRecordCount", u.lessonRecordCount},
        {"extremeRecordCount", u.extremeRecordCount},
        {"problemRecordCount", u.problemRecordCount},
        {"testRecordCount", u.testRecordCount},
        {"otherRecordCount", u.otherRecordCount},
        {"examRecordCount", u.examRecordCount},
        {"addedTextCount", u.addedTextCount},
        {"bestMaxSpeed", u.bestMaxSpeed},
        {"bestAvgSpeed", u.bestAvgSpeed},
        {"bestOpponentSpeed", u.bestOpponentSpeed},
        {"bestAccuracy", u.bestAccuracy},
        {"totalSymbols", u.totalSymbols},
    };
    return o;
}

} // namespace

// Returns 0 after printing and 1 on the first problem. Account numbers in the messages count from
// 1, while the loop counts from 0.
int accountsShow(const QString &path)
{
    // Far more accounts than anyone keeps; a larger file is not a users.dat.
    constexpr qint64 kMaxBytes = 10000LL * UserRecord::kSize;
    // readInput has already reported the failure when it returns nothing, so only the exit code is
    // left to give. A file of exactly the maximum size is still accepted.
    const std::optional<QByteArray> bytes = readInput(path, kMaxBytes);
    if (!bytes)
        return 1;

    QJsonArray accounts;
    // The division drops a partial record at the end: two whole records and 7 more bytes give a
    // count of 2, and the 7 bytes lead to the warning below. An empty input gives 0 and prints an
    // empty array.
    const qsizetype count = bytes->size() / UserRecord::kSize;
    for (qsizetype i = 0; i < count; ++i) {
        // A view into bytes, not a copy, so bytes must stay alive and unchanged while the block is
        // in use.
        const QByteArrayView block = QByteArrayView(*bytes).sliced(i * UserRecord::kSize, UserRecord::kSize);
        const QString which = QStringLiteral("%1: account %2").arg(path).arg(i + 1);
        // The name field opens the record and must hold its own terminator, so the longest name
        // accepted is one byte shorter than the field. This is checked on the raw block, before
        // decoding.
        if (!block.first(UserRecord::kNameWidth).contains('\0'))
            return fail(QStringLiteral("%1: the name fills its %2 bytes without an ending zero")
                            .arg(which)
                            .arg(UserRecord::kNameWidth));
        const UserRecord u = UserRecord::decode(block);
        // Has to come before accountJson, which picks the code page by this value.
        if (!isValidLayout(u.layout))
            return fail(QStringLiteral("%1: layout %2 is not a known keyboard layout (0-5)").arg(which).arg(u.layout));
        const QJsonObject json = accountJson(u);
        // JSON has no NaN or infinity and Qt would write null in their place, so the account is
        // refused with the field's path instead of printing a value the file does not hold.
        if (const QString field = nonFiniteNumber(json); !field.isEmpty())
            return fail(QStringLiteral("%1: %2 is not a finite number").arg(which, field));
        accounts.append(json);
    }
    // The program drops a partial last record too, and leaves it out when it next saves.
    if (const qsizetype rest = bytes->size() % UserRecord::kSize; rest != 0)
        warn(QStringLiteral("%1: the last %2 bytes are not a whole account; they are ignored, as the program "
                            "ignores them")
                 .arg(path)
                 .arg(rest));
    writeOut(QJsonDocument(accounts).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace qltool
