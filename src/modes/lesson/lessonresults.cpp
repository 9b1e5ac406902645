/*
 * Turns a finished Realization or problem-symbol drill into grades, a speed chart, a record file,
 * updated account figures and recommendations, and serves the buttons of the results window.
 * windowShown tells whether an evaluation is due; evaluate does it and leaves the record path,
 * recommendation slots and presets in members that replay, reportReady and recommendation use
 * later. The problemSession flag chooses between drill and lesson, including folders and record
 * names. The keystroke log must last until the chart and the record are made, because evaluate
 * clears it right after.
 */
#include "modes/lesson/lessonresults.h"

#include "accounts/accountfolder.h"
#include "accounts/accountpreferences.h"
#include "accounts/accountstore.h"
#include "accounts/appcontext.h"
#include "accounts/saverecord.h"
#include "accounts/sessionaccounting.h"
#include "accounts/userrecord.h"
#include "base/filewriter.h"
#include "base/paths.h"
#include "engine/recordfile.h"
#include "engine/recordheader.h"
#include "engine/sessionkind.h"
#include "engine/sessionstatistics.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/resultpresets.h"
#include "modes/lesson/speedcurve.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace quindle::lesson {

namespace {

// A record replaces nothing but is still written through a temporary, so a failed
// write leaves no cut-off record behind.
std::unique_ptr<QIODevice> openFile(const QString &path)
{
    return std::make_unique<QSaveFile>(path);
}

} // namespace

// An empty openRecord falls back to openFile; passing another factory redirects where records are
// written.
LessonResults::LessonResults(AppContext &ctx, LessonMode &lesson, AccountStore &accounts, MessageSink &messages,
                             RecordDeviceFactory openRecord)
    : m_ctx(ctx), m_lesson(lesson), m_accounts(accounts), m_messages(messages),
      m_openRecord(openRecord ? std::move(openRecord) : RecordDeviceFactory(openFile))
{
}

void LessonResults::loadTexts(const std::function<void(int, const QString &)> &assign)
{
    // An empty assign is replaced by a function that does nothing, so load gets something it can
    // call.
    m_texts.load(
        m_ctx.interfaceLanguageId(), kControlTexts, m_ctx.programFolder, m_ctx.language, m_messages,
        assign ? assign : [](int, const QString &) {});
}

UserRecord *LessonResults::account() const
{
    return m_accounts.currentAccount();
}

// Read from the live session flags on each call, so the answer can change once those flags are
// reset.
bool LessonResults::isDrill() const
{
    return m_ctx.typing.flags.problemSession;
}

// Drill texts are read from the data folder, lesson texts from the program folder.
QString LessonResults::textRoot() const
{
    return isDrill() ? m_ctx.dataFolder : m_ctx.programFolder;
}

void LessonResults::setStatus(int panel, int n)
{
    m_ctx.status->setStatusPanel(panel, message(n));
}

// Returns true once per finished session: the answer is taken before evaluateResults is cleared,
// so showing the window again does not grade and store the same try twice. A replay is not
// evaluated.
bool LessonResults::windowShown()
{
    setStatus(3, 51);
    setStatus(4, shownStatusMessage(m_gradeSum));
    const MainRunState &run = m_ctx.typing.run;
    const bool evaluate = run.evaluateResults && !run.resultsReplay && m_ctx.typing.session.kind != SessionKind::Replay;
    m_ctx.typing.run.evaluateResults = false;
    return evaluate;
}

