#pragma once
// The core objects of the modes: made with the windows that show them and alive for
// the whole run, owned by the composition root.

#include "modes/lesson/lessonmode.h"

namespace quindle {

class AppContext;

struct ModeObjects {
    explicit ModeObjects(AppContext &ctx) : lesson(ctx) {}
    ModeObjects(const ModeObjects &) = delete;
    ModeObjects &operator=(const ModeObjects &) = delete;

    lesson::LessonMode lesson;
};

} // namespace quindle
