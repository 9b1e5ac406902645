"""The typed texts of a lesson: the Realization text, the Adaptation drill line and the
shipped Improvisation text of the bracket lesson."""

import random

import keyboard as kb
from wordlists import common_words, family

VOWELS = set("aeiouyäöü" + "аеёиоуыэюя")

# Words of one or two letters are kept only when they are real words of the language
# (the lists hold many abbreviations of that size).
SHORT_WORDS = {
    "en": "a am an as at be by do go he if in is it me my no of oh on or ox so to up us we",
    "fr": "a y au ce de du en et il je la le ma me ne ni on ou sa se si ta te tu un va vu lu eu su",
    "de": "ab am an da du er es im in ja je ob so um wo zu",
    "ru": "а в и к о с у я да до же за из им их ко ли мы на не ни но ну об он от по со то ты уж",
}


def plausible(word, fam, common):
    if len(word) <= 2 and word not in common and word not in SHORT_WORDS[fam].split():
        return False
    if len(word) > 1 and not VOWELS & set(word.lower()):
        return False
    return not any(word[i] == word[i + 1] == word[i + 2] for i in range(len(word) - 2))
MAX_LINE = 60
SENTENCE_ENDS = ".?!"


class Pool:
    """The words a lesson may use, with the weights that decide how often each is
    picked."""

    def __init__(self, lesson, words, common):
        self.lesson = lesson
        new_letters = {c for c in lesson.new if c.isalpha()}
        new_marks = {c for c in lesson.new if not c.isalpha() and c != "'"}
        self.words, weights = [], []
        for w in words:
            if not set(w) <= lesson.allowed:
                continue
            weight = 80.0 if w in common else (1.0 if len(w) <= 6 else 0.5 if len(w) <= 8 else 0.1)
            if "'" in w:
                weight *= 1.5 if "'" in lesson.new else 0.25
            if lesson.fam == "de" and w[0].isupper() and w not in common:
                weight *= 0.4  # many capitalised entries are names, not nouns
            if new_letters & set(w.lower()):
                weight *= 4
            if new_marks & set(w):
                weight *= 6
            self.words.append(w)
            weights.append(weight)
        self.real = sum(1 for w in self.words if len(w) > 1)
        self.cumulative = []
        total = 0.0
        for x in weights:
            total += x
            self.cumulative.append(total)

    def pick(self, rng):
        return rng.choices(self.words, cum_weights=self.cumulative)[0]


class Lesson:
    def __init__(self, layout, n, words):
        self.layout, self.n = layout, n
        self.lang = kb.LANGUAGES[layout]
        self.fam = family(self.lang)
        self.allowed = kb.allowed_chars(layout, n)
        self.new = kb.lesson_keys(layout, n)
        self.letters = sorted(c for c in self.allowed if c.isalpha() and c == c.lower())
        self.digits = sorted(c for c in self.allowed if c.isdigit())
        available = set(words)
        self.pool = Pool(self, words, set(common_words(self.lang, available)))

    def has(self, chars):
        return all(c in self.allowed for c in chars)

    def is_new(self, chars):
        return any(c in self.new for c in chars)


def capitalise(word, lesson):
    first = kb.to_upper_key(word[0])
    return first + word[1:] if first in lesson.allowed else word


# --- letter groups where real words are too few -----------------------------------

def pseudo_word(lesson, rng):
    letters = lesson.letters
    vowels = [c for c in letters if c in VOWELS]
    consonants = [c for c in letters if c not in VOWELS and c not in "ьъ"]
    new = [c for c in lesson.new if c.isalpha()]
    if vowels and consonants:
        length = rng.randint(2, 5)
        start_vowel = rng.random() < 0.3
        word = [rng.choice(vowels if (i % 2 == 0) == start_vowel else consonants) for i in range(length)]
    else:
        word = [rng.choice(letters) for _ in range(rng.randint(2, 4))]
    if new and rng.random() < 0.7:
        c = rng.choice(new)
        same = [i for i, x in enumerate(word) if (x in VOWELS) == (c in VOWELS)] or list(range(len(word)))
        word[rng.choice(same)] = c
    if "ь" in letters and word[-1] in consonants and rng.random() < 0.15:
        word.append("ь")
    return "".join(word)


