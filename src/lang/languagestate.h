#pragma once
// The interface-language choice of the whole program. Folder names are bytes as read
// from system\lang_info.sys.

#include <QByteArray>

namespace quindle {

struct LanguageState {
    int defaultLanguageId = 0;
    QByteArray defaultLanguageName;
    // The open account's language; empty until an account is opened.
    QByteArray currentLanguageName;
    // Its number in lang_info.sys, or the default's when the account's pack is gone;
    // -1 until an account is opened.
    int currentLanguageId = -1;
};

} // namespace quindle
