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

class TForm_p2 final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWindowNumber = 81;
    static constexpr int kControlTexts = 10;

    explicit TForm_p2(AppContext &ctx, QWidget *parent = nullptr);
    QString message(int n) const { return m_texts.message(n); }

    void BitBtn_backClick();  // Adaptation again
    void BitBtn4Click();      // Improvisation!
    void BitBtn1Click();      // skip to the Realization
    void FormActivate();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void connectScreen();

    AppContext &m_ctx;
    FormTexts m_texts{kWindowNumber};
    bool m_screenConnected = false;
    bool m_running = false;
    QTextEdit *m_comment = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_skip = nullptr;
};

} // namespace quindle