// Returns null without an account, before anything is graded or stored. Otherwise the result
// points to m_evaluation, which the next call overwrites.
const Evaluation *LessonResults::evaluate()
{
    UserRecord *a = account();
    if (!a)
        return nullptr;
    const bool drill = isDrill();
    // The clamped index is kept in m_evaluatedLesson, so the record, statistics and
    // recommendations refer to this lesson even if the current lesson changes later.
    const int lessonIndex = qBound(0, m_lesson.currentLesson(), UserRecord::kLessons - 1);
    m_evaluatedLesson = lessonIndex;
    Mode_2 &s = m_ctx.typing.session;

    Evaluation e;
    e.drill = drill;
    e.lessonNumber = lessonIndex + 1;
    // Read before storeStatistics updates the lesson's figures: with 4 tries stored, this one is
    // number 5.
    e.tryNumber = a->lessons[size_t(lessonIndex)].tries + 1;
    if (m_ctx.typing.engine().observed()) {
        e.statistics = m_ctx.typing.engine().statistics();
    } else {
        // Nobody watched the session being typed: its figures are worked out here.
        Mode_2 copy = s;
        // Works on the copy, so the session that is recorded below keeps its own figures.
        refreshStatistics(copy, m_ctx.typing.flags.textLayout, speedUnitOf(a), {}, e.statistics);
    }
    e.time = elapsedText(s.elapsed);
    e.volume = QString::number(s.totalSymbols);
    // Entries 0 to 3 belong to the left hand and 4 to 7 to the right; counts 1, 0, 2, 0 read
    // "1:0:2:0".
    const auto &f = s.fingerMistypes;
    e.leftFingers = QStringLiteral("%1:%2:%3:%4").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]);
    e.rightFingers = QStringLiteral("%1:%2:%3:%4").arg(f[4]).arg(f[5]).arg(f[6]).arg(f[7]);
    e.problemMistypes = s.problemMistypes;

    GradeInputs in;
    in.avgSpeed = s.avgSpeed;
    in.accuracy = s.accuracy;
    in.speedCoeff = a->speedCoeff;
    in.accuracyCoeff = a->accuracyCoeff;
    in.drill = drill;
    in.problemMistypes = s.problemMistypes;
    in.accountName = codepage::toUnicode(a->name, a->layout);
    e.grading = gradeSession(in);
    const Grading &g = e.grading;
    // Kept for windowShown, which picks its status message by this sum when the window is shown
    // again.
    m_gradeSum = g.gradeSum;
    m_commentMood = g.mood;
    if (g.sound)
        m_ctx.playSound(*g.sound);
    setStatus(3, 51);
    setStatus(4, g.statusMessage);

    // The chart walks the log (before it is cleared) up to the seconds the text took.
    SpeedCurveOptions o;
    // The elapsed time in whole seconds: 1 h 1 min 5 s gives 3665. The sum is made in 64 bits and
    // capped at 1 << 30, so the conversion to int cannot overflow.
    o.pointLimit =
        int(qMin<qint64>(qint64(s.elapsed.hours) * 3600 + s.elapsed.minutes * 60 + s.elapsed.seconds, 1 << 30));
    o.countLineEnds = s.recordedLineEnd != 0;
    o.lineEndsKeyed = a->lineEndMode != 0;
    const QString text = joinPath(textRoot(), m_lesson.state().lessonFiles[PartRealization]);
    e.speed = buildSpeedChart(readTextLines(text), s.keystrokeLog, o).speed;

    // Taken while the session still holds this lesson's mistypes; recommendation uses it later. A
    // drill keeps its own symbols in m_drill instead.
    if (!drill)
        m_problemPreset = problemPresetAfterLesson(s, a->layout);
    // The order matters: the record needs the log and the try count from before storeStatistics,
    // and the recommendations read the lesson figures after they are stored.
    writeRecordFile(*a, g);
    storeStatistics(*a, g);
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    e.recommendations = buildRecommendations(*a, g);
    m_slots = e.recommendations.recommendationSlots;
    if (e.recommendations.recommendedSpeed)
        m_recommendedSpeed = *e.recommendations.recommendedSpeed;
    m_evaluation = std::move(e);
    return &m_evaluation;
}

// Sets m_recordPath before the file is opened, so after a failed write it can name a file that
// does not exist; reportReady checks for that.
void LessonResults::writeRecordFile(UserRecord &a, const Grading &g)
{
    const bool drill = isDrill();
    const QString suffix = QString::fromLatin1(keyboard::layoutInfo(a.layout).suffix);
    const AccountFolder folder(m_ctx.dataFolder, a);
    const QString dir = folder.path() + (drill ? QStringLiteral("problematic/") : QStringLiteral("learn/"));
    const QString name =
        drill ? problemRecordName(a.problemRecordCount, suffix)
              : lessonRecordName(m_evaluatedLesson + 1, a.lessons[size_t(m_evaluatedLesson)].tries, suffix);
    m_recordPath = dir + name;
    const StoredDate now = StoredDate::fromLocal(m_ctx.clock.now());
    const QString failed = fillPlaceholders(message(0), {QDir::toNativeSeparators(m_recordPath)});

    // A folder that fails isSafe or cannot be created gives a null device, which ends in the same
    // error message as a file that does not open.
    FileWriter out(folder.isSafe() && QDir().mkpath(dir) ? m_openRecord(m_recordPath) : nullptr);
    if (!out.open()) {
        m_messages.error(failed);
        // The try still counts in the account's totals even without its record.
        finishSession(a, m_accounts.planDay(), m_ctx.typing.session, now);
        return;
    }
    RecordHeader h;
    h.recordKind = drill ? RecordProblemSymbols : RecordLesson;
    h.number = m_evaluatedLesson + 1;
    h.textName = codepage::fromUnicode(m_lesson.state().lessonFiles[PartRealization], a.layout);
    h.speedGrade = g.speedGrade;
    h.accuracyGrade = g.accuracyGrade;
    // A failed save marks the writer as failed, so the error is reported once, at commit.
    if (!saveRecord(m_ctx.typing.session, h, out.device(), a, m_accounts.planDay(), now))
        out.fail();
    // The drill's symbols follow the common record data as a trailer; lesson records have none.
    if (drill)
        out.write(m_drill.encodeTrailer());
    if (!out.commit())
        m_messages.error(failed);
    countRecordWritten(a, drill);
}

