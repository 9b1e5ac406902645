#pragma once
// The layout the three lesson part windows share: the strip of the four parts, a
// read-only text, and a row of buttons with "back" on the left and the window's
// start button (the default) on the right, after an optional skip button.

#include "accounts/accountwindows_ui.h"

#include <QSize>
#include <initializer_list>
#include <vector>

class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace quindle {

struct PartWindowLayout {
    struct Description {
        const char *objectName;
        const char *title;
        int part;             // 0-3, the part the strip shows as current
        const char *textName; // object name of the text
        QSize textMinimum;
        const char *back;
        const char *skip; // null: no skip button
        const char *start;
    };

    QVBoxLayout *root = nullptr;
    QTextEdit *text = nullptr;
    QPushButton *back = nullptr;
    QPushButton *skip = nullptr;
    QPushButton *start = nullptr;

    // Lays out `window` (a top-level window over the main window) by its description; the
    // buttons take their English texts from `order`.
    static PartWindowLayout build(QWidget *window, const Description &description,
                                  const std::vector<WindowText> &order);
    // The four part captions of the strip, then the window's own texts.
    static std::vector<WindowText> textOrder(std::initializer_list<WindowText> own);
};

} // namespace quindle
