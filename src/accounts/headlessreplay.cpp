/*
 * Refuses a record with an unknown layout or too long a duration, otherwise replays it and returns
 * the session. Engine and controller are given the same session, opponent, flags and clock, all
 * local to the call, so nothing outlives it but the result.
 */
#include "accounts/headlessreplay.h"

#include "accounts/accountpreferences.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/replaycontroller.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"
#include "keyboard/layouts.h"

namespace quindle {

std::variant<Mode_2, QString> replayHeadless(RecordFile record)
{
    const int layout = record.header.layout;
    if (!isValidLayout(layout))
        return QStringLiteral("layout %1 is not a known keyboard layout").arg(layout);
    // Negative intervals count as 0, so intervals of 100, -5 and 300 plan 400 ms.
    qint64 planned = 0;
    for (const Printed_sym &e : record.entries)
        planned += qMax(0, e.interval);
    if (planned > kLongestReplayMs)
        return QStringLiteral("the keystrokes would take %1 days to replay").arg(planned / 86400000);

    VirtualClock clock;
    RecordingMessageSink messages;
    Mode_2 session;
    Mode_2 opponent;
    SessionFlags flags;
    flags.inputMode = InputMode::Text;
    flags.textLayout = layout;
    UserRecord account;
    account.layout = qint16(layout);
    account.lineEndMode =
        storedLineEndMode(record.header.lineEndFlag != 0 ? LineEndMode::Enter : LineEndMode::Automatic);
    account.speedUnit = 2;

    TypingEngine engine(session, opponent, flags, clock, messages, [](int) { return QString(); });
    engine.setPreferences(preferencesOf(&account));
    session.recordedLineEnd = record.header.lineEndFlag != 0 ? 1 : 0;
    // The entries are moved into the session, so the text below is rebuilt from the session's log;
    // record.entries must not be read after this.
    session.keystrokeLog = std::move(record.entries);
    engine.text().setBytes(rebuiltText(RecordFile{record.header, session.keystrokeLog, std::nullopt}));
    engine.beginSession(SessionKind::Replay);

    ReplayController controller(engine, session, opponent, flags, clock);
    controller.sessionStarted();
    controller.play();
    // The limit grants each keystroke kMinimumDelay on top of its interval, plus 10000 ms: 60000
    // planned ms and 200 keystrokes give 70000 ms plus 200 minimum delays.
    clock.runUntilIdle(planned + qint64(ReplayController::kMinimumDelay) * qint64(session.keystrokeLog.size()) + 10000);
    return session;
}

} // namespace quindle
