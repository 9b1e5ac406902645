#pragma once
// Which help page "Help > Contents..." opens: the first window of the table that is
// visible chooses the topic. The pages are help\NewTopicNN.htm of the program folder
// (NN in plain decimal, as the topics are numbered).

#include "base/windowregistry.h"

#include <QString>
#include <functional>
#include <span>

namespace quindle {

struct HelpTopic {
    WindowId window;
    int topic;
};

// In the order in which windows are asked.
std::span<const HelpTopic> helpTopicTable();
// The topic when no window of the table is visible.
constexpr int defaultHelpTopic = 1;

int helpTopicFor(const std::function<bool(WindowId)> &isVisible);
int helpTopicFor(const WindowRegistry &windows);

// Every topic that has a page, each once, in ascending order.
std::span<const int> helpTopicNumbers();

// programFolder ends in a separator; the result is in platform form.
QString helpPagePath(const QString &programFolder, int topic);
QString helpIndexPath(const QString &programFolder);

} // namespace quindle
