#pragma once
// Reads one window's interface texts: the control texts (system\LANG\uNNLANG.lng) one
// by one, and the message list (system\LANG\uNNLANG.str) at once. An object lives for
// one load: construct, nextText per control, loadMessages, close.

#include "lang/languagestate.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace quindle {

class MessageSink;

class CTrans {
public:
    // programFolder: the platform path of the program folder, ending in '/'.
    CTrans(int languageId, int windowNumber, const QString &programFolder, const LanguageState &languages,
           MessageSink &messages);
    ~CTrans();
    CTrans(const CTrans &) = delete;
    CTrans &operator=(const CTrans &) = delete;

    // The next control text, or "FILE CLOSED" when no file is open or it is at its end.
    QByteArray nextText();
    // Clears the list and fills it from the .str file; the number of texts read.
    int loadMessages(QList<QByteArray> &messages);
    void close();

    bool isOpen() const { return m_controlTexts.isOpen(); }
    // The folder found in lang_info.sys for the requested language (empty after a failure).
    QByteArray folderName() const { return m_folderName; }

private:
    bool findFolderName();
    // "%s%s\u%02i%s<ext>" with the system folder and the given folder name, in platform
    // form; falls back to the default language's file when it does not exist.
    QString languageFilePath(const char *extension) const;

    int m_windowNumber;
    int m_lineCounter = 0;
    QByteArray m_folderName;
    int m_languageId;
    QString m_systemFolder;
    QByteArray m_defaultLanguageName;
    MessageSink &m_messages;
    QFile m_controlTexts;
};

} // namespace quindle
