/*
 * Leads the user through a lesson's four parts and drives the typing engine for them. start fixes
 * the lesson index and its file paths in m_state, and the later steps read them from there. Two
 * parts report back when typing ends: lessonDrillFinished after the Adaptation and textFinished
 * after the Improvisation, both crediting the account and opening the next window. The window ids
 * run one behind the parts: LessonPart2 belongs to the Improvisation and LessonPart3 to the
 * Realization.
 */
#include "modes/lesson/lessonmode.h"

#include "accounts/accountpreferences.h"
#include "accounts/appcontext.h"
#include "accounts/sessionaccounting.h"
#include "accounts/userrecord.h"
#include "base/filewriter.h"
#include "base/paths.h"
#include "engine/recordfile.h"
#include "engine/sessionkind.h"
#include "keyboard/codepage.h"
#include "modes/lesson/improvisation.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <random>

namespace quindle::lesson {

namespace {

constexpr int kStatusPart = 3;
// A best Realization is replayed on its text rebuilt from the record.
const QString kReplayText = QStringLiteral("system\\temp_text.txt");

} // namespace

LessonMode::LessonMode(AppContext &ctx) : m_ctx(ctx)
{
    // The engine is given a pointer to this object, which the destructor must take back before the
    // object is gone.
    ctx.typing.engine().addListener(this);
}

LessonMode::~LessonMode()
{
    m_ctx.typing.engine().removeListener(this);
}

UserRecord *LessonMode::account() const
{
    return m_ctx.accounts.currentAccount();
}

int LessonMode::layout() const
{
    return m_ctx.accounts.currentLayout();
}

LessonStat LessonMode::currentStat() const
{
    const UserRecord *a = account();
    // The index is clamped to the range of lessons, and without an account an empty statistic
    // stands in, so callers need no null check.
    return a ? a->lessons[size_t(std::clamp(m_state.currentLesson, 0, LessonRules::kLastLesson))] : LessonStat{};
}

void LessonMode::setStatus(const QString &text)
{
    m_ctx.status->setStatusPanel(kStatusPart, text);
}

// ---- the lesson window ------------------------------------------------------------

bool LessonMode::lessonWindowOpened()
{
    m_ctx.accounts.setAccountActive(true);
    return m_state.selectRecommended;
}

void LessonMode::browse(int index)
{
    // Browsing changes just the symbols; currentLesson stays as it is until start.
    m_state.lessonSymbols = lessonSymbols(layout(), index + 1);
}

bool LessonMode::start(int index, const QString &partOneCaption, const QString &unavailable)
{
    const UserRecord *a = account();
    if (!a) {
        m_ctx.messages.error(unavailable);
        return false;
    }
    m_ctx.typing.resetSessionFlags();
    m_ctx.typing.flags.textLayout = a->layout;
    m_ctx.playSound(SoundCode::MenuButton);
    m_state.currentLesson = index;
    m_ctx.typing.flags.problemSession = false;
    const auto files = lessonFilePaths(m_ctx.programFolder, m_ctx.language, a->layout, index + 1);
    // From here the parts find their files in m_state by LessonPart index, so the order of
    // lessonFilePaths must match that enum.
    std::copy(files.begin(), files.end(), m_state.lessonFiles.begin());
    m_state.lessonSymbols = lessonSymbols(a->layout, index + 1);
    m_state.informationCaption = partOneCaption;
    // A new lesson's Adaptation has no mistypes yet, even when it is skipped.
    m_ctx.typing.engine().drill() = DrillState{};
    if (!m_ctx.windows.show(WindowId::LessonPart1)) {
        m_ctx.messages.error(unavailable);
        return false;
    }
    setStatus(QStringLiteral("Part 1: Information"));
    return true;
}

bool LessonMode::prepareBestReplay(const QString &record)
{
    m_ctx.typing.resetSessionFlags();
    setStatus(QStringLiteral("Realization Replay"));
    m_ctx.playSound(SoundCode::MenuButton);
    if (record.isEmpty() || !QFileInfo::exists(record)) {
        m_ctx.messages.error(QStringLiteral("ERROR, can't open file:\n%1").arg(record));
        return false;
    }
    // Both steps work on the same record: its text is written to the replay file first, and the
    // record is loaded into the session when that worked. startBestReplay then opens that file, so
    // it has to follow a successful call.
    if (!rebuildText(record, joinPath(m_ctx.programFolder, kReplayText)) || !loadRecord(m_ctx.typing.session, record)) {
        m_ctx.messages.error(QStringLiteral("Error, cannot open file: %1").arg(record));
        return false;
    }
    return true;
}

void LessonMode::startBestReplay()
{
    // The replay file takes the Realization's place in m_state until start fills the list for a
    // lesson again.
    m_state.lessonFiles[PartRealization] = kReplayText;
    m_ctx.typing.run.currentTextName = kReplayText;
    m_ctx.typing.run.lessonReplay = true;
    m_ctx.typing.flags.textLayout = layout();
    m_ctx.typing.startSession(joinPath(m_ctx.programFolder, kReplayText), SessionKind::Replay);
}

void LessonMode::showLessonReport(const QString &record)
{
    m_state.selectRecommended = false;
    if (record.isEmpty() || !QFileInfo::exists(record)) {
        m_ctx.messages.error(QStringLiteral("ERROR: can't open file %1").arg(record));
        return;
    }
    // The result is tested and dropped: this call decides whether the report window opens at all.
    if (!readRecordFile(record)) {
        m_ctx.messages.information(QStringLiteral("Error, cannot open file: %1").arg(record));
        return;
    }
    m_ctx.windows.show(WindowId::LessonReport);
}

void LessonMode::showProgressReport()
{
    m_state.selectRecommended = false;
    m_ctx.windows.show(WindowId::ProgressReport);
    // lessonWindowOpened hands this flag to its caller, so it is false while the call to show runs
    // and true again for later openings.
    m_state.selectRecommended = true;
}

// ---- part 1, Information -------------------------------------------------------------

InformationView LessonMode::information() const
{
    InformationView v;
    v.caption = m_state.informationCaption;
    v.newSymbols = LessonRules::newSymbolsText(layout(), m_state.currentLesson + 1);
    v.informationFile = m_state.lessonFiles[PartInformation];
    v.skipEnabled = LessonRules::adaptationSkippable(currentStat(), m_state.currentLesson);
    v.beginsWithRealization = LessonRules::beginsWithRealization(m_state.currentLesson);
    return v;
}

QRect LessonMode::showNewSymbols(const QRect &window)
{
    LessonSymbolsRequest request{lessonKeys(layout(), m_state.currentLesson + 1), m_state.currentLesson, window};
    m_ctx.typing.screen().showLessonSymbols(request);
    return request.window;
}

void LessonMode::hideHelp()
{
    m_ctx.typing.screen().hideLessonHelp();
}

void LessonMode::backToLessonWindow()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hideHelp();
    m_ctx.windows.show(WindowId::Lesson);
}

