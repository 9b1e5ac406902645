#include "lang/ctrans.h"

#include "base/messagesink.h"
#include "base/paths.h"
#include "lang/linepieces.h"

#include <QFileInfo>

namespace quindle {

namespace {
const QByteArray fileClosed = QByteArrayLiteral("FILE CLOSED");
}

CTrans::CTrans(int languageId, int windowNumber, const QString &programFolder, const LanguageState &languages,
               MessageSink &messages)
    : m_windowNumber(windowNumber), m_languageId(languageId),
      m_systemFolder(programFolder + QStringLiteral("system\\")), m_defaultLanguageName(languages.defaultLanguageName),
      m_messages(messages)
{
    if (!findFolderName())
        return;
    const QString path = languageFilePath(".lng");
    m_controlTexts.setFileName(path);
    if (!m_controlTexts.open(QIODevice::ReadOnly))
        m_messages.error(QStringLiteral("Can't open file: ") + path);
}

CTrans::~CTrans()
{
    close();
}

bool CTrans::findFolderName()
{
    const QString infoPath = fsPath(m_systemFolder + QStringLiteral("lang_info.sys"));
    QFile info(infoPath);
    if (!info.open(QIODevice::ReadOnly)) {
        m_messages.error(QStringLiteral("Can't open file: ") + infoPath);
        return false;
    }
    m_lineCounter = -1;
    while (const auto piece = readLinePiece(info, pieces::languageList)) {
        ++m_lineCounter;
        if (m_lineCounter == m_languageId)
            m_folderName = languageFolderField(*piece);
    }
    // A negative id names no line either.
    if (m_languageId < 0 || m_languageId > m_lineCounter) {
        m_messages.error(QStringLiteral(
            "Selected language of program interface is not supported by current version of Quindle PRO."));
        return false;
    }
    return true;
}

QString CTrans::languageFilePath(const char *extension) const
{
    const auto pathWith = [&](const QByteArray &folder) {
        const QString name = folderNameToPath(folder);
        return fsPath(m_systemFolder + name + QStringLiteral("\\u") + QString::asprintf("%02i", m_windowNumber) + name +
                      QLatin1String(extension));
    };
    const QString own = pathWith(m_folderName);
    if (QFileInfo(own).isFile())
        return own;
    return pathWith(m_defaultLanguageName);
}

QByteArray CTrans::nextText()
{
    if (!m_controlTexts.isOpen())
        return fileClosed;
    const auto piece = readLinePiece(m_controlTexts, pieces::controlText);
    if (!piece)
        return fileClosed;
    return lineText(*piece);
}

int CTrans::loadMessages(QList<QByteArray> &messages)
{
    messages.clear();
    QFile file(languageFilePath(".str"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    while (const auto piece = readLinePiece(file, pieces::messageText))
        messages.append(lineText(*piece));
    return int(messages.size());
}

void CTrans::close()
{
    if (m_controlTexts.isOpen())
        m_controlTexts.close();
}

} // namespace quindle
