#pragma once
// The course: which characters each of the 21 lessons of a layout introduces, and
// where each lesson's four part files are. Characters are bytes in the layout's code
// page; paths are relative stored paths with backslashes.

#include "lang/languagestate.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace quindle::lesson {

constexpr int kLessonCount = 21;

enum LessonPart { PartInformation = 0, PartAdaptation = 1, PartImprovisation = 2, PartRealization = 3 };

// Information, Adaptation and Realization are relative to the program folder; the
// Improvisation is relative to the data folder (except the shipped lesson 14 text of
// the eng and uk layouts, which the part window takes from the program folder).
using LessonFiles = std::array<QString, 4>;

// The characters lesson n (1-21) introduces, in the order the lesson presents them;
// empty for an unknown layout or lesson.
QByteArray lessonKeys(int layout, int n);
int keyCount(int layout, int n);
// Sum of the key counts of lessons 1 ... n-1 ("Already learned" when lesson n is shown).
int keysBefore(int layout, int n);
// Sum over all 21 lessons.
int courseKeyCount(int layout);
// Each character of the lesson followed by its upper-case counterpart when it has one.
QByteArray lessonSymbols(int layout, int n);

// "lesNN_k.ext" under library\L\S\ of the layout.
QString libraryLessonPath(int layout, int n, int part);
// The first existing of system\<current>\Lessons\G\lesNN_1.rtf, the same under the
// default language, the same under "rus", else library\L\S\lesNN_1.rtf (returned even
// when it does not exist, so that the caller can name it in its message).
QString informationPath(const QString &programFolder, const LanguageState &languages, int layout, int n);
LessonFiles lessonFilePaths(const QString &programFolder, const LanguageState &languages, int layout, int n);

} // namespace quindle::lesson
