#include "modes/lesson/lessonwindows_ui.h"

#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "modes/lesson/learn_window.h"
#include "modes/lesson/p1_window.h"
#include "modes/lesson/p2_window.h"
#include "modes/lesson/p3_window.h"

namespace quindle {

void registerLessonWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Lesson, [&ctx] { return WidgetWindowHandle::owning(new TForm_learn(ctx)); });
    ctx.windows.addFactory(WindowId::LessonPart1, [&ctx] { return WidgetWindowHandle::owning(new TForm_p1(ctx)); });
    ctx.windows.addFactory(WindowId::LessonPart2, [&ctx] { return WidgetWindowHandle::owning(new TForm_p2(ctx)); });
    ctx.windows.addFactory(WindowId::LessonPart3, [&ctx] { return WidgetWindowHandle::owning(new TForm_p3(ctx)); });
}

} // namespace quindle
