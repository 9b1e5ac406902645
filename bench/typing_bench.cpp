// Cost of one keystroke through the typing engine for texts of 1 KB, 100 KB and 1 MB,
// and the time to load a 1 MB text. The per-keystroke figures must not grow with
// the size of the text.
#include "accounts/accountpreferences.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"
#include "base/virtualclock.h"
#include "engine/mode2.h"
#include "engine/sessionflags.h"
#include "engine/typingengine.h"
#include "keyboard/layouts.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace quindle;
using Clock_t = std::chrono::steady_clock;

namespace {

QByteArray makeText(qsizetype bytes)
{
    static const char *words[] = {"asdf", "jkl;", "fads", "lake", "flask", "salad", "dash", "glad"};
    QByteArray text;
    text.reserve(bytes + 80);
    qsizetype lineStart = 0;
    for (int i = 0; text.size() < bytes; ++i) {
        text += words[i % 8];
        if (text.size() - lineStart > 60) {
            text += "\r\n";
            lineStart = text.size();
        } else {
            text += ' ';
        }
    }
    return text;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[size_t(p * double(v.size() - 1))];
}

void keystrokes(const char *name, const QByteArray &text, int count)
{
    VirtualClock clock;
    RecordingMessageSink messages;
    Mode_2 session, opponent;
    SessionFlags flags;
    flags.inputMode = InputMode::Text;
    flags.textLayout = LayoutEng;
    UserRecord account;
    account.layout = LayoutEng;
    account.lineEndMode = storedLineEndMode(LineEndMode::Enter);
    account.speedUnit = 2;
    TypingEngine engine(session, opponent, flags, clock, messages, [](int n) { return QString::number(n); });
    engine.setPreferences(preferencesOf(&account));
    engine.text().setBytes(text);
    engine.beginSession(SessionKind::Realization);

    std::vector<double> costs;
    costs.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (session.typedSymbols >= session.totalSymbols) { // small texts: start again
            engine.text().setBytes(text);
            engine.beginSession(SessionKind::Realization);
        }
        quint8 next = engine.text().charAt(0, session.column);
        if (i % 20 == 7)
            next = '#'; // a mistype now and then
        clock.advance(120);
        const auto t0 = Clock_t::now();
        engine.onTypingBoxChanged(next);
        const auto t1 = Clock_t::now();
        costs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::printf("%-8s %9lld bytes  %7d keys  median %6.2f us  p99 %6.2f us\n", name, (long long)text.size(), count,
                percentile(costs, 0.5), percentile(costs, 0.99));
}

} // namespace

int main()
{
    const int count = 50000;
    keystrokes("1 KB", makeText(1024), count);
    keystrokes("100 KB", makeText(100 * 1024), count);
    keystrokes("1 MB", makeText(1024 * 1024), count);

    QTemporaryDir dir;
    const QString path = dir.filePath("big.txt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(makeText(1024 * 1024)) < 0)
        return 1;
    f.close();
    std::vector<double> loads;
    for (int i = 0; i < 20; ++i) {
        VirtualClock clock;
        RecordingMessageSink messages;
        Mode_2 session, opponent;
        SessionFlags flags;
        TypingEngine engine(session, opponent, flags, clock, messages, [](int) { return QString(); });
        const auto t0 = Clock_t::now();
        engine.startSession(path, SessionKind::Realization);
        const auto t1 = Clock_t::now();
        loads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::printf("load 1 MB text and start the session: median %.2f ms  max %.2f ms\n", percentile(loads, 0.5),
                percentile(loads, 1.0));
    return 0;
}
