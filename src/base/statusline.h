#pragma once
#include <QString>

namespace quindle {

// The main window's status bar: five panels (0-4); panel 4 carries short hints.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void setStatusPanel(int panel, const QString &text) = 0;
    virtual QString statusPanel(int panel) const = 0;
    virtual void setStatusLineVisible(bool visible) = 0;
};

// Until the main window exists (and in tests without one) nothing is shown.
class NoStatusLine final : public StatusLine {
public:
    void setStatusPanel(int, const QString &) override {}
    QString statusPanel(int) const override { return {}; }
    void setStatusLineVisible(bool) override {}
};

} // namespace quindle
