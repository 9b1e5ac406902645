#pragma once
// The texts of the typing screen's statistics, named after the controls that show
// them. A label that a refresh does not address keeps its previous text.

#include <QString>
#include <array>
#include <utility>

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

    // Every text with the name of its label (Panel4 and the gauge aside).
    using Field = std::pair<const char *, const QString *>;
    std::array<Field, 15> labelled() const
    {
        return {{
            {"Label_num_errors", &Label_num_errors},
            {"Label_errors_common", &Label_errors_common},
            {"Label_int_sym", &Label_int_sym},
            {"Label_time_int", &Label_time_int},
            {"Label_left_acc", &Label_left_acc},
            {"Label_left_common", &Label_left_common},
            {"Label_left_procent", &Label_left_procent},
            {"Label_speed_left", &Label_speed_left},
            {"Label_right_acc", &Label_right_acc},
            {"Label_right_common", &Label_right_common},
            {"Label_right_procent", &Label_right_procent},
            {"Label_speed_right", &Label_speed_right},
            {"Label_avg_speed", &Label_avg_speed},
            {"Label_max_speed", &Label_max_speed},
            {"Label_accuracy", &Label_accuracy},
        }};
    }
};

} // namespace quindle
