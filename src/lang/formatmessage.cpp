#include "lang/formatmessage.h"

namespace quindle {

QString formatMessage(QString text, const QString &value)
{
    if (text.contains(QLatin1String("%s")))
        return text.replace(QLatin1String("%s"), value);
    return text.replace(QLatin1String("%i"), value);
}

} // namespace quindle
