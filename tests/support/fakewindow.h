#pragma once
// A window double for the registry: it counts how often it was shown and keeps the
// last preset a caller gave it (through the meta-object call the program makes).

#include "base/windowregistry.h"

#include <QObject>
#include <QVariantMap>

namespace quindle::test {

class FakeWindow final : public QObject, public WindowHandle {
    Q_OBJECT
public:
    void showWindow() override { ++shown, visible = true; }
    void hideWindow() override { visible = false; }
    bool isWindowShown() const override { return visible; }
    Q_INVOKABLE void applyPreset(const QVariantMap &p) { preset = p; }

    int shown = 0;
    bool visible = false;
    QVariantMap preset;
};

} // namespace quindle::test
