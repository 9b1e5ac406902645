#pragma once
// Drives windows the way a user does, through their controls' object names: finds
// controls, clicks them, types into them, picks rows and pages; reaches the widgets
// behind registry windows. A control that is not there (or cannot be used) fails the
// test where it is asked for.

#include "base/windowregistry.h"
#include "support/fakewindow.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace quindle {
class AppContext;
class VirtualClock;
} // namespace quindle

namespace quindle::test {

template <class T = QWidget> T *child(const QWidget *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

QString labelText(const QWidget *window, const char *name);
bool enabled(const QWidget *window, const char *name);

// Check and radio boxes are clicked on their box, as they answer only there; anything
// else in its middle. A disabled control is not clicked.
void click(QWidget *window, const char *name);
// Replaces a line edit's text key by key; letters beyond ASCII come as key events of
// their own, as a keyboard layout sends them.
void typeInto(QWidget *window, const char *name, const QString &text);
void pressKey(QWidget *window, const char *name, Qt::Key key, int times = 1);
// Types keys into a widget one by one through key events, each after a pause on the
// virtual clock; '\n' is the Enter key.
void typeKeys(QWidget *target, const QString &keys, VirtualClock &clock, int msBefore);
// Types a text file (one byte a key) line by line without its line ends, as the typing
// screen moves on to the next line by itself.
void typeTextFile(QWidget *target, const QString &path, VirtualClock &clock, int msBefore);
void clickListRow(QWidget *window, const char *list, int row);
void clickTableCell(QWidget *window, const char *table, int row, int column);
void clickTab(QWidget *window, const char *tabs, int page);

// What a user would see wrong in a window as it is drawn now, one line each: a named
// control reaching out of its parent, one covering a named sibling, a label or button
// too small for its text. Empty when nothing is wrong.
QStringList layoutFaults(const QWidget *window);

// The widget behind a registry window, made now when the window has a factory.
QWidget *widget(AppContext &ctx, WindowId id);
template <class W> W *window(AppContext &ctx, WindowId id)
{
    W *w = qobject_cast<W *>(widget(ctx, id));
    EXPECT_NE(w, nullptr) << "window " << int(id) << " is no " << W::staticMetaObject.className();
    return w;
}

// The first top-level widget of a class; null when there is none.
template <class W> W *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<W *>(w))
            return t;
    return nullptr;
}

} // namespace quindle::test
