/*
 * Plays a record back without a window and prints the resulting session as JSON. The record passes
 * readRecordInput's checks first, then moves into replayHeadless, which gives either a session or
 * the reason why there is none. Both failures end in exit code 1 with a message on stderr.
 */
#include "qltool/commands.h"

#include "accounts/headlessreplay.h"
#include "engine/mode2.h"
#include "engine/recordfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quindle;

namespace qltool {

namespace {

QJsonArray numbers(const auto &values)
{
    QJsonArray a;
    for (const auto v : values)
        a.append(qint64(v));
    return a;
}

// Most values go in as they are; the two time totals are cast to qint64 so that QJsonValue has one
// matching constructor.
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

// Replays a record on a virtual clock and prints the session's statistics.
int replay(const QString &path)
{
    std::optional<RecordFile> record = readRecordInput(path);
    if (!record)
        return 1;
    // The record is handed over, not copied, so it must not be used after this line.
    std::variant<Mode_2, QString> replayed = replayHeadless(std::move(*record));
    if (const QString *why = std::get_if<QString>(&replayed))
        return fail(QStringLiteral("%1: %2").arg(path, *why));
    // The error alternative is ruled out above, so std::get cannot throw here.
    writeOut(QJsonDocument(sessionJson(std::get<Mode_2>(replayed))).toJson(QJsonDocument::Indented));
    return 0;
}

} // namespace qltool
