#pragma once
// The "Delete User" window: removes the current account from users.dat, its record
// folders, or both.

#include "accounts/accountwindows_ui.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quindle {

class AppContext;

class TForm_del final : public QWidget {
    Q_OBJECT
public:
    // Numbers of the window's messages.
    enum Message { MsgNames = 2, MsgCaption = 3 };

    explicit TForm_del(AppContext &ctx, QWidget *parent = nullptr);

    static const std::vector<WindowText> &textSlots();
    QString message(int n) const { return m_texts.message(n); }

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *e) override;
    // Closing the window from its frame is Cancel.
    void closeEvent(QCloseEvent *e) override;

private:
    AppContext &m_ctx;
    FormTexts m_texts{5};
    QLabel *m_account = nullptr, *m_passwordLabel = nullptr;
    QCheckBox *m_removeAccount = nullptr, *m_removeArchive = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_delete = nullptr, *m_cancel = nullptr;
};

} // namespace quindle
