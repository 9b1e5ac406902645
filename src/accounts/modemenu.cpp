/*
 * Maps the selected index to its texts and window, and decides whether the menu or the week report
 * opens first.
 */
#include "accounts/modemenu.h"

#include "accounts/accountstore.h"
#include "accounts/planweek.h"

namespace quindle {

const std::array<ModeMenu::Mode, ModeMenu::kModes> &ModeMenu::modes()
{
    // The row number is the mode number used for messages and pictures too, so reordering rows
    // means changing those as well.
    static const std::array<Mode, kModes> table{{
        {"1. Lesson mode", "Lesson mode", "rich_main_les.rtf", WindowId::Lesson},
        {"2. Extreme typing mode", "Extreme typing mode", "rich_main_extr.rtf", WindowId::ExtremeSetup},
        {"3. Problem symbols", "Problem symbols mode", "rich_main_prob.rtf", WindowId::ProblemSymbols},
        {"4. Typing test mode", "Typing test mode", "rich_main_free.rtf", WindowId::TypingTest},
        {"5. Exam mode", "Exam mode", "rich_main_exam.rtf", WindowId::ExamMenu},
        {"6. Network challenge", "Network challenge mode", "rich_main_net.rtf", WindowId::Network},
    }};
    return table;
}

// Choosing the current mode again also returns false.
bool ModeMenu::select(int index)
{
    if (index < 0 || index >= kModes || index == m_selected)
        return false;
    m_selected = index;
    return true;
}

// With no account, or one without a plan, the answer is Menu and the week is not checked.
ModeMenu::Opening ModeMenu::openingFor(const AccountStore &accounts, const QDateTime &now)
{
    const UserRecord *account = accounts.currentAccount();
    if (account && account->systematic && planWeekOver(*account, now))
        return Opening::WeekReport;
    return Opening::Menu;
}

} // namespace quindle
