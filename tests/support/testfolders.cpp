/*
 * Lays out program/ and xdg/Quindle PRO/ below one temporary folder and turns XDG_DATA_HOME to it.
 * The constructor saves the old value first and the destructor puts it back, so nested objects
 * must end in reverse order. The data folder itself is only named here; writeFile or the caller
 * makes it. The file helpers report no failure.
 */
#include "support/testfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace quindle::test {

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + "/" + rel;
        // QFile::copy makes no folders, so a folder met on the way is made here, empty ones too.
        if (QFileInfo(src).isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

TestFolders::TestFolders(bool copyData)
{
    m_program = m_dir.path() + "/program/";
    m_xdg = m_dir.path() + "/xdg/";
    m_data = m_xdg + "Quindle PRO/";
    QDir().mkpath(m_program);
    QDir().mkpath(m_xdg);
    if (copyData)
        copyTree(QStringLiteral(QUINDLE_DATA_DIR), m_program);
    // Set and empty is not the same as unset, and qgetenv gives an empty array for both, hence the
    // flag.
    m_hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    m_oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_xdg.toLocal8Bit());
}

TestFolders::~TestFolders()
{
    if (m_hadXdg)
        qputenv("XDG_DATA_HOME", m_oldXdg);
    else
        qunsetenv("XDG_DATA_HOME");
}

void TestFolders::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TestFolders::readFile(const QString &path)
{
    QFile f(path);
    // A missing file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace quindle::test
