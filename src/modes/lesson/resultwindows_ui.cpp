/*
 * Ties the results window to the window registry and passes the report windows on to their own
 * registration.
 */
#include "modes/lesson/resultwindows_ui.h"

#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "modes/lesson/report0_window.h"
#include "modes/lesson/res_window.h"

namespace quindle {

void registerResultWindows(AppContext &ctx, lesson::LessonMode &lesson, lesson::LessonResults &results)
{
    // The factory keeps references to ctx and results, so both must outlive any call to it.
    ctx.windows.addFactory(WindowId::LessonResults,
                           [&ctx, &results] { return WidgetWindowHandle::owning(new TForm_res(ctx, results)); });
    registerReportWindows(ctx, lesson);
}

} // namespace quindle