// Passes the try to storeLessonStatistics, which updates the account and says whether to offer the
// best records page.
void LessonResults::storeStatistics(UserRecord &a, const Grading &g)
{
    const Mode_2 &s = m_ctx.typing.session;
    LessonTry t;
    t.lessonIndex = m_evaluatedLesson;
    t.drill = isDrill();
    t.speedGrade = g.speedGrade;
    t.accuracyGrade = g.accuracyGrade;
    t.elapsed = s.elapsed;
    t.avgSpeed = s.avgSpeed;
    t.accuracy = s.accuracy;
    t.maxSpeed = s.maxSpeed;
    t.now = StoredDate::fromLocal(m_ctx.clock.now());
    const LessonStatChange change = storeLessonStatistics(a, t);
    // The page opens only on a yes. The speed is shown times 60, so a stored 3.5 appears as 210.
    if (change.askBestRecord &&
        m_messages.question(fillPlaceholders(message(1), {m_evaluatedLesson + 1, s.avgSpeed * 60.0})))
        m_ctx.shell.open(m_ctx.sites.bestRecords);
    // Saved last, so the changes writeRecordFile made to the account are stored along with the
    // lesson figures.
    m_accounts.saveAccounts();
}

// Only gathers the inputs; the choice itself is made by the free function of the same name, which
// is why the call below is qualified.
Recommendations LessonResults::buildRecommendations(const UserRecord &a, const Grading &g) const
{
    RecommendationInputs in;
    in.drill = isDrill();
    in.lessonNumber = m_evaluatedLesson + 1;
    in.speedGrade = g.speedGrade;
    in.accuracyGrade = g.accuracyGrade;
    in.gradeSum = g.gradeSum;
    in.mood = g.mood;
    in.accuracy = m_ctx.typing.session.accuracy;
    in.speedCoeff = a.speedCoeff;
    in.problemMistypes = m_ctx.typing.session.problemMistypes;
    if (in.drill) {
        // The level counts from 1, so level 5 reads lessons[4]. Below 1 there is no matching
        // lesson and the best sum keeps its default.
        in.drillLevel = lessonLevel(m_drill.problem + m_drill.accompanying, a.layout);
        if (in.drillLevel >= 1) {
            const LessonStat &best = a.lessons[size_t(in.drillLevel - 1)];
            in.drillLevelBestSum = best.bestAccuracyGrade + best.bestSpeedGrade;
        }
    }
    // Captures the account by reference, so the function must not outlive this call.
    in.speedText = [&a](double v) { return speedText(v, &a); };
    return lesson::buildRecommendations(in);
}

// ---- the buttons ---------------------------------------------------------------------

void LessonResults::finish()
{
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(SoundCode::MenuButton);
    // Read before resetSessionFlags, since the window to return to depends on a session flag.
    const bool drill = isDrill();
    m_ctx.typing.resetSessionFlags();
    m_ctx.windows.show(drill ? WindowId::ProblemSymbols : WindowId::Lesson);
}

// Starts the same kind of session again. resultsReplay is cleared because a replay may have set
// it, and windowShown would then refuse to evaluate the new try.
void LessonResults::tryAgain()
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.typing.flags.raceStartLights = false;
    m_ctx.typing.run.resultsReplay = false;
    m_ctx.typing.flags.inputMode = InputMode::Text;
    const bool drill = isDrill();
    const QString &name = m_lesson.state().lessonFiles[drill ? PartImprovisation : PartRealization];
    m_ctx.typing.run.currentTextName = name;
    // A drill keeps the session's present kind, while a lesson is set back to Realization, as a
    // replay may have changed it.
    if (drill)
        m_ctx.typing.startSession(joinPath(m_ctx.dataFolder, name), m_ctx.typing.session.kind);
    else
        m_ctx.typing.startSession(joinPath(m_ctx.programFolder, name), SessionKind::Realization);
}

