/*
 * Finds the object behind a window handle that may take a preset, hands the preset over through
 * Qt's meta-object system and then shows the window.
 */
#include "modes/lesson/windowpreset_ui.h"

#include "base/windowhandle_widget.h"

#include <QMetaMethod>

namespace quindle {

static QObject *presetTarget(WindowHandle *handle)
{
    if (auto *o = dynamic_cast<QObject *>(handle))
        return o;
    if (auto *w = dynamic_cast<WidgetWindowHandle *>(handle))
        return w->widget();
    return nullptr;
}

bool showWithPreset(WindowRegistry &windows, WindowId id, const QVariantMap &preset)
{
    WindowHandle *handle = windows.get(id);
    if (!handle)
        return false;
    if (QObject *target = presetTarget(handle)) {
        const QMetaObject *meta = target->metaObject();
        // A window without this method is still shown, just unprepared. The signature is in Qt's
        // normalised form, which drops the const reference.
        if (meta->indexOfMethod("applyPreset(QVariantMap)") >= 0)
            QMetaObject::invokeMethod(target, "applyPreset", Q_ARG(QVariantMap, preset));
    }
    handle->showWindow();
    return true;
}

} // namespace quindle
