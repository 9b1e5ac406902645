/*
 * Declares the wizard window, which shows and collects the input while its NewAccountWizard member
 * holds the step and the rules. The widget pointers are set during construction and not replaced
 * later, so the handlers use them without null tests. The show event prepares a fresh run, and the
 * buttons move it on or end it.
 */
#pragma once
// The "New Account Wizard": five steps (name and password, speed and accuracy, the
// learning plan, the keyboard layout, the interface language) that create an account
// and its folder.

#include "accounts/accountwindows_ui.h"
#include "accounts/newaccountwizard.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;

namespace quindle {

class AppContext;
class Timer;

class TForm_new final : public QWidget {
    Q_OBJECT
public:
    explicit TForm_new(AppContext &ctx, QWidget *parent = nullptr);
    // Defined in the .cpp, where Timer is a complete type, as the unique_ptr member needs.
    ~TForm_new() override;

    static const std::vector<WindowText> &textSlots();
    QString message(int n) const { return m_texts.message(n); }
    const NewAccountWizard &wizard() const { return m_wizard; }

    void FormShow();
    void Edit1Change();
    void Edit2Change(const QString &text);
    void CheckBox1Click();
    void TrackBar_coeff_speedChange();
    void TrackBar_accChange();
    void TrackBar_sys_minsChange();
    void RadioButton1Click();
    void BitBtn_nextClick();
    void BitBtn_backClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *e) override;
    // Closing the window from its frame is Cancel.
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *buildStep1();
    QWidget *buildStep2();
    QWidget *buildStep3();
    QWidget *buildStep4();
    QWidget *buildStep5();
    void fillLanguages();
    void resetControls();
    void showStep();
    bool leaveStep1();
    NewAccountWizard::Credentials credentials() const;
    void loadExplanation();

    AppContext &m_ctx;
    FormTexts m_texts{4};
    NewAccountWizard m_wizard;
    std::unique_ptr<Timer> m_timer;
    // Set from the text row of kind Other and put into the name field at each reset.
    QString m_defaultName;
    // Folder of the present interface language, or of the default one, from which the step
    // explanations are read.
    QByteArray m_languageFolder;
    // Index 0 holds step 1. The panels and the controls below are Qt children of the window, which
    // deletes them.
    QWidget *m_steps[NewAccountWizard::kSteps] = {};
    QLabel *m_stepCaption = nullptr;
    QTextEdit *m_explanation = nullptr;
    QLineEdit *m_name = nullptr, *m_password = nullptr, *m_repeat = nullptr, *m_demo = nullptr;
    QCheckBox *m_withPassword = nullptr;
    QSlider *m_speed = nullptr, *m_accuracy = nullptr, *m_plan = nullptr;
    QLabel *m_speedLabel = nullptr, *m_accuracyLabel = nullptr, *m_planLabel = nullptr, *m_planCaption = nullptr;
    QRadioButton *m_independent = nullptr, *m_systematic = nullptr;
    QListWidget *m_layouts = nullptr, *m_languages = nullptr;
    QPushButton *m_back = nullptr, *m_next = nullptr, *m_finish = nullptr, *m_cancel = nullptr;
};

} // namespace quindle
