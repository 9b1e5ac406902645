#pragma once
// Lesson part 4, Realization: explains the graded text and starts typing it; the
// main window hands its end over to the lesson results.

#include "accounts/appcontext.h"
#include "lang/formtexts.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace quindle {

namespace lesson {
class LessonMode;
}

class TForm_p3 final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 83;
    static constexpr int kControlTexts = 8;

    TForm_p3(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent = nullptr);
    QString message(int n) const { return m_texts.message(n); }

    void BitBtn_backClick(); // back to the Improvisation
    void BitBtn4Click();     // Reliazation!
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;

private:
    AppContext &m_ctx;
    lesson::LessonMode &m_lesson;
    FormTexts m_texts{kWindowNumber};
    QTextEdit *m_explanation = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_start = nullptr;
};

} // namespace quindle
