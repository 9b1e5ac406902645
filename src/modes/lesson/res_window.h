#pragma once
// The lesson results: grades a finished Realization (or Problem-symbols drill), shows
// the comments, the speed chart and the recommendations, writes the record file and
// stores the try in the account.

#include "accounts/appcontext.h"
#include "engine/problemsettings.h"
#include "lang/formtexts.h"
#include "modes/lesson/lessongrading.h"
#include "modes/lesson/lessonlevel.h"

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

struct StatisticsTexts;

namespace lesson {
class LessonMode;
}

class TForm_res final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 8;
    static constexpr int kControlTexts = 53;

    TForm_res(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent = nullptr);

    // Grades the session in ctx.typing.session and stores it (the hand-over's evaluation).
    void evaluateResults();
    // The drill's settings, written as the trailer of a drill's record and used by
    // its recommendations; the Problem-symbols window sets them before its drill.
    void setDrillSettings(const ProblemSettings &settings) { m_drill = settings; }

    QString message(int n) const { return m_texts.message(n); }
    QString resultRecordPath() const { return m_resultRecordPath; }
    int gradeSum() const { return m_gradeSum; }
    int commentMood() const { return m_commentMood; }
    double recommendedSpeed() const { return m_recommendedSpeed; }
    const std::array<int, 4> &recommendationSlots() const { return m_slots; }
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
    bool isDrill() const;
    UserRecord *account() const;
    void showStatistics(const StatisticsTexts &texts);
    void writeLines(QTextEdit *box, const QList<lesson::ResultLine> &lines, int indent);
    void drawChart(quint32 colour);
    void writeRecordFile(const lesson::Grading &g);
    void storeStatistics(const lesson::Grading &g);
    void buildRecommendations(const lesson::Grading &g);
    QString textRoot() const;
    void runAction(int action);
    void setStatus(int panel, int messageNumber);

    AppContext &m_ctx;
    lesson::LessonMode &m_lesson;
    FormTexts m_texts{kWindowNumber};
    ProblemSettings m_drill;

    QString m_resultRecordPath;
    int m_gradeSum = 0;
    int m_commentMood = lesson::kMoodLow;
    double m_recommendedSpeed = 0;
    std::array<int, 4> m_slots{};
    lesson::ProblemPreset m_problemPreset; // proposed by action 4 after a lesson
    int m_evaluatedLesson = 0;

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
