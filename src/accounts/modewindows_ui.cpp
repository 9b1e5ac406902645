/*
 * Registers two factories with ctx.windows, one for the mode menu and one for the week report.
 * Each factory builds a handle that owns its form and passes show, hide and visibility calls on to
 * it. Showing the menu may hand over to the report through ctx.windows, so the two handles do not
 * know each other.
 */
#include "accounts/modewindows_ui.h"

#include "base/windowhandle_widget.h"

#include "accounts/appcontext.h"
#include "accounts/mode_window.h"
#include "accounts/modemenu.h"
#include "accounts/userrecord.h"
#include "accounts/week_window.h"

namespace quindle {

namespace {

class ModeMenuHandle final : public WindowHandle {
public:
    explicit ModeMenuHandle(AppContext &ctx) : m_ctx(ctx), m_menu(std::make_unique<TForm_mode>(ctx)) {}
    void showWindow() override
    {
        // The menu opens as the fallback when the report is not due or when show() returns false
        // for it.
        if (ModeMenu::openingFor(m_ctx.accounts, m_ctx.clock.now()) == ModeMenu::Opening::WeekReport &&
            m_ctx.windows.show(WindowId::WeekReport))
            return;
        const UserRecord *account = m_ctx.accounts.currentAccount();
        const bool onTop = !(account && account->systematic);
        // Changing a window flag hides a visible Qt window, so it is done only on a real change
        // and before show().
        if (m_menu->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
            m_menu->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        // Centred on the first show only; later shows keep the place the window has.
        if (!m_placed) {
            m_placed = true;
            centreOverMainWindow(m_menu.get());
        }
        m_menu->show();
        m_menu->raise();
        m_menu->activateWindow();
    }
    void hideWindow() override { m_menu->hide(); }
    bool isWindowShown() const override { return m_menu->isVisible(); }

private:
    AppContext &m_ctx;
    std::unique_ptr<TForm_mode> m_menu;
    bool m_placed = false;
};

class WeekReportHandle final : public WindowHandle {
public:
    explicit WeekReportHandle(AppContext &ctx) : m_report(std::make_unique<TForm_week>(ctx)) {}
    void showWindow() override { m_report->showWeekReport(); }
    void hideWindow() override { m_report->hide(); }
    bool isWindowShown() const override { return m_report->isVisible(); }

private:
    std::unique_ptr<TForm_week> m_report;
};

} // namespace

void registerModeWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::ModeMenu, [&ctx] { return std::make_unique<ModeMenuHandle>(ctx); });
    ctx.windows.addFactory(WindowId::WeekReport, [&ctx] { return std::make_unique<WeekReportHandle>(ctx); });
}

} // namespace quindle
