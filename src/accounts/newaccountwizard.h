#pragma once
// The rules of the new-account wizard: its steps, the checks of the name and the
// password, the texts of the speed, accuracy and plan controls, the pace of the
// demonstration line and the record it creates. The wizard window only shows them.

#include "accounts/userrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quindle {

class AccountStore;
class MessageSink;

class NewAccountWizard {
public:
    // Numbers of the wizard's messages.
    enum Message {
        MsgNoLanguage = 0,
        MsgCannotCreate = 1,
        MsgLongPassword = 3,
        MsgLongName = 4,
        MsgNoLanguageList = 5,
        MsgPasswordMismatch = 6,
        MsgNameTaken = 7,
        MsgNameLength = 8,
        MsgLevelFirst = 9, // 9-14, best to lowest
        MsgDemoText = 15,
        MsgCaption = 19,
        MsgStep = 23,
        MsgUnsafeName = 24,
        MsgCredentialsTooLong = 25,
        MsgOutsideCodePage = 26,
        MsgFolderFailed = 27,
    };
    static constexpr int kSteps = 5;
    static constexpr int kSpeedMin = 5, kSpeedMax = 17, kSpeedStart = 10;
    static constexpr int kAccuracyMin = 0, kAccuracyMax = 15, kAccuracyStart = 4;
    static constexpr int kPlanMin = 6, kPlanMax = 144, kPlanStart = 18;
    static constexpr int kNameMin = 3, kNameMax = 20;
    static constexpr int kNameWarnLength = 26;
    static constexpr int kPasswordWarnLength = 16;
    static constexpr int kLayoutChoices = 6;

    static constexpr quint32 kOlive = 0x008080, kGreen = 0x008000, kRed = 0x0000FF;

    struct Label {
        QString text;
        quint32 color = 0; // 0x00BBGGRR
    };
    using Messages = std::function<QString(int)>;

    // Position in the layout list -> LayoutId: US, UK, Dvorak, AZERTY, Russian, German.
    static int layoutAt(int position);
    // The information message shown when a layout is chosen.
    static int layoutMessage(int position);

    static Label speedLabel(int p, const Messages &messages);
    static Label accuracyLabel(int q, const Messages &messages);
    static Label planLabel(int r);
    // The pause between two characters of the demonstration: the pace of the full
    // speed grade at speed position p.
    static int demoIntervalMs(int p);

    struct Credentials {
        QString name;
        bool withPassword = false;
        QString password;
        QString repeat;
    };
    // The message refusing step 1, or nothing. Names are compared exactly with every
    // existing account, whatever its layout.
    static std::optional<int> checkStep1(const Credentials &c, const std::vector<UserRecord> &existing);
    // The message refusing a layout for these credentials (characters its code page
    // lacks), or nothing.
    static std::optional<int> checkLayout(const Credentials &c, int layout);

    struct Choices {
        Credentials credentials;
        int layoutPosition = 0;
        bool systematic = true;
        int speedPosition = kSpeedStart;
        int accuracyPosition = kAccuracyStart;
        int planPosition = kPlanStart;
        int languagePosition = 0;
    };
    // The record of a new account; nothing when the credentials cannot be stored.
    static std::optional<UserRecord> buildRecord(const Choices &c, const QString &programFolder, const QDateTime &now);
    // Finish: the choices are checked again against the accounts on disk (another copy
    // may have taken the name meanwhile), the account is appended to users.dat and its
    // folder made. Refusals and failures are shown with the window's messages; false
    // when no account was created.
    static bool createAccount(const Choices &c, AccountStore &store, MessageSink &messages,
                              const std::function<QString(int)> &message, const QString &programFolder,
                              const QString &dataFolder, const QDateTime &now);

    struct Language {
        QString name;
        QByteArray folder;
    };
    // The items of system\lang_info.sys (first field of each line; the folder is the
    // second). Nothing when the file cannot be opened.
    static std::optional<QList<Language>> readLanguages(const QString &programFolder);
    static QString languagesPath(const QString &programFolder);
    // system\<folder>\new_user_<step>.rtf in platform form.
    static QString stepExplanationPath(const QString &programFolder, const QByteArray &folder, int step);

    // Step state: 1-5 and the length of the demonstration shown.
    int step() const { return m_step; }
    int demoPosition() const { return m_demoPosition; }
    void reset() { m_step = 1, m_demoPosition = 1; }
    void setStep(int step);
    // The demonstration line after one more tick.
    QString nextDemoText(const QString &text);

private:
    int m_step = 1;
    int m_demoPosition = 1;
};

} // namespace quindle
