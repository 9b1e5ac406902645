#include "lang/languagefiles.h"

#include "base/logging.h"

#include "base/filewriter.h"
#include "base/messagesink.h"
#include "base/paths.h"
#include "lang/linepieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace quindle {

namespace {

QString langInfoPath(const QString &programFolder)
{
    return joinPath(programFolder, QStringLiteral("system\\lang_info.sys"));
}

// The folder field of line `id`, or nothing when the file has fewer lines.
std::optional<QByteArray> folderOfLine(QFile &info, int id)
{
    if (id < 0)
        return std::nullopt;
    int line = 0;
    while (const auto piece = readLinePiece(info, pieces::languageList)) {
        if (line == id)
            return languageFolderField(*piece);
        ++line;
    }
    return std::nullopt;
}

} // namespace

int leadingInteger(const QByteArray &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

QByteArray languageNameOf(int id, const QString &programFolder, MessageSink &messages)
{
    const QString path = langInfoPath(programFolder);
    QFile info(path);
    if (!info.open(QIODevice::ReadOnly)) {
        messages.error(QStringLiteral("Can't open file: ") + path);
        return {};
    }
    return folderOfLine(info, id).value_or(QByteArray());
}

void selectCurrentLanguage(LanguageState &languages, int interfaceLanguage, const QString &programFolder,
                           MessageSink &messages)
{
    const QString path = langInfoPath(programFolder);
    QFile info(path);
    if (!info.open(QIODevice::ReadOnly)) {
        messages.error(QStringLiteral("Can't open file: ") + path);
        languages.currentLanguageName = languages.defaultLanguageName;
        languages.currentLanguageId = languages.defaultLanguageId;
        return;
    }
    const std::optional<QByteArray> name = folderOfLine(info, interfaceLanguage);
    if (!name || name->isEmpty()) {
        // The account's language pack was removed since: the program's own language
        // serves every window, said once here rather than by each window.
        messages.information(QStringLiteral("The interface language of this account is not installed any more; "
                                            "the program's default language is used instead. You can choose "
                                            "another one in the settings."));
        languages.currentLanguageName = languages.defaultLanguageName;
        languages.currentLanguageId = languages.defaultLanguageId;
        return;
    }
    languages.currentLanguageName = *name;
    languages.currentLanguageId = interfaceLanguage;
}

QString documentPath(const QString &documentName, const QString &programFolder, const LanguageState &languages)
{
    const auto inFolder = [&](const QByteArray &folder) {
        return joinPath(programFolder,
                        QStringLiteral("system\\") + folderNameToPath(folder) + QLatin1Char('\\') + documentName);
    };
    // Before any account is open there is no current language: the default's is meant.
    if (!languages.currentLanguageName.isEmpty()) {
        const QString own = inFolder(languages.currentLanguageName);
        if (QFileInfo(own).isFile())
            return own;
    }
    return inFolder(languages.defaultLanguageName);
}

StartupLanguage readStartupLanguage(const QString &programFolder, const QString &dataFolder, MessageSink &messages)
{
    StartupLanguage result;
    qCDebug(log::lang) << "reading the interface language of" << programFolder;

    // The program folder's file, else the data folder's; a missing one is made in the
    // data folder, since the program folder is never written.
    const QString defName = QStringLiteral("system\\lang_def.sys");
    QFile def(joinPath(programFolder, defName));
    if (!def.exists())
        def.setFileName(joinPath(dataFolder, defName));
    if (def.exists()) {
        if (def.open(QIODevice::ReadOnly)) {
            if (const auto first = readLinePiece(def, pieces::languageList))
                result.id = leadingInteger(*first);
        }
        def.close();
    } else if (!QDir().mkpath(QFileInfo(def.fileName()).absolutePath()) ||
               !FileWriter::writeFile(def.fileName(), "0")) {
        messages.error(cannotWriteMessage(QDir::toNativeSeparators(def.fileName())));
    }

    const QString infoPath = langInfoPath(programFolder);
    if (!QFileInfo::exists(infoPath)) {
        messages.error(QStringLiteral("Can't open file lang_info.sys"));
        return result;
    }
    QFile info(infoPath);
    if (!info.open(QIODevice::ReadOnly)) {
        result.ok = true;
        return result;
    }
    const auto name = folderOfLine(info, result.id);
    if (!name) {
        messages.error(QStringLiteral("Infterface lanuage with LANG_ID = ") + QString::number(result.id) +
                       QStringLiteral("is not supported."));
        return result;
    }
    result.name = *name;
    result.ok = true;
    return result;
}

} // namespace quindle
