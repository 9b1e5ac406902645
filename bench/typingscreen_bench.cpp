// Cost of one keystroke through the whole typing screen (engine, text panel, statistics,
// keyboard, hands, painting) offscreen, for texts of 1 KB, 100 KB and 1 MB; the time to
// start a session on a 1 MB text; and the process's peak memory.
#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/virtualclock.h"
#include "mainwin/main_window.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingscreen_widget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

using namespace quindle;
using Steady = std::chrono::steady_clock;

static QByteArray makeText(qsizetype bytes)
{
    static const char *words[] = {"asdf", "jkl", "fads", "lake", "flask", "salad", "dash", "glad"};
    QByteArray text;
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

// Sums the area that is repainted, to see what one key costs the screen.
class PaintMeter final : public QObject {
public:
    qint64 area = 0;
    QMap<QString, qint64> byName;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const QRect r = static_cast<QPaintEvent *>(e)->rect();
            area += qint64(r.width()) * r.height();
            byName[o->objectName() + ":" + o->metaObject()->className()] += qint64(r.width()) * r.height();
        }
        return false;
    }
};

static long peakRssKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir tmp;
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString data = tmp.path() + "/Quindle PRO/";
    QDir().mkpath(data);

    VirtualClock clock;
    RecordingMessageSink messages;
    RecordingSoundSink sounds;
    RecordingShellOpener shell;
    AppContext ctx({clock, messages, sounds, shell}, {tmp.path() + "/", data, false});
    UserRecord r;
    r.name = "Bench";
    newAccountDefaults(r, tmp.path() + "/", clock.now());
    ctx.accounts.appendAccount(r);
    ctx.accounts.loadAccounts();
    ctx.accounts.selectAccount(0);
    ctx.accounts.setAccountActive(true);
    TForm_main main(ctx);
    main.show();
    ctx.typing.flags.inputMode = InputMode::Text;

    std::printf("%-8s %14s %14s %16s\n", "text", "median us/key", "p99 us/key", "session start ms");
    for (const qsizetype size : {qsizetype(1024), qsizetype(100 * 1024), qsizetype(1024 * 1024)}) {
        const QByteArray text = makeText(size);
        const QString path = data + "bench.txt";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        const auto t0 = Steady::now();
        main.typingScreen()->startSession(path, SessionKind::Realization);
        QCoreApplication::processEvents();
        const double startMs = std::chrono::duration<double, std::milli>(Steady::now() - t0).count();

        std::vector<double> costs;
        const int keys = 600;
        qsizetype pos = 0;
        for (int i = 0; i < keys; ++i, ++pos) {
            char c = text[pos];
            if (c == '\r') {
                pos += 2; // the line advances by itself
                c = text[pos];
            }
            clock.advance(150);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(QChar(c)));
            const auto k0 = Steady::now();
            QCoreApplication::sendEvent(main.typingScreen()->typingBox(), &press);
            QCoreApplication::processEvents(); // the updates the key caused are painted
            costs.push_back(std::chrono::duration<double, std::micro>(Steady::now() - k0).count());
        }
        std::sort(costs.begin(), costs.end());
        std::printf("%-8s %14.1f %14.1f %16.1f\n",
                    size >= 1024 * 1024  ? "1 MB"
                    : size >= 100 * 1024 ? "100 KB"
                                         : "1 KB",
                    costs[costs.size() / 2], costs[costs.size() * 99 / 100], startMs);
    }
    PaintMeter meter;
    if (qEnvironmentVariableIsSet("QUINDLE_BENCH_PAINTS")) {
        app.installEventFilter(&meter);
        for (int i = 0; i < 20; ++i) {
            clock.advance(150);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(main.typingScreen()->typingBox(), &press);
            QCoreApplication::processEvents();
        }
        for (auto it = meter.byName.begin(); it != meter.byName.end(); ++it)
            std::printf("  %-50s %10lld px per key\n", qPrintable(it.key()), it.value() / 20);
    }
    std::printf("peak RSS %.1f MiB; mistypes %d (0 expected)\n", peakRssKiB() / 1024.0,
                ctx.typing.session.leftMistypes + ctx.typing.session.rightMistypes);
    return 0;
}
