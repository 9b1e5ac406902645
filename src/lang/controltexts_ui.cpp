#include "lang/controltexts_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtCharts/QChartView>

namespace quindle {

static bool setCaption(QObject *o, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(o))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(o))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(o))
        g->setTitle(text);
    else if (auto *a = qobject_cast<QAction *>(o))
        a->setText(text);
    else if (auto *m = qobject_cast<QMenu *>(o))
        m->setTitle(text);
    else if (auto *e = qobject_cast<QLineEdit *>(o))
        e->setText(text);
    else if (auto *c = qobject_cast<QChartView *>(o))
        c->chart()->setTitle(text);
    else if (auto *w = qobject_cast<QWidget *>(o); w && w->isWindow())
        w->setWindowTitle(text);
    else
        return o->setProperty("text", text);
    return true;
}

static bool setTab(QObject *o, const QString &text)
{
    auto *page = qobject_cast<QWidget *>(o);
    auto *stack = page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr;
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return false;
    tabs->setTabText(tabs->indexOf(page), text);
    return true;
}

bool applyControlText(QObject *root, const QString &objectName, ControlProperty property, const QString &text)
{
    QObject *o = root->objectName() == objectName ? root : root->findChild<QObject *>(objectName);
    if (!o)
        return false;
    switch (property) {
    case ControlProperty::Hint:
        if (auto *w = qobject_cast<QWidget *>(o)) {
            w->setToolTip(text);
            return true;
        }
        if (auto *a = qobject_cast<QAction *>(o)) {
            a->setToolTip(text);
            return true;
        }
        return false;
    case ControlProperty::TabCaption:
        return setTab(o, text);
    case ControlProperty::Caption:
    case ControlProperty::MenuCaption:
    case ControlProperty::Other:
        return setCaption(o, text);
    }
    return false;
}

} // namespace quindle
