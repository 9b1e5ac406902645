#include "extras/settingstexts.h"

#include <QByteArrayView>
#include <iterator>

namespace quindle
{

namespace
{
constexpr SettingsText kTexts[] = {
    {"Form_settings", SettingsText::Caption, " Program Settings"},
    {"TabSheet1", SettingsText::Caption, "Main"},
    {"GroupBox_panels", SettingsText::Caption, " Panels "},
    {"CheckBox_keyboard", SettingsText::Caption, "Show Virtual Keyboard"},
    {"CheckBox_keyboard", SettingsText::Hint, "Show the keyboard under the typing text"},
    {"CheckBox_hands", SettingsText::Caption, "Show Hands Tabs"},
    {"CheckBox_hands", SettingsText::Hint, "Show the hands over the virtual keyboard"},
    {"CheckBox_panel", SettingsText::Caption, "Statistics while typing"},
    {"CheckBox_panel", SettingsText::Hint, "Update the statistics panel during a session"},
    {"CheckBox_panel2", SettingsText::Caption, "Statistics while replaying"},
    {"CheckBox_panel2", SettingsText::Hint, "Update the statistics panel during a replay"},
    {"CheckBox_panel_extreme", SettingsText::Caption, "Show Extreme Panel"},
    {"CheckBox_panel_extreme", SettingsText::Hint, "Leadership panel reflected in the Extreme Typing Mode"},
    {"CheckBox_show_res", SettingsText::Caption, "Show the Lesson Report"},
    {"CheckBox_show_res", SettingsText::Hint, "Show the report at the end of a lesson"},
    {"CheckBox2", SettingsText::Caption, "Switch Graph Background"},
    {"CheckBox2", SettingsText::Hint, "Coloured background of the speed chart"},
    {"ComboBox1", SettingsText::Hint, "Unit of every speed the program shows"},
    {"ComboBox1", SettingsText::Item, "Speed unit: CPS (char/sec)"},
    {"ComboBox1", SettingsText::Item, "Speed unit: CPM (char/min)"},
    {"ComboBox1", SettingsText::Item, "Speed unit: WPM (word/min)"},
    {"ComboEnter", SettingsText::Hint, "What ends a line of the typing text"},
    {"ComboEnter", SettingsText::Item, "End of string: Press nothing"},
    {"ComboEnter", SettingsText::Item, "End of string: Press \"Enter\""},
    {"ComboEnter", SettingsText::Item, "End of string: Press \"Space\""},
    {"GroupBox_sound", SettingsText::Caption, " Sound "},
    {"CheckBox_correct", SettingsText::Caption, "Correct Symbol"},
    {"CheckBox_correct_replay", SettingsText::Caption, "Correct Symbol while replay"},
    {"CheckBox_sound_error", SettingsText::Caption, "Mistype"},
    {"CheckBox_tab", SettingsText::Caption, "Tab"},
    {"CheckBox_button", SettingsText::Caption, "Menu Button"},
    {"CheckBox_win", SettingsText::Caption, "Victory Sound"},
    {"CheckBox_loose", SettingsText::Caption, "Loosing Sound"},
    {"TabSheet2", SettingsText::Caption, "Learning"},
    {"GroupBox_speed", SettingsText::Caption, " Speed Grade "},
    {"TrackBar_coeff_speed", SettingsText::Hint,
     "Speed coefficient K: the speed grade is K times the speed in characters per second"},
    {"Label_coeff_speed_title", SettingsText::Caption, "K ="},
    {"Label_speed_min_title", SettingsText::Caption, "Grade 30 from:"},
    {"Label_speed_max_title", SettingsText::Caption, "Grade 40 from:"},
    {"GroupBox_accur", SettingsText::Caption, " Accuracy Grade  "},
    {"TrackBar_coeff_accur", SettingsText::Hint, "Accuracy coefficient C: every percent of mistypes costs C points"},
    {"Label_coeff_accur_title", SettingsText::Caption, "C ="},
    {"Label_accur_min_title", SettingsText::Caption, "Grade 30 from:"},
    {"Label_accur_max_title", SettingsText::Caption, "Grade 40 from:"},
    {"GroupBox_balance", SettingsText::Caption, " Balance "},
    {"Label_balance_title", SettingsText::Caption, "Speed and accuracy:"},
    {"BitBtn4", SettingsText::Caption, "Easy"},
    {"BitBtn4", SettingsText::Hint, "For schools"},
    {"BitBtn5", SettingsText::Caption, "Normal"},
    {"BitBtn5", SettingsText::Hint, "For colleges, organizations"},
    {"BitBtn6", SettingsText::Caption, "Hard"},
    {"BitBtn6", SettingsText::Hint, "For professional typists, programmers"},
    {"GroupBox_learning", SettingsText::Caption, " Learning settings "},
    {"CheckBox_system", SettingsText::Caption, "Systematic"},
    {"CheckBox_system", SettingsText::Hint, "Follow the weekly learning plan"},
    {"Label5", SettingsText::Caption, "Learning Plan:"},
    {"TrackBar_sys_mins", SettingsText::Hint, "Working time of one plan week"},
    {"Label_plan_week", SettingsText::Caption, "per week"},
    {"CheckBox1", SettingsText::Caption, "Inf. in menu"},
    {"CheckBox1", SettingsText::Hint, "Show the plan figures in the mode menu"},
    {"BitBtn3", SettingsText::Caption, "New Week"},
    {"BitBtn3", SettingsText::Hint, "Choose current day as the first day of working week"},
    {"TabSheet3", SettingsText::Caption, "Interface"},
    {"GroupBox_typing", SettingsText::Caption, " Typing Window "},
    {"Label_untyped", SettingsText::Caption, "Untyped Text:"},
    {"Label_typed", SettingsText::Caption, "Typed Text:"},
    {"Label_competitor", SettingsText::Caption, "Opponent's Text:"},
    {"Label_messages", SettingsText::Caption, "Messages:"},
    {"Label_personal", SettingsText::Caption, "Typing Parameters:"},
    {"GroupBox_important", SettingsText::Caption, " Important Panels "},
    {"Label_clock_fore", SettingsText::Caption, "Text Color:"},
    {"Label_clock_back", SettingsText::Caption, "Background Color:"},
    {"GroupBox_clock", SettingsText::Caption, " Time on the bottom panel "},
    {"RadioButton_week_start", SettingsText::Caption, "Time since the beginning of week"},
    {"RadioButton_week_end", SettingsText::Caption, "Time till the end of week"},
    {"RadioButton_from_run", SettingsText::Caption, "Time since launch"},
    {"TabSheet4", SettingsText::Caption, "Reports settings"},
    {"GroupBox_paper", SettingsText::Caption, " Page Format "},
    {"RadioButton1", SettingsText::Caption, "Standart A4 (210mm x 297mm)"},
    {"RadioButton2", SettingsText::Caption, "US Letter (215mm x 279mm)"},
    {"TabSheet5", SettingsText::Caption, "Language"},
    {"Label_languages", SettingsText::Caption, "Available languages:"},
    {"ListBox1", SettingsText::Hint, "Language of the program's windows"},
    {"Label_language_note", SettingsText::Caption, "The chosen language is used once the settings are saved."},
    {"Button1", SettingsText::Caption, "Wallpaper"},
    {"Button1", SettingsText::Hint, "Choose a background picture for the typing window"},
    {"Panel1", SettingsText::Caption, "Don't forget to save changes!"},
    {"BitBtn_stat", SettingsText::Caption, "Save"},
    {"BitBtn_stat", SettingsText::Hint, "Save Setting Changes"},
    {"BitBtn1", SettingsText::Caption, "Current"},
    {"BitBtn1", SettingsText::Hint, "Return to Default Settings"},
    {"BitBtn2", SettingsText::Caption, "Back..."},
    {"BitBtn2", SettingsText::Hint, "Return to Typing Mode Menu"},
};
static_assert(std::size(kTexts) == 93);
} // namespace

std::span<const SettingsText> settingsTexts()
{
    return kTexts;
}

QString settingsDefaultText(const char *object, SettingsText::Kind kind)
{
    for (const SettingsText &t : kTexts)
        if (t.kind == kind && QByteArrayView(t.object) == QByteArrayView(object))
            return QString::fromLatin1(t.english);
    return {};
}

} // namespace quindle
