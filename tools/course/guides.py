"""The English explanations: one Information text per lesson and layout, and the
documents of the Lesson mode."""

import keyboard as kb
from rtf import Document

NAMES = {
    " ": "the space bar", "`": "the grave accent (`)", "~": "the tilde (~)", "!": "the exclamation mark (!)",
    "@": "the at sign (@)", "#": "the hash sign (#)", "$": "the dollar sign ($)", "%": "the percent sign (%)",
    "^": "the caret (^)", "&": "the ampersand (&)", "*": "the asterisk (*)", "(": "the opening parenthesis (()",
    ")": "the closing parenthesis ())", "-": "the hyphen (-)", "_": "the underscore (_)", "=": "the equals sign (=)",
    "+": "the plus sign (+)", "[": "the opening bracket ([)", "]": "the closing bracket (])",
    "{": "the opening brace ({)", "}": "the closing brace (})", ";": "the semicolon (;)", ":": "the colon (:)",
    "'": "the apostrophe (')", '"': 'the double quote (")', ",": "the comma (,)", ".": "the full stop (.)",
    "<": "the less-than sign (<)", ">": "the greater-than sign (>)", "/": "the slash (/)", "?": "the question mark (?)",
    "£": "the pound sign (£)", "¬": "the not sign (¬)", "§": "the section sign (§)", "№": "the number sign (№)",
}

TIPS = [
    "Look at the screen, not at your hands: your fingers will learn the way by themselves.",
    "Accuracy comes first. Speed follows on its own once the movements are sure.",
    "After every key, let the finger return to its home key.",
    "Sit up straight, keep your wrists low and relaxed, and breathe calmly.",
    "Type with an even rhythm, as if a slow metronome were ticking.",
    "Feel the small bumps on the home keys of your index fingers: they let you find the home row without looking.",
    "Short, regular practice works better than one long session a week.",
    "When a key is hard to find, say its finger quietly to yourself while you press it.",
    "Use the little finger for Shift on the other hand: one hand holds Shift, the other types the key.",
]


def name_of(c):
    if c in NAMES:
        return NAMES[c]
    if c.isdigit():
        return "the digit %s" % c
    return "the letter %s" % c


def zone_of_home(zone, layout):
    key = kb.HOME_KEYS[zone]
    return kb.tokens(kb.KEYS[key][layout])[0]


def reach(c, layout):
    """How the finger gets from its home key to the key of c, in words."""
    zone = kb.finger_of(c, layout)
    key = kb.key_of(c, layout)
    if zone == 8:
        return "Tap it with the side of either thumb; your thumbs rest lightly on it all the time."
    if key is None or zone > 7:
        return ""
    home = kb.HOME_KEYS[zone]
    dy = kb.key_row(key) - 3
    dx = kb.key_x(key) - kb.key_x(home)
    side = "left" if dx < 0 else "right"
    adx = abs(dx)
    if dy == 0:
        if adx < 0.2:
            return "It is the finger's home key: the finger rests on it and only presses down."
        steps = "one key" if adx < 1.5 else "two keys"
        return "Stretch the finger %s to the %s along the home row, then bring it back." % (steps, side)
    where = {-1: "up to the row above", -2: "two rows up to the number row", 1: "down to the row below"}[dy]
    if adx < 0.2:
        how = "straight " + where.split(" ", 1)[0] + " " + where.split(" ", 1)[1]
    elif adx < 0.9:
        how = "%s, a little to the %s" % (where, side)
    elif adx < 1.6:
        how = "%s and one key over to the %s" % (where, side)
    else:
        how = "%s and stretch two keys to the %s" % (where, side)
    home_char = zone_of_home(zone, layout)
    return "From its home key %s, reach %s." % (_quoted(home_char), how)


def _quoted(c):
    return "'%s'" % c if c != "'" else "(the apostrophe key)"


def shift_text(c, layout):
    side = kb.shift_side(c, layout)
    if side is None:
        return "Hold Shift with the pinky finger of the other hand."
    return "Hold the %s Shift with your %s pinky finger." % (side, side)


