/*
 * Puts one text into a live Qt window. applyControlText finds the target object by name and passes
 * it to the setter for the entry's kind; the setter tries the classes it knows and returns false
 * when the object is none of them. A name that is not found gives false as well, so the caller
 * learns that a text was not placed. Entries for combo box items build on earlier calls and must
 * come in order from index 0.
 */
#include "lang/controltexts_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QChartView>

namespace quindle {

// The window test comes last because a QMenu, or a label without a parent, is a top-level widget
// too and must be caught by its own class. The final setProperty gives true only if the object's
// class declares a text property.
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

static bool setHint(QObject *o, const QString &text)
{
    if (auto *w = qobject_cast<QWidget *>(o)) {
        w->setToolTip(text);
        return true;
    }
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setToolTip(text);
        return true;
    }
    return false;
}

static bool setTab(QObject *o, int index, const QString &text)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(o)) {
        tabs->setTabText(index, text);
        return true;
    }
    auto *page = qobject_cast<QWidget *>(o);
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent. The tab is then found from the page itself, and index is not used.
    auto *stack = page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr;
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return false;
    tabs->setTabText(tabs->indexOf(page), text);
    return true;
}

static bool setListItem(QObject *o, int index, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(o)) {
        // Keeps slots connected to the combo box from reacting to the clearing and refilling.
        const QSignalBlocker block(combo);
        // Items 0, 1, 2 sent in turn clear once and append three times; a run starting elsewhere
        // would add to the old items.
        if (index == 0)
            combo->clear();
        combo->addItem(text);
        return true;
    }
    if (auto *list = qobject_cast<QListWidget *>(o)) {
        // Pads with empty rows, so index 2 on an empty list makes three rows and the order of
        // calls does not matter.
        while (list->count() <= index)
            list->addItem(QString());
        list->item(index)->setText(text);
        return true;
    }
    return false;
}

static bool setHeader(QObject *o, int index, const QString &text)
{
    auto *table = qobject_cast<QTableWidget *>(o);
    if (!table)
        return false;
    // The table takes ownership of the new item.
    table->setHorizontalHeaderItem(index, new QTableWidgetItem(text));
    return true;
}

static bool setOther(QObject *o, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(text);
        return true;
    }
    if (auto *c = qobject_cast<QChartView *>(o)) {
        c->chart()->setTitle(text);
        return true;
    }
    return false;
}

bool applyControlText(QWidget *window, const WindowText &entry, const QString &text)
{
    // Handled before the search, so this kind does not depend on the entry's object name.
    if (entry.kind == TextKind::WindowCaption) {
        window->setWindowTitle(text);
        return true;
    }
    const QString name = QString::fromLatin1(entry.object);
    // findChild looks only below the window, so the window's own name is compared first; an entry
    // such as Form_settings needs this.
    QObject *o = window->objectName() == name ? window : window->findChild<QObject *>(name);
    if (!o)
        return false;
    switch (entry.kind) {
    case TextKind::Caption:
    case TextKind::Menu:
        return setCaption(o, text);
    case TextKind::Hint:
        return setHint(o, text);
    case TextKind::ListItem:
        return setListItem(o, entry.index, text);
    case TextKind::Tab:
        return setTab(o, entry.index, text);
    case TextKind::Header:
        return setHeader(o, entry.index, text);
    case TextKind::Other:
        return setOther(o, text);
    case TextKind::WindowCaption:
        break;
    }
    return false;
}

} // namespace quindle
