// The buttons of the lesson results: finishing, repeating, replaying, the report and
// the recommendations (TForm_res, see res_window.h).

#include "accounts/userrecord.h"
#include "base/paths.h"
#include "base/windowhandle_widget.h"
#include "engine/recordfile.h"
#include "engine/sessionkind.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/learn_window.h"
#include "modes/lesson/lessonlevel.h"
#include "modes/lesson/report0_window.h"
#include "modes/lesson/res_window.h"
#include "modes/lesson/resultpresets.h"
#include "modes/lesson/windowpreset_ui.h"

#include <QDir>
#include <QFileInfo>

namespace quindle {


void TForm_res::BitBtn1Click()
{
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
    m_ctx.playSound(5);
    const bool drill = isDrill();
    m_ctx.typing.resetSessionFlags();
    hide();
    m_ctx.windows.show(drill ? WindowId::ProblemSymbols : WindowId::Lesson);
}

void TForm_res::BitBtn2Click()
{
    m_ctx.playSound(5);
    m_ctx.typing.flags.raceStartLights = false;
    m_ctx.typing.run.resultsReplay = false;
    hide();
    m_ctx.typing.flags.inputMode = 2;
    const bool drill = isDrill();
    const QString &name = m_lesson.state().lessonFiles[drill ? 2 : 3];
    m_ctx.typing.run.currentTextName = name;
    if (drill)
        m_ctx.typing.startSession(joinPath(m_ctx.dataFolder, name), m_ctx.typing.session.kind);
    else
        m_ctx.typing.startSession(joinPath(m_ctx.programFolder, name), KindRealization);
}

void TForm_res::BitBtn4Click()
{
    setStatus(3, isDrill() ? 67 : 66);
    m_ctx.playSound(5);
    m_ctx.typing.flags.raceStartLights = false;
    hide();
    m_ctx.typing.flags.inputMode = 2;
    loadRecord(m_ctx.typing.session, m_resultRecordPath);
    m_ctx.typing.run.resultsReplay = true;
    m_ctx.typing.run.evaluateResults = false;
    const QString &name = m_lesson.state().lessonFiles[3];
    m_ctx.typing.run.currentTextName = name;
    m_ctx.typing.startSession(joinPath(textRoot(), name), KindReplay);
    // The replay waits for Play.
    m_ctx.typing.flags.typingEnabled = false;
}

void TForm_res::BitBtn3Click()
{
    if (isDrill())
        return;
    const QString shown = QDir::toNativeSeparators(m_resultRecordPath);
    if (m_resultRecordPath.isEmpty() || !QFileInfo(m_resultRecordPath).isFile()) {
        m_ctx.messages.error(lesson::fillPlaceholders(message(74), {shown}));
        return;
    }
    if (!readRecordFile(m_resultRecordPath)) {
        m_ctx.messages.information(lesson::fillPlaceholders(message(74), {shown}));
        return;
    }
    const UserRecord *a = account();
    // The preview is a window of its own; this one stays below it meanwhile.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
    showLessonReport(m_ctx, m_resultRecordPath, m_evaluatedLesson + 1, a ? a->layout : 0);
    if (onTop) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    clearLogs(m_ctx.typing.session, m_ctx.typing.opponentSession, m_ctx.typing.flags);
}

void TForm_res::recommendationClick(int n)
{
    if (n < 1 || n > int(m_slots.size()))
        return;
    m_ctx.playSound(5);
    runAction(m_slots[size_t(n - 1)]);
}

void TForm_res::runAction(int action)
{
    UserRecord *a = account();
    if (!a)
        return;
    WindowId target = WindowId::Main;
    QVariantMap preset;
    const QString text = joinPath(textRoot(), m_lesson.state().lessonFiles[3]);
    switch (action) {
    case lesson::ActionExtremeText:
        target = WindowId::ExtremeSetup;
        preset = lesson::extremeTextPreset(text, m_recommendedSpeed);
        break;
    case lesson::ActionExtremeRecord:
        target = WindowId::ExtremeSetup;
        preset = lesson::extremeRecordPreset(m_resultRecordPath);
        break;
    case lesson::ActionExam:
        target = WindowId::ExamMenu;
        // Before lesson 3 no exam suits; the first one is the nearest.
        preset = lesson::examPreset(qMax(1, lesson::examOfLesson(m_evaluatedLesson + 1)));
        break;
    case lesson::ActionProblemSymbols: {
        target = WindowId::ProblemSymbols;
        lesson::ProblemPreset p;
        if (isDrill()) {
            p.problem = m_drill.problem;
            p.accompanying = m_drill.accompanying;
        } else {
            p = m_problemPreset;
        }
        preset = lesson::problemPreset(p);
        break;
    }
    case lesson::ActionLesson: {
        // The lesson window opens on lesson number E, the drill's level (entry E - 1).
        const int e = lesson::lessonLevel(m_drill.problem + m_drill.accompanying, a->layout);
        auto *handle = dynamic_cast<WidgetWindowHandle *>(m_ctx.windows.get(WindowId::Lesson));
        auto *learn = handle ? qobject_cast<TForm_learn *>(handle->widget()) : nullptr;
        if (!learn)
            return;
        hide();
        learn->showLesson(std::max(0, e - 1));
        return;
    }
    default:
        return;
    }
    // A window that is not there leaves the user here rather than nowhere.
    if (!m_ctx.windows.has(target))
        return;
    hide();
    if (action == lesson::ActionProblemSymbols && !isDrill())
        m_lesson.state().currentLesson = m_problemPreset.level;
    if (action == lesson::ActionExtremeText || action == lesson::ActionExtremeRecord)
        setStatus(4, 2);
    showWithPreset(m_ctx.windows, target, preset);
}

} // namespace quindle
