#include "lang/richtext.h"

#include "keyboard/codepage.h"
#include "keyboard/layouts.h"

#include <QFile>
#include <algorithm>

namespace quindle {

namespace {

// Deeper groups than this are skipped whole: real documents nest a handful of levels,
// and the saved formatting of each level must stay bounded.
constexpr int kMaxDepth = 64;
constexpr int kMaxColours = 1024;
constexpr int kMaxWordLength = 32;
constexpr qint64 kParamLimit = 1000000000;
constexpr int kMaxFontSize = 3276; // 1638 points, the largest size word processors offer
constexpr int kDefaultFontSize = 24;
constexpr char16_t kLineBreak = 0x2028;
constexpr char16_t kReplacement = 0xFFFD;

enum class Destination { Body, ColourTable, Skip };

struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = kDefaultFontSize;
    int colourIndex = 0;
};

struct GroupState {
    Format format;
    Destination destination = Destination::Body;
    int fallbackLength = 1; // \ucN: characters after \uN that stand in for it
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

// Destinations whose text is not part of the visible body.
bool isSkippedDestination(const QByteArray &word)
{
    static const char *const names[] = {"fonttbl", "stylesheet", "info",    "pict",   "object",   "header",
                                        "headerl", "headerr",    "headerf", "footer", "footerl",  "footerr",
                                        "footerf", "listtable",  "filetbl", "revtbl", "footnote", "listoverridetable"};
    return std::any_of(std::begin(names), std::end(names), [&word](const char *n) { return word == n; });
}

void replaceLoneSurrogates(QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            s[i] = QChar(kReplacement);
    }
}

class RtfReader {
public:
    explicit RtfReader(const QByteArray &bytes) : m_in(bytes) {}

    RichTextDocument read()
    {
        const qsizetype n = m_in.size();
        while (m_pos < n && !m_done) {
            const char c = m_in[m_pos];
            switch (c) {
            case '{':
                ++m_pos;
                openGroup();
                break;
            case '}':
                ++m_pos;
                closeGroup();
                break;
            case '\\':
                ++m_pos;
                readControl();
                break;
            case '\r':
            case '\n':
                ++m_pos;
                break;
            default:
                ++m_pos;
                plainChar(c);
                break;
            }
        }
        if (!m_paragraph.runs.isEmpty())
            m_doc.paragraphs.append(m_paragraph);
        for (RichTextParagraph &p : m_doc.paragraphs)
            for (RichTextRun &r : p.runs)
                replaceLoneSurrogates(r.text);
        return m_doc;
    }

private:
    bool skipping() const { return m_overflow > 0 || m_state.destination == Destination::Skip; }

    void openGroup()
    {
        m_fallbackLeft = 0;
        if (m_overflow > 0 || m_stack.size() >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.append(m_state);
    }

    void closeGroup()
    {
        m_fallbackLeft = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.isEmpty()) {
            m_done = true;
            return;
        }
        if (m_state.destination == Destination::ColourTable && m_colourHasParts)
            endColour();
        m_state = m_stack.takeLast();
        // The outermost group is the document; anything after it is not.
        if (m_stack.isEmpty())
            m_done = true;
    }

    void plainChar(char c)
    {
        if (m_state.destination == Destination::ColourTable && m_overflow == 0) {
            if (c == ';')
                endColour();
            return;
        }
        if (c == '\t') {
            appendText(QChar(u'\t'));
            return;
        }
        if (quint8(c) < 0x20)
            return;
        appendByte(quint8(c));
    }

    void appendByte(quint8 b)
    {
        if (b < 0x80)
            appendText(QChar(char16_t(b)));
        else
            appendText(codepage::toUnicode(b, m_doc.codePage == 1251 ? LayoutRus : LayoutEng));
    }

    void appendText(const QString &text)
    {
        if (skipping())
            return;
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        RichTextRun style;
        style.bold = m_state.format.bold;
        style.italic = m_state.format.italic;
        style.underline = m_state.format.underline;
        style.fontSizeHalfPoints = m_state.format.fontSize;
        const int ci = m_state.format.colourIndex;
        if (ci > 0 && ci < m_colours.size())
            style.colour = m_colours[ci];
        QList<RichTextRun> &runs = m_paragraph.runs;
        if (!runs.isEmpty()) {
            RichTextRun &last = runs.last();
            if (last.bold == style.bold && last.italic == style.italic && last.underline == style.underline &&
                last.fontSizeHalfPoints == style.fontSizeHalfPoints && last.colour == style.colour) {
                last.text += text;
                return;
            }
        }
        style.text = text;
        runs.append(style);
    }

    void endParagraph()
    {
        if (skipping())
            return;
        m_doc.paragraphs.append(m_paragraph);
        m_paragraph = RichTextParagraph();
    }

    void endColour()
    {
        if (m_colours.size() < kMaxColours) {
            if (m_colourHasParts)
                m_colours.append(0xFF000000u | (quint32(m_red) << 16) | (quint32(m_green) << 8) | quint32(m_blue));
            else
                m_colours.append(std::nullopt);
        }
        m_red = m_green = m_blue = 0;
        m_colourHasParts = false;
    }

