#pragma once
// The account's program settings in five pages. The controls show a SettingsModel;
// nothing reaches the account until "Save", which writes the account table at once.

#include "accounts/appcontext.h"
#include "extras/settingsmodel.h"
#include "lang/formtexts.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;

namespace quindle {

class TForm_settings final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 9;

    explicit TForm_settings(AppContext &ctx, QWidget *parent = nullptr);

    // Replace the platform colour picker and the picture chooser (tests).
    using ColourChooser = std::function<std::optional<QColor>(const QColor &initial)>;
    using PictureChooser = std::function<QString()>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    void setPictureChooser(PictureChooser chooser) { m_choosePicture = std::move(chooser); }

    // Fills every control from the current account.
    void loadSettings();
    // Writes every control back into the current account.
    void storeSettings();
    const SettingsModel &model() const { return m_model; }
    QString message(int n) const { return m_texts.message(n); }

    // An account colour for the screen: system colours come from the palette.
    static QColor displayColour(quint32 value);

    void BitBtn_statClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct ColourBox {
        QPushButton *button;
        quint32 SettingsModel::Values::*field;
    };

    QWidget *buildMainPage();
    QWidget *buildLearningPage();
    QWidget *buildInterfacePage();
    QWidget *buildReportsPage();
    QWidget *buildLanguagePage();
    QCheckBox *addCheck(const char *name, bool SettingsModel::Values::*field);
    QPushButton *addColourBox(const char *name, quint32 SettingsModel::Values::*field);
    QPushButton *addButton(const char *name, void (TForm_settings::*handler)());
    void loadTexts(int languageId);

    // Controls from the model; m_loading keeps the change handlers quiet meanwhile.
    void showValues();
    void showSpeedFigures();
    void showAccuracyFigures();
    void showPlanFigures();
    void showBalance();
    void showLearningVisibility();
    void showColour(const ColourBox &box);
    void remind();
    void chooseColour(const ColourBox &box);
    void applyPreset(SettingsModel::Preset preset);

    void TrackBar_coeff_speedChange(int position);
    void TrackBar_coeff_accurChange(int position);
    void TrackBar_sys_minsChange(int position);
    void CheckBox_systemClick(bool ticked);
    void PageControl1Change();

    AppContext &m_ctx;
    FormTexts m_texts{kWindowNumber};
    SettingsModel m_model;
    bool m_loading = false;
    ColourChooser m_chooseColour;
    PictureChooser m_choosePicture;

    QTabWidget *m_pages = nullptr;
    std::vector<std::pair<QCheckBox *, bool SettingsModel::Values::*>> m_checks;
    std::vector<ColourBox> m_colours;
    QCheckBox *m_keyboard = nullptr;
    QCheckBox *m_hands = nullptr;
    QCheckBox *m_systematic = nullptr;
    QCheckBox *m_planInMenu = nullptr;
    QComboBox *m_speedUnit = nullptr;
    QComboBox *m_lineEnd = nullptr;
    QSlider *m_speed = nullptr;
    QSlider *m_accuracy = nullptr;
    QSlider *m_plan = nullptr;
    QLabel *m_coeffSpeed = nullptr;
    QLabel *m_coeffAccur = nullptr;
    QLabel *m_speedMin = nullptr;
    QLabel *m_speedMax = nullptr;
    QLabel *m_accurMin = nullptr;
    QLabel *m_accurMax = nullptr;
    QLabel *m_balance = nullptr;
    QLabel *m_planLabel = nullptr; // Label5
    QLabel *m_planTime = nullptr;  // Label3
    QLabel *m_planWeek = nullptr;
    QLabel *m_picture = nullptr;  // Label4
    QLabel *m_reminder = nullptr; // Panel1
    QPushButton *m_newWeek = nullptr;
    QPushButton *m_back = nullptr;
    QButtonGroup *m_clockButtons = nullptr;
    QButtonGroup *m_paperButtons = nullptr;
    QListWidget *m_languages = nullptr;
};

} // namespace quindle
