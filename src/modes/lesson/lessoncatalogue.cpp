/*
 * Holds the course as a table of readable tokens and answers which bytes a lesson introduces and
 * where its four files are. The table is turned into code page bytes once, on first use, and the
 * key queries read that copy through lessonKeys. Lesson numbers are 1-based at the interface and
 * 0-based in the arrays; validLesson guards the way in, so unknown layouts or lessons come out as
 * empty results or zero counts. Paths are built as relative text; informationPath is the one that
 * looks at the disk.
 */
#include "modes/lesson/lessoncatalogue.h"

#include "base/paths.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/linepieces.h"

#include <QFileInfo>
#include <QStringList>

namespace quindle::lesson {

namespace {

// One row per lesson; columns eng, dvo, aze, rus, uk, ger. Characters separated by
// blanks, with words for those that would be hard to read in a list.
constexpr const char *kCourse[kLessonCount][kLayoutCount] = {
    {"a s d f", "a o e u", "q s d f", "ф ы в а", "a s d f", "a s d f"},
    {"j k l : ;", "h t n s", "j k l m", "о л д ж", "j k l : ;", "j k l ö"},
    {"g h quote dquote", "i d - _", "g h", "п р э", "g h quote atsign", "g h"},
    {"e i", ". > c", "e i", "у ш", "e i", "e i"},
    {"r u", "p g", "r u", "к г", "r u", "r u"},
    {"t y", "y f", "t y", "е н", "t y", "t z"},
    {"w o", ", < r", "z o", "ц щ", "w o", "w o"},
    {"q p", "quote dquote l", "a p", "й з", "q p", "q p"},
    {"v n", "k b", "v n", "м т", "v n", "v n"},
    {"b m", "x m", "b , ?", "и ь", "b m", "b m"},
    {"c , <", "j w", "c ; .", "с б", "c , <", "c , ;"},
    {"x . >", "q v", "x : /", "ч ю", "x . >", "x . :"},
    {"z / ?", "; : z", "w ! §", "я . ,", "z / ?", "y - _"},
    {"{ } [ ]", "/ = ? +", "space", "х ъ", "{ } [ ]", "ü + *"},
    {"1 2 ! atsign", "1 2 ! atsign", "& 1 2", "1 2 ! dquote", "1 2 ! dquote", "1 2 ! dquote"},
    {"9 0 ( )", "9 0 ( )", "9 0", "9 0 ( )", "9 0 ( )", "9 0 ) ="},
    {"3 4 # $", "3 4 # $", "dquote quote 3 4", "3 4 № ;", "3 4 £ $", "3 4 § $"},
    {"5 6 % ^", "5 6 % ^", "( - 5 6", "5 6 % :", "5 6 % ^", "5 6 % &"},
    {"7 8 & *", "7 8 & *", "_ 7 8", "7 8 ? *", "7 8 & *", "7 8 / ("},
    {"- = _ + grave ~", "[ ] { }", ") = +", "- = _ + ё Ё", "- = _ + grave ¬", "9 0 ) ="},
    {"space", "space", "space", "space", "space", "space"},
};

// Turns one table cell into code page bytes in the order of its tokens. Cells are UTF-8 and blanks
// separate the tokens, so a blank itself has to be written as a word: "g h quote dquote" gives g,
// h, ' and ".
QByteArray cellBytes(const char *utf8, int layout)
{
    static const struct {
        const char *word;
        char byte;
    } words[] = {{"space", ' '}, {"grave", '`'}, {"quote", '\''}, {"dquote", '"'}, {"atsign", '@'}};
    QByteArray out;
    const QStringList tokens = QString::fromUtf8(utf8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &t : tokens) {
        bool isWord = false;
        for (const auto &w : words) {
            if (t == QLatin1String(w.word)) {
                out.append(w.byte);
                isWord = true;
                break;
            }
        }
        if (isWord)
            continue;
        Q_ASSERT_X(t.size() == 1, "course table", "an entry is one character or a word");
        const auto byte = codepage::fromUnicode(t[0], layout);
        Q_ASSERT_X(byte.has_value(), "course table", "a character outside the code page");
        // Q_ASSERT_X does nothing in a release build, so a character without a byte in the code
        // page is then left out of the lesson instead of being read from an empty optional.
        if (byte)
            out.append(char(*byte));
    }
    return out;
}

struct Course {
    std::array<std::array<QByteArray, kLessonCount>, kLayoutCount> keys;
};

// The table is decoded in the initialiser of a local static, which C++ runs once even when several
// threads arrive together. The indices swap on the way: kCourse is lesson first, keys is layout
// first.
const Course &course()
{
    static const Course c = [] {
        Course built;
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            for (int n = 0; n < kLessonCount; ++n)
                built.keys[layout][n] = cellBytes(kCourse[n][layout], layout);
        }
        return built;
    }();
    return c;
}

bool validLesson(int layout, int n)
{
    return isValidLayout(layout) && n >= 1 && n <= kLessonCount;
}

QString lessonFileName(int n, int part, const char *extension)
{
    return QStringLiteral("les%1_%2.%3").arg(n, 2, 10, QLatin1Char('0')).arg(part).arg(QLatin1String(extension));
}

} // namespace

