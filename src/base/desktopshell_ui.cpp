/*
 * Hands text containing "://" to the desktop as a URL and anything else as a local file path.
 */
#include "base/desktopshell_ui.h"

#include <QDesktopServices>
#include <QUrl>

namespace quindle {

void DesktopShell::open(const QString &pathOrUrl)
{
    const QUrl url = pathOrUrl.contains(QLatin1String("://")) ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
    QDesktopServices::openUrl(url);
}

} // namespace quindle
