/*
 * Registers one factory for each of the four lesson windows, so that a window is built when its
 * factory runs and not at registration.
 */
#include "modes/lesson/lessonwindows_ui.h"

#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "modes/lesson/learn_window.h"
#include "modes/lesson/p1_window.h"
#include "modes/lesson/p2_window.h"
#include "modes/lesson/p3_window.h"

namespace quindle {

void registerLessonWindows(AppContext &ctx, lesson::LessonMode &lesson)
{
    // The factories capture both objects by reference, so the context and the lesson mode must
    // outlive them. Sharing one lesson mode lets a window continue from where the previous one
    // left the lesson.
    ctx.windows.addFactory(WindowId::Lesson,
                           [&ctx, &lesson] { return WidgetWindowHandle::owning(new TForm_learn(ctx, lesson)); });
    ctx.windows.addFactory(WindowId::LessonPart1,
                           [&ctx, &lesson] { return WidgetWindowHandle::owning(new TForm_p1(ctx, lesson)); });
    ctx.windows.addFactory(WindowId::LessonPart2,
                           [&ctx, &lesson] { return WidgetWindowHandle::owning(new TForm_p2(ctx, lesson)); });
    ctx.windows.addFactory(WindowId::LessonPart3,
                           [&ctx, &lesson] { return WidgetWindowHandle::owning(new TForm_p3(ctx, lesson)); });
}

} // namespace quindle
