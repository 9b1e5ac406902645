// qltool: prints the program's files as JSON for scripts, support and power users.
#include "qltool/commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString usage = QStringLiteral("usage: qltool accounts show PATH/users.dat\n"
                                         "       qltool record show FILE.qlr\n"
                                         "       qltool record text FILE.qlr\n"
                                         "       qltool replay FILE.qlr\n");
    if (args.size() >= 2 && args[0] == "accounts" && args[1] == "show" && args.size() == 3)
        return qltool::accountsShow(args[2]);
    if (args.size() == 3 && args[0] == "record" && args[1] == "show")
        return qltool::recordShow(args[2]);
    if (args.size() == 3 && args[0] == "record" && args[1] == "text")
        return qltool::recordText(args[2]);
    if (args.size() == 2 && args[0] == "replay")
        return qltool::replay(args[1]);
    std::fputs(usage.toLocal8Bit().constData(), stderr);
    return 2;
}
