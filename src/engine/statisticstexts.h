#pragma once
// The texts of the typing screen's statistics, named after the controls that show
// them. A label that a refresh does not address keeps its previous text.

#include <QString>

namespace quindle {

struct StatisticsTexts {
    QString Panel4;           // typed / total
    int CGauge_progress = 0;  // percent, truncated
    QString Label_num_errors; // left + right = all
    QString Label_int_sym;    // symbols between mistypes
    QString Label_time_int;   // seconds between mistypes
    QString Label_avg_speed;
    QString Label_max_speed;
    QString Label_accuracy;
    QString Label_left_acc;
    QString Label_right_acc;
    QString Label_left_procent; // share of time on the left hand
    QString Label_right_procent;
    QString Label_speed_left;
    QString Label_speed_right;
    QString Label_left_common; // most frequent left-hand mistypes
    QString Label_right_common;
    QString Label_errors_common;

    bool operator==(const StatisticsTexts &) const = default;
};

} // namespace quindle
