#pragma once
// The lesson window: browse the 21 lessons of the account's layout with their
// statistics, best result and chart, replay the best Realization, open the reports
// and start a lesson.

#include "accounts/appcontext.h"
#include "lang/formtexts.h"

#include <QVariantMap>
#include <QWidget>

class QButtonGroup;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace quindle {

class LessonChart;

namespace lesson {
class LessonMode;
}

class TForm_learn final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 7;
    static constexpr int kControlTexts = 52;

    TForm_learn(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent = nullptr);

    QString message(int n) const { return m_texts.message(n); }
    int selectedLesson() const { return m_selected; }
    int chartMode() const { return m_chartMode; }
    // "lesson": the lesson number (1-21) the window opens on next (see resultpresets.h).
    Q_INVOKABLE void applyPreset(const QVariantMap &preset);

    void ComboBox1Select();
    void SpeedButton1Click(); // recommended
    void SpeedButton2Click(); // previous
    void SpeedButton3Click(); // next
    void BitBtn4Click();      // Start!
    void BitBtn1Click();      // Back...
    void BitBtn5Click();      // Replay
    void BitBtn2Click();      // report of this lesson
    void BitBtn3Click();      // progress report
    void setChartMode(int mode);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void buildControls();
    QWidget *buildStatisticsPage();
    QWidget *buildHighScorePage();
    QWidget *buildReportsPage();
    void loadTexts();
    void fillLessonList();
    void select(int index);
    void showSelectedLesson();
    void drawChart();
    QString bestRecordPath() const;
    QLabel *valueLabel(const char *name);

    AppContext &m_ctx;
    lesson::LessonMode &m_lesson;
    FormTexts m_texts{kWindowNumber};
    QString m_itemFormat = QStringLiteral("Lesson No.%i");
    int m_selected = 0;
    int m_chartMode = 0;
    int m_forcedLesson = -1;

    QComboBox *m_combo = nullptr;
    QLabel *m_newSymbols = nullptr;
    QTabWidget *m_pages = nullptr;
    QTextEdit *m_explanation = nullptr;
    LessonChart *m_chart = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QPushButton *m_start = nullptr, *m_replay = nullptr, *m_lessonReport = nullptr;
    std::array<QRadioButton *, 3> m_radios{};
};

} // namespace quindle
