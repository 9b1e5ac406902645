"""Writing the small rich-text subset the lesson windows read: a fixed header, plain
paragraphs ended by \\par, bold, italic, underline, font sizes, two colours."""

HEADER = ("{\\rtf1\\ansi\\ansicpg%s\\deff0{\\fonttbl{\\f0 Arial;}}"
          "{\\colortbl ;\\red0\\green0\\blue128;\\red192\\green0\\blue0;}")


def escape(text, codepage):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode(codepage)[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % ord(ch))
    return "".join(out)


class Document:
    def __init__(self, codepage):
        self.codepage = codepage
        self.lines = []

    def esc(self, text):
        return escape(text, self.codepage)

    def heading(self, text):
        self.lines.append("\\pard{\\b\\fs32\\cf1 %s}\\par" % self.esc(text))

    def subheading(self, text):
        self.lines.append("\\pard{\\b\\fs24\\cf1 %s}\\par" % self.esc(text))

    def para(self, *pieces):
        """Pieces are plain strings or (style, text) pairs; style is an RTF control
        word group such as "\\b\\cf2"."""
        body = []
        for p in pieces:
            if isinstance(p, tuple):
                body.append("{%s %s}" % (p[0], self.esc(p[1])))
            else:
                body.append(self.esc(p))
        self.lines.append("\\pard\\fs22 " + "".join(body) + "\\par")

    def blank(self):
        self.lines.append("\\pard\\fs22\\par")

    def render(self):
        cp = self.codepage.replace("cp", "")
        text = HEADER % cp + "\r\n" + "\r\n".join(self.lines) + "\r\n}"
        return text.encode("ascii")
