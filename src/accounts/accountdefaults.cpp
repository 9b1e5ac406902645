#include "accounts/accountdefaults.h"

#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "base/storeddate.h"
#include "keyboard/codepage.h"

namespace quindle {

void newAccountDefaults(UserRecord &record, const QString &programFolder, const QDateTime &now)
{
    UserRecord fresh;
    fresh.name = record.name;
    fresh.hasPassword = record.hasPassword;
    fresh.passwordDigest = record.passwordDigest;
    fresh.layout = record.layout;
    fresh.systematic = record.systematic;
    fresh.interfaceLanguage = record.interfaceLanguage;
    fresh.speedCoeff = record.speedCoeff;
    fresh.accuracyCoeff = record.accuracyCoeff;
    fresh.weeklyPlanMinutes = record.weeklyPlanMinutes;

    fresh.registeredOn = StoredDate::fromLocal(now);
    fresh.lastRunOn = fresh.registeredOn;
    startPlanWeek(fresh, now);

    fresh.showKeyboard = 1;
    fresh.showHands = 1;
    fresh.statsWhileTyping = 1;
    fresh.statsWhileReplay = 1;
    fresh.showExtremePanel = 1;
    fresh.showLessonReport = 1;
    fresh.graphBackground = 1;
    fresh.soundCorrect = 0;
    fresh.soundLoss = 0;
    fresh.reserved = 0;
    fresh.soundCorrectReplay = 1;
    fresh.soundMistype = 1;
    fresh.soundTab = 1;
    fresh.soundMenuButton = 1;
    fresh.soundVictory = 1;
    fresh.paperA4 = 1;
    fresh.speedUnit = 2;
    fresh.lineEndMode = 0;
    fresh.colorUntyped = 0x000000;
    fresh.colorTyped = 0xFF0000;
    fresh.colorRival = 0x0000FF;
    fresh.colorMessage = 0x000080;
    fresh.colorPersonal = 0x800000;
    fresh.clockMode = 1;
    fresh.colorClockText = 0x00FFFF;
    fresh.colorClockBack = 0x8000000D; // the system highlight colour
    fresh.planInMenu = 1;
    fresh.backgroundPicture =
        codepage::fromUnicode(storedPath(programFolder + QStringLiteral("ql_pro_back1.jpg")), fresh.layout);

    record = fresh;
}

} // namespace quindle
