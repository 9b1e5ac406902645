/*
 * Puts one text on the window itself, a combo box list or a named control, depending on the
 * entry's kind.
 */
#include "accounts/controltexts_ui.h"

#include "lang/controltexts_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVariant>

namespace quindle
{

void applyControlText(QWidget *window, const ControlText &entry, bool firstOfList, const QString &text)
{
    // Handled before the lookup, since a window caption needs no named control.
    if (entry.kind == ControlText::WindowCaption) {
        window->setWindowTitle(text);
        return;
    }
    QWidget *target = window->findChild<QWidget *>(QString::fromLatin1(entry.object));
    // An entry whose control does not exist is skipped silently.
    if (!target)
        return;
    const QString name = QString::fromLatin1(entry.object);
    switch (entry.kind) {
    case ControlText::Hint:
        quindle::applyControlText(window, name, ControlProperty::Hint, text);
        break;
    case ControlText::ListItem:
        if (auto *combo = qobject_cast<QComboBox *>(target)) {
            // Without the blocker, clearing and refilling would fire selection changes in the
            // window's handlers.
            const QSignalBlocker block(combo);
            if (firstOfList)
                combo->clear();
            combo->addItem(text);
        }
        break;
    default:
        quindle::applyControlText(window, name, ControlProperty::Caption, text);
        break;
    }
}

} // namespace quindle
