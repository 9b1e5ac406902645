#pragma once
// The two index files of the interface languages (system\lang_def.sys, the program's
// language number, and system\lang_info.sys, one language per line) and the rule that
// finds a per-language document.

#include "lang/languagestate.h"

#include <QByteArray>
#include <QString>

namespace quindle {

class MessageSink;

// The folder name on line `id` of lang_info.sys, or empty when there is no such line or
// the file cannot be opened (reported).
QByteArray languageNameOf(int id, const QString &programFolder, MessageSink &messages);

// Sets the current language for an account's language: its folder and number, else
// (said once) the default's.
void selectCurrentLanguage(LanguageState &languages, int interfaceLanguage, const QString &programFolder,
                           MessageSink &messages);

// system\<current language>\<document>, else system\<default language>\<document>; in
// platform form. The document name may hold backslashes ("Tips\\tip01.rtf").
QString documentPath(const QString &documentName, const QString &programFolder, const LanguageState &languages);

struct StartupLanguage {
    bool ok = false; // false: the program must end (the reason was shown)
    int id = 0;
    QByteArray name;
};

// Reads the program's language number (lang_def.sys of the program folder, else of the
// data folder, where it is created as "0" when neither has one) and
// the folder name of that line of lang_info.sys.
StartupLanguage readStartupLanguage(const QString &programFolder, const QString &dataFolder, MessageSink &messages);

// The C library's atoi: leading blanks, a sign, digits; anything else gives 0. Saturates
// instead of overflowing.
int leadingInteger(const QByteArray &text);

} // namespace quindle
