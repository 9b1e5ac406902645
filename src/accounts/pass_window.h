#pragma once
// The password window "IDENTIFICATION": asks for the current account's password
// before the account opens for training or for the records archive.

#include "accounts/accountwindows_ui.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace quindle {

class AppContext;
class Timer;

class TForm_pass final : public QWidget {
    Q_OBJECT
public:
    explicit TForm_pass(AppContext &ctx, QWidget *parent = nullptr);
    ~TForm_pass() override;

    static const std::vector<WindowText> &textSlots();
    // The pause before the password is checked.
    static constexpr int kCheckDelayMs = 200;

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void checkEntered();
    void openAccount();

    AppContext &m_ctx;
    FormTexts m_texts{16};
    std::unique_ptr<Timer> m_delay;
    QLineEdit *m_password = nullptr;
    QLabel *m_refused = nullptr;
};

} // namespace quindle
