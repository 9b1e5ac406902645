/*
 * Chooses a help topic from the windows now visible and builds the paths of the help pages. The
 * table is searched from the top and the first visible window wins, so its order is a priority:
 * with Accounts and Settings both visible, topic 25 is chosen and not 29.
 */
#include "mainwin/helptopics.h"

#include "base/paths.h"

#include <iterator>

namespace quindle {

namespace {

constexpr HelpTopic table[] = {
    {WindowId::NewAccount, 52},
    {WindowId::Accounts, 25},
    {WindowId::ModeMenu, 24},
    {WindowId::ExtremeSetup, 8},
    {WindowId::ExtremeResults, 10},
    {WindowId::Lesson, 26},
    {WindowId::LessonPart1, 26},
    {WindowId::LessonPart2, 26},
    {WindowId::LessonPart3, 26},
    {WindowId::ProblemSymbols, 40},
    {WindowId::ExamMenu, 14},
    {WindowId::ExamProgress, 15},
    {WindowId::ExamResults, 16},
    {WindowId::TypingTest, 12},
    {WindowId::TypingTestResults, 13},
    {WindowId::Settings, 29},
    {WindowId::WeekReport, 30},
    {WindowId::LessonResults, 7},
    {WindowId::Tour, 1},
    {WindowId::Tips, 60},
};

// These are the distinct topics of the table above, kept by hand: a new number there has to be
// added here too, in ascending order.
constexpr int topics[] = {1, 7, 8, 10, 12, 13, 14, 15, 16, 24, 25, 26, 29, 30, 40, 52, 60};

} // namespace

std::span<const HelpTopic> helpTopicTable()
{
    return table;
}
std::span<const int> helpTopicNumbers()
{
    return topics;
}

int helpTopicFor(const std::function<bool(WindowId)> &isVisible)
{
    for (const HelpTopic &t : table)
        if (isVisible(t.window))
            return t.topic;
    return defaultHelpTopic;
}

int helpTopicFor(const WindowRegistry &windows)
{
    return helpTopicFor([&windows](WindowId id) { return windows.isShown(id); });
}

QString helpPagePath(const QString &programFolder, int topic)
{
    // The number is not padded: topic 7 gives NewTopic7.htm.
    return joinPath(programFolder, QStringLiteral("help\\NewTopic%1.htm").arg(topic));
}

QString helpIndexPath(const QString &programFolder)
{
    return joinPath(programFolder, QStringLiteral("help\\index.htm"));
}

} // namespace quindle
