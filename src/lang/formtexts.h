#pragma once
// The texts of one window: its control texts, read in the window's fixed order and
// handed to the window one by one, and its message list. The last-language test makes
// showing a window again in the same language cost no file reads.

#include "lang/languagestate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace quindle {

class MessageSink;

class FormTexts {
public:
    explicit FormTexts(int windowNumber) : m_windowNumber(windowNumber) {}

    // assign(index, text) receives each of the `controlCount` control texts in order,
    // only when the language differs from the last load. Returns true when it did.
    bool load(int languageId, int controlCount, const QString &programFolder, const LanguageState &languages,
              MessageSink &messages, const std::function<void(int, const QString &)> &assign);

    // Message n for display; empty beyond the list.
    QString message(int n) const;
    QByteArray messageBytes(int n) const;
    int messageCount() const { return int(m_messages.size()); }
    int lastLanguage() const { return m_lastLanguage; }
    int windowNumber() const { return m_windowNumber; }

    // Language files hold text in the code page of their language: Windows-1251 for
    // the Russian folder, Windows-1252 for the others. A trailing line end (the text of
    // an empty quoted field) stays as a line break.
    static QString decode(const QByteArray &bytes, const QByteArray &languageFolder);

private:
    int m_windowNumber;
    int m_lastLanguage = -1;
    QByteArray m_folder;
    QList<QByteArray> m_messages;
};

} // namespace quindle
