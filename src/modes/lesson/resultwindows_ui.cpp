#include "modes/lesson/resultwindows_ui.h"

#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "modes/lesson/report0_window.h"
#include "modes/lesson/res_window.h"

namespace quindle {

void registerResultWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::LessonResults, [&ctx] { return WidgetWindowHandle::owning(new TForm_res(ctx)); });
    registerReportWindows(ctx);
}

} // namespace quindle