bool LessonMode::beginAdaptation(const QString &status, const QString &missingMessage, const QString &realizationStatus)
{
    // Such a lesson goes straight to the Realization window and still counts as begun, so the
    // result is true.
    if (LessonRules::beginsWithRealization(m_state.currentLesson)) {
        m_ctx.playSound(SoundCode::MenuButton);
        hideHelp();
        setStatus(realizationStatus);
        m_ctx.windows.show(WindowId::LessonPart3);
        return true;
    }
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(SoundCode::MenuButton);
    return startAdaptation(true, status, missingMessage);
}

void LessonMode::skipAdaptation()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hideHelp();
    m_ctx.windows.show(WindowId::LessonPart2);
}

bool LessonMode::startAdaptation(bool rewriteFile, const QString &status, const QString &missingMessage)
{
    hideHelp();
    setStatus(status);

    // The shipped drill is read from the program folder, else from the data folder.
    const QString &stored = m_state.lessonFiles[PartAdaptation];
    QString path = joinPath(m_ctx.programFolder, stored);
    // The data folder is tried when the program folder lacks the file. If neither has it, path
    // stays in the program folder, and that is the path the message names.
    if (!QFileInfo::exists(path) && QFileInfo::exists(joinPath(m_ctx.dataFolder, stored)))
        path = joinPath(m_ctx.dataFolder, stored);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ctx.messages.information(missingMessage + storedPath(path));
        return false;
    }
    const QByteArray line = LessonRules::adaptationLine(file.readAll());
    file.close();
    if (rewriteFile) {
        // The joined line is kept under the same name in the data folder: the program
        // folder is never written. The drill runs on the line whether or not it is kept.
        const QString copy = joinPath(m_ctx.dataFolder, stored);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (!FileWriter::writeFile(copy, line))
            m_ctx.messages.error(cannotWriteMessage(QDir::toNativeSeparators(copy)));
    }

    const UserRecord *a = account();
    m_ctx.typing.session.clearMistypeCounters();
    // Set before the drill starts: lessonDrillFinished ignores an end that arrives in another
    // input mode, and then the Improvisation window would not open.
    m_ctx.typing.flags.inputMode = InputMode::LessonDrill;
    m_ctx.typing.flags.typingEnabled = true;
    LessonDrillView view;
    view.strip = status;
    view.keyboardLayout = layout();
    // Without an account the keyboard and the hands are both shown.
    view.keyboardShown = a ? a->showKeyboard : true;
    view.handsShown = a ? a->showHands : true;
    m_ctx.typing.startLessonDrill(line, view);
    return true;
}

