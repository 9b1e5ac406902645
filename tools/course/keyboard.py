"""The keyboard model and the course table the generator needs, kept in step with
src/keyboard/layouts.cpp and src/modes/lesson/lessoncatalogue.cpp (a core test reads
the generated texts back and checks them against the C++ tables)."""

WORDS = {"space": " ", "grave": "`", "quote": "'", "dquote": '"', "bar": "|", "atsign": "@"}


def tokens(cell):
    return [WORDS.get(t, t) for t in cell.split()]


SUFFIXES = ["eng", "dvo", "aze", "rus", "uk", "ger"]
LIBRARY = ["eng", "eng", "eng", "rus", "eng", "ger"]
LESSONS = ["lessons", "lessons_dvo", "lessons_aze", "lessons_rus", "lessons_uk", "lessons_ger"]
GUIDES = ["us_qwerty", "dvorak", "azerty", "lessons_rus", "uk_qwerty", "ger_qwertz"]
CODEPAGES = ["cp1252", "cp1252", "cp1252", "cp1251", "cp1252", "cp1252"]
LANGUAGES = ["en_us", "en_us", "fr", "ru", "en_gb", "de"]
LAYOUT_NAMES = ["US QWERTY", "Dvorak", "AZERTY", "Russian", "UK QWERTY", "German QWERTZ"]
RUS = 3

COURSE = [
    ["a s d f", "a o e u", "q s d f", "ф ы в а", "a s d f", "a s d f"],
    ["j k l : ;", "h t n s", "j k l m", "о л д ж", "j k l : ;", "j k l ö"],
    ["g h quote dquote", "i d - _", "g h", "п р э", "g h quote atsign", "g h"],
    ["e i", ". > c", "e i", "у ш", "e i", "e i"],
    ["r u", "p g", "r u", "к г", "r u", "r u"],
    ["t y", "y f", "t y", "е н", "t y", "t z"],
    ["w o", ", < r", "z o", "ц щ", "w o", "w o"],
    ["q p", "quote dquote l", "a p", "й з", "q p", "q p"],
    ["v n", "k b", "v n", "м т", "v n", "v n"],
    ["b m", "x m", "b , ?", "и ь", "b m", "b m"],
    ["c , <", "j w", "c ; .", "с б", "c , <", "c , ;"],
    ["x . >", "q v", "x : /", "ч ю", "x . >", "x . :"],
    ["z / ?", "; : z", "w ! §", "я . ,", "z / ?", "y - _"],
    ["{ } [ ]", "/ = ? +", "space", "х ъ", "{ } [ ]", "ü + *"],
    ["1 2 ! atsign", "1 2 ! atsign", "& 1 2", "1 2 ! dquote", "1 2 ! dquote", "1 2 ! dquote"],
    ["9 0 ( )", "9 0 ( )", "9 0", "9 0 ( )", "9 0 ( )", "9 0 ) ="],
    ["3 4 # $", "3 4 # $", "dquote quote 3 4", "3 4 № ;", "3 4 £ $", "3 4 § $"],
    ["5 6 % ^", "5 6 % ^", "( - 5 6", "5 6 % :", "5 6 % ^", "5 6 % &"],
    ["7 8 & *", "7 8 & *", "_ 7 8", "7 8 ? *", "7 8 & *", "7 8 / ("],
    ["- = _ + grave ~", "[ ] { }", ") = +", "- = _ + ё Ё", "- = _ + grave ¬", "9 0 ) ="],
    ["space", "space", "space", "space", "space", "space"],
]

