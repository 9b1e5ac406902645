/*
 * Keeps the English wording of the settings window's controls in one constant table and gives two
 * ways to read it. A row joins a control's object name, the kind of text and the wording; list
 * items also carry their position. settingsTexts hands out the whole table in its order, while
 * settingsDefaultText looks up a single wording by name and kind through englishText. Nothing here
 * changes at run time, so neither function needs any setup or order of calls.
 */
#include "extras/settingstexts.h"

#include <iterator>

namespace quindle {

namespace {
using K = TextKind;

// A control takes one row for each kind of text it shows: CheckBox_keyboard has a caption row and
// a hint row. Because the order follows the language file, a new row belongs at the place of its
// text in that file, not simply at the end. List items must run upward from 0 without gaps, as
// ComboBox1 does with 0, 1, 2, because setListItem empties a combo box at index 0 and appends from
// then on. Spaces at the ends, as in " Panels ", are part of the wording.
constexpr WindowText kTexts[] = {
    {"Form_settings", K::Caption, " Program Settings"},
    {"TabSheet1", K::Tab, "Main"},
    {"GroupBox_panels", K::Caption, " Panels "},
    {"CheckBox_keyboard", K::Caption, "Show Virtual Keyboard"},
    {"CheckBox_keyboard", K::Hint, "Show the keyboard under the typing text"},
    {"CheckBox_hands", K::Caption, "Show Hands Tabs"},
    {"CheckBox_hands", K::Hint, "Show the hands over the virtual keyboard"},
    {"CheckBox_panel", K::Caption, "Statistics while typing"},
    {"CheckBox_panel", K::Hint, "Update the statistics panel during a session"},
    {"CheckBox_panel2", K::Caption, "Statistics while replaying"},
    {"CheckBox_panel2", K::Hint, "Update the statistics panel during a replay"},
    {"CheckBox_panel_extreme", K::Caption, "Show Extreme Panel"},
    {"CheckBox_panel_extreme", K::Hint, "Leadership panel reflected in the Extreme Typing Mode"},
    {"CheckBox_show_res", K::Caption, "Show the Lesson Report"},
    {"CheckBox_show_res", K::Hint, "Show the report at the end of a lesson"},
    {"CheckBox2", K::Caption, "Switch Graph Background"},
    {"CheckBox2", K::Hint, "Coloured background of the speed chart"},
    {"ComboBox1", K::Hint, "Unit of every speed the program shows"},
    {"ComboBox1", K::ListItem, 0, "Speed unit: CPS (char/sec)"},
    {"ComboBox1", K::ListItem, 1, "Speed unit: CPM (char/min)"},
    {"ComboBox1", K::ListItem, 2, "Speed unit: WPM (word/min)"},
    {"ComboEnter", K::Hint, "What ends a line of the typing text"},
    {"ComboEnter", K::ListItem, 0, "End of string: Press nothing"},
    {"ComboEnter", K::ListItem, 1, "End of string: Press \"Enter\""},
    {"ComboEnter", K::ListItem, 2, "End of string: Press \"Space\""},
    {"GroupBox_sound", K::Caption, " Sound "},
    {"CheckBox_correct", K::Caption, "Correct Symbol"},
    {"CheckBox_correct_replay", K::Caption, "Correct Symbol while replay"},
    {"CheckBox_sound_error", K::Caption, "Mistype"},
    {"CheckBox_tab", K::Caption, "Tab"},
    {"CheckBox_button", K::Caption, "Menu Button"},
    {"CheckBox_win", K::Caption, "Victory Sound"},
    {"CheckBox_loose", K::Caption, "Loosing Sound"},
    {"TabSheet2", K::Tab, "Learning"},
    {"GroupBox_speed", K::Caption, " Speed Grade "},
    {"TrackBar_coeff_speed", K::Hint,
     "Speed coefficient K: the speed grade is K times the speed in characters per second"},
    {"Label_coeff_speed_title", K::Caption, "K ="},
    {"Label_speed_min_title", K::Caption, "Grade 30 from:"},
    {"Label_speed_max_title", K::Caption, "Grade 40 from:"},
    {"GroupBox_accur", K::Caption, " Accuracy Grade  "},
    {"TrackBar_coeff_accur", K::Hint, "Accuracy coefficient C: every percent of mistypes costs C points"},
    {"Label_coeff_accur_title", K::Caption, "C ="},
    {"Label_accur_min_title", K::Caption, "Grade 30 from:"},
    {"Label_accur_max_title", K::Caption, "Grade 40 from:"},
    {"GroupBox_balance", K::Caption, " Balance "},
    {"Label_balance_title", K::Caption, "Speed and accuracy:"},
    {"BitBtn4", K::Caption, "Easy"},
    {"BitBtn4", K::Hint, "For schools"},
    {"BitBtn5", K::Caption, "Normal"},
    {"BitBtn5", K::Hint, "For colleges, organizations"},
    {"BitBtn6", K::Caption, "Hard"},
    {"BitBtn6", K::Hint, "For professional typists, programmers"},
    {"GroupBox_learning", K::Caption, " Learning settings "},
    {"CheckBox_system", K::Caption, "Systematic"},
    {"CheckBox_system", K::Hint, "Follow the weekly learning plan"},
    {"Label5", K::Caption, "Learning Plan:"},
    {"TrackBar_sys_mins", K::Hint, "Working time of one plan week"},
    {"Label_plan_week", K::Caption, "per week"},
    {"CheckBox1", K::Caption, "Inf. in menu"},
    {"CheckBox1", K::Hint, "Show the plan figures in the mode menu"},
    {"BitBtn3", K::Caption, "New Week"},
    {"BitBtn3", K::Hint, "Choose current day as the first day of working week"},
    {"TabSheet3", K::Tab, "Interface"},
    {"GroupBox_typing", K::Caption, " Typing Window "},
    {"Label_untyped", K::Caption, "Untyped Text:"},
    {"Label_typed", K::Caption, "Typed Text:"},
    {"Label_competitor", K::Caption, "Opponent's Text:"},
    {"Label_messages", K::Caption, "Messages:"},
    {"Label_personal", K::Caption, "Typing Parameters:"},
    {"GroupBox_important", K::Caption, " Important Panels "},
    {"Label_clock_fore", K::Caption, "Text Color:"},
    {"Label_clock_back", K::Caption, "Background Color:"},
    {"GroupBox_clock", K::Caption, " Time on the bottom panel "},
    {"RadioButton_week_start", K::Caption, "Time since the beginning of week"},
    {"RadioButton_week_end", K::Caption, "Time till the end of week"},
    {"RadioButton_from_run", K::Caption, "Time since launch"},
    {"TabSheet4", K::Tab, "Reports settings"},
    {"GroupBox_paper", K::Caption, " Page Format "},
    {"RadioButton1", K::Caption, "Standart A4 (210mm x 297mm)"},
    {"RadioButton2", K::Caption, "US Letter (215mm x 279mm)"},
    {"TabSheet5", K::Tab, "Language"},
    {"Label_languages", K::Caption, "Available languages:"},
    {"ListBox1", K::Hint, "Language of the program's windows"},
    {"Label_language_note", K::Caption, "The chosen language is used once the settings are saved."},
    {"Button1", K::Caption, "Wallpaper"},
    {"Button1", K::Hint, "Choose a background picture for the typing window"},
    {"Panel1", K::Caption, "Don't forget to save changes!"},
    {"BitBtn_stat", K::Caption, "Save"},
    {"BitBtn_stat", K::Hint, "Save Setting Changes"},
    {"BitBtn1", K::Caption, "Current"},
    {"BitBtn1", K::Hint, "Return to Default Settings"},
    {"BitBtn2", K::Caption, "Back..."},
    {"BitBtn2", K::Hint, "Return to Typing Mode Menu"},
};
// Stops the build when a row is added or dropped without this count being changed too. It counts
// rows, not controls, so BitBtn4 with its caption and hint adds two. It cannot notice two rows
// that have changed places.
static_assert(std::size(kTexts) == 93);
} // namespace

// The table has static storage, so the result can be kept for the life of the program even if it
// only refers to the rows.
WindowTextOrder settingsTexts()
{
    return kTexts;
}

// Name and kind are both needed for the search: BitBtn4 with Caption gives "Easy", with Hint "For
// schools". No position is passed on, so the three ListItem rows of ComboBox1 cannot be told apart
// through this function; read those from settingsTexts.
QString settingsDefaultText(const char *object, TextKind kind)
{
    return englishText(kTexts, object, kind);
}

} // namespace quindle
