#pragma once
#include "base/windowregistry.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <memory>

namespace quindle {

// Moves a window into the middle of the main window (or of the screen without one).
inline void centreOverMainWindow(QWidget *window)
{
    const QWidget *main = nullptr;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form_main") && w->isVisible())
            main = w;
    const QRect area = main && main != window ? main->geometry()
                       : window->screen()     ? window->screen()->availableGeometry()
                                              : QRect();
    if (!area.isValid())
        return;
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

// Lets a widget stand in the window registry. The plain handle leaves the widget to
// its owner; the one made by owning() deletes the widget with itself, for windows a
// registry factory makes.
class WidgetWindowHandle final : public WindowHandle {
public:
    explicit WidgetWindowHandle(QWidget *w) : m_widget(w) {}
    static std::unique_ptr<WidgetWindowHandle> owning(QWidget *w)
    {
        auto handle = std::make_unique<WidgetWindowHandle>(w);
        handle->m_owned = w;
        return handle;
    }
    // A guarded pointer: a widget that Qt deleted already (with a parent) is not deleted twice.
    ~WidgetWindowHandle() override { delete m_owned.data(); }
    WidgetWindowHandle(const WidgetWindowHandle &) = delete;
    WidgetWindowHandle &operator=(const WidgetWindowHandle &) = delete;
    void showWindow() override
    {
        // A window shown for the first time opens in the middle of the main window.
        if (!m_placed && m_widget->isWindow()) {
            m_placed = true;
            centreOverMainWindow(m_widget);
        }
        m_widget->show();
        m_widget->raise();
        m_widget->activateWindow();
    }
    void hideWindow() override { m_widget->hide(); }
    bool isWindowShown() const override { return m_widget->isVisible(); }
    QWidget *widget() const { return m_widget; }

private:
    QWidget *m_widget;
    QPointer<QWidget> m_owned;
    bool m_placed = false;
};

} // namespace quindle
