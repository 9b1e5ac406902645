#pragma once
#include "base/messagesink.h"
#include "base/shellopener.h"
#include "base/siteaddresses.h"

namespace quindle {

// What the user sees when an error escapes an event handler: the error itself, then
// the offer to tell the maker (Yes opens the forum). The program keeps running.
inline void reportEscapedError(const QString &what, MessageSink &messages, ShellOpener &shell,
                               const SiteAddresses &sites)
{
    messages.error(what);
    if (messages.question(QStringLiteral("Please, tell Vandrell about this problem.")))
        shell.open(sites.forum);
}

} // namespace quindle
