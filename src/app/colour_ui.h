#pragma once
// Colours are stored as the toolkit's 0x00BBGGRR values; a value with the top bit set
// names a system colour (0x8000000D is the highlight colour), resolved from the palette.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace quindle {

inline QColor storedColour(quint32 v)
{
    if (v & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (v & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);           // window background
        case 0x08: return pal.color(QPalette::Text);           // window text
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline quint32 toStoredColour(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace quindle
