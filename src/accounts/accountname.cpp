#include "accounts/accountname.h"

#include <QStringList>

namespace quindle {

static bool isDeviceName(const QString &name)
{
    // Windows treats a device name followed by any extension as the device as well.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                        "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                        "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    return devices.contains(stem);
}

bool isSafeAccountName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Control)
            return false;
        if (forbidden.contains(c))
            return false;
    }
    return !isDeviceName(name);
}

} // namespace quindle
