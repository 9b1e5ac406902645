// The language files: the same bytes as line pieces of every width, and as
// lang_def.sys, lang_info.sys, a .lng and a .str file read through CTrans.
#include "base/messagesink.h"
#include "lang/ctrans.h"
#include "lang/languagefiles.h"
#include "lang/linepieces.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace quindle;

namespace {

// An open that fails or a write that comes up short traps at once. Otherwise the readers would run
// on a missing or cut file and the input would not have been tried at all.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The buffer is made anew for each width, so every pass reads the bytes from the start.
    for (const int width : {pieces::languageList, pieces::controlText, pieces::messageText}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The loop ends when no piece comes back. An empty piece traps, since a reader that hands
        // those out might never reach the end.
        while (const auto piece = readLinePiece(buffer, width)) {
            // The line end counts as one character, and a CR LF is two bytes.
            if (piece->isEmpty() || piece->size() > width + 1)
                __builtin_trap();
            (void)lineText(*piece);
            (void)languageFolderField(*piece);
            (void)leadingInteger(*piece);
        }
    }

    // The folder and the flag are made on the first input and kept for the later ones; the four
    // files below are truncated and written again for each input.
    static const QTemporaryDir folder;
    static const bool made = QDir(folder.path()).mkpath(QStringLiteral("system/eng"));
    if (!made)
        __builtin_trap();
    const QString program = folder.path() + QLatin1Char('/');
    writeFile(program + QStringLiteral("system/lang_def.sys"), bytes);
    writeFile(program + QStringLiteral("system/lang_info.sys"), bytes);
    writeFile(program + QStringLiteral("system/eng/u01eng.lng"), bytes);
    writeFile(program + QStringLiteral("system/eng/u01eng.str"), bytes);

    RecordingMessageSink messages;
    (void)readStartupLanguage(program, program, messages);
    (void)languageNameOf(0, program, messages);
    (void)languageNameOf(1, program, messages);
    LanguageState languages;
    languages.defaultLanguageName = "eng";
    CTrans texts(0, 1, program, languages, messages);
    // Only the text "FILE CLOSED" ends this loop, so the reader has to come to it for any bytes,
    // empty input included.
    while (texts.nextText() != "FILE CLOSED") {
    }
    QList<QByteArray> list;
    texts.loadMessages(list);
    return 0;
}
