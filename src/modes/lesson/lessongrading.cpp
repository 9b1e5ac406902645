/*
 * Turns a session's speed and accuracy into two grades of 0 to 50, and these into comments,
 * colours, a sound and advice. gradeSession computes both grades and their sum first, then three
 * helpers append the accuracy, speed and sum comments in display order. buildRecommendations works
 * from such results and pairs each numbered advice line with the action of its button.
 * storeLessonStatistics writes a try into the account. Texts are kept as message numbers with
 * arguments and are looked up in ResultLine::text.
 */
#include "modes/lesson/lessongrading.h"

#include "accounts/userrecord.h"

#include <cmath>

namespace quindle::lesson {

namespace {

ResultLine heading(int message, int mood, QList<MessageArg> args = {})
{
    return ResultLine{true, mood, message, std::move(args)};
}

ResultLine body(int message, QList<MessageArg> args = {})
{
    return ResultLine{false, 0, message, std::move(args)};
}

// Truncates toward zero into [lo, hi]; NaN gives lo.
int clampTruncated(double v, int lo, int hi)
{
    // Percentages like 97.8 are not exact in binary: 50 - (100 - 97.8) * 5 comes out as
    // 38.999999999999986. A grade is never cut a point short by that rounding noise.
    v += 1e-9;
    // The negated comparison is what catches NaN: a comparison with NaN is false, so v < lo would
    // let it through to the conversion to int, which is undefined for NaN.
    if (!(v >= lo))
        return lo;
    if (v > hi)
        return hi;
    return int(std::trunc(v));
}

void accuracyComment(const GradeInputs &in, int grade, Grading &g)
{
    const int mood = grade > 39 ? kMoodHigh : grade >= 30 ? kMoodMiddle : kMoodLow;
    g.comments << heading(29, mood);
    const int pm = in.problemMistypes;
    if (grade >= 50) {
        g.accuracyColour = kColourGold;
        g.comments << (in.drill ? body(31) : body(30, {in.accountName}));
    } else if (grade >= 40) {
        g.accuracyColour = kColourGold;
        // For a drill the count of problem-symbol mistypes picks the text: none gives 33, one or
        // two 34, more 35. A lesson has 32 whatever the count.
        g.comments << body(!in.drill ? 32 : pm == 0 ? 33 : pm <= 2 ? 34 : 35);
    } else if (grade >= 30) {
        g.accuracyColour = kColourGreen;
        g.comments << body(!in.drill ? 36 : pm > 0 ? 37 : 38);
    } else {
        g.accuracyColour = kColourRed;
        if (!in.drill)
            g.comments << body(39, {in.accountName});
        else if (pm > 0)
            g.comments << body(40, {in.accountName});
        else
            g.comments << body(41);
    }
}

void speedComment(const GradeInputs &in, int grade, Grading &g)
{
    // The texts below split at 31 while the mood splits at 30, so a speed grade of 30 has a
    // heading of kMoodMiddle above message 47 or 48.
    const int mood = grade >= 40 ? kMoodHigh : grade >= 30 ? kMoodMiddle : kMoodLow;
    g.comments << heading(42, mood);
    if (grade >= 50) {
        g.speedColour = kColourGold;
        g.comments << body(43, {in.accountName});
    } else if (grade >= 40) {
        g.speedColour = kColourGold;
        g.comments << body(44);
    } else if (grade >= 31) {
        g.speedColour = kColourGreen;
        g.comments << body(in.drill ? 46 : 45);
    } else if (grade >= 20) {
        g.speedColour = kColourGreen;
        // A drill with problem-symbol mistypes has no text of its own here; it takes
        // the lesson's line.
        if (in.drill && in.problemMistypes == 0)
            g.comments << body(48);
        else
            g.comments << body(47, {in.accountName});
    } else {
        g.speedColour = kColourRed;
        g.comments << body(in.drill ? 50 : 49);
    }
}

// Needs gradeSum to be set already. The sound and mood have three bands, the texts four: sums of
// 80 and 100 share sound and mood but differ in message and status text.
void sumComment(const GradeInputs &in, Grading &g)
{
    const int sum = g.gradeSum;
    if (sum > 79) {
        g.sound = SoundCode::LessonGood;
        g.mood = kMoodHigh;
    } else if (sum >= 60) {
        g.sound = SoundCode::LessonNormal;
        g.mood = kMoodMiddle;
    } else {
        g.sound = std::nullopt;
        g.mood = kMoodLow;
    }
    g.comments << heading(75, g.mood);
    if (sum >= 100) {
        g.sumColour = kColourGold;
        g.comments << body(52);
        g.statusMessage = 53;
    } else if (sum >= 80) {
        g.sumColour = kColourGold;
        g.comments << body(in.drill ? 55 : 54);
        g.statusMessage = 56;
    } else if (sum >= 60) {
        g.sumColour = kColourGreen;
        g.comments << body(in.drill ? 58 : 57);
        g.statusMessage = 59;
    } else {
        g.sumColour = kColourRed;
        g.comments << body(in.drill ? 62 : 61);
        g.statusMessage = 60;
    }
}

// The coefficients divide recommended speeds; an account with a coefficient of 0 or
// less (never written by the settings) is treated as 1 rather than divided by.
int divisor(int coeff)
{
    return coeff > 0 ? coeff : 1;
}

// Numbers the advice lines and records each one's action under the same number: the second item
// added has heading argument 2 and fills recommendationSlots[1].
class ItemList {
public:
    explicit ItemList(Recommendations &r, int mood) : m_r(r), m_mood(mood) {}
    void add(int action, const ResultLine &line)
    {
        // A line without a slot would have no button, so a further item is dropped whole. Grades
        // capped at 50 keep both callers within four: a drill's text item needs a speed grade
        // below 30, and 29 + 50 = 79 rules out the exam and lesson items.
        if (m_n >= int(m_r.recommendationSlots.size()))
            return;
        ++m_n;
        m_r.lines << heading(12, m_mood, {m_n}) << line;
        m_r.recommendationSlots[size_t(m_n - 1)] = action;
    }

private:
    Recommendations &m_r;
    int m_mood;
    int m_n = 0;
};

void lessonItems(const RecommendationInputs &in, Recommendations &r)
{
    ItemList items(r, in.mood);
    const int k = divisor(in.speedCoeff);
    if (in.speedGrade < 30) {
        // The speed at which speedGrade reaches 30: with a coefficient of 10 it is 3.0 symbols per
        // second.
        r.recommendedSpeed = 30.0 / k;
        items.add(ActionExtremeText, body(9, {in.speedText ? in.speedText(*r.recommendedSpeed) : QString()}));
    } else if (in.speedGrade < 40) {
        r.recommendedSpeed = 40.0 / k;
        items.add(ActionExtremeText, body(10, {*r.recommendedSpeed}));
    }
    items.add(ActionExtremeRecord, body(11));
    if (in.accuracy < 98)
        items.add(ActionProblemSymbols, body(13));
    const int n = in.lessonNumber;
    // Lesson 3 needs a sum above 90 before its exam is offered; from lesson 4 on the exam is
    // offered at any sum, and the sum picks between two texts.
    if ((n == 3 && in.gradeSum > 90) || n >= 4) {
        r.exam = examOfLesson(n);
        items.add(ActionExam, body(in.gradeSum > 90 ? 14 : 15, {r.exam}));
    }
}

void drillItems(const RecommendationInputs &in, Recommendations &r)
{
    ItemList items(r, in.mood);
    if (in.speedGrade < 30) {
        // Integer division gives a whole speed here: a coefficient of 8 gives 3, where lessonItems
        // would give 3.75.
        const int speed = 30 / divisor(in.speedCoeff);
        r.recommendedSpeed = speed;
        if (in.accuracyGrade > 40)
            items.add(ActionExtremeText, body(18, {in.speedText ? in.speedText(speed) : QString()}));
        else
            items.add(ActionExtremeText, body(19));
    }
    items.add(ActionExtremeRecord, body(20));
    if (in.accuracy < 98)
        items.add(ActionProblemSymbols, body(in.problemMistypes > 0 ? 22 : 21));
    const int e = in.drillLevel;
    // The level is a 0-based lesson index, so e + 1 is the number of the lesson the drill belongs
    // to: level 2 is lesson 3, which needs more than 90.
    if (in.gradeSum > 80 && ((e + 1 == 3 && in.gradeSum > 90) || e + 1 >= 4)) {
        r.exam = examOfLesson(e + 1);
        items.add(ActionExam, body(23, {r.exam}));
    }
    // There is no lesson number 0 to send a drill of the first lesson's keys to.
    if (in.gradeSum > 80 && e >= 1) {
        // Used as a lesson number, e names the lesson before the drill's own. It is suggested
        // while its best sum is below 80.
        const int h = in.drillLevelBestSum;
        if (h < 60)
            items.add(ActionLesson, body(24, {e}));
        else if (h < 80)
            items.add(ActionLesson, body(25, {e, h}));
    }
}

} // namespace

QString ResultLine::text(const std::function<QString(int)> &messageText) const
{
    return fillPlaceholders(messageText ? messageText(message) : QString(), args);
}

quint32 moodColour(int mood)
{
    if (mood < 1)
        return kColourRed;
    if (mood <= 15)
        return kColourGreen;
    return kColourGold;
}

int speedGrade(double avgSpeed, int speedCoeff)
{
    return clampTruncated(double(speedCoeff) * avgSpeed, 0, 50);
}

// Each percent lost costs accuracyCoeff points: with 5, an accuracy of 94 gives 50 - 30 = 20, and
// 90 or less gives 0.
int accuracyGrade(double accuracy, int accuracyCoeff)
{
    return clampTruncated(50.0 - (100.0 - accuracy) * double(accuracyCoeff), 0, 50);
}

int examOfLesson(int n)
{
    if (n >= 3 && n <= 12)
        return 1;
    if (n == 13)
        return 2;
    if (n >= 14 && n <= 20)
        return 3;
    if (n == 21)
        return 4;
    return 0;
}

Grading gradeSession(const GradeInputs &in)
{
    Grading g;
    g.speedGrade = speedGrade(in.avgSpeed, in.speedCoeff);
    g.accuracyGrade = accuracyGrade(in.accuracy, in.accuracyCoeff);
    g.gradeSum = g.speedGrade + g.accuracyGrade;
    g.gradeCaptionMessage = in.drill ? 63 : 64;
    accuracyComment(in, g.accuracyGrade, g);
    speedComment(in, g.speedGrade, g);
    sumComment(in, g);
    return g;
}

int shownStatusMessage(int sum)
{
    if (sum >= 100)
        return 68;
    if (sum >= 80)
        return 69;
    if (sum >= 60)
        return 70;
    return 71;
}

Recommendations buildRecommendations(const RecommendationInputs &in)
{
    Recommendations r;
    // Lesson and drill differ at the edge of the middle band: a sum of 60 gives message 5 for a
    // lesson but 8 for a drill.
    if (!in.drill)
        r.lines << body(in.gradeSum >= 90 ? 3 : in.gradeSum >= 60 ? 5 : 4);
    else
        r.lines << body(in.gradeSum >= 90 ? 6 : in.gradeSum >= 61 ? 7 : 8);
    if (in.drill)
        drillItems(in, r);
    else
        lessonItems(in, r);
    r.lines << heading(17, in.mood) << body(in.drill ? 26 : 16);
    return r;
}

QString lessonRecordName(int lessonNumber, int triesBefore, const QString &suffix)
{
    // The suffix is joined outside the format string, so a percent sign in it stays plain text.
    // Lesson 3 with 7 earlier tries gives learn0307_ before the suffix.
    return QString::asprintf("learn%02d%02d_", lessonNumber, triesBefore) + suffix + QStringLiteral(".qlr");
}

QString problemRecordName(int count, const QString &suffix)
{
    return QString::asprintf("prob%04d_", count) + suffix + QStringLiteral(".qlr");
}

LessonStatChange storeLessonStatistics(UserRecord &account, const LessonTry &t)
{
    LessonStatChange change;
    if (t.lessonIndex < 0 || t.lessonIndex >= UserRecord::kLessons)
        return change;
    LessonStat &s = account.lessons[size_t(t.lessonIndex)];
    // Counted before the drill check, so drills add to the lesson's tries but leave its times and
    // best alone.
    ++s.tries;
    if (t.drill) {
        ++account.weekProblemDrills;
        return change;
    }
    ++account.weekLessons;
    s.totalTime.add(t.elapsed);
    s.totalTime.normalise();
    s.lastTryOn = t.now;
    const int sum = t.speedGrade + t.accuracyGrade;
    const int oldSum = s.bestAccuracyGrade + s.bestSpeedGrade;
    // A tie keeps the older best. The week is credited with the gain alone: beating 70 with 82
    // adds 12.
    if (sum <= oldSum)
        return change;
    change.newBest = true;
    account.weekLessonPoints += sum - oldSum;
    s.bestAccuracyGrade = t.accuracyGrade;
    change.askBestRecord = s.bestAccuracyGrade == 50;
    s.bestSpeedGrade = t.speedGrade;
    s.bestMaxSpeed = t.maxSpeed;
    // tries already includes this one, so the 0-based index is one less: the first try is 0.
    s.bestTryIndex = s.tries - 1;
    s.bestAvgSpeed = t.avgSpeed;
    s.bestAccuracy = t.accuracy;
    s.bestTryTime = t.elapsed;
    s.bestTryOn = t.now;
    return change;
}

void countRecordWritten(UserRecord &account, bool drill)
{
    if (drill)
        ++account.problemRecordCount;
    else
        ++account.lessonRecordCount;
}

} // namespace quindle::lesson
