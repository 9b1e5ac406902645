/*
 * Turns each key press into typed() signals, one per character, using the code page of the current
 * layout.
 */
#include "mainwin/typingbox_widget.h"

#include "keyboard/codepage.h"

#include <QKeyEvent>

namespace quindle {

TypingBox::TypingBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rich_type"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFixedSize(1, 1);
}

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit typed(0);
        return;
    }
    const QString text = event->text();
    // Backspace, Tab and Escape end here and pass on to the parent widget.
    if (text.isEmpty() || text[0].category() == QChar::Other_Control) {
        event->ignore();
        return;
    }
    const int layout = m_layout();
    for (const char32_t cp : text.toUcs4()) {
        // A converted 0 is also sent as foreign, because 0 already means Enter.
        const auto byte = cp <= 0xFFFF ? codepage::fromUnicode(QChar(char16_t(cp)), layout) : std::nullopt;
        emit typed(byte && *byte != 0 ? *byte : kForeignCharacter);
    }
}

} // namespace quindle
