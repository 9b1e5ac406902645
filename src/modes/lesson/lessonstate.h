#pragma once
// The lesson being run, shared by the lesson window, its part windows and the lesson
// results.

#include <QByteArray>
#include <QString>
#include <array>

namespace quindle {

struct LessonState {
    int currentLesson = 0;              // 0-20
    std::array<QString, 4> lessonFiles; // Information, Adaptation, Improvisation, Realization (stored paths)
    QByteArray lessonSymbols;           // the lesson's characters, each followed by its capital
    bool selectRecommended = true;      // the lesson window selects the recommended lesson when it opens
    QString informationCaption;         // the part 1 window's caption, set by the lesson window's Start!
};

} // namespace quindle