void LessonMode::finishAdaptation(int drillPos)
{
    m_ctx.typing.screen().lessonDrillEnded();
    // Keys typed after the drill are no part of it.
    m_ctx.typing.flags.inputMode = InputMode::None;
    if (UserRecord *a = account()) {
        a->totalSymbols += drillPos;
        const int day = m_ctx.accounts.planDay();
        // The plan's day is credited for an account with systematic set and a day inside the days
        // array; the total above grows in either case.
        if (a->systematic && day >= 0 && day < UserRecord::kDays)
            a->days[size_t(day)].typedSymbols += drillPos;
    }
}

void LessonMode::lessonDrillFinished(int drillPos)
{
    // The exam's drill is not the lesson's. The Adaptation may be run again from the
    // part 3 window; its end always leads there.
    if (m_ctx.typing.flags.inputMode != InputMode::LessonDrill)
        return;
    // This also sets the input mode to None, so a second report of the same end stops at the check
    // above.
    finishAdaptation(drillPos);
    m_ctx.windows.show(WindowId::LessonPart2);
}

// ---- part 3, Improvisation -------------------------------------------------------------

bool LessonMode::improvisationSkippable() const
{
    return LessonRules::improvisationSkippable(currentStat());
}

int LessonMode::adaptationComment() const
{
    return LessonRules::adaptationCommentMessage(m_ctx.typing.engine().drill().mistypes);
}

