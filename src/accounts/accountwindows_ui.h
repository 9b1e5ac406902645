#pragma once
// Shared pieces of the account windows: registration, the fixed text order of a
// window and the colours stored in accounts.

#include "accounts/accountopening.h"
#include "lang/formatmessage.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class QPushButton;
class QWidget;

namespace quindle
{

class AppContext;
class FormTexts;

// Registers the account window, the new-account wizard, the delete window and the
// password window.
void registerAccountWindows(AppContext &ctx);

// One control text in a window's order.
struct TextSlot {
    enum Kind { WindowTitle, Caption, Hint, Tab, Header, ListItem, Other };
    const char *object; // object name; empty for the window itself
    Kind kind;
    int index; // tab, column or list position
    const char *english;
};

// A button with the caption and hint its slots give in English.
QPushButton *slotButton(const std::vector<TextSlot> &order, const char *name, QWidget *parent);

// Puts a text where its slot says; false for Kind::Other, which the window places.
bool assignSlotText(QWidget *window, const TextSlot &slot, const QString &text);

// Loads a window's texts in the language the account windows use: the current
// account's, else the program's default. True when the control texts were assigned.
bool loadWindowTexts(AppContext &ctx, FormTexts &texts, QWidget *window, const std::vector<TextSlot> &order,
                     const std::function<void(const TextSlot &, const QString &)> &other = {});
int accountLanguageId(AppContext &ctx);

// A stored colour (0x00BBGGRR; system colours have the top bit set).
QColor colorFromRef(quint32 ref);
void setTextColor(QWidget *w, const QColor &color);


} // namespace quindle
