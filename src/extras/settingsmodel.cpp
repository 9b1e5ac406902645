/*
 * Translates between an account's stored fields and the positions, indexes and button numbers of
 * the settings controls, and derives the figures shown beside them. load() has to come first:
 * besides filling the values it records the speed unit and keyboard layout that the speed texts
 * and setPicture() rely on later. Edits then change only m_values, and figures such as balance()
 * are worked out from it at each call, so they cannot go stale. store() reverses the conversions,
 * and saveToAccount() wraps it with writing the accounts, switching the language and telling the
 * other windows.
 */
#include "extras/settingsmodel.h"

#include "accounts/accountpreferences.h"
#include "accounts/appcontext.h"
#include "lang/languagefiles.h"

#include "accounts/userrecord.h"
#include "base/paths.h"
#include "engine/sessionstatistics.h"
#include "keyboard/codepage.h"
#include "lang/linepieces.h"

#include <QFile>
#include <algorithm>

namespace quindle {

namespace {

// A speed in the unit the account had when the settings were loaded.
QString speedInUnit(double symbolsPerSecond, int unit)
{
    // A throwaway record carries just the unit, so the figures follow the loaded setting rather
    // than whatever the open account holds now.
    UserRecord account;
    account.speedUnit = unit;
    return speedText(symbolsPerSecond, &account);
}

// Gives -1 for a value outside 0 to count - 1, which a combo box takes as no selection. A stored
// speed unit of 0 arrives here as -1 and one of 4 as 3, and with a count of 3 both end up
// unselected.
int indexOrNone(qint32 value, int count)
{
    return value >= 0 && value < count ? value : -1;
}

} // namespace

void SettingsModel::load(const UserRecord &a)
{
    // Filled as a local and assigned in one go at the end, so fields not set here keep the
    // defaults of Values, not leftovers of an earlier load.
    Values v;
    v.showKeyboard = a.showKeyboard;
    v.showHands = a.showHands;
    v.statsWhileTyping = a.statsWhileTyping;
    v.statsWhileReplay = a.statsWhileReplay;
    v.showExtremePanel = a.showExtremePanel;
    v.showLessonReport = a.showLessonReport;
    v.graphBackground = a.graphBackground;
    v.speedUnitIndex = indexOrNone(a.speedUnit - 1, 3);
    v.lineEndIndex = indexOrNone(a.lineEndMode, 3);

    v.soundCorrect = a.soundCorrect;
    v.soundCorrectReplay = a.soundCorrectReplay;
    v.soundMistype = a.soundMistype;
    v.soundTab = a.soundTab;
    v.soundMenuButton = a.soundMenuButton;
    v.soundVictory = a.soundVictory;
    v.soundLoss = a.soundLoss;

    // Sliders hold only positions inside their range.
    v.speedPosition = std::clamp<qint32>(a.speedCoeff, kSpeedMin, kSpeedMax);
    v.accuracyPosition = std::clamp<qint32>(a.accuracyCoeff - 1, kAccuracyMin, kAccuracyMax);
    v.systematic = a.systematic;
    // The division drops odd minutes and the clamp lifts short plans: 125 minutes becomes position
    // 12 and is stored back as 120, while 30 minutes becomes position 6 and is stored back as 60.
    v.planPosition = std::clamp<qint32>(a.weeklyPlanMinutes / 10, kPlanMin, kPlanMax);
    v.planInMenu = v.systematic && a.planInMenu;

    v.colorUntyped = a.colorUntyped;
    v.colorTyped = a.colorTyped;
    v.colorRival = a.colorRival;
    v.colorMessage = a.colorMessage;
    v.colorPersonal = a.colorPersonal;
    v.colorClockText = a.colorClockText;
    v.colorClockBack = a.colorClockBack;

    v.clockButton = a.clockMode >= 1 && a.clockMode <= 3 ? a.clockMode : 0;
    // Three outcomes: 1 selects the first button, 0 the second, and other values leave both
    // unchecked, so that store() keeps the odd value as it was.
    v.paperButton = a.paperA4 == 1 ? 1 : a.paperA4 == 0 ? 2 : 0;
    v.languageIndex = a.interfaceLanguage;
    v.backgroundPicture = a.backgroundPicture;

    m_values = v;
    m_speedUnit = a.speedUnit;
    m_layout = a.layout;
}

void SettingsModel::store(UserRecord &a) const
{
    const Values &v = m_values;
    a.showKeyboard = v.showKeyboard;
    // Only the stored copy is cleared while the keyboard is hidden. The tick in m_values survives,
    // so showing the keyboard again before a reload restores it.
    a.showHands = handsEnabled() && v.showHands;
    a.statsWhileTyping = v.statsWhileTyping;
    a.statsWhileReplay = v.statsWhileReplay;
    a.showExtremePanel = v.showExtremePanel;
    a.showLessonReport = v.showLessonReport;
    a.reserved = 0;
    a.graphBackground = v.graphBackground;
    if (v.speedUnitIndex >= 0)
        a.speedUnit = v.speedUnitIndex + 1;
    if (v.lineEndIndex >= 0)
        a.lineEndMode = v.lineEndIndex;

    a.soundCorrect = v.soundCorrect;
    a.soundCorrectReplay = v.soundCorrectReplay;
    a.soundMistype = v.soundMistype;
    a.soundTab = v.soundTab;
    a.soundMenuButton = v.soundMenuButton;
    a.soundVictory = v.soundVictory;
    a.soundLoss = v.soundLoss;

    a.speedCoeff = speedCoeff();
    a.accuracyCoeff = accuracyCoeff();
    a.systematic = v.systematic;
    a.weeklyPlanMinutes = planMinutes();
    a.planInMenu = v.systematic && v.planInMenu;

    a.colorUntyped = v.colorUntyped;
    a.colorTyped = v.colorTyped;
    a.colorRival = v.colorRival;
    a.colorMessage = v.colorMessage;
    a.colorPersonal = v.colorPersonal;
    a.colorClockText = v.colorClockText;
    a.colorClockBack = v.colorClockBack;

    if (v.clockButton >= 1 && v.clockButton <= 3)
        a.clockMode = v.clockButton;
    if (v.paperButton != 0)
        a.paperA4 = v.paperButton == 1 ? 1 : 0;
    a.interfaceLanguage = v.languageIndex;
    a.backgroundPicture = v.backgroundPicture;
}

void SettingsModel::setSystematic(bool on)
{
    m_values.systematic = on;
    m_values.planInMenu = false;
}

// The clamp keeps K at 5 or more, which the divisions in the speed texts and in balance() depend
// on.
void SettingsModel::setSpeedPosition(int position)
{
    m_values.speedPosition = std::clamp(position, kSpeedMin, kSpeedMax);
}

void SettingsModel::setAccuracyPosition(int position)
{
    m_values.accuracyPosition = std::clamp(position, kAccuracyMin, kAccuracyMax);
}

void SettingsModel::setPlanPosition(int position)
{
    m_values.planPosition = std::clamp(position, kPlanMin, kPlanMax);
}

// Positions, not coefficients: accuracy position 9 means C = 10. The balances come to 48% for Easy
// (38 + 10), 100% for Normal (50 + 50) and 127% for Hard (62 + 65).
void SettingsModel::applyPreset(Preset preset)
{
    switch (preset) {
    case Preset::Easy:
        setSpeedPosition(13), setAccuracyPosition(1);
        break;
    case Preset::Normal:
        setSpeedPosition(10), setAccuracyPosition(9);
        break;
    case Preset::Hard:
        setSpeedPosition(8), setAccuracyPosition(12);
        break;
    }
}

// The speed grade is K times the speed in symbols per second: grade 30 and grade 40.
QString SettingsModel::speedMinText() const
{
    return speedInUnit(30.0 / speedCoeff(), m_speedUnit);
}
QString SettingsModel::speedMaxText() const
{
    return speedInUnit(40.0 / speedCoeff(), m_speedUnit);
}

// A larger K reaches the same grade at a lower speed: grade 30 takes 3 symbols per second at K =
// 10 but 2 at K = 15. Olive therefore marks the demanding side and red the lenient one.
SettingsModel::Tone SettingsModel::speedTone() const
{
    const int k = speedCoeff();
    return k == 10 ? Tone::Green : k > 10 ? Tone::Red : Tone::Olive;
}

// The accuracy grade is 50 - (100 - accuracy) * C: grade 30 and grade 40.
QString SettingsModel::accuracyMinText() const
{
    // Solving the formula for grade 30 gives 100 - 20 / C, so C = 3 shows 93.3%. C is at least 1,
    // which rules out a zero divisor.
    return QString::asprintf("%.1f%%", 100.0 - 20.0 / accuracyCoeff());
}
QString SettingsModel::accuracyMaxText() const
{
    return QString::asprintf("%.1f%%", 100.0 - 10.0 / accuracyCoeff());
}

SettingsModel::Tone SettingsModel::accuracyTone() const
{
    // With whole values of C the limits fall at 10 and 4: C = 10 needs 99.0% and is olive, C = 4
    // needs 97.5% and is green, C = 3 needs 96.7% and is red.
    const double grade40 = 100.0 - 10.0 / accuracyCoeff();
    return grade40 >= 99 ? Tone::Olive : grade40 >= 97 ? Tone::Green : Tone::Red;
}

QString SettingsModel::planTimeText() const
{
    const int minutes = planMinutes();
    return QString::asprintf("%02d:%02d:00", minutes / 60, minutes % 60);
}

SettingsModel::Tone SettingsModel::planTone() const
{
    // Positions are tens of minutes, so the limits are 8 hours and 3 hours a week.
    const int p = m_values.planPosition;
    return p >= 48 ? Tone::Olive : p < 18 ? Tone::Red : Tone::Green;
}

SettingsModel::Balance SettingsModel::balance() const
{
    Balance b;
    const int k = speedCoeff(), c = accuracyCoeff();
    // Integer division, matching the whole numbers in the text: K = 13 contributes 38, not 38.5.
    // The exact comparison with 100 below works because of it.
    b.value = 500 / k + 5 * c;
    b.text = QString::asprintf("(500 / %i) + (5 * %i) = %i%%", k, c, b.value);
    b.tone = b.value == 100 ? Tone::Green : b.value > 100 ? Tone::Olive : Tone::Red;
    b.hintMessage = b.value == 100 ? 3 : b.value > 100 ? 1 : 5;
    return b;
}

QByteArray SettingsModel::pictureFileName() const
{
    const QByteArray &p = m_values.backgroundPicture;
    // Without a backslash lastIndexOf() gives -1, so the whole name is returned.
    return p.mid(p.lastIndexOf('\\') + 1);
}

void SettingsModel::setPicture(const QString &platformPath)
{
    m_values.backgroundPicture = codepage::fromUnicode(storedPath(platformPath), m_layout);
}

void SettingsModel::fitLanguageList(int itemCount)
{
    if (m_values.languageIndex < 0 || m_values.languageIndex >= itemCount)
        m_values.languageIndex = -1;
}

QString SettingsModel::languageListPath(const QString &programFolder)
{
    return joinPath(programFolder, QStringLiteral("system\\lang_info.sys"));
}

std::optional<QList<QByteArray>> SettingsModel::readLanguageList(const QString &programFolder)
{
    QFile file(languageListPath(programFolder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read in the same pieces as the language reader, so item n is language n.
    QList<QByteArray> names;
    while (auto piece = readLinePiece(file, pieces::languageList)) {
        QByteArray line = *piece;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        // A line without a tab is taken whole, and an empty line still adds an empty name.
        // Skipping one would shift the later languages against their stored index.
        names << (tab < 0 ? line : line.left(tab));
    }
    return names;
}

quint32 SettingsModel::rgbOf(quint32 colorRef)
{
    // Swaps the red and blue bytes and drops the top one: 0x000080FF becomes 0xFF8000. Test for a
    // system colour first, because its mark is lost here.
    return ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}

quint32 SettingsModel::colorRefOf(quint32 rgb)
{
    // The swap is its own inverse. An alpha byte, as in QRgb, is dropped, so the result cannot be
    // mistaken for a system colour.
    return rgbOf(rgb & 0xFFFFFF);
}

bool SettingsModel::saveToAccount(AppContext &ctx) const
{
    UserRecord *account = ctx.accounts.currentAccount();
    if (!account)
        return false;
    store(*account);
    ctx.accounts.saveAccounts();
    // The language is switched before the notification, so windows that re-localise in response
    // find the new one selected.
    selectCurrentLanguage(ctx.language, account->interfaceLanguage, ctx.programFolder, ctx.messages);
    // The main window recolours and re-localises; the mode menu refreshes its plan.
    ctx.notifyAccountChanged();
    return true;
}

} // namespace quindle
