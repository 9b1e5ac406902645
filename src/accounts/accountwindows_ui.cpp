#include "accounts/accountwindows_ui.h"

#include "base/colour_ui.h"
#include "lang/controltexts_ui.h"

#include <QPushButton>

#include "accounts/del_window.h"
#include "accounts/new_window.h"
#include "accounts/pass_window.h"
#include "accounts/planweek.h"
#include "accounts/user_window.h"
#include "accounts/appcontext.h"
#include "base/windowhandle_widget.h"
#include "lang/formtexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QTabWidget>
#include <QTableWidget>

namespace quindle
{

void registerAccountWindows(AppContext &ctx)
{
    ctx.windows.addFactory(WindowId::Accounts, [&ctx] { return WidgetWindowHandle::owning(new TForm_user(ctx)); });
    ctx.windows.addFactory(WindowId::NewAccount, [&ctx] { return WidgetWindowHandle::owning(new TForm_new(ctx)); });
    ctx.windows.addFactory(WindowId::DeleteAccount, [&ctx] { return WidgetWindowHandle::owning(new TForm_del(ctx)); });
    ctx.windows.addFactory(WindowId::Password, [&ctx] { return WidgetWindowHandle::owning(new TForm_pass(ctx)); });
}

bool assignSlotText(QWidget *window, const TextSlot &slot, const QString &text)
{
    if (slot.kind == TextSlot::WindowTitle) {
        window->setWindowTitle(text);
        return true;
    }
    QWidget *w = window->findChild<QWidget *>(QLatin1String(slot.object));
    if (!w)
        return false;
    switch (slot.kind) {
    case TextSlot::Caption:
        applyControlText(window, QLatin1String(slot.object), ControlProperty::Caption, text);
        return true;
    case TextSlot::Hint:
        applyControlText(window, QLatin1String(slot.object), ControlProperty::Hint, text);
        return true;
    case TextSlot::Tab:
        if (auto *t = qobject_cast<QTabWidget *>(w))
            t->setTabText(slot.index, text);
        return true;
    case TextSlot::Header:
        if (auto *g = qobject_cast<QTableWidget *>(w))
            g->setHorizontalHeaderItem(slot.index, new QTableWidgetItem(text));
        return true;
    case TextSlot::ListItem:
        if (auto *l = qobject_cast<QListWidget *>(w)) {
            while (l->count() <= slot.index)
                l->addItem(QString());
            l->item(slot.index)->setText(text);
        }
        return true;
    default:
        return false;
    }
}

int accountLanguageId(AppContext &ctx)
{
    const UserRecord *a = ctx.accounts.accounts().empty() ? nullptr : ctx.accounts.currentAccount();
    return a ? a->interfaceLanguage : ctx.language.defaultLanguageId;
}

bool loadWindowTexts(AppContext &ctx, FormTexts &texts, QWidget *window, const std::vector<TextSlot> &order,
                     const std::function<void(const TextSlot &, const QString &)> &other)
{
    return texts.load(accountLanguageId(ctx), int(order.size()), ctx.programFolder, ctx.language, ctx.messages,
                      [&](int i, const QString &text) {
                          if (!assignSlotText(window, order[i], text) && other)
                              other(order[i], text);
                      });
}

QColor colorFromRef(quint32 ref) { return storedColour(ref); }

QPushButton *slotButton(const std::vector<TextSlot> &order, const char *name, QWidget *parent)
{
    QString caption, hint;
    for (const TextSlot &s : order) {
        if (qstrcmp(s.object, name) != 0)
            continue;
        (s.kind == TextSlot::Caption ? caption : hint) = QString::fromLatin1(s.english);
    }
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setMinimumWidth(130);
    return b;
}

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

} // namespace quindle
