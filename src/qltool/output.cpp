#include "qltool/commands.h"

#include <cstdio>

namespace qltool {

int fail(const QString &message)
{
    std::fprintf(stderr, "qltool: %s\n", message.toUtf8().constData());
    return 1;
}

void writeOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace qltool
