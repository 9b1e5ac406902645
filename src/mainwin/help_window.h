#pragma once
// The program's help: the pages help\NewTopicNN.htm of the program folder in a
// browser of their own, with Back, Forward and Home (the pages' index). Links between
// pages stay in the window; links to web sites and other documents go to the desktop.

#include "base/windowregistry.h"

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quindle {

class AppContext;

// The window is its own handle in the window registry, so that a caller holding the
// handle can reach showTopic (also through Qt's meta-object system).
class HelpWindow : public QWidget, public WindowHandle {
    Q_OBJECT
public:
    explicit HelpWindow(AppContext &ctx, QWidget *parent = nullptr);

    // Shows the page of a help topic and brings the window up.
    Q_INVOKABLE void showTopic(int topic);
    void showHome();
    QUrl currentPage() const;

    void showWindow() override;
    void hideWindow() override { hide(); }
    bool isWindowShown() const override { return isVisible(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openPage(const QString &path);
    void followLink(const QUrl &link);

    AppContext &m_ctx;
    QTextBrowser *m_browser;
    QPushButton *m_back;
    QPushButton *m_forward;
    QPushButton *m_home;
};

} // namespace quindle
