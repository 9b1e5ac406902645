// qltool: prints the program's files as JSON for scripts, support and power users.
#include "qltool/commands.h"

#include <QCoreApplication>
#include <QStringList>

// Picks the command by exact words and argument count, and returns that command's exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // arguments() needs the application object built above; mid(1) drops the program name, so
    // args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == "accounts" && args[1] == "show" && args.size() == 3)
        return qltool::accountsShow(args[2]);
    if (args.size() == 3 && args[0] == "record" && args[1] == "show")
        return qltool::recordShow(args[2]);
    if (args.size() == 3 && args[0] == "record" && args[1] == "text")
        return qltool::recordText(args[2]);
    if (args.size() == 2 && args[0] == "replay")
        return qltool::replay(args[1]);
    // Anything unmatched, including a missing or extra argument, ends here with the usage line on
    // standard error and exit code 1.
    return qltool::fail(QStringLiteral("usage: qltool accounts show USERS.DAT | record show FILE.qlr | "
                                       "record text FILE.qlr | replay FILE.qlr (a file may be /dev/stdin)"));
}
