#pragma once
// The main window: the program's only permanent window and the stage of every
// typing activity. It is created first and becomes the application's main window.

#include "app/appcontext.h"
#include "lang/formtexts.h"

#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <memory>

namespace quindle {

class TForm_main final : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_main(AppContext &ctx, QWidget *parent = nullptr);
    ~TForm_main() override;

    // Starts the one-shot splash timer (2000 ms); when it fires the splash is hidden
    // and the first window is shown.
    void startSplashTimer();
    // The screen's logical pixels per inch; replaceable for tests.
    void setDpiProvider(std::function<double()> dpi) { m_dpi = std::move(dpi); }
    // Main-window message n (empty beyond the list).
    QString message(int n) const { return m_texts.message(n); }
    // Localises the window (control texts and message list) in a language.
    void loadTexts(int languageId);

    void Timer_advertTimer();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void buildMenus();
    void showFirstWindow();

    AppContext &m_ctx;
    std::unique_ptr<Timer> m_timerAdvert;
    std::function<double()> m_dpi;
    FormTexts m_texts{1};
    QPixmap m_background;
};

} // namespace quindle
