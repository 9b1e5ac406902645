#pragma once
// An application context with one account ("Ann", US QWERTY, keyed line ends) and a
// finished Realization of lesson 3 in ctx.typing.session, for the lesson results and the
// report tests. The fixture owns the lesson mode and results the windows are made on.

#include "accounts/appcontext.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "base/virtualclock.h"
#include "engine/sessionkind.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonresults.h"
#include "support/testfolders.h"

#include <QDateTime>
#include <QDir>

namespace quindle::test {

struct LessonFixture {
    static constexpr const char *kText = "asdf jkl;\r\nfall\r\n";

    TestFolders folders{true};
    VirtualClock clock;
    RecordingMessageSink messages;
    RecordingSoundSink sounds;
    RecordingShellOpener shell;
    AppContext ctx;
    lesson::LessonMode lesson{ctx};
    lesson::LessonResults results;

    // `device` opens the records the results write (files when empty).
    // The windows go before the lesson mode and results they show.
    ~LessonFixture() { ctx.windows.destroyAll(); }
    explicit LessonFixture(lesson::RecordDeviceFactory device = {})
        : ctx({clock, messages, sounds, shell}, {folders.programFolder(), folders.dataFolder(), false}),
          results(ctx, lesson, ctx.accounts, messages, std::move(device))
    {
        ctx.language.defaultLanguageName = "eng";
        clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(10, 30, 0)));
        UserRecord a;
        a.name = "Ann";
        a.layout = 0;
        a.speedCoeff = 10;
        a.accuracyCoeff = 5;
        a.lineEndMode = 1;
        a.paperA4 = 1;
        a.speedUnit = 2;
        a.colorTyped = 0x00A05020;
        a.soundVictory = a.soundMenuButton = a.soundTab = 1;
        QDir().mkpath(folders.dataFolder());
        ctx.accounts.appendAccount(a);
        ctx.accounts.loadAccounts();
        ctx.accounts.selectAccount(0);
        ctx.accounts.setAccountActive(true);

        lesson.state().currentLesson = 2;
        lesson.state().lessonFiles[3] = lesson::libraryLessonPath(0, 3, lesson::PartRealization);
        TestFolders::writeFile(joinPath(folders.programFolder(), lesson.state().lessonFiles[3]), kText);
    }

    UserRecord &account() { return *ctx.accounts.currentAccount(); }

    // The session as the typing screen leaves it after the text, typed with keyed
    // line ends, `mistypes` wrong keys on the left hand first, one key every
    // `intervalMs` (an even interval; mistypes take one ms more).
    void finishSession(double avgSpeed, double accuracy, int mistypes = 0, int intervalMs = 250)
    {
        Mode_2 &s = ctx.typing.session;
        s = Mode_2{};
        s.kind = SessionKind::Realization;
        s.recordedLineEnd = 1;
        const QByteArray text = QByteArray(kText).replace("\r\n", "\n");
        for (int i = 0; i < mistypes; ++i)
            s.keystrokeLog.push_back({intervalMs + 1, 'x'});
        for (char c : text)
            s.keystrokeLog.push_back({intervalMs, quint8(c == '\n' ? 0 : c)});
        s.totalSymbols = s.typedSymbols = int(text.size());
        s.leftCorrect = 8;
        s.rightCorrect = s.typedSymbols - 8;
        s.leftMistypes = mistypes;
        s.fingerMistypes[0] = mistypes;
        if (mistypes)
            s.leftMistypesBySymbol[0] = mistypes;
        s.keystrokes = s.typedSymbols + mistypes;
        s.elapsed.seconds = int(s.keystrokeLog.size()) * intervalMs / 1000;
        s.leftTimeMs = 2000;
        s.rightTimeMs = 2500;
        s.avgSpeed = avgSpeed;
        s.maxSpeed = 6;
        s.accuracy = accuracy;
        s.leftAccuracy = 90;
        s.rightAccuracy = 100;
    }

    QString learnFolder() const { return folders.dataFolder() + "users/Ann_eng/learn/"; }
};

} // namespace quindle::test
