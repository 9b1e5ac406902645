#include "mainwin/helpwindows_ui.h"

#include "app/appcontext.h"
#include "app/windowhandle_widget.h"
#include "mainwin/help_window.h"
#include "mainwin/helptopics.h"

namespace quindle
{

void registerHelpWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Help, [&ctx] { return new WidgetWindowHandle(new HelpWindow(ctx)); });
}

bool showHelpTopic(AppContext &ctx, int topic)
{
    WindowHandle *handle = ctx.windows.get(WindowId::Help);
    if (!handle)
        return false;
    auto *widgetHandle = dynamic_cast<WidgetWindowHandle *>(handle);
    if (auto *help = widgetHandle ? qobject_cast<HelpWindow *>(widgetHandle->widget()) : nullptr)
        help->showTopic(topic);
    else
        handle->showWindow();
    return true;
}

bool showHelpForVisibleWindow(AppContext &ctx)
{
    return showHelpTopic(ctx, helpTopicFor(ctx.windows));
}

} // namespace quindle
