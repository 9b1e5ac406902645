#pragma once

namespace quindle {

class AppContext;

// Registers the settings window with the window registry.
void registerSettingsWindows(AppContext &ctx);

} // namespace quindle