KEYS = [
    ["grave ~", "grave ~", "grave ~", "ё Ё", "grave ¬", "^ °"],
    ["1 !", "1 !", "1 &", "1 !", "1 !", "1 !"],
    ["2 atsign", "2 atsign", "2", "2 dquote", "2 dquote", "2 dquote"],
    ["3 #", "3 #", "3 dquote", "3 №", "3 £", "3 §"],
    ["4 $", "4 $", "4 quote", "4 ;", "4 $", "4 $"],
    ["5 %", "5 %", "5 (", "5 %", "5 %", "5 %"],
    ["6 ^", "6 ^", "6 -", "6 :", "6 ^", "6 &"],
    ["7 &", "7 &", "7", "7 ?", "7 &", "7 /"],
    ["8 *", "8 *", "8 _", "8 *", "8 *", "8 ("],
    ["9 (", "9 (", "9", "9 (", "9 (", "9 )"],
    ["0 )", "0 )", "0", "0 )", "0 )", "0 ="],
    ["- _", "[ {", ")", "- _", "- _", "? ß"],
    ["= +", "] }", "= +", "= +", "= +", "´ grave"],
    ["q Q", "quote dquote", "a A", "й Й", "q Q", "q Q"],
    ["w W", ", <", "z Z", "ц Ц", "w W", "w W"],
    ["e E", ". >", "e E", "у У", "e E", "e E"],
    ["r R", "p P", "r R", "к К", "r R", "r R"],
    ["t T", "y Y", "t T", "е Е", "t T", "t T"],
    ["y Y", "f F", "y Y", "н Н", "y Y", "z Z"],
    ["u U", "g G", "u U", "г Г", "u U", "u U"],
    ["i I", "c C", "i I", "ш Ш", "i I", "i I"],
    ["o O", "r R", "o O", "щ Щ", "o O", "o O"],
    ["p P", "l L", "p P", "з З", "p P", "p P"],
    ["[ {", "/ ?", "", "х Х", "[ {", "ü Ü"],
    ["] }", "= +", "", "ъ Ъ", "] }", "+ *"],
    ["a A", "a A", "q Q", "ф Ф", "a A", "a A"],
    ["s S", "o O", "s S", "ы Ы", "s S", "s S"],
    ["d D", "e E", "d D", "в В", "d D", "d D"],
    ["f F", "u U", "f F", "а А", "f F", "f F"],
    ["g G", "i I", "g G", "п П", "g G", "g G"],
    ["h H", "d D", "h H", "р Р", "h H", "h H"],
    ["j J", "h H", "j J", "о О", "j J", "j J"],
    ["k K", "t T", "k K", "л Л", "k K", "k K"],
    ["l L", "n N", "l L", "д Д", "l L", "l L"],
    ["; :", "s S", "m M", "ж Ж", "; :", "ö Ö"],
    ["quote dquote", "- _", "", "э Э", "quote atsign", "ä Ä"],
    ["z Z", "; :", "w W", "я Я", "z Z", "y Y"],
    ["x X", "q Q", "x X", "ч Ч", "x X", "x X"],
    ["c C", "j J", "c C", "с С", "c C", "c C"],
    ["v V", "k K", "v V", "м М", "v V", "v V"],
    ["b B", "x X", "b B", "и И", "b B", "b B"],
    ["n N", "b B", "n N", "т Т", "n N", "n N"],
    ["m M", "m M", ", ?", "ь Ь", "m M", "m M"],
    [", <", "w W", "; .", "б Б", ", <", ", ;"],
    [". >", "v V", ": /", "ю Ю", ". >", ". :"],
    ["/ ?", "z Z", "! §", ". ,", "/ ?", "- _"],
]

ZONES = [
    ["grave ~ 1 ! q a z", "grave ~ 1 ! quote dquote a ; :", "& 1 a q w", "ё Ё 1 ! й ф я", "grave ¬ 1 ! q a z",
     "1 ! q a y"],
    ["2 atsign 3 # w s x", "2 atsign 3 # , < o q", "2 dquote 3 z s x", "2 dquote 3 № ц ы ч", "2 dquote 3 £ w s x",
     "2 dquote 3 § w s x"],
    ["4 $ e d c", "4 $ . > e j", "quote 4 e d c", "4 ; у в с", "4 $ e d c", "4 $ e d c"],
    ["5 % r f v 6 ^ t g v b", "5 % 6 ^ p y u i x k", "( 5 r f v - 6 t g b", "5 % к а м 6 : е п м и",
     "5 % r f v 6 ^ t g v b", "5 % r f v 6 & t g v b"],
    ["7 & y u h j n m", "7 & f d b g h m", "7 y h n u j , ?", "7 ? н р т о г ь", "7 & y u h j n m",
     "7 / z u h j n m"],
    ["8 * i k , <", "8 * c t w", "8 _ i k ; .", "8 * ш л б", "8 * i k , <", "8 ( i k , ;"],
    ["9 ( o l . >", "9 ( r n v", "9 o l : /", "9 ( щ д ю", "9 ( o l . >", "9 ) o l . :"],
    ["0 ) - _ = + p [ { ] } ; : quote dquote / ?", "0 ) [ ] { } l / ? = + s - _ z", "0 ) = + p m ! §",
     "0 ) - _ = + з х ъ ж э . ,", "0 ) - _ = + p [ { ] } ; : quote atsign / ?", "p 0 = ß ? ü + * ö ä - _ # quote"],
    ["space"] * 6,
]

