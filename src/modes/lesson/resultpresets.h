#pragma once
// The presets the lesson results hand to the windows its recommendations open
// (through applyPreset, see windowpreset_ui.h).
//
// Extreme setup (WindowId::ExtremeSetup):
//   "opponent": "text" or "record"; "text": full path of the text (text opponent);
//   "record": full path of the opponent's record; "startLights": bool;
//   "speed": opponent speed in symbols per second; "bonus", "headStart": int;
//   "acceleration": double; "replayFactor": double (record opponent).
// Exam menu (WindowId::ExamMenu): "exam": 1-4.
// Problem symbols (WindowId::ProblemSymbols): "problem", "accompanying": QByteArray in
//   the layout's code page; "separators": QVariantList of four bools ("," "." ";" ":");
//   "volume", "concentration", "wordMin", "wordMax": int.
// Lesson window (WindowId::Lesson): "lesson": lesson number 1-21, opened whatever is recommended.

#include "modes/lesson/lessonlevel.h"

#include <QString>
#include <QVariantMap>

namespace quindle::lesson {

QVariantMap extremeTextPreset(const QString &textPath, double speed);
QVariantMap extremeRecordPreset(const QString &recordPath);
QVariantMap examPreset(int exam);
QVariantMap problemPreset(const ProblemPreset &p);
QVariantMap lessonPreset(int lessonNumber);

} // namespace quindle::lesson
