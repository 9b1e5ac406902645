#pragma once
// The core objects of the modes: made with the windows that show them and alive for
// the whole run, owned by the composition root.

#include "accounts/appcontext.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonresults.h"

namespace quindle {

struct ModeObjects {
    explicit ModeObjects(AppContext &ctx) : lesson(ctx), lessonResults(ctx, lesson, ctx.accounts, ctx.messages) {}
    ModeObjects(const ModeObjects &) = delete;
    ModeObjects &operator=(const ModeObjects &) = delete;

    lesson::LessonMode lesson;
    lesson::LessonResults lessonResults;
};

} // namespace quindle