def pick_word(lesson, rng, pseudo_share):
    if rng.random() < pseudo_share or not lesson.pool.words:
        return pseudo_word(lesson, rng)
    return lesson.pool.pick(rng)


# --- marks and symbols woven into sentences ---------------------------------------

def number(lesson, rng, must=None, digits=None):
    digits = digits or rng.randint(1, 3)
    out = [rng.choice(lesson.digits) for _ in range(digits)]
    if must:
        out[rng.randrange(len(out))] = must
    if len(out) > 1 and out[0] == "0":
        out[0] = rng.choice([d for d in lesson.digits if d != "0"] or ["1"])
    return "".join(out)


def new_digit(lesson, rng):
    fresh = [c for c in lesson.new if c.isdigit()]
    return rng.choice(fresh) if fresh else None


def arithmetic(lesson, rng, op):
    """A true sum or product written only with learned digits, or None."""
    for _ in range(200):
        a, b = rng.randint(1, 99), rng.randint(1, 99)
        r = a + b if op == "+" else a * b
        text = "%d %s %d = %d" % (a, op, b, r)
        if all(c in lesson.allowed for c in text):
            return text.split()
    return None


def variable(lesson, rng):
    names = [c for c in "xyznabc" if c in lesson.allowed] or lesson.letters
    return rng.choice(names)


def comparison(lesson, rng, op):
    for _ in range(200):
        a, b = rng.randint(1, 999), rng.randint(1, 999)
        if (a < b) == (op == "<") and a != b:
            text = "%d %s %d" % (a, op, b)
            if all(c in lesson.allowed for c in text):
                return text.split()
    return None


def insert_at(tokens, rng, pieces, lo=1):
    """Inserts a construct as one token, so that later marks never land inside it and
    it is never split across lines."""
    if not pieces:
        return tokens
    i = rng.randint(min(lo, len(tokens)), len(tokens))
    return tokens[:i] + [" ".join(pieces)] + tokens[i:]


def wrap_span(tokens, rng, left, right, most=3):
    if not tokens:
        return tokens
    start = rng.randrange(len(tokens))
    end = min(len(tokens), start + rng.randint(1, most))
    span = tokens[start:end]
    # Marks never nest, and a span never swallows punctuation already placed.
    if any(not x.replace("'", "").isalpha() for x in span):
        return tokens
    span[0] = left + span[0]
    span[-1] = span[-1] + right
    return tokens[:start] + span + tokens[end:]


def attach(tokens, rng, mark, lo=0, hi_gap=1):
    """Appends a mark to a token that is not the last."""
    if len(tokens) < 2 + lo:
        return tokens
    i = rng.randint(lo, len(tokens) - 1 - hi_gap)
    if tokens[i][-1] in ",;:":
        return tokens
    return tokens[:i] + [tokens[i] + mark] + tokens[i + 1:]


FRENCH_SMALL = set("a au avec elle elles en entre est et eu il ils on ou un une y".split())


def elide(tokens, rng):
    """French elision on one word: "l'ami", "d'eau"."""
    spots = [i for i, x in enumerate(tokens) if x[0] in "aeiouh" and x.isalpha() and x.islower()
             and x not in FRENCH_SMALL]
    if not spots:
        return tokens
    i = rng.choice(spots)
    return tokens[:i] + [rng.choice(["l'", "d'"]) + tokens[i]] + tokens[i + 1:]


