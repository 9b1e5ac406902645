#include "mainwin/helpwindows_ui.h"

#include "accounts/appcontext.h"
#include "mainwin/help_window.h"
#include "mainwin/helptopics.h"

namespace quindle {

void registerHelpWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Help, [&ctx] { return std::make_unique<HelpWindow>(ctx); });
}

bool showHelpTopic(AppContext &ctx, int topic)
{
    WindowHandle *handle = ctx.windows.get(WindowId::Help);
    if (!handle)
        return false;
    if (auto *help = dynamic_cast<HelpWindow *>(handle))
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
