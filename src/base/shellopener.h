#pragma once
// Asks the desktop to open a document, folder or web page. Tests record the requests.

#include <QString>
#include <QStringList>

namespace quindle {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(const QString &pathOrUrl) = 0;
};

class RecordingShellOpener final : public ShellOpener {
public:
    void open(const QString &pathOrUrl) override { m_opened << pathOrUrl; }
    const QStringList &opened() const { return m_opened; }

private:
    QStringList m_opened;
};

} // namespace quindle
