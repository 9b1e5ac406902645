/*
 * Checks in what order owned windows are destroyed, and what code running during that destruction,
 * or during a notification, can still reach. The window tests register factories for windows that
 * report from their destructor, have some of them made through show or get, let the registry or
 * the whole context go, and then read the reports. The lists that collect those reports must
 * therefore outlive the windows.
 */
#include "accounts/appcontext.h"
#include "base/windowregistry.h"
#include "support/fakewindow.h"
#include "support/testapp.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quindle;

namespace {

// A window that says when it goes, and may look around while it does.
class GoingWindow final : public WindowHandle {
public:
    GoingWindow(std::vector<std::string> &gone, std::string name, std::function<void()> whileGoing = {})
        : m_gone(gone), m_name(std::move(name)), m_whileGoing(std::move(whileGoing))
    {
    }
    ~GoingWindow() override
    {
        // Runs before the name is noted, while this window is still going. An empty std::function
        // must be skipped: calling it throws, and a throw out of a destructor ends the program.
        if (m_whileGoing)
            m_whileGoing();
        m_gone.push_back(m_name);
    }
    void showWindow() override { m_shown = true; }
    void hideWindow() override { m_shown = false; }
    bool isWindowShown() const override { return m_shown; }

private:
    std::vector<std::string> &m_gone;
    std::string m_name;
    std::function<void()> m_whileGoing;
    bool m_shown = false;
};

} // namespace

TEST(WindowRegistry, DestroysWhatItsFactoriesMadeNewestFirstAndOnlyThat)
{
    std::vector<std::string> gone;
    int made = 0;
    test::FakeWindow main; // owned here: the registry must leave it alone
    {
        WindowRegistry windows;
        windows.add(WindowId::Main, &main);
        const auto factory = [&](const char *name) {
            // name is captured by value, since it is a parameter of the outer lambda and is gone
            // when the registry calls the inner one.
            return [&, name] {
                ++made;
                return std::make_unique<GoingWindow>(gone, name);
            };
        };
        windows.addFactory(WindowId::Accounts, factory("accounts"));
        windows.addFactory(WindowId::ModeMenu, factory("menu"));
        windows.addFactory(WindowId::Help, factory("help"));
        EXPECT_TRUE(windows.show(WindowId::Accounts));
        windows.get(WindowId::ModeMenu);
        EXPECT_EQ(windows.get(WindowId::ModeMenu), windows.get(WindowId::ModeMenu));
        EXPECT_TRUE(windows.show(WindowId::Main));
        // show made the accounts window and the first get made the menu, which later calls
        // returned again. Help was never asked for.
        EXPECT_EQ(made, 2);
        EXPECT_TRUE(gone.empty());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"menu", "accounts"}));
    EXPECT_EQ(main.shown, 1);
}

TEST(WindowRegistry, AWindowGoingFindsOnlyTheWindowsStillStandingAndMakesNone)
{
    std::vector<std::string> gone;
    WindowRegistry windows;
    int made = 0;
    std::vector<std::string> seen;
    const auto look = [&](const char *who) {
        return [&, who] {
            // Outside of destruction, get makes a missing window, so asking for Help here would
            // raise made if the registry still used its factories.
            for (WindowId id : {WindowId::Accounts, WindowId::ModeMenu, WindowId::Help})
                if (windows.get(id))
                    seen.push_back(std::string(who) + " sees " + std::to_string(int(id)));
        };
    };
    windows.addFactory(WindowId::Accounts, [&] {
        ++made;
        return std::make_unique<GoingWindow>(gone, "accounts", look("accounts"));
    });
    windows.addFactory(WindowId::ModeMenu, [&] {
        ++made;
        return std::make_unique<GoingWindow>(gone, "menu", look("menu"));
    });
    windows.addFactory(WindowId::Help, [&] {
        ++made;
        return std::make_unique<GoingWindow>(gone, "help");
    });
    windows.get(WindowId::Accounts);
    windows.get(WindowId::ModeMenu);
    windows.destroyAll();
    // The menu, made last, goes first and still sees the accounts window; the help
    // window was never made and is not made now.
    EXPECT_EQ(seen, (std::vector<std::string>{"menu sees " + std::to_string(int(WindowId::Accounts))}));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(gone, (std::vector<std::string>{"menu", "accounts"}));
    EXPECT_FALSE(windows.has(WindowId::Accounts));
    // Help was given a factory, yet after destroyAll get returns null instead of making the
    // window.
    EXPECT_EQ(windows.get(WindowId::Help), nullptr);
}

TEST(AppContext, ItsWindowsGoFirstAndCanStillReadTheContextWhileTheyGo)
{
    std::vector<std::string> gone;
    QStringList seen;
    {
        test::TestApp app(false);
        app.openAccount("Anna");
        AppContext &ctx = app.ctx;
        ctx.typing.run.currentTextName = "library\\eng\\lessons\\les01_4.txt";
        ctx.windows.addFactory(WindowId::Accounts, [&] {
            // What windows read as they go: the run, the session, the status line, the accounts.
            return std::make_unique<GoingWindow>(gone, "accounts", [&] {
                seen << ctx.typing.run.currentTextName << ctx.typing.run.raceText
                     << QString::number(int(ctx.typing.session.kind)) << ctx.status->statusPanel(0)
                     << QString::fromLatin1(ctx.accounts.currentAccount()->name);
            });
        });
        // Set after the factory was registered and still seen, because the callback reads the
        // context when the window goes.
        ctx.typing.run.raceText = "system\\temp_text.txt";
        ctx.windows.show(WindowId::Accounts);
    }
    // app went with the block above, so seen was filled while the context was being destroyed. The
    // accounts must still be loaded at that time, as the callback dereferences currentAccount.
    EXPECT_EQ(gone, std::vector<std::string>{"accounts"});
    EXPECT_EQ(seen, (QStringList{"library\\eng\\lessons\\les01_4.txt", "system\\temp_text.txt",
                                 QString::number(int(SessionKind::Idle)), "", "Anna"}));
}

TEST(AppContext, AccountListenersLeaveByTheirTokenEvenDuringANotification)
{
    test::TestApp app(false);
    AppContext &ctx = app.ctx;
    std::vector<int> calls;
    // The tokens are known only once the listeners are added, so the lambdas capture these by
    // reference and read them when they run.
    int second = 0, third = 0;
    const int first = ctx.addAccountChangedListener([&] {
        calls.push_back(1);
        ctx.removeAccountChangedListener(second); // a window the first one closes
    });
    second = ctx.addAccountChangedListener([&] { calls.push_back(2); });
    third = ctx.addAccountChangedListener([&] {
        calls.push_back(3);
        ctx.removeAccountChangedListener(third); // a window that closes itself
    });
    ctx.notifyAccountChanged();
    // 2 is missing although it was registered when the round began: a listener removed by an
    // earlier one must not be called later in the same round.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    ctx.notifyAccountChanged();
    // Only the first listener is left; it removes second again, by now a spent token, without
    // effect.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1}));
    ctx.removeAccountChangedListener(first);
    ctx.removeAccountChangedListener(first); // twice, or an unknown token: nothing happens
    ctx.notifyAccountChanged();
    EXPECT_EQ(calls.size(), 3u);
}
