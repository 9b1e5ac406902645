#pragma once

namespace quindle {

class AppContext;

namespace lesson {
class LessonMode;
}

// The lesson window and the three lesson part windows, all on one lesson mode.
void registerLessonWindows(AppContext &ctx, lesson::LessonMode &lesson);

} // namespace quindle
