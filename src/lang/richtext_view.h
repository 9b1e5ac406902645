#pragma once
// Puts a rich-text document into Qt's text document, for the windows' read-only
// instruction boxes.

#include "lang/richtext.h"

#include <QString>

class QTextDocument;
class QTextEdit;

namespace quindle {

// Replaces the whole content. Runs without a colour keep the document's default
// colour, so the box's palette decides it.
void fillTextDocument(QTextDocument &target, const RichTextDocument &doc);

// Reads the file and shows it in the box; false (the box unchanged) when the file
// cannot be read, so the caller can report it in its own words.
bool loadRichTextInto(QTextEdit *edit, const QString &path);

} // namespace quindle
