#include "app/windows_ui.h"

#include "accounts/modewindows_ui.h"
#include "app/appcontext.h"

namespace quindle {

void registerWindows(AppContext &ctx)
{
    // Each subsystem adds its windows here, one call per subsystem.
    registerModeWindows(ctx);
}

} // namespace quindle
