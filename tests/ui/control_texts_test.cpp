/*
 * Checks that applyControlText finds a control by its object name and puts the text where the
 * entry's kind says it belongs. One table covers the kinds that set a single text, and a second
 * test covers list items, where the position also matters. Both build a fresh Window, apply
 * entries to it and read the widgets back, so names in the entries must match those given in
 * Window.
 */
#include "lang/controltexts_ui.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <functional>
#include <gtest/gtest.h>

using namespace quindle;

namespace {

// A window with one control of every kind the language files name.
struct Window {
    // Must stay the first member: the initialisers below run in declaration order and add() hands
    // them &w as parent. As parent it also deletes the controls.
    QWidget w;
    QLabel *label = add<QLabel>("Label1");
    QPushButton *button = add<QPushButton>("BitBtn1");
    QGroupBox *group = add<QGroupBox>("GroupBox1");
    QLineEdit *edit = add<QLineEdit>("Edit1");
    QChartView *chart = add<QChartView>("Chart1");
    QComboBox *combo = add<QComboBox>("ComboBox1");
    QListWidget *list = add<QListWidget>("ListBox1");
    QTabWidget *tabs = add<QTabWidget>("PageControl1");
    QTableWidget *grid = add<QTableWidget>("StringGrid1");
    QAction *action = new QAction(&w);

    Window()
    {
        w.setObjectName("Form_test");
        action->setObjectName("N_File");
        // The pages are made without a parent because addTab takes them over. Both tabs start as
        // "tab", so a changed text shows which one was reached.
        for (const char *page : {"TabSheet1", "TabSheet2"}) {
            auto *p = new QWidget;
            p->setObjectName(page);
            tabs->addTab(p, "tab");
        }
        // The columns get no header items, so horizontalHeaderItem(1) is null until a header text
        // is applied.
        grid->setColumnCount(2);
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(2);
        list->addItems({"a", "b", "c"});
        list->setCurrentRow(2);
    }
    template <class T> T *add(const char *name)
    {
        auto *c = new T(&w);
        c->setObjectName(name);
        return c;
    }
};

} // namespace

TEST(ControlTexts, EachKindReachesItsControl)
{
    using K = TextKind;
    // One case: the entry to apply, a reader for the property it should change, and whether the
    // text should arrive.
    struct Row {
        const char *name;
        WindowText entry;
        std::function<QString(const Window &)> shown;
        bool placed = true;
    };
    const Row rows[] = {
        {"label caption", {"Label1", K::Caption, ""}, [](const Window &f) { return f.label->text(); }},
        {"button caption", {"BitBtn1", K::Caption, ""}, [](const Window &f) { return f.button->text(); }},
        {"group box caption", {"GroupBox1", K::Caption, ""}, [](const Window &f) { return f.group->title(); }},
        {"the window's own name", {"Form_test", K::Caption, ""}, [](const Window &f) { return f.w.windowTitle(); }},
        {"window caption", {"", K::WindowCaption, ""}, [](const Window &f) { return f.w.windowTitle(); }},
        {"hint", {"Edit1", K::Hint, ""}, [](const Window &f) { return f.edit->toolTip(); }},
        {"hint of a menu item", {"N_File", K::Hint, ""}, [](const Window &f) { return f.action->toolTip(); }},
        {"menu item", {"N_File", K::Menu, ""}, [](const Window &f) { return f.action->text(); }},
        {"tab by position", {"PageControl1", K::Tab, 1, ""}, [](const Window &f) { return f.tabs->tabText(1); }},
        {"tab by page", {"TabSheet2", K::Tab, ""}, [](const Window &f) { return f.tabs->tabText(1); }},
        {"column header",
         {"StringGrid1", K::Header, 1, ""},
         [](const Window &f) { return f.grid->horizontalHeaderItem(1)->text(); }},
        {"other on a label", {"Label1", K::Other, ""}, [](const Window &f) { return f.label->text(); }},
        {"other on a chart", {"Chart1", K::Other, ""}, [](const Window &f) { return f.chart->chart()->title(); }},
        {"other on an edit is the window's",
         {"Edit1", K::Other, ""},
         [](const Window &f) { return f.edit->text(); },
         false},
        {"no such control", {"Label9", K::Caption, ""}, [](const Window &f) { return f.label->text(); }, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Window f;
        EXPECT_EQ(applyControlText(&f.w, row.entry, "text"), row.placed);
        // Comparing with placed also tests the misses: for Label9 the call must return false and
        // Label1 must not have received the text instead.
        EXPECT_EQ(row.shown(f) == "text", row.placed);
    }
}

TEST(ControlTexts, ListItems)
{
    Window f;
    // The spies start after the constructor, so its own selection of index 2 is not counted.
    const QSignalSpy comboChanges(f.combo, &QComboBox::currentIndexChanged);
    const QSignalSpy listChanges(f.list, &QListWidget::currentRowChanged);

    // A combo box is refilled from its item 0, without telling the window.
    for (int i : {0, 1})
        EXPECT_TRUE(applyControlText(&f.w, {"ComboBox1", TextKind::ListItem, i, ""}, QString("item %1").arg(i)));
    // Three items became two: writing item 0 dropped a, b and c, and writing item 1 added to the
    // new list.
    EXPECT_EQ(f.combo->count(), 2);
    EXPECT_EQ(f.combo->itemText(0), "item 0");
    EXPECT_EQ(f.combo->itemText(1), "item 1");
    EXPECT_EQ(comboChanges.count(), 0);

    // A list keeps its items and its selection; a position past the end adds items.
    EXPECT_TRUE(applyControlText(&f.w, {"ListBox1", TextKind::ListItem, 1, ""}, "renamed"));
    EXPECT_EQ(f.list->count(), 3);
    EXPECT_EQ(f.list->item(1)->text(), "renamed");
    EXPECT_EQ(f.list->currentRow(), 2);
    // Position 4 in a list of three needs rows 3 and 4 added, which makes five.
    EXPECT_TRUE(applyControlText(&f.w, {"ListBox1", TextKind::ListItem, 4, ""}, "fifth"));
    EXPECT_EQ(f.list->count(), 5);
    EXPECT_EQ(f.list->item(4)->text(), "fifth");
    EXPECT_EQ(listChanges.count(), 0);

    // A label has no items, so the entry is refused.
    EXPECT_FALSE(applyControlText(&f.w, {"Label1", TextKind::ListItem, 0, ""}, "x"));
}
