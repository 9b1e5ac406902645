#pragma once
// The lesson results window: shows what the lesson results grade and store — the
// grades with their comments, the figures, the speed chart and the recommendations —
// and forwards its buttons to them.

#include "accounts/appcontext.h"
#include "engine/problemsettings.h"
#include "modes/lesson/lessonresults.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

QT_BEGIN_NAMESPACE
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace quindle {

class TForm_res final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = lesson::LessonResults::kWindowNumber;
    static constexpr int kControlTexts = lesson::LessonResults::kControlTexts;

    TForm_res(AppContext &ctx, lesson::LessonResults &results, QWidget *parent = nullptr);

    // Grades the session in ctx.typing.session and shows it (the hand-over's evaluation).
    void evaluateResults();
    void setDrillSettings(const ProblemSettings &settings) { m_results.setDrillSettings(settings); }

    QString message(int n) const { return m_results.message(n); }
    QString resultRecordPath() const { return m_results.recordPath(); }
    int gradeSum() const { return m_results.gradeSum(); }
    int commentMood() const { return m_results.commentMood(); }
    double recommendedSpeed() const { return m_results.recommendedSpeed(); }
    const std::array<int, 4> &recommendationSlots() const { return m_results.recommendationSlots(); }
    QList<int> chartPoints() const;

    // Buttons.
    void BitBtn1Click();             // Finish
    void BitBtn2Click();             // Try again
    void BitBtn4Click();             // Replay
    void BitBtn3Click();             // Report
    void recommendationClick(int n); // BB1 ... BB4

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QWidget *handPage(const char *page, bool left);
    QWidget *figuresPage(const char *page, const std::vector<std::pair<const char *, const char *>> &rows);
    void loadTexts();
    void formShow();
    void render(const lesson::Evaluation &e);
    void showStatistics(const lesson::Evaluation &e);
    void writeLines(QTextEdit *box, const QList<lesson::ResultLine> &lines, int indent);
    void drawChart(const std::vector<int> &speed, quint32 colour);

    AppContext &m_ctx;
    lesson::LessonResults &m_results;

    QTabWidget *m_hands = nullptr;
    QTabWidget *m_figures = nullptr;
    QTabWidget *m_pages = nullptr;
    QTextEdit *m_comments = nullptr;
    QTextEdit *m_recommendations = nullptr;
    QLabel *m_acc = nullptr;
    QLabel *m_speed = nullptr;
    QLabel *m_sum = nullptr;
    QLabel *m_gradeCaption = nullptr;
    QChartView *m_chart = nullptr;
    QLineSeries *m_series = nullptr;
    std::array<QPushButton *, 4> m_bb{};
    QPushButton *m_finish = nullptr;
    QPushButton *m_report = nullptr;
};

} // namespace quindle
