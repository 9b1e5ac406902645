// Writes the main window's English control texts (system\eng\u01eng.lng) from the
// table in mainwin/mainwindowtexts: one line per entry, `N "text"`, CR LF.
// Usage: make_main_texts <output file>

#include "base/filewriter.h"
#include "mainwin/mainwindowtexts.h"

#include <QByteArray>
#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_main_texts <u01eng.lng>\n");
        return 2;
    }
    QByteArray out;
    for (int i = 0; i < quindle::mainWindowTextCount(); ++i)
        out += QByteArray::number(i) + " \"" + quindle::mainWindowText(i)->english + "\"\r\n";
    if (!quindle::FileWriter::writeFile(QString::fromLocal8Bit(argv[1]), out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
