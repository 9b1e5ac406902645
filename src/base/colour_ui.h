#pragma once
// Colours are stored as the toolkit's 0x00BBGGRR values; a value with the top bit set
// names a system colour by its index (0x8000000D is the highlight colour), shown as
// the matching colour of the desktop's palette.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace quindle {

inline QColor storedColour(quint32 v)
{
    if (v & 0x80000000u) {
        // The system colour table's entries, by index, as the palette's roles.
        static constexpr QPalette::ColorRole roles[] = {
            QPalette::Button,
            QPalette::Window,
            QPalette::Highlight,
            QPalette::Mid,
            QPalette::Window,
            QPalette::Base,
            QPalette::Shadow,
            QPalette::WindowText,
            QPalette::Text,
            QPalette::HighlightedText,
            QPalette::Mid,
            QPalette::Mid,
            QPalette::Dark,
            QPalette::Highlight,
            QPalette::HighlightedText,
            QPalette::Button,
            QPalette::Dark,
            QPalette::PlaceholderText,
            QPalette::ButtonText,
            QPalette::WindowText,
            QPalette::Light,
            QPalette::Shadow,
            QPalette::Midlight,
            QPalette::ToolTipText,
            QPalette::ToolTipBase,
        };
        const quint32 index = v & 0xFFu;
        const QPalette pal = QGuiApplication::palette();
        return index < std::size(roles) ? pal.color(roles[index]) : pal.color(QPalette::Window);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline quint32 toStoredColour(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace quindle