QString LessonMode::prepareImprovisation()
{
    const int layout = this->layout();
    const int n = m_state.currentLesson + 1;
    const QString stored = m_state.lessonFiles[PartImprovisation];
    // For these two layouts lesson 14 has a finished text in the program folder, so nothing is
    // generated or written.
    if (n == 14 && (layout == LayoutEng || layout == LayoutUk))
        return joinPath(m_ctx.programFolder, stored);

    const QString path = joinPath(m_ctx.dataFolder, stored);
    QDir().mkpath(QFileInfo(path).absolutePath());
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);

    const LineMeasure measure = m_ctx.typing.lineMeasure();
    // The engine sits behind a shared pointer so that copies of the lambda draw from one sequence;
    // held by value, each copy would repeat the same numbers. The seed is the clock's milliseconds
    // cut to 32 bits.
    auto engine = std::make_shared<std::mt19937>(quint32(m_ctx.clock.now().toMSecsSinceEpoch()));
    // The generator works on code page bytes, while widths are measured on Unicode text, so a line
    // is converted before it is measured.
    const Improvisation generator(
        [width = measure.width, layout](const QByteArray &line) { return width(codepage::toUnicode(line, layout)); },
        measure.maxWidth, [engine] { return quint32((*engine)()); });
    // A failed write is reported and the path returned all the same, so the caller has to test
    // whether the file exists.
    if (!FileWriter::writeFile(path, Improvisation::fileBytes(generator.generate(layout, n))))
        m_ctx.messages.error(cannotWriteMessage(QDir::toNativeSeparators(path)));
    return path;
}

void LessonMode::startImprovisation(const QString &status)
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.typing.flags.inputMode = InputMode::Text;
    const QString path = prepareImprovisation();
    if (!QFileInfo::exists(path))
        m_ctx.messages.information(QStringLiteral("File Not Exist!"));
    setStatus(status);
    m_ctx.typing.flags.problemSession = false;
    m_ctx.typing.flags.textLayout = layout();
    m_ctx.typing.run.currentTextName = m_state.lessonFiles[PartImprovisation];
    // The result of startSession decides whether textFinished will act, so a session that did not
    // start is not credited.
    m_improvisationRunning = m_ctx.typing.startSession(path, SessionKind::Improvisation);
}

void LessonMode::textFinished(SessionKind kind, bool opponentSession)
{
    // Ends of the opponent's session and of other kinds, such as a Realization, are passed over
    // here.
    if (opponentSession || kind != SessionKind::Improvisation || !m_improvisationRunning)
        return;
    // Cleared before the account is credited, so a repeated report adds nothing twice.
    m_improvisationRunning = false;
    if (UserRecord *a = account())
        accumulateIntoAccount(*a, m_ctx.accounts.planDay(), m_ctx.typing.session);
    m_ctx.typing.screen().hideSessionPanels();
    m_ctx.windows.show(WindowId::LessonPart3);
}

void LessonMode::skipImprovisation(const QString &status)
{
    m_ctx.playSound(SoundCode::MenuButton);
    setStatus(status);
    m_ctx.windows.show(WindowId::LessonPart3);
}

// ---- part 4, Realization -----------------------------------------------------------------

bool LessonMode::realizationBackEnabled() const
{
    return LessonRules::realizationBackEnabled(m_state.currentLesson);
}

std::array<QString, 2> LessonMode::realizationExplanation() const
{
    const QString tail = QStringLiteral("\\rich_p3.rtf");
    // Both candidates are returned, the current language first, with no look at the disk; choosing
    // between them is left to the caller.
    return {QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.currentLanguageName) + tail,
            QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.defaultLanguageName) + tail};
}

void LessonMode::startRealization(const QString &status)
{
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.typing.flags.inputMode = InputMode::Text;
    m_ctx.typing.flags.problemSession = false;
    m_ctx.typing.flags.textLayout = layout();
    const QString stored = m_state.lessonFiles[PartRealization];
    // The relative name is kept as the text's name, while the session gets the full path in the
    // program folder.
    m_ctx.typing.run.currentTextName = stored;
    m_ctx.typing.startSession(joinPath(m_ctx.programFolder, stored), SessionKind::Realization);
    setStatus(status);
}

// Opens the Improvisation window without generating a text; that happens in startImprovisation,
// once the part is begun.
void LessonMode::backToImprovisation(const QString &status)
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_ctx.windows.show(WindowId::LessonPart2);
    m_ctx.typing.flags.problemSession = false;
    setStatus(status);
}

} // namespace quindle::lesson
