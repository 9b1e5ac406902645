#include "mainwin/helpwindows_ui.h"

#include "accounts/appcontext.h"
#include "mainwin/help_window.h"
#include "mainwin/helptopics.h"

#include <QApplication>
#include <QKeyEvent>

namespace quindle {

namespace {

// Watches the key presses of the whole application, so that F1 reaches help from every
// window, the modal ones and line edits included.
class HelpKey final : public QObject {
public:
    HelpKey(AppContext &ctx, QObject *owner) : QObject(owner), m_ctx(ctx) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1 ||
            !watched->isWidgetType())
            return false;
        // F1 in the help window itself stays on the page being read.
        if (!qobject_cast<HelpWindow *>(static_cast<QWidget *>(watched)->window()))
            showHelpForVisibleWindow(m_ctx);
        return true;
    }

private:
    AppContext &m_ctx;
};

} // namespace

void registerHelpWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Help, [&ctx] { return std::make_unique<HelpWindow>(ctx); });
}

bool showHelpTopic(AppContext &ctx, int topic)
{
    WindowHandle *handle = ctx.windows.get(WindowId::Help);
    if (!handle)
        return false;
    if (auto *help = dynamic_cast<HelpWindow *>(handle))
        help->showTopic(topic);
    else
        handle->showWindow();
    return true;
}

bool showHelpForVisibleWindow(AppContext &ctx)
{
    return showHelpTopic(ctx, helpTopicFor(ctx.windows));
}

void installHelpKey(AppContext &ctx, QObject *owner)
{
    new HelpKey(ctx, owner);
}

} // namespace quindle
