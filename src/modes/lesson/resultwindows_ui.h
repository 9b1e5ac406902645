#pragma once

namespace quindle {

class AppContext;

// The lesson results window and the lesson and progress reports.
void registerResultWindows(AppContext &ctx);

} // namespace quindle