    void readControl()
    {
        const qsizetype n = m_in.size();
        if (m_pos >= n)
            return; // a backslash at the very end
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            readControlSymbol(c);
            return;
        }
        QByteArray word;
        while (m_pos < n && isLetter(m_in[m_pos])) {
            if (word.size() < kMaxWordLength)
                word.append(m_in[m_pos]);
            ++m_pos;
        }
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (m_pos + 1 < n && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < n && isDigit(m_in[m_pos])) {
            hasParam = true;
            param = std::min(param * 10 + (m_in[m_pos] - '0'), kParamLimit);
            ++m_pos;
        }
        if (negative)
            param = -param;
        if (m_pos < n && m_in[m_pos] == ' ')
            ++m_pos;
        controlWord(word, hasParam, param);
    }

    void readControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            plainSymbol(QChar(char16_t(c)));
            break;
        case '\'': {
            const qsizetype n = m_in.size();
            int hi = m_pos < n ? hexValue(m_in[m_pos]) : -1;
            if (hi < 0)
                break;
            ++m_pos;
            int lo = m_pos < n ? hexValue(m_in[m_pos]) : -1;
            if (lo < 0)
                break; // one hex digit: a truncated escape stands for nothing
            ++m_pos;
            if (m_state.destination != Destination::ColourTable)
                appendByte(quint8(hi * 16 + lo));
            break;
        }
        case '*':
            m_state.destination = Destination::Skip;
            break;
        case '~':
            plainSymbol(QChar(char16_t(0x00A0)));
            break;
        case '_':
            plainSymbol(QChar(char16_t(0x2011)));
            break;
        case '\r':
        case '\n':
            m_fallbackLeft = 0;
            endParagraph();
            break;
        default:
            break;
        }
    }

    void plainSymbol(QChar ch)
    {
        if (m_state.destination != Destination::ColourTable)
            appendText(ch);
    }

    void controlWord(const QByteArray &w, bool hasParam, qint64 param)
    {
        if (w == "u") {
            unicodeChar(hasParam, param);
            return;
        }
        m_fallbackLeft = 0;
        if (w == "bin") {
            // Binary data follows; its bytes must not be read as markup.
            if (hasParam && param > 0)
                m_pos = std::min<qsizetype>(m_in.size(), m_pos + param);
            return;
        }
        if (m_overflow > 0)
            return;
        if (w == "colortbl") {
            m_state.destination = Destination::ColourTable;
            return;
        }
        if (isSkippedDestination(w)) {
            m_state.destination = Destination::Skip;
            return;
        }
        if (m_state.destination == Destination::ColourTable) {
            const int v = clampInt(param, 0, 255);
            if (w == "red")
                m_red = v, m_colourHasParts = true;
            else if (w == "green")
                m_green = v, m_colourHasParts = true;
            else if (w == "blue")
                m_blue = v, m_colourHasParts = true;
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;

        Format &f = m_state.format;
        const bool on = !hasParam || param != 0;
        if (w == "ansicpg")
            m_doc.codePage = (hasParam && param == 1251) ? 1251 : 1252;
        else if (w == "par")
            endParagraph();
        else if (w == "line")
            appendText(QChar(kLineBreak));
        else if (w == "tab")
            appendText(QChar(u'\t'));
        else if (w == "b")
            f.bold = on;
        else if (w == "i")
            f.italic = on;
        else if (w == "ul")
            f.underline = on;
        else if (w == "ulnone")
            f.underline = false;
        else if (w == "fs")
            f.fontSize = (hasParam && param > 0) ? clampInt(param, 1, kMaxFontSize) : kDefaultFontSize;
        else if (w == "cf")
            f.colourIndex = hasParam ? clampInt(param, 0, kMaxColours) : 0;
        else if (w == "plain")
            f = Format();
        else if (w == "uc")
            m_state.fallbackLength = hasParam ? clampInt(param, 0, 8) : 1;
    }

    void unicodeChar(bool hasParam, qint64 param)
    {
        m_fallbackLeft = 0;
        if (!hasParam || skipping() || m_state.destination == Destination::ColourTable)
            return;
        qint64 v = param;
        if (v < 0)
            v += 65536; // written as a signed 16-bit number
        appendText(QChar(v >= 0 && v <= 0xFFFF ? char16_t(v) : kReplacement));
        m_fallbackLeft = m_state.fallbackLength;
    }

    const QByteArray &m_in;
    qsizetype m_pos = 0;
    bool m_done = false;
    RichTextDocument m_doc;
    RichTextParagraph m_paragraph;
    GroupState m_state;
    QList<GroupState> m_stack;
    int m_overflow = 0;     // groups opened beyond kMaxDepth, skipped whole
    int m_fallbackLeft = 0; // characters still to skip after a \uN
    QList<std::optional<quint32>> m_colours;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourHasParts = false;
};

RichTextDocument readPlainText(const QByteArray &bytes)
{
    RichTextDocument doc;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        RichTextParagraph p;
        if (!line.isEmpty()) {
            RichTextRun run;
            run.text = codepage::toUnicode(line, LayoutEng);
            p.runs.append(run);
        }
        doc.paragraphs.append(p);
    }
    return doc;
}

} // namespace

QString RichTextDocument::plainText() const
{
    QStringList lines;
    for (const RichTextParagraph &p : paragraphs) {
        QString line;
        for (const RichTextRun &r : p.runs)
            line += r.text;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

RichTextDocument parseRichText(const QByteArray &bytes)
{
    if (!bytes.startsWith("{\\rtf"))
        return readPlainText(bytes);
    return RtfReader(bytes).read();
}

std::optional<RichTextDocument> readRichTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRichTextFileBytes)
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxRichTextFileBytes + 1);
    if (bytes.size() > kMaxRichTextFileBytes)
        return std::nullopt;
    return parseRichText(bytes);
}

} // namespace quindle
