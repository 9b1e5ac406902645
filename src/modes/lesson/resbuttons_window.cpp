// The buttons of the lesson results window (TForm_res, see res_window.h): each one
// is carried out by the lesson results; the window hides itself when it is left.

#include "accounts/userrecord.h"
#include "modes/lesson/report0_window.h"
#include "modes/lesson/res_window.h"
#include "modes/lesson/windowpreset_ui.h"

namespace quindle {

void TForm_res::BitBtn1Click()
{
    hide();
    m_results.finish();
}

void TForm_res::BitBtn2Click()
{
    hide();
    m_results.tryAgain();
}

void TForm_res::BitBtn4Click()
{
    hide();
    m_results.replay();
}

void TForm_res::BitBtn3Click()
{
    if (!m_results.reportReady())
        return;
    // The preview is a window of its own; this one stays below it meanwhile.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    showLessonReport(m_ctx, m_results.recordPath(), m_results.evaluatedLesson() + 1, m_ctx.accounts.currentLayout());
    if (onTop) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    m_results.reportShown();
}

void TForm_res::recommendationClick(int n)
{
    const std::optional<lesson::ResultsStep> step = m_results.recommendation(n);
    if (!step)
        return;
    hide();
    showWithPreset(m_ctx.windows, step->window, step->preset);
}

} // namespace quindle
