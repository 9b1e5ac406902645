#pragma once
// The 68 texts of the report pages (window 22) in their file order, with the English
// defaults, and the report window's message list.

#include "lang/formtexts.h"

#include <QString>
#include <QStringList>

namespace quindle {
class MessageSink;
}

namespace quindle::lesson {

class ReportTexts {
public:
    static constexpr int kWindowNumber = 22;
    static constexpr int kCount = 68;

    // Index of each text in the file order.
    enum Id : int {
        LessonTitle,
        LessonSubtitle,
        GeneralStatistics,
        TextFile,
        Date,
        ElapsedTime,
        RecordFile,
        TextVolume,
        MistypesStatistics,
        GrossSpeed,
        Accuracy,
        NetSpeed,
        MaxSpeed,
        NetHits,
        ErrorHits,
        GrossHits,
        Interval,
        LeftHand,
        LeftAccuracy,
        LeftMistypes,
        LeftTime,
        LeftSpeed,
        LeftIndicator,
        RightHand,
        RightAccuracy,
        RightMistypes,
        RightTime,
        RightSpeed,
        RightIndicator,
        LessonStatistics,
        LessonNumber,
        NewSymbols,
        KeyboardLayout,
        SpeedGrade,
        AccuracyGrade,
        FinalGrade,
        SpeedGraph,
        MistypesGraph,
        Signature,
        ProgressTitle,
        ProgressSubtitle,
        ColumnNewSyms,
        ColumnDate,
        ColumnTries,
        ColumnNetSpeed,
        ColumnAccuracy,
        ColumnFinalGrade,
        FinalGradeGraph,
        AccuracyGradeGraph,
        SpeedGradeGraph,
        ProgressSignature,
        LessonRow,
        ExamTitle,
        ExamSubtitle,
        ExamNumber,
        KeyboardRows,
        Exercises,
        ExamDate,
        SecondPart,
        ThirdPart,
        ExamTime,
        ExamNetSpeed,
        ExamAccuracy,
        ExamBreak,
        SecondPartGrade,
        ThirdPartGrade,
        SummaryGrade,
        AwardedMedal,
    };

    ReportTexts();

    // Reads the texts and messages in `languageId` (nothing when it is the last one read).
    void load(int languageId, const QString &programFolder, const LanguageState &languages, MessageSink &messages);

    QString text(int id) const { return id >= 0 && id < m_texts.size() ? m_texts[id] : QString(); }
    // The report label that shows text `id` ("QRLabel_les_num" ...).
    static const char *objectName(int id);
    static const char *english(int id);

    // A message, or `fallback` when the list has no text for it.
    QString message(int n, const QString &fallback) const;

private:
    FormTexts m_form{kWindowNumber};
    QStringList m_texts;
};

} // namespace quindle::lesson
