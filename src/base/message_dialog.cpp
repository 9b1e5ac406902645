/*
 * Shows each message as a modal QMessageBox over the active window, titled with the application's
 * display name; each call returns once the box is closed.
 */
#include "base/message_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace quindle {

static QWidget *owner()
{
    // Null when no window of the program is active; the box then opens without a parent.
    return QApplication::activeWindow();
}
static QString title()
{
    return QApplication::applicationDisplayName();
}

void QtMessageSink::information(const QString &text)
{
    QMessageBox::information(owner(), title(), text);
}

void QtMessageSink::warning(const QString &text)
{
    QMessageBox::warning(owner(), title(), text);
}

bool QtMessageSink::question(const QString &text)
{
    // No is the default button, so pressing Enter straight away declines.
    return QMessageBox::warning(owner(), title(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessageSink::error(const QString &text)
{
    QMessageBox::critical(owner(), title(), text);
}

void QtMessageSink::beep()
{
    QApplication::beep();
}

} // namespace quindle
