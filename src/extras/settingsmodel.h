#pragma once
// The values the settings window edits, held apart from the widgets: loaded from an
// account, changed control by control, written back to the account on saving. The
// controls' ranges and the conversions to the stored fields live here, and so do the
// figures the window shows next to them (grade limits, balance, plan time).

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace quindle {

class AppContext;
struct UserRecord;

class SettingsModel {
public:
    // Slider ranges of the controls.
    static constexpr int kSpeedMin = 5, kSpeedMax = 17;       // K itself
    static constexpr int kAccuracyMin = 0, kAccuracyMax = 15; // C - 1
    static constexpr int kPlanMin = 6, kPlanMax = 100;        // tens of minutes

    // How a figure is coloured on screen.
    enum class Tone { Green, Red, Olive };
    enum class Preset { Easy, Normal, Hard };

    // One value per control; -1 or 0 where no item or button is chosen.
    struct Values {
        bool showKeyboard = false;
        bool showHands = false;
        bool statsWhileTyping = false;
        bool statsWhileReplay = false;
        bool showExtremePanel = false;
        bool showLessonReport = false;
        bool graphBackground = false;
        int speedUnitIndex = -1; // ComboBox1
        int lineEndIndex = -1;   // ComboEnter

        bool soundCorrect = false;
        bool soundCorrectReplay = false;
        bool soundMistype = false;
        bool soundTab = false;
        bool soundMenuButton = false;
        bool soundVictory = false;
        bool soundLoss = false;

        int speedPosition = kSpeedMin;       // TrackBar_coeff_speed
        int accuracyPosition = kAccuracyMin; // TrackBar_coeff_accur
        bool systematic = false;
        int planPosition = kPlanMin; // TrackBar_sys_mins
        bool planInMenu = false;

        // 0x00BBGGRR, or a system colour (top bit set).
        quint32 colorUntyped = 0;
        quint32 colorTyped = 0;
        quint32 colorRival = 0;
        quint32 colorMessage = 0;
        quint32 colorPersonal = 0;
        quint32 colorClockText = 0;
        quint32 colorClockBack = 0;

        int clockButton = 0; // 1, 2, 3; 0 when none is checked
        int paperButton = 0; // 1 A4, 2 US Letter; 0 when none is checked
        int languageIndex = -1;
        QByteArray backgroundPicture; // stored form (backslashes), account code page

        bool operator==(const Values &) const = default;
    };

    // Every control from the account.
    void load(const UserRecord &account);
    // Every control back into the account. Choices left empty (no clock button, no
    // speed unit, no line end, no paper button) keep the stored value; no language
    // stores -1.
    void store(UserRecord &account) const;
    // "Save": the values go into the open account, users.dat is written, and the
    // account's language and the windows that follow the account are refreshed.
    // False without an open account.
    bool saveToAccount(AppContext &ctx) const;

    Values &values() { return m_values; }
    const Values &values() const { return m_values; }

    // "Show Hands Tabs" can be ticked only while the keyboard is shown.
    bool handsEnabled() const { return m_values.showKeyboard; }
    // Ticking or unticking "Systematic" always unticks "Inf. in menu".
    void setSystematic(bool on);
    void setSpeedPosition(int position);
    void setAccuracyPosition(int position);
    void setPlanPosition(int position);
    void applyPreset(Preset preset);

    int speedCoeff() const { return m_values.speedPosition; }
    int accuracyCoeff() const { return m_values.accuracyPosition + 1; }
    int planMinutes() const { return m_values.planPosition * 10; }

    // The speed for grade 30 and 40 in the account's speed unit.
    QString speedMinText() const;
    QString speedMaxText() const;
    Tone speedTone() const;
    // The accuracy for grade 30 and 40, e.g. "93.3%".
    QString accuracyMinText() const;
    QString accuracyMaxText() const;
    Tone accuracyTone() const;
    // The weekly plan as "%H:%M:%S".
    QString planTimeText() const;
    Tone planTone() const;

    struct Balance {
        int value = 0; // percent
        QString text;
        Tone tone = Tone::Green;
        int hintMessage = 3; // window message shown as the figure's hint
    };
    Balance balance() const;

    // The picture's file name: the part after the last backslash.
    QByteArray pictureFileName() const;
    // Takes a platform path chosen by the user; kept in stored form.
    void setPicture(const QString &platformPath);

    // After the language list is filled: a language beyond its items selects none.
    void fitLanguageList(int itemCount);

    // Speed unit the grade limits are shown in (the account's, as loaded).
    int accountSpeedUnit() const { return m_speedUnit; }

    // The display names of system\lang_info.sys, one per line (text before the first
    // tab); nothing when the file cannot be opened.
    static std::optional<QList<QByteArray>> readLanguageList(const QString &programFolder);
    static QString languageListPath(const QString &programFolder);

    // Colour values: 0x00BBGGRR <-> 0xRRGGBB; a system colour names an entry of the
    // system's colour table (index in the low byte).
    static bool isSystemColour(quint32 value) { return (value & 0x80000000u) != 0; }
    static int systemColourIndex(quint32 value) { return int(value & 0xFFu); }
    static quint32 rgbOf(quint32 colorRef);
    static quint32 colorRefOf(quint32 rgb);

private:
    Values m_values;
    int m_speedUnit = 2;
    int m_layout = 0;
};

} // namespace quindle