def character_paragraph(doc, c, layout):
    zone = kb.finger_of(c, layout)
    finger = kb.ZONE_NAMES[zone] if zone < 9 else "finger nearest to it"
    label = "space" if c == " " else c
    pieces = [("\\b\\fs28\\cf2", label), "  ", name_of(c).capitalize() + " is typed with your ", ("\\b", finger),
              ". " + reach(c, layout)]
    if kb.shift_side(c, layout) is not None:
        pieces.append(" It is the upper character of its key: " + shift_text(c, layout)[0].lower()
                      + shift_text(c, layout)[1:])
    upper = kb.to_upper_key(c)
    if upper != c:
        pieces.append(" For the capital ")
        pieces.append(("\\b", upper))
        pieces.append(" use the same finger and " + shift_text(upper, layout)[0].lower() + shift_text(upper, layout)[1:])
    doc.para(*pieces)


def home_row_text(layout):
    left = " ".join(zone_of_home(z, layout) for z in range(4))
    right = " ".join(zone_of_home(z, layout) for z in range(4, 8))
    return left, right


def information(layout, n):
    doc = Document(kb.CODEPAGES[layout])
    new = kb.lesson_keys(layout, n)
    shown = " ".join("space" if c == " " else c for c in new)
    doc.heading("Lesson %d: %s" % (n, shown))
    left, right = home_row_text(layout)
    if n == 1:
        doc.para("Welcome to the %s course! Place the fingers of your left hand on " % kb.LAYOUT_NAMES[layout],
                 ("\\b", left), " and those of your right hand on ", ("\\b", right),
                 ". This is the home row: every movement starts here and ends here. "
                 "Your thumbs rest on the space bar.")
    elif " " in new:
        doc.para("This lesson is about the widest key of all, the space bar. You have pressed it between "
                 "words from the start; now give it your full attention.")
    else:
        doc.para("In this lesson you learn %d new %s. Keep your fingers on the home row (" %
                 (len(new), "character" if len(new) == 1 else "characters"), ("\\b", left), " and ", ("\\b", right),
                 ") and move only the finger that types.")
    doc.blank()
    for c in new:
        character_paragraph(doc, c, layout)
    doc.blank()
    doc.para(("\\i", "Tip: " + TIPS[(n - 1 + layout) % len(TIPS)]))
    doc.para("First the Adaptation lets you press the new keys one at a time, then the Improvisation mixes them "
             "with the keys you already know, and the Realization text gives you your grade.")
    return doc.render()


def learn_explanation():
    doc = Document("cp1252")
    doc.heading("Lesson mode")
    doc.para("The course has 21 lessons for your keyboard layout. Each lesson adds a few new keys to the ones "
             "you already know, and each lesson has four parts:")
    for title, text in [
        ("Information", "tells which finger types each new key and how to reach it from the home row."),
        ("Adaptation", "shows the new keys one at a time; press each one until it is right."),
        ("Improvisation", "gives a practice text made of the new keys and those of the previous lessons."),
        ("Realization", "is the lesson's own text. It is graded for speed and accuracy, 0 to 50 points each."),
    ]:
        doc.para(("\\b\\cf1", title), " ", text)
    doc.blank()
    doc.para("A lesson with 80 points or more counts as passed, and the next one is recommended. "
             "You may open any lesson at any time; from 60 points on you may skip the Adaptation.")
    doc.para(("\\i", "Keep your eyes on the screen and your fingers on the home row."))
    return doc.render()


def realization_explanation():
    doc = Document("cp1252")
    doc.heading("Realization")
    doc.para("You have met the new keys in the Adaptation and warmed up in the Improvisation. "
             "Now type the lesson's text from beginning to end.")
    doc.para(("\\b", "Accuracy"), " and ", ("\\b", "speed"),
             " are graded from 0 to 50 points each; together they give the lesson's result. "
             "Every keystroke is recorded, so you can replay your best try later.")
    doc.para("Do not hurry: a calm, even rhythm with few mistypes gives the better result. "
             "A mistyped key does not move on; simply type the right one.")
    doc.para(("\\i", "Press the Realization button when you are ready."))
    return doc.render()
