#pragma once
// The one place through which windows reach each other. A window registers itself
// under its id; callers show, hide or query a window by id, so a window that a later
// part of the program supplies (or a test double) can stand in without the callers
// knowing its class. Windows are made on first use by their factory and then live,
// hidden when not in use, until the registry destroys them (before the rest of the
// application context, which they keep a reference to).

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quindle {

enum class WindowId {
    Main,
    Splash,
    Accounts, // account selection
    Tips,     // tip of the day
    Tour,     // introduction tour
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
    using Factory = std::function<std::unique_ptr<WindowHandle>()>;

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;
    ~WindowRegistry() { destroyAll(); }

    // A window that exists already and is owned elsewhere (the main window, the splash);
    // its owner keeps it alive for as long as the registry can hand it out.
    void add(WindowId id, WindowHandle *window) { m_windows[id] = window; }
    // A window made on first use; the registry owns what the factory makes.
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
        std::unique_ptr<WindowHandle> made = f->second();
        WindowHandle *w = made.get();
        if (made)
            m_made.push_back(std::move(made));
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
        if (it != m_windows.end() && it->second)
            it->second->hideWindow();
    }
    // Hides every window that exists except one.
    void hideAllBut(WindowId keep)
    {
        for (const auto &[id, w] : m_windows)
            if (id != keep && w)
                w->hideWindow();
    }
    // Only windows that exist can be visible; asking never creates one.
    bool isShown(WindowId id) const
    {
        auto it = m_windows.find(id);
        return it != m_windows.end() && it->second && it->second->isWindowShown();
    }

    // Destroys the windows the factories made, the newest first, and forgets every
    // window and factory. A window that asks for another while it goes finds only the
    // ones still standing, and nothing new is made.
    void destroyAll()
    {
        m_factories.clear();
        while (!m_made.empty()) {
            std::unique_ptr<WindowHandle> w = std::move(m_made.back());
            m_made.pop_back();
            std::erase_if(m_windows, [&](const auto &entry) { return entry.second == w.get(); });
            w.reset();
        }
        m_windows.clear();
    }

private:
    std::map<WindowId, WindowHandle *> m_windows;
    std::vector<std::unique_ptr<WindowHandle>> m_made; // in the order they were made
    std::map<WindowId, Factory> m_factories;
};

} // namespace quindle
