/*
 * Registers a factory that creates a new TForm_settings at each call; it holds ctx by reference,
 * so ctx must outlive it.
 */
#include "extras/settingswindows_ui.h"

#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "extras/settings_window.h"

namespace quindle {

void registerSettingsWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Settings, [&ctx] { return WidgetWindowHandle::owning(new TForm_settings(ctx)); });
}

} // namespace quindle
