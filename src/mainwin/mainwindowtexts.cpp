/*
 * Keeps the main window's default texts in one compile-time table and answers lookups into it by
 * position, by name and kind, or by count per kind. An entry's position ties it to its line in the
 * language file, so the order of the table is data just as much as the texts are. Checks at build
 * time pin the totals. The library menu items sit in two smaller tables of their own, because
 * their captions are not translated, and are handed out as views without copying.
 */
#include "mainwin/mainwindowtexts.h"

#include <iterator>

namespace quindle {

namespace {

using K = TextKind;

// Code order of the window: menus, the text panel's part strips, the statistics
// panel tab by tab (each value label after its title), the keyboard panel, the race
// panel, the drill panel's strips, the mode shapes of the background.
constexpr WindowText texts[] = {
    {"N_File", K::Menu, "File"},
    {"N_Change_user", K::Menu, "Change user..."},
    {"N_Exit", K::Menu, "Exit"},
    {"N_Mode", K::Menu, "Mode"},
    {"N_Lesson", K::Menu, "Lesson mode"},
    {"N_Extreme", K::Menu, "Extreme Typing mode"},
    {"N_Problem", K::Menu, "Problem Symbols mode"},
    {"N_Test", K::Menu, "Typing Test mode"},
    {"N_Exam", K::Menu, "Exam mode"},
    {"N_Network", K::Menu, "Network Challenge mode"},
    {"N_Mode_menu", K::Menu, "Typing mode menu"},
    {"N_Archive", K::Menu, "Records' Archive"},
    {"N_Settings", K::Menu, "User settings"},
    {"N_Library", K::Menu, "Library"},
    {"N_Lyrics", K::Menu, "Lyrics"},
    {"N_Articles", K::Menu, "Articles"},
    {"N_Source_code", K::Menu, "Source code"},
    {"N_Test_exercises", K::Menu, "Test exercises"},
    {"N_Lessons_exercises", K::Menu, "Lessons exercises"},
    {"N_Target_test", K::Menu, "Typing test"},
    {"N_Target_extreme", K::Menu, "Extreme typing"},
    {"N_Help", K::Menu, "Help"},
    {"N_Contents", K::Menu, "Contents..."},
    {"N_About", K::Menu, "About Quindle PRO Typing Tutor"},
    {"N_Tips", K::Menu, "Tip of the day"},
    {"N_Introduction", K::Menu, "Introduction..."},
    {"N_Site", K::Menu, "Quindle site"},
    {"N_Forum", K::Menu, "Quindle forum"},

    {"Panel23_1", K::Caption, "Information"},
    {"Panel23_2", K::Caption, "Adaptation"},
    {"Panel23_3", K::Caption, "Improvisation"},
    {"Panel23_4", K::Caption, "Realization"},
    {"Panel28_1", K::Caption, "Information"},
    {"Panel28_2", K::Caption, "Adaptation"},
    {"Panel28_3", K::Caption, "Improvisation"},
    {"Panel28_4", K::Caption, "Realization"},
    {"Panel40_1", K::Caption, "Part No.1"},
    {"Panel40_2", K::Caption, "Part No.2"},
    {"Panel40_3", K::Caption, "Part No.3"},
    {"Panel44_1", K::Caption, "Part No.1"},
    {"Panel44_2", K::Caption, "Part No.2"},
    {"Panel44_3", K::Caption, "Part No.3"},

    {"Chart1", K::Other, "Symbols per second"},
    {"TabSheet1", K::Tab, " Mistypes "},
    {"Static_num_errors", K::Other, "Mistypes:"},
    {"Label_num_errors", K::Hint, "Number of mistypes of left hand + of right hand"},
    {"Static_errors_common", K::Other, "Frequent mistypes:"},
    {"Label_errors_common", K::Hint, "Frequent mistype of left\\right hand"},
    {"Static_int_sym", K::Other, "Symbols between mistypes:"},
    {"Label_int_sym", K::Hint, "Average amount of correctly typed symbols between two mistypes"},
    {"Static_time_int", K::Other, "Time between mistypes:"},
    {"Label_time_int", K::Hint, "Average Time with no mistypes"},
    {"TabSheet2", K::Tab, " Left Hand "},
    {"Static_left_acc", K::Other, "Accuracy:"},
    {"Label_left_acc", K::Hint, "Percentage of Correctly typed symbols"},
    {"Static_left_common", K::Other, "Frequent mistype:"},
    {"Label_left_common", K::Hint, "Most Frequent mistype"},
    {"Static_left_procent", K::Other, "Share of time:"},
    {"Label_left_procent", K::Hint, "Percentage of time spent on left hand typing"},
    {"Static_speed_left", K::Other, "Speed:"},
    {"Label_speed_left", K::Hint, "Av. speed of left hand typing"},
    {"TabSheet3", K::Tab, "Right hand"},
    {"Static_right_acc", K::Other, "Accuracy:"},
    {"Label_right_acc", K::Hint, "Percentage of Correctly typed symbols"},
    {"Static_right_common", K::Other, "Frequent mistype:"},
    {"Label_right_common", K::Hint, "Most Frequent mistype"},
    {"Static_right_procent", K::Other, "Share of time:"},
    {"Label_right_procent", K::Hint, "Percentage of time spent on right hand typing"},
    {"Static_speed_right", K::Other, "Speed:"},
    {"Label_speed_right", K::Hint, "Av. speed of right hand typing"},
    {"TabSheet4", K::Tab, "Statistics"},
    {"Static_avg_speed", K::Other, "Average speed:"},
    {"Label_avg_speed", K::Hint, "Average typing speed"},
    {"Static_max_speed", K::Other, "Maximal speed:"},
    {"Label_max_speed", K::Hint, "Maximal typing speed"},
    {"Static_accuracy", K::Other, "Accuracy:"},
    {"Label_accuracy", K::Hint, "Typing accuracy"},
    {"CGauge_progress", K::Hint, "Typing Progress"},

    {"Panel_0", K::Hint, "Left pinky finger mistypes"},
    {"Panel_1", K::Hint, "Left ring finger mistypes"},
    {"Panel_2", K::Hint, "Left middle finger mistypes"},
    {"Panel_3", K::Hint, "Left index finger mistypes"},
    {"Panel_4", K::Hint, "Right index finger mistypes"},
    {"Panel_5", K::Hint, "Right middle finger mistypes"},
    {"Panel_6", K::Hint, "Right ring finger mistypes"},
    {"Panel_7", K::Hint, "Right pinky finger mistypes"},
    {"SpeedButton_rec_play", K::Hint, "Start Replay"},
    {"SpeedButton_rec_rewind", K::Hint, "Restart Replay"},
    {"SpeedButton_rec_stop", K::Hint, "Exit Replay"},
    {"SpeedButton2", K::Caption, "Restart typing"},
    {"SpeedButton1", K::Caption, "Pause typing"},
    {"SpeedButton3", K::Caption, "Resume typing"},

    {"Label_race_position", K::Caption, "Opponent / your lead:"},
    {"Label_race_time", K::Caption, "Opponent needs:"},

    {"Panel5_1", K::Caption, "Information"},
    {"Panel5_2", K::Caption, "Adaptation"},
    {"Panel5_3", K::Caption, "Improvisation"},
    {"Panel5_4", K::Caption, "Realization"},
    {"Panel35_1", K::Caption, "Part No.1"},
    {"Panel35_2", K::Caption, "Part No.2"},
    {"Panel35_3", K::Caption, "Part No.3"},

    {"ShapeLesson", K::Hint, "Lesson mode"},
    {"ShapeExtreme", K::Hint, "Extreme Typing mode"},
    {"ShapeProblem", K::Hint, "Problem Symbols mode"},
    {"ShapeTest", K::Hint, "Typing Test mode"},
    {"ShapeExam", K::Hint, "Exam mode"},
    {"Shape14", K::Hint, "Network Challenge mode"},
};

// A matching kind converts to 1 and any other to 0, so the sum is the count. Being constexpr, it
// serves both the build checks below and the run-time count, and the two cannot disagree.
constexpr int countOf(K kind)
{
    int n = 0;
    for (const WindowText &t : texts)
        n += t.kind == kind;
    return n;
}

// The language files of every language are made to these numbers.
static_assert(std::size(texts) == 107);
// The four checks by kind cover the whole table: 26 + 33 + 28 + 20 = 107. A new entry stops the
// build until both its own kind's number and the total are raised, and turning a Caption into a
// Hint trips two checks. Swapping two entries of the table passes them all but changes which file
// line each one gets, so the order has to be kept by hand.
static_assert(countOf(K::Caption) == 26);
static_assert(countOf(K::Hint) == 33);
static_assert(countOf(K::Menu) == 28);
// Tabs and other texts share one sum: 4 page titles, the chart's title and 15 captions of figures.
static_assert(countOf(K::Tab) + countOf(K::Other) == 20);

} // namespace

// Taken from the array itself, so loops that use it follow the table when it grows.
int mainWindowTextCount()
{
    return static_cast<int>(std::size(texts));
}

const WindowText *mainWindowText(int index)
{
    // Valid indices run from 0 to 106; both 107 and -1 give null. A failed name lookup also yields
    // -1, so its result can be passed straight in here and only the pointer tested.
    if (index < 0 || index >= mainWindowTextCount())
        return nullptr;
    // Points into the static table: the caller does not own it, and it stays valid for the whole
    // run.
    return &texts[index];
}

int mainWindowTextIndex(const char *objectName, TextKind kind)
{
    // Name and kind form the key together: SpeedButton1 is listed as a Caption, so asking for it
    // as a Hint finds nothing. A found index is the position that mainWindowText() takes.
    return textIndex(texts, objectName, kind);
}

int mainWindowTextCount(TextKind kind)
{
    // Walks the table on each call and gives 0 for a kind that has no entries.
    return countOf(kind);
}

namespace {

// Each doubled backslash is one character in the string. Caption and folder are separate fields
// even where the names agree, so renaming a folder on disk means changing the folder field, while
// the caption may stay.
constexpr LibraryMenuItem lyrics[] = {
    {"N_Lyrics_1", "Anna Verde", "lyrics\\Anna Verde\\"},
    {"N_Lyrics_2", "Northwind Trio", "lyrics\\Northwind Trio\\"},
    {"N_Lyrics_3", "The Lantern Keepers", "lyrics\\The Lantern Keepers\\"},
    {"N_Lyrics_4", "Ruby Hollow", "lyrics\\Ruby Hollow\\"},
};

// These folders start with programming although the menu is called Source code, so a path has to
// come from the folder field and cannot be built from menu captions.
constexpr LibraryMenuItem sourceCode[] = {
    {"N_Perl", "Perl", "programming\\Perl\\"},
    {"N_Cpp", "C++", "programming\\C++\\"},
    {"N_Java", "Java", "programming\\Java\\"},
    {"N_Pascal", "Pascal", "programming\\Pascal\\"},
    {"N_Assembler", "Assembler", "programming\\Assembler\\"},
    {"N_HTML", "HTML", ""},
};

} // namespace

// The span looks at the static array, so it can be kept for the whole run, and its size follows
// the array.
std::span<const LibraryMenuItem> lyricsMenuItems()
{
    return lyrics;
}
std::span<const LibraryMenuItem> sourceCodeMenuItems()
{
    return sourceCode;
}

} // namespace quindle