def feature_list(lesson, rng, word):
    """(characters needed, characters drilled, change of a token list) for every mark
    the lesson has learned."""
    L = lesson
    d = bool(L.digits)
    num = lambda: number(L, rng, new_digit(L, rng))
    feats = [
        (",", ",", lambda t: attach(t, rng, ",", lo=1)),
        (";", ";", lambda t: attach(t, rng, ";", lo=1)),
        (":", ":", lambda t: attach(t, rng, ":", lo=1)),
        ('"', '"', lambda t: wrap_span(t, rng, '"', '"')),
        ("&", "&", lambda t: insert_at(t, rng, ["&", word()], lo=1)),
        ("-", "-", lambda t: insert_at(t, rng, ["-"], lo=2) if len(t) > 3 else t),
        ("_", "_", lambda t: insert_at(t, rng, [word().lower() + "_" + word().lower()])),
        ("/", "/", lambda t: insert_at(t, rng, [word().lower() + "/" + word().lower()])),
        ("@", "@", lambda t: insert_at(t, rng, [word().lower() + "@" + word().lower()])),
        ("*", "*", lambda t: wrap_span(t, rng, "*", "*", most=1)),
        ("[]", "[]", lambda t: wrap_span(t, rng, "[", "]", most=2)),
        ("{}", "{}", lambda t: wrap_span(t, rng, "{", "}", most=2)),
        ("()", "()", lambda t: wrap_span(t, rng, "(", ")", most=3)),
        ("`", "`", lambda t: wrap_span(t, rng, "`", "`", most=1)),
        ("~", "~", lambda t: insert_at(t, rng, ["~" + (num() if d else word().lower())])),
        ("¬", "¬", lambda t: insert_at(t, rng, ["¬" + word().lower()])),
        ("#", "#", lambda t: insert_at(t, rng, ["#" + (num() if d else word().lower())])),
        ("§", "§", lambda t: insert_at(t, rng, ["§", num() if d else word().lower()])),
        ("<>", "<>", lambda t: wrap_span(t, rng, "<", ">", most=1)),
    ]
    if d:
        feats += [
            ("", "0123456789", lambda t: insert_at(t, rng, [num()], lo=0)),
            ("$", "$", lambda t: insert_at(t, rng, ["$" + num()])),
            ("£", "£", lambda t: insert_at(t, rng, ["£" + num()])),
            ("%", "%", lambda t: insert_at(t, rng, [num() + "%"])),
            ("^", "^", lambda t: insert_at(t, rng, [number(L, rng, None, 1) + "^" + number(L, rng, None, 1)])),
            ("№", "№", lambda t: insert_at(t, rng, ["№", num()])),
            (")", ")", lambda t: t if "(" in L.allowed else [number(L, rng, new_digit(L, rng), 1) + ")"] + t),
            ("+=", "+=", lambda t: insert_at(t, rng, arithmetic(L, rng, "+") or [])),
            ("*=", "*=", lambda t: insert_at(t, rng, arithmetic(L, rng, "*") or [])),
            ("<", "<", lambda t: insert_at(t, rng, comparison(L, rng, "<") or [])),
            (">", ">", lambda t: insert_at(t, rng, comparison(L, rng, ">") or [])),
            ("=", "=", lambda t: insert_at(t, rng, [variable(L, rng), "=", num()])),
            ("+", "+", lambda t: insert_at(t, rng, [word().lower(), "+", word().lower()])),
        ]
    if L.fam == "fr":
        feats.append(("'l", "'", lambda t: elide(t, rng)))
    else:
        feats.append(("'", "'", lambda t: wrap_span(t, rng, "'", "'", most=2)))
    usable = [(need, drill, f) for need, drill, f in feats if L.has(need)]
    rng.shuffle(usable)
    return usable


def decorate(tokens, lesson, rng, word):
    """Weaves marks into a sentence: the lesson's new ones often, at most two of them
    per sentence so that the sentence stays readable, and learned ones now and then."""
    fresh_used = 0
    for need, drill, change in feature_list(lesson, rng, word):
        fresh = lesson.is_new(drill) and lesson.n != 21
        if fresh and fresh_used >= 2:
            continue
        if rng.random() < (0.45 if fresh else 0.1):
            tokens = change(tokens)
            fresh_used += fresh
    return tokens


def sentence_end(lesson, rng):
    ends = [c for c in SENTENCE_ENDS if c in lesson.allowed]
    if not ends:
        return ""
    weights = [1 if c == "." else (6 if c in lesson.new else 0.6) for c in ends]
    if "." not in ends:
        ends.append("")
        weights.append(2)
    return rng.choices(ends, weights)[0]


def make_sentence(lesson, rng, pseudo_share, longest):
    word = lambda: pick_word(lesson, rng, pseudo_share)
    for _ in range(50):
        count = rng.randint(3, 8)
        tokens = []
        while len(tokens) < count:
            w = word()
            if tokens and (w == tokens[-1] or (len(w) == 1 and len(tokens[-1]) == 1)):
                continue
            tokens.append(w)
        tokens[0] = capitalise(tokens[0], lesson)
        tokens = decorate(tokens, lesson, rng, word)
        if not tokens:
            continue
        end = sentence_end(lesson, rng)
        if end and tokens[-1][-1] not in ",;:-&+=":
            tokens[-1] += end
        elif tokens[-1][-1] in ",;:-&+=":
            continue
        text = " ".join(tokens)
        if len(text) <= longest:
            return tokens
    return tokens[:2]


