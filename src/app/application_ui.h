#pragma once
#include <QApplication>
#include <functional>

namespace quindle {

// The application object with the process-wide error trap: an exception that
// escapes an event handler is reported and the event loop goes on.
class QuindleApplication final : public QApplication {
public:
    QuindleApplication(int &argc, char **argv);
    void setErrorReporter(std::function<void(const QString &)> reporter) { m_reporter = std::move(reporter); }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void(const QString &)> m_reporter;
    bool m_reporting = false;
};

} // namespace quindle
