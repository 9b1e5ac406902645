#pragma once

namespace quindle {

class AppContext;

// Registers every window of the program with the context's window registry. Windows
// are made on first use and then live, hidden when not in use, until the end.
void registerWindows(AppContext &ctx);

} // namespace quindle
