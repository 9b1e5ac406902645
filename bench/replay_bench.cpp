// Cost of replaying a record of 40 keystrokes on the virtual clock as the recorded
// pauses between them grow from a second to 18 hours (a month in all, the longest
// replay qltool accepts): the figure must follow the keystrokes, not the seconds
// recorded.
#include "accounts/accountpreferences.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/mode2.h"
#include "engine/recordfile.h"
#include "engine/replaycontroller.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"
#include "keyboard/layouts.h"

#include <chrono>
#include <cstdio>

using namespace quindle;
using Clock_t = std::chrono::steady_clock;

namespace {

double replayMs(qint32 pause)
{
    RecordFile record;
    record.entries.push_back({30, 'a'});
    for (int i = 1; i < 40; ++i)
        record.entries.push_back({pause, quint8("asdfjkl"[i % 7])});

    VirtualClock clock;
    RecordingMessageSink messages;
    Mode_2 session, opponent;
    SessionFlags flags;
    flags.inputMode = InputMode::Text;
    flags.textLayout = LayoutEng;
    UserRecord account;
    account.layout = LayoutEng;
    account.speedUnit = 2;
    TypingEngine engine(session, opponent, flags, clock, messages, [](int) { return QString(); });
    engine.setPreferences(preferencesOf(&account));
    session.keystrokeLog = record.entries;
    engine.text().setBytes(rebuiltText(record));
    engine.beginSession(SessionKind::Replay);
    ReplayController controller(engine, session, opponent, flags, clock);
    controller.sessionStarted();

    const auto t0 = Clock_t::now();
    controller.play();
    clock.runUntilIdle(qint64(pause) * 41 + 10000);
    const auto t1 = Clock_t::now();
    if (session.typedSymbols != session.totalSymbols)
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
