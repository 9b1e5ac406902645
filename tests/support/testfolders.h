#pragma once
// A temporary program folder (a copy of the shipped data/) and a temporary data
// folder, so that tests never touch the user's real files. XDG_DATA_HOME points into
// the temporary tree while the object lives.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// Readable QString values in GoogleTest failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toStdString() << '"';
}

namespace quindle::test {

class TestFolders {
public:
    // copyData: copy the shipped data/ into the program folder (false = empty folder).
    explicit TestFolders(bool copyData = true);
    ~TestFolders();

    // Both end in '/'.
    QString programFolder() const { return m_program; }
    QString dataFolder() const { return m_data; } // .../Quindle PRO/
    QString xdgDataHome() const { return m_xdg; }

    // Writes bytes to a file under a root, creating folders.
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_dir;
    QString m_program;
    QString m_data;
    QString m_xdg;
    QByteArray m_oldXdg;
    bool m_hadXdg;
};

// Copies a folder tree.
void copyTree(const QString &from, const QString &to);

} // namespace quindle::test
