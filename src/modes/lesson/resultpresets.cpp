/*
 * Each function packs its arguments into a key-value map that the receiving window reads by name.
 * Keys and value types are a contract the compiler cannot check: a renamed key simply looks absent
 * to the reader, so change both sides together.
 */
#include "modes/lesson/resultpresets.h"

#include <QVariantList>

namespace quindle::lesson {

QVariantMap extremeTextPreset(const QString &textPath, double speed)
{
    // The fixed values go along with every text opponent; only the path and the speed come from
    // the caller.
    return {{"opponent", "text"}, {"text", textPath}, {"startLights", false}, {"speed", speed},
            {"bonus", 0},         {"headStart", 0},   {"acceleration", 0.1}};
}

QVariantMap extremeRecordPreset(const QString &recordPath)
{
    // Bonus, head start and acceleration go with it although a record opponent
    // does not use them.
    return {{"opponent", "record"}, {"record", recordPath}, {"startLights", true}, {"replayFactor", 1.0},
            {"bonus", 3},           {"headStart", 1},       {"acceleration", 1.0}};
}

QVariantMap examPreset(int exam)
{
    return {{"exam", exam}};
}

QVariantMap problemPreset(const ProblemPreset &p)
{
    QVariantList separators;
    // The flags keep their order, because the receiver can tell the separators apart only by
    // position in the list.
    for (bool on : p.separators)
        separators << on;
    return {{"problem", p.problem}, {"accompanying", p.accompanying},   {"separators", separators},
            {"volume", p.volume},   {"concentration", p.concentration}, {"wordMin", p.wordMin},
            {"wordMax", p.wordMax}};
}

QVariantMap lessonPreset(int lessonNumber)
{
    return {{"lesson", lessonNumber}};
}

} // namespace quindle::lesson
