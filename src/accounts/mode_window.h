#pragma once
// The mode menu: the six training modes with their pictures and descriptions, the way
// on to the settings and back to the accounts, and for plan accounts the plan panel
// with its one-second plan clock.

#include "accounts/appcontext.h"
#include "accounts/modemenu.h"
#include "accounts/planclock.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace quindle {

class ModePictureWidget;
class PlanBarChart;

class TForm_mode final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 6;
    static constexpr int kControlTexts = 46;

    explicit TForm_mode(AppContext &ctx, QWidget *parent = nullptr);
    ~TForm_mode() override;

    const ModeMenu &menu() const { return m_menu; }
    PlanClock &planClock() { return *m_planClock; }
    QString message(int n) const { return m_texts.message(n); }
    // The height with the plan panel, taken at the first activation (0 before).
    int fullHeight() const { return m_fullHeight; }

    void ComboBox3Change();
    void SpeedButtonClick(int mode);
    void SpeedButton_upClick();
    void SpeedButton_downClick();
    void BitBtn4Click(); // Start!
    void BitBtn2Click(); // Settings...
    void BitBtn1Click(); // Back...
    void Timer1Timer();
    void FormActivate();

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    bool event(QEvent *e) override;

private:
    void buildControls();
    QWidget *buildPlanPanel();
    void loadTexts();
    void showMode();
    void fillPlan();
    void refreshClockPanel();
    void refreshPlanStatus();

    AppContext &m_ctx;
    FormTexts m_texts{kWindowNumber};
    ModeMenu m_menu;
    std::unique_ptr<PlanClock> m_planClock;
    int m_fullHeight = 0;

    QComboBox *m_combo = nullptr;
    std::array<QToolButton *, ModeMenu::kModes> m_buttons{};
    std::array<ModePictureWidget *, ModeMenu::kModes> m_pictures{};
    QTextEdit *m_description = nullptr;
    QLabel *m_clockPanel = nullptr;
    QGroupBox *m_planPanel = nullptr;
    QLabel *m_firstDay = nullptr, *m_curDay = nullptr, *m_learnPlan = nullptr, *m_workTime = nullptr,
           *m_timeRemain = nullptr, *m_timeToday = nullptr, *m_textVolume = nullptr, *m_errors = nullptr,
           *m_accuracy = nullptr, *m_speedAvg = nullptr;
    PlanBarChart *m_planChart = nullptr;
    PlanBarChart *m_volumeChart = nullptr;
};

} // namespace quindle
