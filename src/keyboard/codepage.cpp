#include "keyboard/codepage.h"

#include "keyboard/layouts.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace quindle::codepage {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// One code page as a 256-entry table, decoded once with Qt's converter. Bytes the
// code page leaves unassigned (0x98 in 1251; 0x81, 0x8D, 0x8F, 0x90, 0x9D in 1252)
// come back from the converter as C1 control characters; they mean nothing in our
// texts, so they decode to U+FFFD and no character ever encodes to them.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, quint8> fromUnicode;
};

CodePage build(const char *name)
{
    CodePage page;
    QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
    for (int b = 0; b < 256; ++b) {
        char16_t u = kReplacement;
        if (b < 0x80) {
            u = char16_t(b);
        } else if (decoder.isValid()) {
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            if (!decoder.hasError() && s.size() == 1 && !(s[0].unicode() >= 0x80 && s[0].unicode() <= 0x9F))
                u = s[0].unicode();
            decoder.resetState();
        }
        page.toUnicode[b] = u;
        if (u != kReplacement && !page.fromUnicode.contains(u))
            page.fromUnicode.insert(u, quint8(b));
    }
    return page;
}

const CodePage &pageFor(int layout)
{
    static const CodePage cp1251 = build("windows-1251");
    static const CodePage cp1252 = build("windows-1252");
    return layout == LayoutRus ? cp1251 : cp1252;
}

} // namespace

const char *nameFor(int layout)
{
    return layout == LayoutRus ? "windows-1251" : "windows-1252";
}

QString toUnicode(const QByteArray &bytes, int layout)
{
    const CodePage &page = pageFor(layout);
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(page.toUnicode[quint8(b)]));
    return out;
}

QString toUnicode(quint8 byte, int layout)
{
    return QString(QChar(pageFor(layout).toUnicode[byte]));
}

std::optional<quint8> fromUnicode(QChar c, int layout)
{
    const CodePage &page = pageFor(layout);
    const auto it = page.fromUnicode.constFind(c.unicode());
    if (it == page.fromUnicode.constEnd())
        return std::nullopt;
    return *it;
}

QByteArray fromUnicode(const QString &text, int layout, bool *ok)
{
    const CodePage &page = pageFor(layout);
    QByteArray out;
    out.reserve(text.size());
    bool allFound = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the BMP is one character, so one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto it = page.fromUnicode.constFind(c.unicode());
        if (it == page.fromUnicode.constEnd()) {
            out.append('?');
            allFound = false;
        } else {
            out.append(char(*it));
        }
    }
    if (ok)
        *ok = allFound;
    return out;
}

} // namespace quindle::codepage
