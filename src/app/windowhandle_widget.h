/*
 * Forwards registry calls to a widget it does not own; the pointer must stay valid while the
 * handle is used.
 */
#pragma once
#include "app/windowregistry.h"

#include <QWidget>

namespace quindle {

// Lets a widget stand in the window registry.
class WidgetWindowHandle final : public WindowHandle {
public:
    explicit WidgetWindowHandle(QWidget *w) : m_widget(w) {}
    void showWindow() override
    {
        m_widget->show();
        // show() alone need not bring an already visible window forward.
        m_widget->raise();
        m_widget->activateWindow();
    }
    void hideWindow() override { m_widget->hide(); }
    bool isWindowShown() const override { return m_widget->isVisible(); }
    QWidget *widget() const { return m_widget; }

private:
    QWidget *m_widget;
};

} // namespace quindle
