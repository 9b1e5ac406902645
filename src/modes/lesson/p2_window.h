#pragma once
// Lesson part 3, Improvisation: comments on the Adaptation, generates a practice text
// from the lesson's keys and starts typing it; or repeats the Adaptation, or skips to
// the Realization.

#include "accounts/appcontext.h"
#include "lang/formtexts.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace quindle {

namespace lesson {
class LessonMode;
}

class TForm_p2 final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 81;
    static constexpr int kControlTexts = 10;

    TForm_p2(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent = nullptr);
    QString message(int n) const { return m_texts.message(n); }

    void BitBtn_backClick(); // Adaptation again
    void BitBtn4Click();     // Improvisation!
    void BitBtn1Click();     // skip to the Realization
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;

private:
    AppContext &m_ctx;
    lesson::LessonMode &m_lesson;
    FormTexts m_texts{kWindowNumber};
    QTextEdit *m_comment = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_skip = nullptr;
};

} // namespace quindle
