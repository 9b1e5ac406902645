#include "accounts/controltexts_ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVariant>

namespace quindle
{

void applyControlText(QWidget *window, const ControlText &entry, bool firstOfList, const QString &text)
{
    if (entry.kind == ControlText::WindowCaption) {
        window->setWindowTitle(text);
        return;
    }
    QWidget *target = window->findChild<QWidget *>(QString::fromLatin1(entry.object));
    if (!target)
        return;
    switch (entry.kind) {
    case ControlText::Hint:
        target->setToolTip(text);
        break;
    case ControlText::ListItem:
        if (auto *combo = qobject_cast<QComboBox *>(target)) {
            const QSignalBlocker block(combo);
            if (firstOfList)
                combo->clear();
            combo->addItem(text);
        }
        break;
    default:
        if (auto *box = qobject_cast<QGroupBox *>(target))
            box->setTitle(text);
        else
            target->setProperty("text", text);
        break;
    }
}

} // namespace quindle