void LessonResults::replay()
{
    setStatus(3, isDrill() ? 67 : 66);
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.typing.flags.raceStartLights = false;
    m_ctx.typing.flags.inputMode = InputMode::Text;
    // evaluate has cleared the log, so the keystrokes are brought back from the record file.
    loadRecord(m_ctx.typing.session, m_recordPath);
    // Together with the cleared evaluateResults this makes windowShown return false, so a replay
    // is not counted as another try.
    m_ctx.typing.run.resultsReplay = true;
    m_ctx.typing.run.evaluateResults = false;
    const QString &name = m_lesson.state().lessonFiles[PartRealization];
    m_ctx.typing.run.currentTextName = name;
    m_ctx.typing.startSession(joinPath(textRoot(), name), SessionKind::Replay);
    // The replay waits for Play.
    m_ctx.typing.flags.typingEnabled = false;
}

// True only for a lesson whose record exists and can be read. A missing file is reported as an
// error, an unreadable one as information, both with the same text.
bool LessonResults::reportReady()
{
    if (isDrill())
        return false;
    const QString shown = fillPlaceholders(message(74), {QDir::toNativeSeparators(m_recordPath)});
    if (m_recordPath.isEmpty() || !QFileInfo(m_recordPath).isFile()) {
        m_messages.error(shown);
        return false;
    }
    if (!readRecordFile(m_recordPath)) {
        m_messages.information(shown);
        return false;
    }
    return true;
}

// The report is done with the session's logs, so they are emptied here.
void LessonResults::reportShown()
{
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
}

// Returns the window to open with its preset and leaves the opening to the caller. Nothing is
// returned for a number without a slot, a missing account, an unknown action or an absent window.
std::optional<ResultsStep> LessonResults::recommendation(int n)
{
    // Buttons count from 1: with 3 slots, 1 to 3 are accepted and 3 reads m_slots[2].
    if (n < 1 || n > int(m_slots.size()))
        return std::nullopt;
    m_ctx.playSound(SoundCode::MenuButton);
    const UserRecord *a = account();
    if (!a)
        return std::nullopt;
    const int action = m_slots[size_t(n - 1)];
    ResultsStep step;
    const QString text = joinPath(textRoot(), m_lesson.state().lessonFiles[PartRealization]);
    switch (action) {
    case ActionExtremeText:
        step = {WindowId::ExtremeSetup, extremeTextPreset(text, m_recommendedSpeed)};
        break;
    case ActionExtremeRecord:
        step = {WindowId::ExtremeSetup, extremeRecordPreset(m_recordPath)};
        break;
    case ActionExam:
        // Before lesson 3 no exam suits; the first one is the nearest.
        step = {WindowId::ExamMenu, examPreset(qMax(1, examOfLesson(m_evaluatedLesson + 1)))};
        break;
    case ActionProblemSymbols: {
        ProblemPreset p;
        // After a drill the same symbols are offered again; after a lesson, those that evaluate
        // derived from its mistypes.
        if (isDrill()) {
            p.problem = m_drill.problem;
            p.accompanying = m_drill.accompanying;
        } else {
            p = m_problemPreset;
        }
        step = {WindowId::ProblemSymbols, problemPreset(p)};
        break;
    }
    case ActionLesson:
        // The lesson window opens on the drill's level.
        step = {WindowId::Lesson,
                lessonPreset(std::max(1, lessonLevel(m_drill.problem + m_drill.accompanying, a->layout)))};
        break;
    default:
        return std::nullopt;
    }
    // A window that is not there leaves the user here rather than nowhere.
    if (!m_ctx.windows.has(step.window))
        return std::nullopt;
    // Changed only once the window is known to exist, so a refused step leaves the current lesson
    // alone.
    if (action == ActionProblemSymbols && !isDrill())
        m_lesson.state().currentLesson = m_problemPreset.level;
    if (action == ActionExtremeText || action == ActionExtremeRecord)
        setStatus(4, 2);
    return step;
}

} // namespace quindle::lesson
