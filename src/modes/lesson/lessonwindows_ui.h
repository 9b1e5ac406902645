#pragma once

namespace quindle {

class AppContext;

// The lesson window and the three lesson part windows.
void registerLessonWindows(AppContext &ctx);

} // namespace quindle
