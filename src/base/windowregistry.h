#pragma once
// The one place through which windows reach each other. A window registers itself
// under its id; callers show, hide or query a window by id, so a window that a later
// part of the program supplies (or a test double) can stand in without the callers
// knowing its class. Windows are made on first use by their factory and then live
// for the whole run, hidden when not in use.

#include <functional>
#include <map>
#include <memory>

namespace quindle {

enum class WindowId {
    Main,
    Splash,
    Accounts,        // account selection
    Tips,            // tip of the day
    Tour,            // introduction tour
    NewAccount,
    DeleteAccount,
    Password,
    ModeMenu,
    Lesson,
    LessonPart1,
    LessonPart2,
    LessonPart3,
    LessonResults,
    Settings,
    ExtremeSetup,
    ExtremeResults,
    ProblemSymbols,
    ExamMenu,
    ExamProgress,
    ExamResults,
    TypingTest,
    TypingTestResults,
    Archive,
    WeekReport,
    About,
    TextCorrection,
    LessonReport,
    ProgressReport,
    Calculator,
    Network,
    NetworkResults,
    Help,
};

class WindowHandle {
public:
    virtual ~WindowHandle() = default;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual bool isWindowShown() const = 0;
};

class WindowRegistry {
public:
    using Factory = std::function<WindowHandle *()>;

    // A window that exists already (owned elsewhere, e.g. by Qt's parent chain).
    void add(WindowId id, WindowHandle *window) { m_windows[id] = window; }
    // A window made on first use; the factory's result stays alive for the run.
    void addFactory(WindowId id, Factory factory) { m_factories[id] = std::move(factory); }
    bool has(WindowId id) const { return m_windows.count(id) || m_factories.count(id); }

    // The window, made now when it has a factory; null when nothing provides it.
    WindowHandle *get(WindowId id)
    {
        auto it = m_windows.find(id);
        if (it != m_windows.end())
            return it->second;
        auto f = m_factories.find(id);
        if (f == m_factories.end())
            return nullptr;
        WindowHandle *w = f->second();
        m_windows[id] = w;
        return w;
    }
    // Shows a window; false when no window is provided for the id.
    bool show(WindowId id)
    {
        WindowHandle *w = get(id);
        if (!w)
            return false;
        w->showWindow();
        return true;
    }
    void hide(WindowId id)
    {
        auto it = m_windows.find(id);
        if (it != m_windows.end())
            it->second->hideWindow();
    }
    // Only windows that exist can be visible; asking never creates one.
    bool isShown(WindowId id) const
    {
        auto it = m_windows.find(id);
        return it != m_windows.end() && it->second->isWindowShown();
    }

private:
    std::map<WindowId, WindowHandle *> m_windows;
    std::map<WindowId, Factory> m_factories;
};

} // namespace quindle
