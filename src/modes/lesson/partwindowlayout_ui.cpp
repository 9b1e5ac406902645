/*
 * Fills a bare window with the part strip, a text and a button row, and returns pointers to the
 * widgets it made; the list from textOrder starts with the strip's captions.
 */
#include "modes/lesson/partwindowlayout_ui.h"

#include "modes/lesson/partstrip_widget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quindle {

PartWindowLayout PartWindowLayout::build(QWidget *window, const Description &d, const std::vector<WindowText> &order)
{
    PartWindowLayout l;
    // Changing window flags hides a widget that is already on screen, so build belongs before the
    // window is shown.
    window->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window->setObjectName(QString::fromLatin1(d.objectName));
    window->setWindowTitle(QString::fromLatin1(d.title));
    l.root = new QVBoxLayout(window);
    l.root->setContentsMargins(10, 10, 10, 10);
    // The prefix yields Panel_part1 to Panel_part4, the names textOrder lists for the captions, so
    // the two must change together.
    l.root->addWidget(new PartStrip(QStringLiteral("Panel_part"), d.part, window));
    l.text = new QTextEdit(window);
    l.text->setObjectName(QString::fromLatin1(d.textName));
    l.text->setReadOnly(true);
    l.text->setMinimumSize(d.textMinimum);
    l.root->addWidget(l.text, 1);

    auto *buttons = new QHBoxLayout;
    l.back = slotButton(order, d.back, window);
    buttons->addWidget(l.back);
    buttons->addStretch();
    // Without a skip text l.skip stays null, so test it before use.
    if (d.skip) {
        l.skip = slotButton(order, d.skip, window);
        buttons->addWidget(l.skip);
    }
    l.start = slotButton(order, d.start, window);
    l.start->setDefault(true);
    buttons->addWidget(l.start);
    l.root->addLayout(buttons);
    return l;
}

// The window's own texts follow the captions in the order given.
std::vector<WindowText> PartWindowLayout::textOrder(std::initializer_list<WindowText> own)
{
    using T = TextKind;
    std::vector<WindowText> order = {
        {"Panel_part1", T::Caption, 0, "Information"},
        {"Panel_part2", T::Caption, 0, "Adaptation"},
        {"Panel_part3", T::Caption, 0, "Improvisation"},
        {"Panel_part4", T::Caption, 0, "Realization"},
    };
    order.insert(order.end(), own);
    return order;
}

} // namespace quindle
