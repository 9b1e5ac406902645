#pragma once
// Lesson part 1, Information: the lesson's explanation and new symbols over the
// main window's help keyboard; starts the Adaptation drill or skips it.

#include "accounts/appcontext.h"
#include "lang/formtexts.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace quindle {

namespace lesson {
class LessonMode;
}

class TForm_p1 final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 80;
    static constexpr int kControlTexts = 11;

    TForm_p1(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent = nullptr);
    QString message(int n) const { return m_texts.message(n); }

    void BitBtn_backClick();
    void BitBtn_beginClick();
    void BitBtn1Click();
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    AppContext &m_ctx;
    lesson::LessonMode &m_lesson;
    FormTexts m_texts{kWindowNumber};
    QTextEdit *m_information = nullptr;
    QLabel *m_symbols = nullptr;
    QPushButton *m_begin = nullptr;
    QPushButton *m_skip = nullptr;
};

} // namespace quindle