QByteArray lessonKeys(int layout, int n)
{
    return validLesson(layout, n) ? course().keys[layout][n - 1] : QByteArray();
}

int keyCount(int layout, int n)
{
    return int(lessonKeys(layout, n).size());
}

int keysBefore(int layout, int n)
{
    int sum = 0;
    // Lesson n itself is left out, so courseKeyCount passes kLessonCount + 1 to take in the last
    // one. For eng and n = 3 the sum is 4 + 5 = 9. A larger n stops at the last lesson.
    for (int i = 1; i < n && i <= kLessonCount; ++i)
        sum += keyCount(layout, i);
    return sum;
}

int courseKeyCount(int layout)
{
    return keysBefore(layout, kLessonCount + 1);
}

QByteArray lessonSymbols(int layout, int n)
{
    QByteArray out;
    for (char c : lessonKeys(layout, n)) {
        out.append(c);
        // A byte that toUpperKey leaves unchanged goes in once, so the result can be shorter than
        // twice the key count.
        const quint8 upper = keyboard::toUpperKey(quint8(c));
        if (upper != quint8(c))
            out.append(char(upper));
    }
    return out;
}

// Parts count from 0 in the enum and from 1 in the file name: lesson 3 with PartImprovisation ends
// in les03_3.txt. The extension is picked by the same index, so the list must stay in LessonPart
// order.
QString libraryLessonPath(int layout, int n, int part)
{
    if (!validLesson(layout, n) || part < PartInformation || part > PartRealization)
        return QString();
    static const char *const extensions[] = {"rtf", "pt2", "txt", "txt"};
    const Lesson_info &info = keyboard::layoutInfo(layout);
    return QStringLiteral("library\\%1\\%2\\")
               .arg(QLatin1String(info.libraryFolder), QLatin1String(info.lessonsFolder)) +
           lessonFileName(n, part + 1, extensions[part]);
}

QString informationPath(const QString &programFolder, const LanguageState &languages, int layout, int n)
{
    if (!validLesson(layout, n))
        return QString();
    const Lesson_info &info = keyboard::layoutInfo(layout);
    const QString tail = QStringLiteral("\\Lessons\\") + QLatin1String(info.lessonGuideFolder) + QLatin1Char('\\') +
                         lessonFileName(n, 1, "rtf");
    // Before an account is open there is no current language; an empty name is skipped.
    for (const QByteArray &language :
         {languages.currentLanguageName, languages.defaultLanguageName, QByteArray("rus")}) {
        if (language.isEmpty())
            continue;
        const QString candidate = QStringLiteral("system\\") + folderNameToPath(language) + tail;
        // The full path is needed for the test on disk, but the relative candidate is returned, as
        // for the other parts.
        if (QFileInfo(joinPath(programFolder, candidate)).isFile())
            return candidate;
    }
    return libraryLessonPath(layout, n, PartInformation);
}

LessonFiles lessonFilePaths(const QString &programFolder, const LanguageState &languages, int layout, int n)
{
    return {informationPath(programFolder, languages, layout, n), libraryLessonPath(layout, n, PartAdaptation),
            libraryLessonPath(layout, n, PartImprovisation), libraryLessonPath(layout, n, PartRealization)};
}

} // namespace quindle::lesson
