#include "app/windows_ui.h"

#include "accounts/accountwindows_ui.h"
#include "app/appcontext.h"

namespace quindle {

void registerWindows(AppContext &ctx)
{
    // Each subsystem adds its windows here, one call per subsystem.
    registerAccountWindows(ctx);
}

} // namespace quindle
