/*
 * Gives the account windows their common plumbing. Registration stores factories that build a
 * window when they are called, each bound to the one AppContext. Text loading pairs the texts that
 * arrive with a window's ordered entries, and the small helpers make buttons and colours that fit
 * that scheme.
 */
#include "accounts/accountwindows_ui.h"

#include "base/colour_ui.h"
#include "lang/controltexts_ui.h"

#include <QPushButton>

#include "accounts/appcontext.h"
#include "accounts/del_window.h"
#include "accounts/new_window.h"
#include "accounts/pass_window.h"
#include "accounts/planweek.h"
#include "accounts/user_window.h"
#include "base/windowhandle_widget.h"
#include "lang/formtexts.h"

#include <QPalette>

namespace quindle {

void registerAccountWindows(AppContext &ctx)
{
    // The factories hold `ctx` by reference, so they must not be called after it is gone; the
    // registry that keeps them is its own member.
    ctx.windows.addFactory(WindowId::Accounts, [&ctx] { return WidgetWindowHandle::owning(new TForm_user(ctx)); });
    ctx.windows.addFactory(WindowId::NewAccount, [&ctx] { return WidgetWindowHandle::owning(new TForm_new(ctx)); });
    ctx.windows.addFactory(WindowId::DeleteAccount, [&ctx] { return WidgetWindowHandle::owning(new TForm_del(ctx)); });
    ctx.windows.addFactory(WindowId::Password, [&ctx] { return WidgetWindowHandle::owning(new TForm_pass(ctx)); });
}

bool loadWindowTexts(AppContext &ctx, FormTexts &texts, QWidget *window, WindowTextOrder order,
                     const std::function<void(const WindowText &, const QString &)> &other)
{
    return texts.load(ctx.interfaceLanguageId(), int(order.size()), ctx.programFolder, ctx.language, ctx.messages,
                      [&](int i, const QString &text) {
                          // A text is matched by position alone: text 2 goes to order[2], so
                          // reordering the entries puts texts on the wrong controls.
                          const WindowText &t = order[size_t(i)];
                          // The callback gets a text only when no control took it and its entry is
                          // of kind Other; the rest are dropped.
                          if (!applyControlText(window, t, text) && t.kind == TextKind::Other && other)
                              other(t, text);
                      });
}

QColor colorFromRef(quint32 ref)
{
    return storedColour(ref);
}

QPushButton *slotButton(WindowTextOrder order, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(englishText(order, name, TextKind::Caption), parent);
    // The object name repeats the entry's name, so texts loaded later can find the button.
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(englishText(order, name, TextKind::Hint));
    b->setMinimumWidth(130);
    return b;
}

void setTextColor(QWidget *w, const QColor &color)
{
    // Starting from the widget's own palette keeps its other roles. Labels draw with WindowText
    // and input fields with Text, so both are set.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

} // namespace quindle
