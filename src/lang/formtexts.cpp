#include "lang/formtexts.h"

#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/ctrans.h"

namespace quindle {

QString FormTexts::decode(const QByteArray &bytes, const QByteArray &languageFolder)
{
    QByteArray b = bytes;
    if (b.endsWith("\r\n"))
        b.chop(2), b.append('\n');
    return codepage::toUnicode(b, languageFolder == "rus" ? LayoutRus : LayoutEng);
}

bool FormTexts::load(int languageId, int controlCount, const QString &programFolder, const LanguageState &languages,
                     MessageSink &messages, const std::function<void(int, const QString &)> &assign)
{
    CTrans reader(languageId, m_windowNumber, programFolder, languages, messages);
    const bool changed = languageId != m_lastLanguage;
    if (changed) {
        m_folder = reader.folderName().isEmpty() ? languages.defaultLanguageName : reader.folderName();
        for (int i = 0; i < controlCount; ++i) {
            const QByteArray text = reader.nextText();
            if (assign)
                assign(i, decode(text, m_folder));
        }
    }
    if (changed || m_messages.isEmpty())
        reader.loadMessages(m_messages);
    reader.close();
    m_lastLanguage = languageId;
    return changed;
}

QByteArray FormTexts::messageBytes(int n) const
{
    return n >= 0 && n < m_messages.size() ? m_messages[n] : QByteArray();
}

QString FormTexts::message(int n) const
{
    return decode(messageBytes(n), m_folder);
}

} // namespace quindle
