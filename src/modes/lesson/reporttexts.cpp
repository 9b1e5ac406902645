/*
 * Holds the wording of the report pages as one table whose row numbers serve as text ids. A new
 * object starts out with the English column copied into its own list, and loading a language then
 * overwrites that list entry by entry through a callback, so an entry the callback does not reach
 * keeps the wording it had. Object names and English defaults are read straight from the table and
 * ignore the loaded language. Numbered messages take a separate path through the form loader, with
 * a fallback supplied by the caller.
 */
#include "modes/lesson/reporttexts.h"

#include "lang/windowtexts.h"

namespace quindle::lesson {

namespace {

using K = TextKind;

// The row position is the text's id, so the rows must stay in step with ReportTexts::Id: row 10,
// for instance, is both Id::Accuracy and "QRLabel_c_accuracy". Several rows share the same
// English, such as "Accuracy:", so only the position tells them apart. A surplus row fails to
// compile, but a missing one compiles and leaves null pointers at the end.
const WindowText kTexts[ReportTexts::kCount] = {
    {"QRLabel_title", K::Caption, "Typing Lesson Diploma on"},
    {"QRLabel_subtitle", K::Caption,
     "Has successfully completed a computer-based Quindle typing lesson with the following results:"},
    {"QRLabel_general", K::Caption, "General Statistics"},
    {"QRLabel_c_file_name", K::Caption, "Text file:"},
    {"QRLabel_c_date", K::Caption, "Date:"},
    {"QRLabel_c_time", K::Caption, "Elapsed time:"},
    {"QRLabel_c_record_name", K::Caption, "Record file:"},
    {"QRLabel_c_text_volume", K::Caption, "Text Volume:"},
    {"QRLabel_mistypes", K::Caption, "Mistypes Statistics"},
    {"QRLabel_c_gross_speed", K::Caption, "Gross speed:"},
    {"QRLabel_c_accuracy", K::Caption, "Accuracy:"},
    {"QRLabel_c_net_speed", K::Caption, "Net speed:"},
    {"QRLabel_c_max_speed", K::Caption, "Max speed:"},
    {"QRLabel_c_net_hits", K::Caption, "Net hits:"},
    {"QRLabel_c_error_hits", K::Caption, "Error hits:"},
    {"QRLabel_c_gross_hits", K::Caption, "Gross hits:"},
    {"QRLabel_c_interval", K::Caption, "Interval:"},
    {"QRLabel_left", K::Caption, "Left Hand Statistics"},
    {"QRLabel_c_left_acc", K::Caption, "Accuracy:"},
    {"QRLabel_c_left_mis", K::Caption, "Frequent mistypes:"},
    {"QRLabel_c_left_time", K::Caption, "Time Ratio:"},
    {"QRLabel_c_left_speed", K::Caption, "Average speed:"},
    {"QRLabel_c_left_indicator", K::Caption, "Mistypes per fingers:"},
    {"QRLabel_right", K::Caption, "Right Hand Statistics"},
    {"QRLabel_c_right_acc", K::Caption, "Accuracy:"},
    {"QRLabel_c_right_mis", K::Caption, "Frequent mistypes:"},
    {"QRLabel_c_right_time", K::Caption, "Time Ratio:"},
    {"QRLabel_c_right_speed", K::Caption, "Average speed:"},
    {"QRLabel_c_right_indicator", K::Caption, "Mistypes per fingers:"},
    {"QRLabel_lesson", K::Caption, "Lesson Statistics"},
    {"QRLabel_c_les_num", K::Caption, "Lesson number:"},
    {"QRLabel_c_new_syms", K::Caption, "New symbols:"},
    {"QRLabel_c_layout", K::Caption, "Keyboard layout:"},
    {"QRLabel_c_speed_grade", K::Caption, "Speed grade:"},
    {"QRLabel_c_accuracy_grade", K::Caption, "Accuracy grade:"},
    {"QRLabel_c_final_grade", K::Caption, "Final grade:"},
    {"QRLabel_speed_graph", K::Caption, "Speed graph"},
    {"QRLabel_mistypes_graph", K::Caption, "Mistypes graph"},
    {"QRLabel_signature", K::Caption, "Signature:"},
    {"QRLabel_title2", K::Caption, "Lesson Progress Diploma on"},
    {"QRLabel_subtitle2", K::Caption,
     "Has successfully completed a computer-based Quindle touch-typing course with the following results:"},
    {"QRLabel_col1", K::Caption, "New syms"},
    {"QRLabel_col2", K::Caption, "Date & time"},
    {"QRLabel_col3", K::Caption, "Tries"},
    {"QRLabel_col4", K::Caption, "Net speed"},
    {"QRLabel_col5", K::Caption, "Accuracy"},
    {"QRLabel_col6", K::Caption, "Final grade"},
    {"QRChart3", K::Caption, "Final grade graph"},
    {"QRChart4", K::Caption, "Accuracy grade graph"},
    {"QRChart5", K::Caption, "Speed grade graph"},
    {"QRLabel_signature2", K::Caption, "Signature:"},
    {"QRLabel_lesson_row", K::Caption, "Lesson"},
    {"QRLabel_title3", K::Caption, "Exam progress information"},
    {"QRLabel_subtitle3", K::Caption,
     "Has successfully completed a computer-based Quindle exam mode with the following results:"},
    {"QRLabel_exam_no", K::Caption, "Exam No"},
    {"QRLabel_c_rows", K::Caption, "Keyboard rows:"},
    {"QRLabel_c_exercises", K::Caption, "Exercises:"},
    {"QRLabel_c_exam_date", K::Caption, "Date & time:"},
    {"QRLabel_second_part", K::Caption, "Second part"},
    {"QRLabel_third_part", K::Caption, "Third part"},
    {"QRLabel_c_exam_time", K::Caption, "Time:"},
    {"QRLabel_c_exam_speed", K::Caption, "Net speed:"},
    {"QRLabel_c_exam_accuracy", K::Caption, "Accuracy:"},
    {"QRLabel_c_exam_break", K::Caption, "Break:"},
    {"QRLabel_c_second_grade", K::Caption, "Second part grade:"},
    {"QRLabel_c_third_grade", K::Caption, "Third part grade:"},
    {"QRLabel_c_summary_grade", K::Caption, "Summary grade:"},
    {"QRLabel_c_medal", K::Caption, "Awarded medal:"},
};

} // namespace

ReportTexts::ReportTexts()
{
    // Gives the list its full kCount entries up front, which load() depends on because it assigns
    // by index and never appends.
    for (const WindowText &e : kTexts)
        m_texts << QString::fromUtf8(e.english);
}

void ReportTexts::load(int languageId, const QString &programFolder, const LanguageState &languages,
                       MessageSink &messages)
{
    // The form loader hands back each text with its file position, and that position is used
    // unchanged as the index into m_texts. A callback index of kCount or more would fall outside
    // the list, hence the count passed along with it.
    m_form.load(languageId, kCount, programFolder, languages, messages,
                [this](int i, const QString &text) { m_texts[i] = text; });
}

const char *ReportTexts::objectName(int id)
{
    // An id outside 0 to kCount - 1 gives an empty string instead of a null pointer, so the result
    // can go directly into a QString or a string comparison.
    return id >= 0 && id < kCount ? kTexts[id].object : "";
}

const char *ReportTexts::english(int id)
{
    // Returns the built-in wording even after load() has replaced the displayed one; text() gives
    // the current wording.
    return id >= 0 && id < kCount ? kTexts[id].english : "";
}

QString ReportTexts::message(int n, const QString &fallback) const
{
    // An empty message counts as absent, so a blank entry in the list also yields the fallback.
    const QString m = m_form.message(n);
    return m.isEmpty() ? fallback : m;
}

} // namespace quindle::lesson
