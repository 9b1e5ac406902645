#pragma once
// Shared pieces of the account windows: registration, loading a window's texts and
// the colours stored in accounts.

#include "lang/windowtexts.h"

#include "accounts/accountopening.h"
#include "lang/formatmessage.h"

#include <QColor>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace quindle {

class AppContext;
class FormTexts;

// Registers the account window, the new-account wizard, the delete window and the
// password window.
void registerAccountWindows(AppContext &ctx);

// A button with the caption and hint its entries give in English.
QPushButton *slotButton(WindowTextOrder order, const char *name, QWidget *parent);

// Loads a window's texts in the language the account windows use: the current
// account's, else the program's default. True when the control texts were assigned.
// `other` receives the Other entries the window places itself.
bool loadWindowTexts(AppContext &ctx, FormTexts &texts, QWidget *window, WindowTextOrder order,
                     const std::function<void(const WindowText &, const QString &)> &other = {});

// A stored colour (0x00BBGGRR; system colours have the top bit set).
QColor colorFromRef(quint32 ref);
void setTextColor(QWidget *w, const QColor &color);

} // namespace quindle
