#include "modes/lesson/reporttexts.h"

namespace quindle::lesson {

namespace {

struct Entry {
    const char *object;
    const char *english;
};

const Entry kTexts[ReportTexts::kCount] = {
    {"QRLabel_title", "Typing Lesson Diploma on"},
    {"QRLabel_subtitle",
     "Has successfully completed a computer-based Quindle typing lesson with the following results:"},
    {"QRLabel_general", "General Statistics"},
    {"QRLabel_c_file_name", "Text file:"},
    {"QRLabel_c_date", "Date:"},
    {"QRLabel_c_time", "Elapsed time:"},
    {"QRLabel_c_record_name", "Record file:"},
    {"QRLabel_c_text_volume", "Text Volume:"},
    {"QRLabel_mistypes", "Mistypes Statistics"},
    {"QRLabel_c_gross_speed", "Gross speed:"},
    {"QRLabel_c_accuracy", "Accuracy:"},
    {"QRLabel_c_net_speed", "Net speed:"},
    {"QRLabel_c_max_speed", "Max speed:"},
    {"QRLabel_c_net_hits", "Net hits:"},
    {"QRLabel_c_error_hits", "Error hits:"},
    {"QRLabel_c_gross_hits", "Gross hits:"},
    {"QRLabel_c_interval", "Interval:"},
    {"QRLabel_left", "Left Hand Statistics"},
    {"QRLabel_c_left_acc", "Accuracy:"},
    {"QRLabel_c_left_mis", "Frequent mistypes:"},
    {"QRLabel_c_left_time", "Time Ratio:"},
    {"QRLabel_c_left_speed", "Average speed:"},
    {"QRLabel_c_left_indicator", "Mistypes per fingers:"},
    {"QRLabel_right", "Right Hand Statistics"},
    {"QRLabel_c_right_acc", "Accuracy:"},
    {"QRLabel_c_right_mis", "Frequent mistypes:"},
    {"QRLabel_c_right_time", "Time Ratio:"},
    {"QRLabel_c_right_speed", "Average speed:"},
    {"QRLabel_c_right_indicator", "Mistypes per fingers:"},
    {"QRLabel_lesson", "Lesson Statistics"},
    {"QRLabel_c_les_num", "Lesson number:"},
    {"QRLabel_c_new_syms", "New symbols:"},
    {"QRLabel_c_layout", "Keyboard layout:"},
    {"QRLabel_c_speed_grade", "Speed grade:"},
    {"QRLabel_c_accuracy_grade", "Accuracy grade:"},
    {"QRLabel_c_final_grade", "Final grade:"},
    {"QRLabel_speed_graph", "Speed graph"},
    {"QRLabel_mistypes_graph", "Mistypes graph"},
    {"QRLabel_signature", "Signature:"},
    {"QRLabel_title2", "Lesson Progress Diploma on"},
    {"QRLabel_subtitle2",
     "Has successfully completed a computer-based Quindle touch-typing course with the following results:"},
    {"QRLabel_col1", "New syms"},
    {"QRLabel_col2", "Date & time"},
    {"QRLabel_col3", "Tries"},
    {"QRLabel_col4", "Net speed"},
    {"QRLabel_col5", "Accuracy"},
    {"QRLabel_col6", "Final grade"},
    {"QRChart3", "Final grade graph"},
    {"QRChart4", "Accuracy grade graph"},
    {"QRChart5", "Speed grade graph"},
    {"QRLabel_signature2", "Signature:"},
    {"QRLabel_lesson_row", "Lesson"},
    {"QRLabel_title3", "Exam progress information"},
    {"QRLabel_subtitle3", "Has successfully completed a computer-based Quindle exam mode with the following results:"},
    {"QRLabel_exam_no", "Exam No"},
    {"QRLabel_c_rows", "Keyboard rows:"},
    {"QRLabel_c_exercises", "Exercises:"},
    {"QRLabel_c_exam_date", "Date & time:"},
    {"QRLabel_second_part", "Second part"},
    {"QRLabel_third_part", "Third part"},
    {"QRLabel_c_exam_time", "Time:"},
    {"QRLabel_c_exam_speed", "Net speed:"},
    {"QRLabel_c_exam_accuracy", "Accuracy:"},
    {"QRLabel_c_exam_break", "Break:"},
    {"QRLabel_c_second_grade", "Second part grade:"},
    {"QRLabel_c_third_grade", "Third part grade:"},
    {"QRLabel_c_summary_grade", "Summary grade:"},
    {"QRLabel_c_medal", "Awarded medal:"},
};

} // namespace

ReportTexts::ReportTexts()
{
    for (const Entry &e : kTexts)
        m_texts << QString::fromUtf8(e.english);
}

void ReportTexts::load(int languageId, const QString &programFolder, const LanguageState &languages,
                       MessageSink &messages)
{
    m_form.load(languageId, kCount, programFolder, languages, messages,
                [this](int i, const QString &text) { m_texts[i] = text; });
}

const char *ReportTexts::objectName(int id)
{
    return id >= 0 && id < kCount ? kTexts[id].object : "";
}

const char *ReportTexts::english(int id)
{
    return id >= 0 && id < kCount ? kTexts[id].english : "";
}

QString ReportTexts::message(int n, const QString &fallback) const
{
    const QString m = m_form.message(n);
    return m.isEmpty() ? fallback : m;
}

} // namespace quindle::lesson
