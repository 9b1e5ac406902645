#include "app/application_ui.h"

#include <exception>

namespace quindle {

QuindleApplication::QuindleApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool QuindleApplication::notify(QObject *receiver, QEvent *event)
{
    QString what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("An unknown error occurred.");
    }
    // An error inside the report itself must not open a second report.
    if (m_reporter && !m_reporting) {
        m_reporting = true;
        m_reporter(what);
        m_reporting = false;
    }
    return false;
}

} // namespace quindle
