#include "accounts/accountpreferences.h"

#include "accounts/userrecord.h"
#include "engine/sessionstatistics.h"

namespace quindle {

TypingPreferences preferencesOf(const UserRecord &account)
{
    TypingPreferences p;
    p.layout = account.layout;
    p.lineEndMode = account.lineEndMode;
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
