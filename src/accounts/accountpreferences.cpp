#include "accounts/accountpreferences.h"

#include "accounts/userrecord.h"
#include "engine/sessionstatistics.h"

namespace quindle {

LineEndMode lineEndModeFromStored(qint32 stored)
{
    switch (stored) {
    case qint32(LineEndMode::Enter):
        return LineEndMode::Enter;
    case qint32(LineEndMode::Space):
        return LineEndMode::Space;
    default:
        return LineEndMode::Automatic;
    }
}

qint32 storedLineEndMode(LineEndMode mode)
{
    return qint32(mode);
}

TypingPreferences preferencesOf(const UserRecord &account)
{
    TypingPreferences p;
    p.layout = account.layout;
    p.lineEndMode = lineEndModeFromStored(account.lineEndMode);
    p.soundMistype = account.soundMistype != 0;
    p.speedUnit = SpeedUnit(account.speedUnit);
    return p;
}

OptionalPreferences preferencesOf(const UserRecord *account)
{
    if (!account)
        return std::nullopt;
    return preferencesOf(*account);
}

SpeedUnit speedUnitOf(const UserRecord *account)
{
    return account ? SpeedUnit(account->speedUnit) : SpeedUnit::SymbolsPerMinute;
}

QString speedText(double symbolsPerSecond, const UserRecord *account)
{
    return speedText(symbolsPerSecond, speedUnitOf(account));
}

} // namespace quindle
