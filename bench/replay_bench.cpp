// Cost of replaying a record of 40 keystrokes on the virtual clock as the recorded
// pauses between them grow from a second to 18 hours (a month in all, the longest
// replay qltool accepts): the figure must follow the keystrokes, not the seconds
// recorded.
#include "accounts/headlessreplay.h"
#include "engine/recordfile.h"

#include <chrono>
#include <cstdio>
#include <variant>

using namespace quindle;
using Clock_t = std::chrono::steady_clock;

namespace {

double replayMs(qint32 pause)
{
    RecordFile record;
    record.entries.push_back({30, 'a'});
    for (int i = 1; i < 40; ++i)
        record.entries.push_back({pause, quint8("asdfjkl"[i % 7])});

    const auto t0 = Clock_t::now();
    const std::variant<Mode_2, QString> result = replayHeadless(record);
    const auto t1 = Clock_t::now();
    const Mode_2 *session = std::get_if<Mode_2>(&result);
    if (!session || session->typedSymbols != session->totalSymbols)
        std::printf("  (replay of %d ms pauses did not finish)\n", pause);
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

} // namespace

int main()
{
    std::printf("replay of 40 keystrokes\n");
    for (qint32 pause : {1000, 60 * 1000, 3600 * 1000, 18 * 3600 * 1000})
        std::printf("  %10d ms between keys: %8.3f ms\n", pause, replayMs(pause));
    return 0;
}
