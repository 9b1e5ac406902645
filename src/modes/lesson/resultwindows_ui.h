#pragma once

namespace quindle {

class AppContext;

namespace lesson {
class LessonMode;
class LessonResults;
} // namespace lesson

// The lesson results window and the lesson and progress reports.
void registerResultWindows(AppContext &ctx, lesson::LessonMode &lesson, lesson::LessonResults &results);

} // namespace quindle
