#pragma once
// The account window "User accounts menu": the list of accounts, the figures of the
// selected one on four pages, and the buttons that open, create and delete accounts.

#include "accounts/accountfigures.h"
#include "accounts/accountwindows_ui.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

class QChart;
class QChartView;

namespace quindle {

class AppContext;

class TForm_user final : public QWidget {
    Q_OBJECT
public:
    explicit TForm_user(AppContext &ctx, QWidget *parent = nullptr);

    static const std::vector<WindowText> &textSlots();
    QString message(int n) const { return m_texts.message(n); }
    // What "Exit" does after hiding the window; closes the main window by default.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

    void FormShow();
    void StringGrid1SelectCell(int row);
    void BitBtn2Click();
    void BitBtn_delClick();
    void BitBtn_selClick();
    void BitBtn_statClick();
    void BitBtn_exitClick();
    void PageControl1Change(int page);

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildPages();
    void showNoAccounts();
    void showDetails();
    void fillChart(const AccountFigures &f);
    void applyPersonalColour();

    AppContext &m_ctx;
    FormTexts m_texts{3};
    std::function<void()> m_exit;
    QTableWidget *m_grid = nullptr;
    QTabWidget *m_pages = nullptr;
    QLabel *m_noAccounts = nullptr;
    QPushButton *m_new = nullptr, *m_delete = nullptr, *m_select = nullptr, *m_archive = nullptr;
    QProgressBar *m_gauge = nullptr;
    QChartView *m_chartView = nullptr;
    QString m_title;
    bool m_filling = false;
};

} // namespace quindle
