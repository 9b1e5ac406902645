#pragma once
// The mode menu's choice of training mode and where opening the menu leads.

#include "base/windowregistry.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace quindle {

class AccountStore;

class ModeMenu {
public:
    static constexpr int kModes = 6;

    struct Mode {
        const char *item;            // ComboBox3 item
        const char *hint;            // its SpeedButton's hint
        const char *descriptionFile; // rich text in the language folder
        WindowId window;             // what Start! opens
    };
    static const std::array<Mode, kModes> &modes();

    int selected() const { return m_selected; }
    // Out-of-range indexes leave the selection unchanged; true when it changed.
    bool select(int index);
    bool up() { return select(m_selected - 1); }
    bool down() { return select(m_selected + 1); }
    WindowId startTarget() const { return modes()[size_t(m_selected)].window; }

    // Menu messages: 0-5 the status hint on choosing a mode, 6 the menu's status, 7-12
    // the status at activation, 13 the caption, 14-19 the plain descriptions.
    static int chooseStatusMessage(int mode) { return mode; }
    static int activationStatusMessage(int mode) { return 7 + mode; }
    static int descriptionMessage(int mode) { return 14 + mode; }
    static constexpr int kMenuStatusMessage = 6;
    static constexpr int kCaptionMessage = 13;

    enum class Opening { Menu, WeekReport };
    // A plan account whose week is over sees the last week's results first.
    static Opening openingFor(const AccountStore &accounts, const QDateTime &now);

private:
    int m_selected = 0;
};

} // namespace quindle