def wrap(tokens, width=MAX_LINE):
    lines, line = [], ""
    for t in tokens:
        if not line:
            line = t
        elif len(line) + 1 + len(t) <= width:
            line += " " + t
        else:
            lines.append(line)
            line = t
    if line:
        lines.append(line)
    return lines


def pseudo_share_for(lesson):
    real = lesson.pool.real
    return 0.0 if real >= 15 else min(0.85, (15 - real) / 15.0)


def realization(lesson, attempt):
    rng = random.Random("%s:%d:%d" % (kb.SUFFIXES[lesson.layout], lesson.n, attempt))
    share = pseudo_share_for(lesson)
    target = rng.randint(400, 480)
    flowing = "." in lesson.allowed
    lines, flow, symbols = [], [], 0
    while symbols < target:
        if flowing:
            flow += make_sentence(lesson, rng, share, 120)
            lines = wrap(flow)
        else:
            # Without a full stop each line is one phrase that starts with a capital.
            lines.append(" ".join(make_sentence(lesson, rng, share, MAX_LINE)))
        symbols = sum(len(x) for x in lines)
    return lines


def drilled(lesson):
    """New characters that some construct of this lesson can show."""
    return [c for c in lesson.new if c != " "]


def best_realization(lesson):
    best, best_score = None, -1
    for attempt in range(40):
        lines = realization(lesson, attempt)
        text = "".join(lines)
        if not 300 <= len(text) <= 600:
            continue
        counts = [text.count(c) + text.count(kb.to_upper_key(c)) * (c != kb.to_upper_key(c))
                  for c in drilled(lesson)]
        score = min(min(counts) if counts else 10, 5)
        if score > best_score:
            best, best_score = lines, score
        if score >= 5:
            break
    return best


# --- Adaptation -------------------------------------------------------------------

def adaptation(lesson):
    """One line typed symbol by symbol: every new character three times, then its
    capital three times, then the new characters together, then real words holding
    them. Spaces between groups are typed too."""
    rng = random.Random("adapt:%s:%d" % (kb.SUFFIXES[lesson.layout], lesson.n))
    chars = [c for c in lesson.new if c != " "]
    groups = []
    if not chars:
        letters = [c for c in lesson.letters]
        groups = letters[:8]
    for c in chars:
        groups.append(c * 3)
        up = kb.to_upper_key(c)
        if up != c:
            groups.append(up * 3)
    if len(chars) > 1:
        groups.append("".join(chars))
        groups.append("".join(reversed(chars)))
    words = [w for w in lesson.pool.words if set(w.lower()) & set(chars) and len(w) <= 8]
    if not chars:
        words = [w for w in lesson.pool.words if 2 <= len(w) <= 5]
    line = " ".join(groups)
    tries = 0
    while words and tries < 60:
        tries += 1
        w = rng.choice(words)
        if rng.random() < 0.5:
            w = capitalise(w, lesson)
        if len(line) + 1 + len(w) <= 100 and w not in groups:
            line += " " + w
            groups.append(w)
        if len(line) > 90:
            break
    return line[:100].rstrip()


# --- the shipped Improvisation of the bracket lesson --------------------------------

def bracket_practice(lesson):
    rng = random.Random("brackets:%s" % kb.SUFFIXES[lesson.layout])
    word = lambda: lesson.pool.pick(rng)
    lines, symbols = [], 0
    while symbols < 260:
        kind = rng.randrange(4)
        first = capitalise(word(), lesson)
        if kind == 0:
            tokens = ["[" + first + "]", "[" + word() + "]", "{" + word() + "}"]
        elif kind == 1:
            tokens = [first, "{" + word(), word() + "}", word()]
        elif kind == 2:
            tokens = ["[" + first, word() + "]", "{" + word() + "}"]
        else:
            tokens = ["{[" + first + "]}", "[{" + word() + "}]"]
        line = " ".join(tokens)
        if len(line) <= 40:
            lines.append(line)
            symbols += len(line)
    return lines
