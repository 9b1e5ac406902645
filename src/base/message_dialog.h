#pragma once
#include "base/messagesink.h"

class QWidget;

namespace quindle {

// Real message boxes, parented to the active window.
class QtMessageSink final : public MessageSink {
public:
    void information(const QString &text) override;
    void warning(const QString &text) override;
    bool question(const QString &text) override;
    void error(const QString &text) override;
    void beep() override;
};

} // namespace quindle
