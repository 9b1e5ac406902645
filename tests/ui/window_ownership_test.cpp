// Windows made through the registry belong to it and go with their application context:
// nothing of one context's windows is left to reach into the next context.
#include "accounts/mode_window.h"
#include "app/modeobjects.h"
#include "app/windows_ui.h"
#include "base/windowhandle_widget.h"
#include "mainwin/help_window.h"
#include "mainwin/helpwindows_ui.h"
#include "mainwin/main_window.h"
#include "support/testapp.h"
#include "support/uidriver.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

TEST(WindowOwnership, AContextTakesItsWindowsAlongAndTheNextOneRunsTheSameFlow)
{
    // The main window goes before the context (as in the tests) or after the registry
    // let its windows go (as in the program); each order twice, on a new context each time.
    for (const bool mainGoesFirst : {true, false, true, false}) {
        SCOPED_TRACE(mainGoesFirst ? "main window first" : "registry windows first");
        QList<QPointer<QWidget>> made;
        {
            TestApp app;
            app.openAccount("Anna");
            const std::unique_ptr<ModeObjects> modes = registerWindows(app.ctx);
            {
                TForm_main main(app.ctx);
                WidgetWindowHandle mainHandle(&main);
                app.ctx.windows.add(WindowId::Main, &mainHandle);
                main.show();
                for (WindowId id : {WindowId::Accounts, WindowId::Settings, WindowId::Lesson}) {
                    ASSERT_TRUE(app.ctx.windows.show(id));
                    made << widget(app.ctx, id);
                }
                ASSERT_TRUE(app.ctx.windows.show(WindowId::ModeMenu));
                auto *menu = topLevel<TForm_mode>();
                ASSERT_NE(menu, nullptr);
                made << menu;
                // The arrows reach the context through the menu's reference to it.
                click(menu, "SpeedButton_down");
                click(menu, "SpeedButton_up");
                EXPECT_EQ(menu->menu().selected(), 0);
                ASSERT_TRUE(showHelpTopic(app.ctx, 24));
                made << dynamic_cast<HelpWindow *>(app.ctx.windows.get(WindowId::Help));

                if (mainGoesFirst)
                    app.ctx.windows.add(WindowId::Main, nullptr);
                else
                    app.ctx.windows.destroyAll();
            }
            // Nothing that listens for the account may be the main window any more.
            app.ctx.notifyAccountChanged();
        }
        for (const QPointer<QWidget> &w : made)
            EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

TEST(WindowOwnership, ClosingTheMainWindowTakesTheOpenWindowsOffTheScreen)
{
    TestApp app;
    const std::unique_ptr<ModeObjects> modes = registerWindows(app.ctx);
    {
        TForm_main main(app.ctx);
        WidgetWindowHandle mainHandle(&main);
        app.ctx.windows.add(WindowId::Main, &mainHandle);
        int exits = 0;
        main.setExitHandler([&] { ++exits; });
        main.show();
        ASSERT_TRUE(app.ctx.windows.show(WindowId::Accounts));
        app.openAccount("Anna");
        ASSERT_TRUE(app.ctx.windows.show(WindowId::ModeMenu));
        main.close();
        EXPECT_EQ(exits, 1);
        QStringList shown;
        for (const QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w->objectName();
        EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
        app.ctx.windows.destroyAll();
    }
}
