#pragma once

namespace quindle {

class AppContext;

// The mode menu and the last-week results. Showing WindowId::ModeMenu opens the menu
// the way every caller means it: a plan account whose week is over sees the week's
// results first, and a menu for an account without a plan stays on top.
void registerModeWindows(AppContext &ctx);

} // namespace quindle
