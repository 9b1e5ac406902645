/*
 * Creates the mode objects, has each subsystem register its windows, and passes ownership of the
 * objects to the caller.
 */
#include "app/windows_ui.h"

#include "accounts/accountwindows_ui.h"
#include "accounts/appcontext.h"
#include "accounts/modewindows_ui.h"
#include "app/modeobjects.h"
#include "extras/settingswindows_ui.h"
#include "mainwin/helpwindows_ui.h"
#include "modes/lesson/lessonwindows_ui.h"
#include "modes/lesson/resultwindows_ui.h"

namespace quindle {

std::unique_ptr<ModeObjects> registerWindows(AppContext &ctx)
{
    // Made first because the lesson and result registrations below are handed its members.
    auto modes = std::make_unique<ModeObjects>(ctx);
    // Each subsystem adds its windows here, one call per subsystem.
    registerAccountWindows(ctx);
    registerSettingsWindows(ctx);
    registerHelpWindows(ctx);
    registerModeWindows(ctx);
    registerLessonWindows(ctx, modes->lesson);
    registerResultWindows(ctx, modes->lesson, modes->lessonResults);
    return modes;
}

} // namespace quindle
