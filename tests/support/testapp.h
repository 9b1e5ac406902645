#pragma once
// The seams of the program on temporary folders: a virtual clock, recording message,
// sound and shell sinks, and an application context built on them; plus a status line
// that keeps what it was told.

#include "accounts/accountdefaults.h"
#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/statusline.h"
#include "base/virtualclock.h"
#include "support/testfolders.h"

#include <QDir>
#include <QMap>

namespace quindle::test {

class RecordingStatusLine final : public StatusLine {
public:
    void setStatusPanel(int panel, const QString &text) override { panels[panel] = text; }
    QString statusPanel(int panel) const override { return panels.value(panel); }
    void setStatusLineVisible(bool v) override { visible = v; }
    QMap<int, QString> panels;
    bool visible = true;
};

struct TestApp {
    TestFolders folders;
    VirtualClock clock;
    RecordingMessageSink messages;
    RecordingSoundSink sounds;
    RecordingShellOpener shell;
    AppContext ctx;

    explicit TestApp(bool copyData = true, bool firstRun = false)
        : folders(copyData),
          ctx({clock, messages, sounds, shell}, {folders.programFolder(), folders.dataFolder(), firstRun})
    {
        ctx.language.defaultLanguageName = "eng";
        QDir().mkpath(folders.dataFolder());
    }

    // Creates an account with the defaults of a new one, stores it, and opens it.
    UserRecord &openAccount(const QByteArray &name = "Anna", int layout = 0, int lineEndMode = 0)
    {
        UserRecord r;
        r.name = name;
        r.layout = qint16(layout);
        newAccountDefaults(r, folders.programFolder(), clock.now());
        r.lineEndMode = lineEndMode;
        ctx.accounts.appendAccount(r);
        ctx.accounts.loadAccounts();
        ctx.accounts.selectAccount(int(ctx.accounts.accounts().size()) - 1);
        ctx.accounts.setAccountActive(true);
        return *ctx.accounts.currentAccount();
    }
};

} // namespace quindle::test
