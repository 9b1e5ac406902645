#pragma once
#include "base/shellopener.h"

namespace quindle {

// Opens files and folders with the desktop's default application, web addresses in the browser.
class DesktopShell final : public ShellOpener {
public:
    void open(const QString &pathOrUrl) override;
};

} // namespace quindle
