#pragma once
// The last-week results: shown instead of the mode menu when a plan account's week is
// over. Showing it sums the finished week up and starts the next one at once.

#include "accounts/appcontext.h"
#include "accounts/weekreport.h"
#include "lang/formtexts.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace quindle {

class PlanBarChart;

class TForm_week final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 15;
    static constexpr int kControlTexts = 35;

    explicit TForm_week(AppContext &ctx, QWidget *parent = nullptr);

    // Fills the report from the current account, shows it, then starts the account's
    // new plan week and saves the accounts.
    void showWeekReport();
    const WeekReport &report() const { return m_report; }
    QString message(int n) const { return m_texts.message(n); }

    void BitBtn3Click(); // New Week

private:
    void buildControls();
    void loadTexts();
    void fill();
    void writeComments();

    AppContext &m_ctx;
    FormTexts m_texts{kWindowNumber};
    WeekReport m_report;

    QLabel *m_banner = nullptr;
    QTextEdit *m_comments = nullptr;
    PlanBarChart *m_planChart = nullptr;
    PlanBarChart *m_volumeChart = nullptr;
    QPushButton *m_newWeek = nullptr;
};

} // namespace quindle