ZONE_NAMES = ["left pinky finger", "left ring finger", "left middle finger", "left index finger",
              "right index finger", "right middle finger", "right ring finger", "right pinky finger", "thumbs"]

LEFT_SHIFT = [
    "& * ( ) _ + Y U I O P { } H J K L : N M < > ? dquote",
    "& * ( ) { } bar F G C R L ? + D H T N S _ B M W V Z",
    "7 8 9 0 + Y U I O P H J K L M N ? . / §",
    "? * ( ) _ + Н Г Ш Щ З Х Ъ Р О Л Д Ж Э Т Ь Б Ю ,",
    "atsign & * ( ) _ + Y U I O P { } H J K L : N M < > ?",
    "/ ( ) = ? Z U I O P Ü * H J K L Ö Ä N M ; : _",
]
RIGHT_SHIFT = [
    "~ ! atsign # $ % ^ Q W E R T A S D F G Z X V C B",
    "~ ! atsign # $ % ^ dquote < > P Y A O E U I : Q J K X",
    "! dquote § $ % & 1 2 3 4 5 6 A Z E R T Q S D F G W X C V B",
    "Ё ! dquote № ; % : Й Ц У К Е Ф В Ы А П Я Ч М С И",
    "¬ grave dquote ! £ $ % ^ Q W E R T A S D F G Z X V C B",
    "! dquote § $ % & Q W E R T A S D F G Y X C V B",
]

# The shared case table: Latin, Cyrillic without ё, and ü ö ä (ß has no capital here).
_LOWER = "abcdefghijklmnopqrstuvwxyz" + "йцукенгшщзхъфывапролджэячсмитьбю" + "üöä"
_UPPER = {c: c.upper() for c in _LOWER}


def to_upper_key(c):
    return _UPPER.get(c, c)


def lesson_keys(layout, n):
    return tokens(COURSE[n - 1][layout])


def allowed_chars(layout, n):
    """Characters of lessons 1..n, their capitals, and the space."""
    out = {" "}
    for i in range(1, n + 1):
        for c in lesson_keys(layout, i):
            out.add(c)
            out.add(to_upper_key(c))
    return out


def key_of(c, layout):
    for k, row in enumerate(KEYS):
        if c in tokens(row[layout]):
            return k
    return None


def finger_of(c, layout):
    lower = c if c in ("ß", "Я") else {v: k for k, v in _UPPER.items()}.get(c, c)
    for zone, row in enumerate(ZONES):
        if lower in tokens(row[layout]):
            return zone
    return 9


def shift_side(c, layout):
    if c in tokens(LEFT_SHIFT[layout]):
        return "left"
    if c in tokens(RIGHT_SHIFT[layout]):
        return "right"
    return None


def key_row(key):
    return 1 if key <= 12 else 2 if key <= 24 else 3 if key <= 35 else 4


def key_x(key):
    """Horizontal position in key widths, with the usual stagger of the rows."""
    row = key_row(key)
    start, offset = {1: (0, 0.0), 2: (13, 1.5), 3: (25, 1.75), 4: (36, 2.25)}[row]
    return key - start + offset


# Home keys of zones 0-7: the middle row, four keys per hand.
HOME_KEYS = [25, 26, 27, 28, 31, 32, 33, 34]
