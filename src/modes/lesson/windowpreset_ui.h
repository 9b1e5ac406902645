#pragma once
// Opens another window prepared for the user. A window that accepts a preset has an
// invokable `void applyPreset(const QVariantMap &)` (on the widget, or on its registry
// handle when that is a QObject); it is called before the window is shown. The keys
// each caller passes are listed where it builds the map (see resultpresets.h).

#include "base/windowregistry.h"

#include <QVariantMap>

namespace quindle {

// False when no window is provided for the id (nothing is shown then).
bool showWithPreset(WindowRegistry &windows, WindowId id, const QVariantMap &preset);

} // namespace quindle
