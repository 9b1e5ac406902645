#pragma once
// The figures the lesson window shows for one lesson of the current account: its
// statistics page and its best result.

#include "accounts/userrecord.h"

#include <QString>

namespace quindle::lesson {

struct LessonPage {
    QString lang;         // Label_lang
    QString newSymbols;   // Label_new_syms, Panel6
    QString before;       // Label_before, "learned/total"
    QString textVolume;   // Label_text2_tot
    QString runs;         // Label_run
    QString last;         // Label_last
    QString time;         // Label_time
    QString bestDate;     // Label_best_date
    QString speed;        // Label_speed
    QString averageSpeed; // Label_speed_average
    QString accuracy;     // Label_accuracy
    QString bestTime;     // Label_time_text
    QString resultSum;    // Label_res_sum
    bool hasBestDate = false;

    // `neverMessage` is the window's text for a lesson without a best try;
    // `textVolume` the symbols of the lesson's Realization text.
    static LessonPage build(const UserRecord &account, int lesson, int textVolume, const QString &neverMessage);
};

} // namespace quindle::lesson
