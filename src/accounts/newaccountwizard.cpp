/*
 * Checks the wizard's input, words its control labels and turns the finished choices into a stored
 * account. The checks, labels and records come from static functions that work on list and slider
 * positions; the object itself holds just the step and the demonstration length. createAccount()
 * is the end of the path: it reloads the store, repeats checkStep1(), has buildRecord() encode the
 * credentials in the layout's code page, appends the record and makes its folder.
 */
#include "accounts/newaccountwizard.h"

#include "accounts/accountfolder.h"
#include "accounts/accountstore.h"
#include "base/messagesink.h"
#include "lang/formatmessage.h"

#include "accounts/accountdefaults.h"
#include "accounts/accountname.h"
#include "accounts/password.h"
#include "base/paths.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/linepieces.h"

#include <QFile>

#include <algorithm>

namespace quindle {

// Returns -1 for a position outside the list; buildRecord() takes that as a refusal.
int NewAccountWizard::layoutAt(int position)
{
    static constexpr int layouts[kLayoutChoices] = {LayoutEng, LayoutUk, LayoutDvo, LayoutAze, LayoutRus, LayoutGer};
    return position >= 0 && position < kLayoutChoices ? layouts[position] : -1;
}

int NewAccountWizard::layoutMessage(int position)
{
    static constexpr int messages[kLayoutChoices] = {16, 17, 18, 20, 21, 22};
    return position >= 0 && position < kLayoutChoices ? messages[position] : -1;
}

// The start position 10 gives k = 12 and 40 / 12 * 60 = 200 cpm, which is level 3 and so message 9
// + 3 = 12, in green. p must stay below 22, where k becomes 0; the slider ends at 17.
NewAccountWizard::Label NewAccountWizard::speedLabel(int p, const Messages &messages)
{
    const int k = 22 - p;
    const double cpm = 40.0 / k * 60.0;
    const int level = cpm > 350 ? 0 : cpm >= 300 ? 1 : cpm >= 240 ? 2 : cpm >= 180 ? 3 : cpm >= 120 ? 4 : 5;
    const quint32 color = p >= 13 ? kOlive : p >= 8 ? kGreen : kRed;
    return {QString::asprintf("%.0f cpm (", cpm) + messages(MsgLevelFirst + level) + QLatin1Char(')'), color};
}

// Position 4 gives c = 5 and (500 - 10) / 5 = 98.0%, which is level 1 and so message 10, in green.
// Position 0 gives 90.0% in red, and each step up brings the value closer to 100 without reaching
// it.
NewAccountWizard::Label NewAccountWizard::accuracyLabel(int q, const Messages &messages)
{
    const int c = q + 1;
    const double a = (100.0 * c - 10.0) / c;
    const int level = a >= 99 ? 0 : a >= 98 ? 1 : a >= 97 ? 2 : a >= 96 ? 3 : a >= 90 ? 4 : 5;
    const quint32 color = a >= 99 ? kOlive : a >= 97 ? kGreen : kRed;
    return {QString::asprintf("%.1f%% (", a) + messages(MsgLevelFirst + level) + QLatin1Char(')'), color};
}

// The start position 18 gives 180 minutes, shown as 03:00:00 in green; 144 gives 24:00:00 in
// olive.
NewAccountWizard::Label NewAccountWizard::planLabel(int r)
{
    // Hours keep counting past 23: the longest plan is a whole day.
    const int minutes = 10 * r;
    const quint32 color = r >= 48 ? kOlive : r < 18 ? kRed : kGreen;
    return {QString::asprintf("%02i:%02i:00", minutes / 60, minutes % 60), color};
}

// Position 10 gives 1000 * 12 / 50 = 240 ms, and 50 less makes 190. Where the subtraction would
// reach zero or less, 60 is used instead, so the pause is never under 10 ms.
int NewAccountWizard::demoIntervalMs(int p)
{
    const int k = std::max(1, 22 - p);
    int perSymbol = 1000 * k / 50;
    if (perSymbol <= 50)
        perSymbol = 60;
    return perSymbol - 50;
}

std::optional<int> NewAccountWizard::checkStep1(const Credentials &c, const std::vector<UserRecord> &existing)
{
    if (c.withPassword && c.password != c.repeat)
        return MsgPasswordMismatch;
    if (c.name.size() < kNameMin || c.name.size() > kNameMax)
        return MsgNameLength;
    if (!isSafeAccountName(c.name))
        return MsgUnsafeName;
    // A stored name is in the code page of its own account's layout, so each is decoded with that
    // layout before comparing.
    for (const UserRecord &r : existing)
        if (codepage::toUnicode(r.name, r.layout) == c.name)
            return MsgNameTaken;
    // Both code pages hold one byte per character, so the character counts are the
    // byte counts of the stored digest buffer.
    if (c.withPassword && c.name.size() + c.password.size() > kCredentialsMax)
        return MsgCredentialsTooLong;
    return std::nullopt;
}

std::optional<int> NewAccountWizard::checkLayout(const Credentials &c, int layout)
{
    bool ok = true;
    codepage::fromUnicode(c.name, layout, &ok);
    // Skipped after a failed name, so that the password's result cannot overwrite that failure.
    if (ok && c.withPassword)
        codepage::fromUnicode(c.password, layout, &ok);
    if (!ok)
        return MsgOutsideCodePage;
    return std::nullopt;
}

std::optional<UserRecord> NewAccountWizard::buildRecord(const Choices &c, const QString &programFolder,
                                                        const QDateTime &now)
{
    const int layout = layoutAt(c.layoutPosition);
    if (layout < 0 || checkLayout(c.credentials, layout))
        return std::nullopt;
    UserRecord r;
    r.layout = qint16(layout);
    // Encoded before the digest, which is made from the name and password bytes in this code page.
    r.name = codepage::fromUnicode(c.credentials.name, layout);
    if (r.name.size() >= UserRecord::kNameWidth)
        return std::nullopt;
    r.systematic = c.systematic ? 1 : 0;
    if (c.credentials.withPassword) {
        const auto digest = passwordDigest(r.name, codepage::fromUnicode(c.credentials.password, layout));
        if (!digest)
            return std::nullopt;
        r.hasPassword = 1;
        r.passwordDigest = *digest;
    }
    r.interfaceLanguage = c.languagePosition;
    // The same conversions as in the labels: the start positions 10, 4 and 18 are stored as 12, 5
    // and 180.
    r.speedCoeff = 22 - c.speedPosition;
    r.accuracyCoeff = c.accuracyPosition + 1;
    r.weeklyPlanMinutes = 10 * c.planPosition;
    newAccountDefaults(r, programFolder, now);
    return r;
}

QString NewAccountWizard::languagesPath(const QString &programFolder)
{
    return joinPath(programFolder, QStringLiteral("system\\lang_info.sys"));
}

std::optional<QList<NewAccountWizard::Language>> NewAccountWizard::readLanguages(const QString &programFolder)
{
    QFile file(languagesPath(programFolder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<Language> list;
    // Read the way the language loader counts its lines, so that the position of an
    // item is the language id the loader looks up.
    while (const auto piece = readLinePiece(file, pieces::languageList)) {
        // Each piece adds an item, even one with empty fields, because a skipped line would shift
        // the ids after it.
        QByteArray first = *piece;
        const qsizetype end = first.indexOf('\t');
        if (end >= 0)
            first.truncate(end);
        // Needed when a line has no tab, as its line end is then still attached.
        while (first.endsWith('\n') || first.endsWith('\r'))
            first.chop(1);
        list.append({codepage::toUnicode(first, LayoutEng), languageFolderField(*piece)});
    }
    return list;
}

QString NewAccountWizard::stepExplanationPath(const QString &programFolder, const QByteArray &folder, int step)
{
    return joinPath(programFolder,
                    QStringLiteral("system\\%1\\new_user_%2.rtf").arg(folderNameToPath(folder)).arg(step));
}

void NewAccountWizard::setStep(int step)
{
    m_step = std::clamp(step, 1, kSteps);
    if (m_step == 1)
        m_demoPosition = 1;
}

// The line grows by one character per call and then starts over. An empty text yields an empty
// string and leaves the position at 1.
QString NewAccountWizard::nextDemoText(const QString &text)
{
    const QString shown = text.left(m_demoPosition);
    ++m_demoPosition;
    if (m_demoPosition >= text.size())
        m_demoPosition = 1;
    return shown;
}

bool NewAccountWizard::createAccount(const Choices &c, AccountStore &store, MessageSink &messages,
                                     const std::function<QString(int)> &message, const QString &programFolder,
                                     const QString &dataFolder, const QDateTime &now)
{
    store.loadAccounts();
    if (const auto refusal = checkStep1(c.credentials, store.accounts())) {
        messages.warning(message(*refusal));
        return false;
    }
    const auto record = buildRecord(c, programFolder, now);
    // Whatever made buildRecord() return nothing, including a missing digest or a layout position
    // outside the list, is reported with this one message.
    if (!record) {
        messages.warning(message(MsgOutsideCodePage));
        return false;
    }
    if (!store.appendAccount(*record)) {
        messages.error(formatMessage(message(MsgCannotCreate), dataFolder));
        return false;
    }
    // The account exists; a folder that cannot be made is said, and made again later.
    const AccountFolder folder(dataFolder, *record);
    if (!folder.create())
        messages.error(formatMessage(message(MsgFolderFailed), folder.path()));
    return true;
}

} // namespace quindle
