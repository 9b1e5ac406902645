#include "accounts/accountpreferences.h"
#include "qltool/commands.h"

#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/mode2.h"
#include "engine/recordfile.h"
#include "engine/replaycontroller.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"
#include "keyboard/layouts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quindle;

namespace qltool {

namespace {

// Beyond this the record cannot be a real session; replaying it would only burn time.
constexpr qint64 kLongestReplayMs = 31LL * 24 * 3600 * 1000;

QJsonArray numbers(const auto &values)
{
    QJsonArray a;
    for (const auto v : values)
        a.append(qint64(v));
    return a;
}

QJsonObject sessionJson(const Mode_2 &s)
{
    QJsonObject o;
    o["typedSymbols"] = s.typedSymbols;
    o["totalSymbols"] = s.totalSymbols;
    o["leftCorrect"] = s.leftCorrect;
    o["rightCorrect"] = s.rightCorrect;
    o["leftMistypes"] = s.leftMistypes;
    o["rightMistypes"] = s.rightMistypes;
    o["leftMistypesBySymbol"] = numbers(s.leftMistypesBySymbol);
    o["rightMistypesBySymbol"] = numbers(s.rightMistypesBySymbol);
    o["fingerMistypes"] = numbers(s.fingerMistypes);
    o["accuracy"] = s.accuracy;
    o["leftAccuracy"] = s.leftAccuracy;
    o["rightAccuracy"] = s.rightAccuracy;
    o["maxSpeed"] = s.maxSpeed;
    o["avgSpeed"] = s.avgSpeed;
    o["elapsed"] = QJsonObject{{"seconds", s.elapsed.seconds},
                               {"minutes", s.elapsed.minutes},
                               {"hours", s.elapsed.hours},
                               {"days", s.elapsed.days}};
    o["leftTimeMs"] = qint64(s.leftTimeMs);
    o["rightTimeMs"] = qint64(s.rightTimeMs);
    o["symbolInterval"] = s.symbolInterval;
    o["timeInterval"] = s.timeInterval;
    return o;
}

} // namespace

// Replays a record on a virtual clock through the same evaluation as the typing
// screen: Play at time 0, then time moves only from timer to timer.
int replay(const QString &path)
{
    std::optional<RecordFile> record = readRecordInput(path);
    if (!record)
        return 1;
    const int layout = record->header.layout;
    if (!isValidLayout(layout))
        return fail(QStringLiteral("%1: layout %2 is not a known keyboard layout").arg(path).arg(layout));
    qint64 planned = 0;
    for (const Printed_sym &e : record->entries)
        planned += qMax(0, e.interval);
    if (planned > kLongestReplayMs)
        return fail(
            QStringLiteral("%1: the keystrokes would take %2 days to replay").arg(path).arg(planned / 86400000));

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
        storedLineEndMode(record->header.lineEndFlag != 0 ? LineEndMode::Enter : LineEndMode::Automatic);
    account.speedUnit = 2;

    TypingEngine engine(session, opponent, flags, clock, messages, [](int) { return QString(); });
    engine.setPreferences(preferencesOf(&account));
    session.recordedLineEnd = record->header.lineEndFlag != 0 ? 1 : 0;
    session.keystrokeLog = std::move(record->entries);
    engine.text().setBytes(rebuiltText(RecordFile{record->header, session.keystrokeLog, std::nullopt}));
    engine.beginSession(SessionKind::Replay);

    ReplayController controller(engine, session, opponent, flags, clock);
    controller.sessionStarted();
    controller.play();
    clock.runUntilIdle(planned + qint64(ReplayController::kMinimumDelay) * qint64(session.keystrokeLog.size()) + 10000);

    writeOut(QJsonDocument(sessionJson(session)).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace qltool
