/*
 * Finds controls by object name through child(), which records a test failure when there is none,
 * and sends them Qt test events. Clicks and keys go to the widget itself, and for lists, tables
 * and tabs to the viewport or tab bar that takes the mouse. Pauses between keys pass on the
 * virtual clock, so timing is exact. layoutFaults() works apart from this: it only measures the
 * window and returns what it finds as text.
 */
#include "support/uidriver.h"

#include "accounts/appcontext.h"
#include "base/virtualclock.h"
#include "base/windowhandle_widget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace quindle::test {

// A missing label has already failed the test in child(); the empty string just lets the caller go
// on.
QString labelText(const QWidget *window, const char *name)
{
    const QLabel *label = child<QLabel>(window, name);
    return label ? label->text() : QString();
}

bool enabled(const QWidget *window, const char *name)
{
    const QWidget *c = child(window, name);
    return c && c->isEnabled();
}

void click(QWidget *window, const char *name)
{
    QWidget *c = child(window, name);
    if (!c)
        return;
    // A disabled widget ignores the mouse, so the click would do nothing and a later check would
    // fail far from the cause. The failure is recorded here, with the name.
    if (!c->isEnabled()) {
        ADD_FAILURE() << name << " is disabled";
        return;
    }
    const bool box = qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c);
    QTest::mouseClick(c, Qt::LeftButton, {}, box ? QPoint(8, c->height() / 2) : c->rect().center());
}

void typeInto(QWidget *window, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(window, name);
    if (!edit)
        return;
    edit->setFocus();
    edit->clear();
    for (const QChar c : text) {
        // keyClicks works from ASCII codes, so another letter is sent as its own event that
        // carries the text. For "ä" the key is the code of "Ä" and the text stays "ä".
        if (c.unicode() < 0x80)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void pressKey(QWidget *window, const char *name, Qt::Key key, int times)
{
    QWidget *c = child(window, name);
    for (int i = 0; c && i < times; ++i)
        QTest::keyClick(c, key);
}

void typeKeys(QWidget *target, const QString &keys, VirtualClock &clock, int msBefore)
{
    for (const QChar c : keys) {
        // The pause comes before the key: with msBefore 100, three keys fall at 100, 200 and 300
        // ms after the start.
        clock.advance(msBefore);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClicks(target, QString(c));
    }
}

void typeTextFile(QWidget *target, const QString &path, VirtualClock &clock, int msBefore)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    for (QByteArray line : f.readAll().split('\n')) {
        // Splitting at '\n' leaves the '\r' of a CR LF on the line. A file that ends in a line end
        // gives an empty last line, which types nothing.
        line.replace('\r', "");
        typeKeys(target, QString::fromLatin1(line), clock, msBefore);
    }
}

void clickListRow(QWidget *window, const char *list, int row)
{
    auto *l = child<QListWidget>(window, list);
    // ASSERT_TRUE leaves only this helper. The calling test goes on with the failure recorded and
    // no click made.
    ASSERT_TRUE(l && l->item(row)) << list << " has no row " << row;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

void clickTableCell(QWidget *window, const char *table, int row, int column)
{
    auto *t = child<QTableWidget>(window, table);
    ASSERT_TRUE(t && t->item(row, column)) << table << " has no cell " << row << ", " << column;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(row, column)).center());
}

void clickTab(QWidget *window, const char *tabs, int page)
{
    auto *t = child<QTabWidget>(window, tabs);
    ASSERT_TRUE(t && page < t->count()) << tabs << " has no page " << page;
    QTabBar *bar = t->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

namespace {

// The program's own controls carry object names; a toolkit's inner parts do not, or
// start with qt_.
bool named(const QWidget *w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

QString describe(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}

// Whether the widget is too small to show its whole text.
bool textCutOff(const QWidget *w)
{
    // Rich text, pixmaps and empty labels are passed over. A wrapping label is measured by the
    // height its text needs at the present width, a plain one by both sides of its size hint.
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            return false;
        if (l->wordWrap())
            return l->heightForWidth(l->width()) > l->height();
        return l->sizeHint().width() > l->width() || l->sizeHint().height() > l->height();
    }
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return w->sizeHint().width() > w->width();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        // Four pixels are kept free. With 80 pixels inside and a 16 pixel icon, which counts as
        // 20, the text may be 56 wide.
        return !text.isEmpty() && b->fontMetrics().horizontalAdvance(text) + icon > b->contentsRect().width() - 4;
    }
    return false;
}

} // namespace

QStringList layoutFaults(const QWidget *window)
{
    QStringList faults;
    // isVisibleTo asks whether the control would show if the window did, so a window not yet on
    // screen can be measured too.
    const auto shown = [window](const QWidget *w) { return w->isVisibleTo(window) && named(w); };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w))
            continue;
        const QWidget *parent = w->parentWidget();
        // What a scroll area holds may be larger than the area: it scrolls.
        const bool scrolled = parent && parent->objectName() == QLatin1String("qt_scrollarea_viewport");
        if (!scrolled && parent && !parent->rect().contains(w->geometry()))
            faults << describe(w) + QStringLiteral(" reaches out of ") + describe(parent);
        if (textCutOff(w))
            faults << describe(w) + QStringLiteral(" is too small for its text");
        // Comparing the addresses takes each pair of siblings once, so A over B is not listed
        // again as B over A. Siblings that are windows of their own may lie anywhere and are left
        // out.
        for (const QObject *o : parent ? parent->children() : QObjectList()) {
            const auto *sibling = qobject_cast<const QWidget *>(o);
            if (sibling && sibling != w && w < sibling && shown(sibling) && !sibling->isWindow() &&
                w->geometry().intersects(sibling->geometry()))
                faults << describe(w) + QStringLiteral(" covers ") + describe(sibling);
        }
    }
    return faults;
}

QWidget *widget(AppContext &ctx, WindowId id)
{
    // The cast gives null for a window double such as FakeWindow as well as for an id with no
    // window; both fail the test here and return null.
    auto *handle = dynamic_cast<WidgetWindowHandle *>(ctx.windows.get(id));
    EXPECT_NE(handle, nullptr) << "window " << int(id) << " is no widget in the registry";
    return handle ? handle->widget() : nullptr;
}

} // namespace quindle::test
