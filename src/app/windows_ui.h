#pragma once
#include <memory>

namespace quindle {

class AppContext;
struct ModeObjects;

// Registers every window of the program with the context's window registry. Windows
// are made on first use and then live, hidden when not in use, until the end; the
// mode objects they show are made here and must be kept for as long.
[[nodiscard]] std::unique_ptr<ModeObjects> registerWindows(AppContext &ctx);

} // namespace quindle
