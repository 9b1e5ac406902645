#include "engine/typingengine.h"

#include "base/logging.h"

#include "base/clock.h"
#include "base/messagesink.h"
#include "base/paths.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <limits>

namespace quindle {

namespace {

// Must stay even: logKeystroke marks correct keys by even intervals, and this entry stands for a
// correct line end.
constexpr qint32 kImplicitLineEndInterval = 30;
constexpr quint8 kSpace = ' ';

bool isReplayKind(SessionKind kind)
{
    return kind == SessionKind::Replay || kind == SessionKind::RaceReplay;
}
bool isRaceKind(SessionKind kind)
{
    return kind == SessionKind::Race || kind == SessionKind::RaceReplay;
}

// Per-symbol counter of an expected character; a line end shares slot 7 (the slot of
// "6" in the US row), in the Russian layout the slot after its row.
int symbolSlot(quint8 expected, int layout)
{
    int d = expected == 0 ? (layout == LayoutRus ? keyboard::symbolRowLength(LayoutRus) : 7)
                          : keyboard::symbolIndex(expected, layout);
    // A row as long as the counters would put "not in the row" past their end.
    return qBound(0, d, Mode_2::kSymbolSlots - 1);
}

} // namespace

TypingEngine::TypingEngine(Mode_2 &session, Mode_2 &opponentSession, SessionFlags &flags, Clock &clock,
                           MessageSink &messages, MessageLookup mainMessage)
    : m_session(session), m_opponent(opponentSession), m_flags(flags), m_clock(clock), m_messages(messages),
      m_mainMessage(std::move(mainMessage)), m_mainTimer(clock.createTimer()), m_pauseTimer(clock.createTimer())
{
    m_mainTimer->setSingleShot(false);
    m_mainTimer->setInterval(1000);
    m_mainTimer->setCallback([this] { onSecondTick(); });
    // Several elapsed seconds can arrive as one call; onSecondTicks must leave the same state as
    // that many calls of onSecondTick.
    m_mainTimer->setCatchUpCallback([this](qint64 count) { onSecondTicks(count); });
    m_pauseTimer->setSingleShot(false);
    m_pauseTimer->setInterval(1000);
    m_pauseTimer->setCallback([this] { onPauseTick(); });
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
TypingEngine::~TypingEngine() = default;

void TypingEngine::setObserver(TypingObserver *observer)
{
    // m_observer is never null, so the rest of the engine calls it without a check.
    m_observer = observer ? observer : &m_silent;
}

void TypingEngine::addListener(SessionListener *listener)
{
    // The pointer is kept, not owned: a listener must not be null and has to be removed before it
    // is destroyed. One added twice is called twice.
    m_listeners.push_back(listener);
}

void TypingEngine::removeListener(SessionListener *listener)
{
    // Takes out every entry of this listener; an unknown one changes nothing.
    std::erase(m_listeners, listener);
}

void TypingEngine::attachReplay(std::function<bool()> running, std::function<void()> stop)
{
    // Either function may be empty; both are tested before they are called.
    m_replayRunning = std::move(running);
    m_stopReplay = std::move(stop);
}

int TypingEngine::accountLayout() const
{
    // Without an open account the layout of the text stands in for the account's.
    const OptionalPreferences p = preferences();
    return p ? p->layout : m_flags.textLayout;
}

LineEndMode TypingEngine::accountLineEnd() const
{
    const OptionalPreferences p = preferences();
    return p ? p->lineEndMode : LineEndMode::Automatic;
}

SpeedUnit TypingEngine::speedUnit() const
{
    const OptionalPreferences p = preferences();
    return p ? p->speedUnit : SpeedUnit::SymbolsPerMinute;
}

bool TypingEngine::mistypeSound() const
{
    const OptionalPreferences p = preferences();
    return p && p->soundMistype;
}

// The opponent follows the rule set by setOpponentLineEndRule, a replay the rule in force when it
// was recorded, and live typing the account's current setting. Replaying under the current setting
// instead would misread the recorded line ends.
LineEndMode TypingEngine::lineEndRule(const Mode_2 &s) const
{
    if (!isUser(s))
        return m_opponentRule;
    if (isReplayKind(s.kind))
        return s.recordedLineEnd != 0 ? LineEndMode::Enter : LineEndMode::Automatic;
    return accountLineEnd();
}

int TypingEngine::highlightLayout() const
{
    // Race replays are caught here too, so the Replay test below concerns only plain replays.
    if (isRaceKind(m_session.kind))
        return m_session.keyboardLayout;
    if (m_flags.freeTextSession || m_session.kind == SessionKind::Replay)
        return m_flags.textLayout;
    return accountLayout();
}

QString TypingEngine::displayChar(quint8 c) const
{
    return codepage::toUnicode(c, m_flags.textLayout);
}

QString TypingEngine::mistypeMessage(quint8 typed, quint8 expected) const
{
    // A line end and a space have no visible glyph, so messages 24 and 1 name them.
    auto shown = [this](quint8 c) {
        if (c == 0)
            return mainMessage(24);
        if (c == kSpace)
            return mainMessage(1);
        return displayChar(c);
    };
    return mainMessage(0) + shown(typed) + mainMessage(2) + shown(expected) + mainMessage(3);
}

void TypingEngine::showMainMessage(int number, MessageStyle style)
{
    m_observer->showMessage(mainMessage(number), style);
}

// The character expected at the session's column; past the line's end 0 (a line end),
// which becomes a space where a space ends the line (never in replays).
quint8 TypingEngine::expectedFor(Mode_2 &s)
{
    quint8 expected = textOf(s).charAt(0, s.column);
    if (expected == 0 && !isReplayKind(s.kind) && lineEndRule(s) == LineEndMode::Space)
        expected = kSpace;
    return expected;
}

// --- sessions ---------------------------------------------------------------------

int TypingEngine::countTextSymbols(const QString &path)
{
    return quindle::countTextSymbols(m_text, fsPath(path), m_messages);
}

bool TypingEngine::startSession(const QString &path, SessionKind kind)
{
    // The clock stops even if loading then fails; the session's counters are reset only by
    // beginSession, after a successful load.
    stopClock();
    const QString stored = path.startsWith(QLatin1String("li")) ? m_programFolder + path : path;
    const QString file = fsPath(stored);
    if (!QFileInfo::exists(file)) {
        m_messages.error(QStringLiteral("File not exists!"));
        return false;
    }
    if (m_text.load(file) != TypingText::LoadResult::Ok) {
        m_messages.error(QStringLiteral("%1: %2").arg(QStringLiteral("Cannot open file"), stored));
        return false;
    }
    beginSession(kind);
    return true;
}

void TypingEngine::beginSession(SessionKind kind)
{
    stopClock();
    m_chartScale = 5;
    m_pauseLengthMs = 0;
    m_session.fingerMistypes.fill(0);
    // The text counts in 64 bits but the session in int, so a larger total is clamped instead of
    // wrapping to a negative one.
    const int total = int(qMin<qint64>(m_text.totalSymbols(), std::numeric_limits<int>::max()));
    qCDebug(log::engine) << "session of kind" << int(kind) << "on" << total << "symbols";
    if (kind != SessionKind::Race && kind != SessionKind::RaceReplay)
        m_session.reset(total, kind);
    else
        m_session.kind = kind;
    // Comes after the kind is set, because lineEndRule reads it. Under the automatic rule a line
    // ends when its last character is typed at column == length; an empty line has length 0 while
    // columns start at 1, so it could never be finished.
    if (lineEndRule(m_session) == LineEndMode::Automatic)
        m_text.dropEmptyLines();
    m_observer->textLoaded(m_text, m_flags.textLayout);

    if (kind == SessionKind::Realization)
        showMainMessage(m_flags.examStage == 2 ? 12 : m_flags.freeTextSession ? 14 : 13);
    else if (isReplayKind(kind))
        showMainMessage(16);
    else if (kind == SessionKind::Improvisation)
        showMainMessage(17);

    m_observer->elapsedTimeChanged(QStringLiteral("00:00"));
    for (int zone = 0; zone < 8; ++zone)
        m_observer->fingerCounterChanged(zone, 0);
    refreshStatistics();
    emitChart();

    if (isReplayKind(kind)) {
        // A replay feeds its keys from the start of the log, so the typing box stays disabled.
        m_session.replayIndex = 0;
        m_flags.typingEnabled = false;
    } else if (m_flags.raceStartLights) {
        m_flags.typingEnabled = false; // the start lights enable typing
    } else {
        m_flags.typingEnabled = true;
        m_observer->focusTypingBox();
    }

    const quint8 first = m_text.charAt(0, 1);
    // charAt gives 0 when the first line has no character; the key to show is then the line end.
    const quint8 next = first != 0 ? first : keyboard::kLineEnd;
    const int layout = highlightLayout();
    m_observer->highlightKey(next, layout);
    m_observer->showFinger({next, keyboard::hintZone(next, m_flags.textLayout), keyboard::shiftSide(next, layout)});
}

// --- keystrokes -------------------------------------------------------------------

void TypingEngine::onTypingBoxChanged(quint8 typed)
{
    // Keys are dropped, not queued, while typing is disabled or a replay is running.
    if (!m_flags.typingEnabled || (m_replayRunning && m_replayRunning()))
        return;
    if (m_flags.inputMode == InputMode::Text)
        onTextKey(typed);
    else if (m_flags.inputMode == InputMode::LessonDrill || m_flags.inputMode == InputMode::ExamDrill)
        onDrillKey(typed);
}

// Measures the interval, logs the key, sends it to a partner and only then judges it. Logging has
// to come before evaluate, because logKeystroke reads the expected character and the column, which
// evaluate moves on.
void TypingEngine::onTextKey(quint8 typed)
{
    Mode_2 &s = m_session;
    if (s.kind == SessionKind::Race)
        m_observer->raceKeystroke();
    const quint32 now = m_clock.tickMs();
    // The first key has no predecessor: its interval comes out as 0 and is replaced by 30 below.
    if (s.lastInputTick == Mode_2::kNoTick)
        s.lastInputTick = now;
    // Must precede the subtraction below, since resumeSession adds the pause just ended to
    // m_pauseLengthMs.
    if (s.paused)
        resumeSession();

    // Unsigned 32-bit subtraction survives a wrap of the tick counter: from 4294967290 to 10 it
    // gives 16 ms.
    qint64 interval = qint64(quint32(now - s.lastInputTick));
    if (m_pauseLengthMs != 0) {
        // A gap of 5000 ms with 4200 ms of pause counts as 800 ms. The pause is then used up, so
        // it shortens one interval only.
        interval = qMax<qint64>(0, interval - m_pauseLengthMs);
        m_pauseLengthMs = 0;
    }
    m_observer->clearStatusHint();
    if (interval == 0)
        interval = 30;
    s.lastInputTick = now;

    if (s.kind != SessionKind::Replay)
        logKeystroke(typed, interval);

    // When sending fails the session is asked to stop and the key is not judged; the interval is
    // clamped because it travels as a signed 32-bit number.
    if (m_flags.remotePartner && !m_observer->sendKeystroke(qint32(qMin<qint64>(interval, INT_MAX)), typed)) {
        m_messages.error(mainMessage(30));
        m_observer->sessionStopRequested();
        return;
    }

    // Counts mistypes as well as correct keys.
    ++s.keystrokes;
    evaluate(typed, s);
}

// Stores the verdict in the lowest bit of the interval: even for a correct key, odd for a mistype.
// The interval must be above 0, which onTextKey ensures.
void TypingEngine::logKeystroke(quint8 typed, qint64 interval)
{
    Mode_2 &s = m_session;
    const quint8 expected = expectedFor(s);
    const bool correct = typed == expected;
    // Adjusting downwards cannot overflow after the clamp to INT_MAX. A correct key after 125 ms
    // is stored as 124, a mistype after 124 ms as 123; a correct key after 1 ms would become 0 and
    // is stored as 2.
    qint32 stored = qint32(qMin<qint64>(interval, INT_MAX));
    if (correct && (stored & 1))
        --stored;
    else if (!correct && !(stored & 1))
        --stored;
    if (stored == 0)
        stored = correct ? 2 : 1;

    const LineEndMode rule = accountLineEnd();
    const int length = m_text.lineLength(0);
    Printed_sym entry{stored, typed};
    // A space that ends the line is logged as 0, which tells it from a space inside the line. In a
    // line of 5 characters that is the space typed at column 6.
    if (correct && rule == LineEndMode::Space && expected == kSpace && s.column == quint32(length) + 1)
        entry.symbol = 0;
    s.keystrokeLog.push_back(entry);
    m_observer->keystrokeLogged(entry);

    // The implicit line end follows only the key that really finishes the line: after
    // a mistyped last character the line is not finished, and a replay must not
    // rebuild that mistype as a line break.
    if (rule == LineEndMode::Automatic && correct && length > 0 && s.column == quint32(length)) {
        const Printed_sym lineEnd{kImplicitLineEndInterval, 0};
        s.keystrokeLog.push_back(lineEnd);
        m_observer->keystrokeLogged(lineEnd);
    }
}

// Judging a key also ends the paused state and starts a stopped clock, so the first key of a
// session sets the time running.
void TypingEngine::evaluate(quint8 typed, Mode_2 &s)
{
    s.paused = 0;
    if (!clockRunning())
        startClock();
    const quint8 expected = expectedFor(s);
    if (typed == expected)
        correctKey(s, expected);
    else if (isUser(s))
        mistype(s, expected, typed);
    else
        opponentMistype(s, expected);
}

// Advances the column or the line, charges the time to a hand, refreshes the statistics and then
// either ends the text or shows the next key. The line length and the three line-end cases are
// taken first, because removing the line changes what they are computed from.
void TypingEngine::correctKey(Mode_2 &s, quint8 expected)
{
    const bool user = isUser(s);
    TypingText &text = textOf(s);
    const LineEndMode rule = lineEndRule(s);
    const quint32 length = quint32(text.lineLength(0));
    const bool byEnter = expected == 0 && rule != LineEndMode::Automatic;
    const bool bySpace = expected == kSpace && rule == LineEndMode::Space && s.column == length + 1;
    const bool automatic = rule == LineEndMode::Automatic && length == s.column;

    // An Enter or space that ends a line is not a symbol of the text and does not count as typed.
    // Under the automatic rule the last character does both: for "abc", typing c at column 3
    // counts it and then finishes the line.
    if (!byEnter && !bySpace) {
        if (user) {
            m_observer->soundRequested(SoundCode::CorrectSymbol);
            m_observer->characterTyped(int(s.column) - 1, displayChar(expected));
        }
        ++s.column;
        ++s.typedSymbols;
    }

    const quint32 now = m_clock.tickMs();
    if (s.lastKeyTick == Mode_2::kNoTick)
        s.lastKeyTick = now;
    // Measured from the previous correct key: once lastKeyTick holds a nonzero time a mistype
    // leaves it alone, so the time lost on mistypes goes to the hand of the next correct key.
    const quint32 keyInterval = now - s.lastKeyTick;
    s.lastKeyTick = now;

    if (byEnter || bySpace || automatic) {
        if (isReplayKind(s.kind) && s.recordedLineEnd == 0)
            ++s.replayIndex; // the implicit line-end entry that follows
        // The opponent's positions are relative to the text that remains, so they move back with
        // it: a line of 40 characters shifts them by 42. The length must be read before
        // removeFirstLine takes the line away.
        if (isRaceKind(s.kind)) {
            const int shift = m_text.lineLength(0) + 2;
            s.opponentLineStart -= shift;
            s.opponentPos -= shift;
        }
        s.column = 1;
        text.removeFirstLine();
        if (user)
            m_observer->lineFinished();
        else
            m_observer->opponentLineFinished();
    }

    // Correct line ends are credited to the left hand, in count and in time.
    if (keyboard::isLeftHand(expected, m_flags.textLayout) || expected == 0) {
        ++s.leftCorrect;
        s.leftTimeMs += keyInterval;
    } else {
        ++s.rightCorrect;
        s.rightTimeMs += keyInterval;
    }
    refreshStatistics();

    // The counters above are complete before the end of the text is handed over.
    if (s.typedSymbols == s.totalSymbols) {
        // A listener may begin the next session inside this call, so the method returns at once
        // instead of showing a next key over it.
        endOfText(s);
        return;
    }
    if (!user)
        return;
    if (!s.speedMessageOn)
        showMainMessage(21);
    if (isRaceKind(s.kind))
        m_observer->raceDisplayChanged();
    m_observer->setMessageStyle(MessageStyle::Normal);
    showNext();
    if (isRaceKind(s.kind))
        m_observer->raceScoreChanged(
            QStringLiteral("%1 / %2").arg(s.opponentCount).arg(s.typedSymbols - s.opponentCount));
}

void TypingEngine::showNext()
{
    // At the line's end 0 is turned into the key that finishes it, so that a real key is
    // highlighted.
    quint8 next = m_text.charAt(0, m_session.column);
    if (next == 0)
        next = lineEndRule(m_session) == LineEndMode::Space ? kSpace : keyboard::kLineEnd;
    const int layout = highlightLayout();
    m_observer->highlightKey(next, layout);
    const int zone = keyboard::hintZone(next, m_flags.textLayout);
    m_observer->showFinger({next, zone, keyboard::shiftSide(next, layout)});
}

void TypingEngine::mistype(Mode_2 &s, quint8 expected, quint8 typed)
{
    // Matters for replays: expectedFor leaves their line ends as 0, yet the message and counters
    // follow the account's current setting. In live typing the conversion is already done.
    if (expected == 0 && accountLineEnd() == LineEndMode::Space)
        expected = kSpace;
    if (m_flags.problemSession && expected != 0 && m_problemSymbols.contains(char(expected)))
        ++s.problemMistypes;
    if (mistypeSound())
        m_messages.beep();
    if (s.lastKeyTick == 0)
        s.lastKeyTick = m_clock.tickMs();
    m_observer->showMessage(mistypeMessage(typed, expected), MessageStyle::Mistype);

    const int d = symbolSlot(expected, m_flags.textLayout);
    if (keyboard::isLeftHand(expected, m_flags.textLayout)) {
        ++s.leftMistypes;
        ++s.leftMistypesBySymbol[size_t(d)];
    } else {
        ++s.rightMistypes;
        ++s.rightMistypesBySymbol[size_t(d)];
    }
    countFinger(s, expected);

    // A text opponent gains its bonus in a live race and again when the race is replayed.
    if (isRaceKind(s.kind) && !m_flags.recordOpponent && !m_flags.remotePartner)
        m_observer->raceMistype();
    refreshStatistics();
    if (isRaceKind(s.kind))
        m_observer->raceScoreChanged(
            QStringLiteral("%1 / %2").arg(s.opponentCount).arg(s.typedSymbols - s.opponentCount));
}

void TypingEngine::countFinger(Mode_2 &s, quint8 expected)
{
    // Slot 8 is counted but not reported, because the screen's finger counters run from 0 to 7.
    // Other values are ignored, which keeps the index inside the array.
    const int zone = expected == 0 ? 8 : keyboard::fingerOf(expected, accountLayout());
    if (zone == 8) {
        ++s.fingerMistypes[8];
    } else if (zone >= 0 && zone < 8) {
        ++s.fingerMistypes[size_t(zone)];
        if (isUser(s))
            m_observer->fingerCounterChanged(zone, s.fingerMistypes[size_t(zone)]);
    }
}

// Only counted; nothing of the opponent's mistakes is shown. Without a network
// partner every mistype counts for the right hand; with one it counts for the hand of
// the expected character (once, not on top of the right-hand count).
void TypingEngine::opponentMistype(Mode_2 &s, quint8 expected)
{
    if (expected == 0 && m_opponentRule == LineEndMode::Space)
        expected = kSpace;
    if (!m_flags.remotePartner) {
        ++s.rightMistypes;
        return;
    }
    const int layout = accountLayout();
    const int d = symbolSlot(expected, layout);
    if (keyboard::isLeftHand(expected, layout)) {
        ++s.leftMistypes;
        ++s.leftMistypesBySymbol[size_t(d)];
    } else {
        ++s.rightMistypes;
        ++s.rightMistypesBySymbol[size_t(d)];
    }
    const int zone = expected == 0 ? 7 : keyboard::fingerOf(expected, layout);
    if (zone == 8) {
        ++s.fingerMistypes[8];
        return;
    }
    if (zone >= 0 && zone < 8)
        ++s.fingerMistypes[size_t(zone)];
    // Only correct symbols and mistypes enter: 95 typed with 2 left and 3 right mistypes give
    // 95.0.
    const qint64 keys = qint64(s.typedSymbols) + s.leftMistypes + s.rightMistypes;
    s.accuracy = keys != 0 ? s.typedSymbols * 100.0 / double(keys) : 100.0;
}

void TypingEngine::endOfText(Mode_2 &s)
{
    // Clock and replay stop before anyone is told of the end; stopped later, they could halt a
    // session that a listener has just begun.
    stopClock();
    if (m_stopReplay)
        m_stopReplay();
    m_observer->raceTimerStopped();
    // Changed before the message and the notifications, so that both treat the finished problem
    // session as a Realization.
    if (m_flags.problemSession && m_session.kind == SessionKind::Improvisation)
        m_session.kind = SessionKind::Realization;
    if (m_session.kind != SessionKind::Improvisation)
        showMainMessage(25);
    m_observer->textFinished(m_session.kind, !isUser(s));
    // A listener may start the next session; the list is copied for that.
    const std::vector<SessionListener *> listeners = m_listeners;
    for (SessionListener *l : listeners)
        l->textFinished(m_session.kind, !isUser(s));
}

// --- statistics and clock ---------------------------------------------------------

void TypingEngine::refreshStatistics()
{
    // The qualifier is needed because the member hides the free function of the same name. The
    // texts come from the user's session even when an opponent's key caused the refresh.
    quindle::refreshStatistics(m_session, m_flags.textLayout, speedUnit(), m_mainMessage, m_texts);
    m_observer->statisticsChanged(m_texts);
}

QString TypingEngine::speedText(double symbolsPerSecond) const
{
    return quindle::speedText(symbolsPerSecond, speedUnit());
}

void TypingEngine::emitChart()
{
    // One sample of 6 or more switches the scale from 5 to 12; it returns to 5 once such samples
    // have moved out of the chart.
    int scale = 5;
    for (qint32 v : m_session.speedSamples)
        if (v >= 6)
            scale = 12;
    m_chartScale = scale;
    m_observer->speedChartChanged(m_session.speedSamples, m_chartScale);
}

void TypingEngine::onSecondTick()
{
    m_observer->focusTypingBox();
    // A running main clock means the pause is over, so its messages must not go on.
    if (m_pauseTimer->isActive())
        m_pauseTimer->stop();
    if (m_flags.inputMode != InputMode::Text)
        return;
    Mode_2 &s = m_session;
    if (isRaceKind(s.kind))
        m_observer->raceSecondTick();
    // Symbols typed in the last second: 240 now after 235 at the previous tick give 5. The samples
    // run from oldest to newest, so the first drops out and this one goes to the end.
    const qint32 b = s.typedSymbols - s.typedAtLastTick;
    std::copy(s.speedSamples.begin() + 1, s.speedSamples.end(), s.speedSamples.begin());
    s.speedSamples.back() = b;
    emitChart();
    if (b > s.maxSpeed)
        s.maxSpeed = b;
    s.typedAtLastTick = s.typedSymbols;
    s.elapsed.tick();
    m_observer->elapsedTimeChanged(elapsedText(s.elapsed));
    refreshStatistics();
    if (isRaceKind(s.kind))
        m_observer->raceTimeLeftChanged();
}

// A run of seconds without a keystroke: after the first, each only moves the clock and
// shifts a zero into the speed samples, so the run is summed up instead of replayed.
void TypingEngine::onSecondTicks(qint64 count)
{
    if (count <= 0)
        return;
    // The first second runs in full, because it collects the symbols typed since the last tick.
    onSecondTick();
    --count;
    Mode_2 &s = m_session;
    if (m_flags.inputMode != InputMode::Text)
        return; // nothing but the focus and the pause timer, both done
    // Races go tick by tick, since their observer has to hear of each second.
    if (isRaceKind(s.kind) || s.typedSymbols != s.typedAtLastTick || count <= 1) {
        for (qint64 i = 0; i < count; ++i)
            onSecondTick();
        return;
    }
    auto &samples = s.speedSamples;
    const qint64 size = qint64(samples.size());
    // With 10 samples and 3 idle seconds, the last 7 move to the front and 3 zeros follow; 10 or
    // more idle seconds leave only zeros.
    const auto keep = count < size ? size - count : 0;
    std::copy(samples.end() - keep, samples.end(), samples.begin());
    std::fill(samples.begin() + keep, samples.end(), 0);
    emitChart();
    // A single idle tick would have raised a negative maximum to 0, so the summed run does the
    // same.
    if (s.maxSpeed < 0)
        s.maxSpeed = 0;
    s.elapsed.tick(count);
    m_observer->elapsedTimeChanged(elapsedText(s.elapsed));
    refreshStatistics();
}

bool TypingEngine::clockRunning() const
{
    return m_mainTimer->isActive();
}
void TypingEngine::startClock()
{
    m_mainTimer->start(1000);
}
void TypingEngine::stopClock()
{
    m_mainTimer->stop();
}

// --- pause ------------------------------------------------------------------------

bool TypingEngine::pauseSession()
{
    // Returns false and changes nothing during the start lights or in an existing pause; a second
    // start would overwrite m_pauseStart and lose the time already paused.
    if (m_startLightsRunning || m_session.paused)
        return false;
    showMainMessage(31);
    m_session.paused = 1;
    stopClock();
    m_observer->raceTimerStopped();
    m_pauseStart = m_clock.tickMs();
    startPauseMessages();
    return true;
}

void TypingEngine::resumeSession()
{
    if (m_session.paused) {
        showMainMessage(39);
        m_session.paused = 0;
        // Pauses between two keys add up; all of it comes off the next interval.
        m_pauseLengthMs += quint32(m_clock.tickMs() - m_pauseStart);
        startClock();
        if (m_session.kind == SessionKind::Race && !m_flags.remotePartner)
            m_observer->raceTimerResumed();
    }
    // Done even when the session was not paused, because the messages also run during a paused
    // replay.
    stopPauseMessages();
}

void TypingEngine::startPauseMessages()
{
    m_nextPauseMessage = 56;
    m_pauseTimer->start(1000);
}

void TypingEngine::stopPauseMessages()
{
    m_pauseTimer->stop();
}

void TypingEngine::onPauseTick()
{
    showMainMessage(m_nextPauseMessage);
    // Message 56 appears once, a second into the pause; after it 57 to 64 repeat in a circle.
    m_nextPauseMessage = m_nextPauseMessage >= 64 ? 57 : m_nextPauseMessage + 1;
}

// --- single-symbol drill ----------------------------------------------------------

void TypingEngine::onDrillKey(quint8 typed)
{
    DrillState &d = m_drill;
    const bool exam = m_flags.inputMode == InputMode::ExamDrill;
    if (exam && !d.examStarted) {
        d.examStarted = true;
        m_observer->examDrillStarted();
    }
    // The exam counts positions from 0 and the lesson from 1, so exam position 0 and lesson
    // position 1 both mean the first character. Outside the text the result is 0.
    auto charAt = [&](int pos) -> quint8 {
        const int i = exam ? pos : pos - 1;
        return i >= 0 && i < d.text.size() ? quint8(d.text[i]) : 0;
    };
    const quint8 expected = charAt(d.pos);

    if (typed != expected) {
        m_observer->drillMessage(mistypeMessage(typed, expected), MessageStyle::Mistype);
        ++d.mistypes;
        if (exam)
            ++d.examMistypes;
        if (mistypeSound())
            m_messages.beep();
        // One mistype is tolerated in an exam; the second reports failure, and so does each one
        // after it.
        if (exam && d.examMistypes > 1)
            m_observer->examDrillFailed();
        const int slot = expected == 0 ? 0 : symbolSlot(expected, m_flags.textLayout);
        if (keyboard::isLeftHand(expected, m_flags.textLayout)) {
            ++m_session.leftMistypes;
            ++m_session.leftMistypesBySymbol[size_t(slot)];
        } else {
            ++m_session.rightMistypes;
            ++m_session.rightMistypesBySymbol[size_t(slot)];
        }
        countFinger(m_session, expected);
        // The position has not moved, so the same character is expected again.
        return;
    }

    m_observer->setDrillMessageStyle(MessageStyle::Normal);
    m_observer->soundRequested(SoundCode::CorrectSymbol);
    ++d.pos;
    const quint8 next = charAt(d.pos);
    // Number of characters done, whichever way positions are counted: after the first of 4, the
    // exam is at 1 and the lesson at 2, and both show 25 percent.
    const int percentBase = exam ? d.pos : d.pos - 1;
    m_observer->drillProgressChanged(d.length > 0 ? int(double(percentBase) / d.length * 100) : 0);
    if (next != 0)
        showDrillNext(next);
    // For a text of 4 characters the exam is complete at position 4 and the lesson at position 5,
    // each after the fourth correct key.
    if (exam) {
        if (d.pos >= d.text.size())
            m_observer->examDrillCompleted();
    } else if (d.pos > d.text.size()) {
        m_observer->lessonDrillFinished(d.pos);
        // Copied so that a listener may add or remove listeners during the call.
        const std::vector<SessionListener *> listeners = m_listeners;
        for (SessionListener *l : listeners)
            l->lessonDrillFinished(d.pos);
    }
}

void TypingEngine::beginLessonDrill(const QByteArray &line)
{
    m_drill = DrillState{};
    // The finger counters start from 0 with the drill, as their panels do.
    m_session.fingerMistypes.fill(0);
    for (int zone = 0; zone < 8; ++zone)
        m_observer->fingerCounterChanged(zone, 0);
    m_drill.text = line;
    m_drill.length = int(line.size());
    // The line also replaces the session's text, so a text session afterwards has to load its own
    // again.
    m_text.setBytes(line);
    m_observer->setDrillMessageStyle(MessageStyle::Normal);
    m_observer->drillProgressChanged(0);
    if (!line.isEmpty())
        showDrillNext(quint8(line[0]));
}

void TypingEngine::showDrillNext(quint8 next)
{
    const bool exam = m_flags.inputMode == InputMode::ExamDrill;
    const int layout = highlightLayout();
    const keyboard::ShiftSide shift = keyboard::shiftSide(next, layout);
    m_observer->highlightKey(next, layout);
    const int zone = keyboard::hintZone(next, m_flags.textLayout);
    m_observer->showFinger({next, zone, shift});

    DrillPanelTexts t;
    QString shown = next == kSpace ? mainMessage(1) : displayChar(next);
    // In Qt captions a single ampersand can mark a shortcut letter, and a doubled one prints as
    // one character.
    if (next == '&')
        shown = QStringLiteral("&&");
    t.Panel16 = shown;
    t.Panel111 = mainMessage(20) + displayChar(next) + QStringLiteral(" '");
    t.Panel222 =
        mainMessage(71) + (next == kSpace ? mainMessage(6) : QString::fromLatin1(keyboard::zoneFullName(zone)));
    if (!exam)
        t.Panel3 = mainMessage(21);
    // Names the Shift key to hold, and stays empty when the character needs none.
    t.Panel33 = shift == keyboard::ShiftSide::Left    ? mainMessage(22)
                : shift == keyboard::ShiftSide::Right ? mainMessage(23)
                                                      : QString();
    m_observer->drillPanelChanged(t);
}

} // namespace quindle
