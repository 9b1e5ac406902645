#pragma once
// How the language files are read. Lines are taken in pieces of a fixed number of
// characters, the way a C fgets with a buffer of that many characters plus one reads a
// file opened in text mode on the original platform: the line end counts as one
// character and ends the piece, and a longer physical line yields several pieces.
//
// "The line end" of a piece is kept as read: "\r\n" for CR LF files, "\n" for LF-only
// files. A CR not followed by LF is an ordinary character.

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

namespace quindle {

namespace pieces {
inline constexpr int languageList = 19; // lang_info.sys, lang_def.sys
inline constexpr int controlText = 199; // .lng
inline constexpr int messageText = 499; // .str
} // namespace pieces

// The next piece of at most maxChars characters, or nothing at the end of the file.
std::optional<QByteArray> readLinePiece(QIODevice &file, int maxChars);

// The text of a .lng/.str line: the line is cut at runs of double quotes (a cut at its
// start makes no empty piece) and the second piece is the text; fewer than two pieces
// give the empty text. So 12 "Back..." gives Back..., while a line starting with a quote
// or holding an empty quoted text gives the line end that follows the closing quote.
QByteArray lineText(const QByteArray &piece);

// The folder field of a lang_info.sys line: after the first tab, up to the next tab or
// the line end; empty without a tab.
QByteArray languageFolderField(const QByteArray &piece);

// Folder names are single bytes of the Windows code page; file names are Unicode.
inline QString folderNameToPath(const QByteArray &name)
{
    return QString::fromLatin1(name);
}

} // namespace quindle
