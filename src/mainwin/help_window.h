#pragma once
// The program's help: the pages help\NewTopicNN.htm of the program folder in a
// browser of their own, with Back, Forward and Home (the pages' index). Links between
// pages stay in the window; links to web sites and other documents go to the desktop.

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quindle
{

class AppContext;

class HelpWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit HelpWindow(AppContext &ctx, QWidget *parent = nullptr);

    // Shows the page of a help topic and brings the window up.
    void showTopic(int topic);
    void showHome();
    QUrl currentPage() const;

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
