#include "app/windows_ui.h"

#include "app/appcontext.h"

namespace quindle {

void registerWindows(AppContext &ctx)
{
    // Each subsystem adds its windows here, one call per subsystem.
    (void)ctx;
}

} // namespace quindle
