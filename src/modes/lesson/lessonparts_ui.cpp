/*
 * Sets up and takes down the Adaptation drill on the typing screen and writes the generated
 * Improvisation text. The functions keep no state of their own: folders, flags, session and open
 * account are reached through AppContext. A drill begins in startAdaptation, which arranges the
 * panels and hands the engine one joined line, and ends in finishAdaptation, which hides them and
 * credits the typed symbols. prepareImprovisation works apart from the drill and returns the path
 * of the text to type.
 */
#include "modes/lesson/lessonparts_ui.h"
#include "accounts/accountpreferences.h"

#include "accounts/userrecord.h"
#include "accounts/appcontext.h"
#include "base/paths.h"
#include "keyboard/codepage.h"
#include "mainwin/drillpanel_widget.h"
#include "mainwin/hand_widget.h"
#include "mainwin/keyboard_widget.h"
#include "mainwin/keyboardpanel_widget.h"
#include "mainwin/textlines_view.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingpanel_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/improvisation.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <random>

namespace quindle::lesson {

int accountLayout(const AppContext &ctx)
{
    return ctx.accounts.currentLayout();
}

void hideLessonHelp(AppContext &ctx)
{
    TypingScreen *screen = ctx.typingScreen;
    if (!screen)
        return;
    screen->hideHelpKeyboard();
    screen->leftHand()->hide();
    screen->rightHand()->hide();
}

// The file is read before the session is touched, so a missing one returns false with the mistype
// counters, input mode and drill panel as they were. The help keyboard, hands and status text have
// changed by then.
bool startAdaptation(AppContext &ctx, bool rewriteFile, const QString &status, const QString &missingMessage)
{
    TypingScreen *screen = ctx.typingScreen;
    if (!screen)
        return false;
    hideLessonHelp(ctx);
    ctx.status->setStatusPanel(3, status);

    const QString path = joinPath(ctx.programFolder, ctx.lesson.lessonFiles[PartAdaptation]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.messages.information(missingMessage + storedPath(path));
        return false;
    }
    const QByteArray line = LessonRules::adaptationLine(file.readAll());
    // Closed before the optional rewrite, which opens the same path again and truncates it.
    file.close();
    if (rewriteFile) {
        // A read-only program folder keeps its file; the drill runs on the joined line anyway.
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(line);
    }

    // May be null; the keyboard and both hands are then shown.
    const UserRecord *a = ctx.accounts.currentAccount();
    ctx.typing.session.clearMistypeCounters();
    ctx.typing.flags.inputMode = InputMode::LessonDrill;
    ctx.typing.flags.typingEnabled = true;
    TypingEngine &engine = screen->engine();
    engine.setPreferences(preferencesOf(a));

    KeyboardPanel *keys = screen->keyboardPanel();
    keys->keyboard()->setKeyboardLayout(accountLayout(ctx));
    keys->setKeyboardShown(a ? a->showKeyboard : true);
    keys->showReplayButtons(false);
    keys->showSessionButtons(false);
    for (int zone = 0; zone < 10; ++zone)
        keys->setCounter(zone, 0);
    DrillPanel *panel = screen->drillPanel();
    panel->setStrip(status);
    panel->adjustSize();
    // Centred across, with a seventh of the spare height above: a screen 840 high and a panel 140
    // high give a top of 100. The adjustSize above must come first, as the position depends on the
    // panel's size.
    panel->move((screen->width() - panel->width()) / 2, std::max(0, (screen->height() - panel->height()) / 7));
    screen->showDrillPanel(true);
    const QRect drill = panel->geometry();
    // The gap below the drill panel is 0.4 of its top: top 100 and height 140 put the keyboard at
    // 280, 40 under the panel's end.
    keys->move((screen->width() - keys->width()) / 2, int(1.4 * drill.top()) + drill.height());
    keys->show();
    const bool hands = a ? a->showHands : true;
    const QRect k = keys->geometry();
    // The hands follow the keyboard's final position. QRect::right() is the last pixel inside, so
    // + 6 on the right leaves the same 5 pixel gap as - 5 on the left.
    screen->leftHand()->move(k.left() - 5 - screen->leftHand()->width(), k.top() + 34);
    screen->rightHand()->move(k.right() + 6, k.top() + 34);
    screen->leftHand()->setVisible(hands);
    screen->rightHand()->setVisible(hands);
    // Comes after the input mode, preferences and layout are set, so the drill starts with them in
    // place.
    engine.beginLessonDrill(line);
    screen->update();
    screen->focusTypingBox();
    return true;
}

// The account is credited even without a typing screen; without an account only the mode and
// panels change.
void finishAdaptation(AppContext &ctx, int drillPos)
{
    if (TypingScreen *screen = ctx.typingScreen) {
        screen->showDrillPanel(false);
        screen->keyboardPanel()->hide();
        screen->leftHand()->hide();
        screen->rightHand()->hide();
        screen->update();
    }
    // Keys typed after the drill are no part of it.
    ctx.typing.flags.inputMode = InputMode::None;
    if (UserRecord *a = ctx.accounts.currentAccount()) {
        a->totalSymbols += drillPos;
        // A plan day outside 0 to kDays - 1 has no entry in days, so only the total grows.
        const int day = ctx.accounts.planDay();
        if (a->systematic && day >= 0 && day < UserRecord::kDays)
            a->days[size_t(day)].typedSymbols += drillPos;
    }
}

QString prepareImprovisation(AppContext &ctx)
{
    const int layout = accountLayout(ctx);
    const int n = ctx.lesson.currentLesson + 1;
    const QString stored = ctx.lesson.lessonFiles[PartImprovisation];
    if (n == 14 && (layout == LayoutEng || layout == LayoutUk))
        return joinPath(ctx.programFolder, stored);

    const QString path = joinPath(ctx.dataFolder, stored);
    // QFile does not create missing folders, so the target folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    clearLogs(ctx.typing.session, ctx.typing.opponentSession, ctx.typing.flags);

    // Lines are measured in the font of the typing screen's text, so that each one
    // stays on one line there.
    QFont font;
    int maxWidth = 700;
    if (ctx.typingScreen) {
        if (auto *view = ctx.typingScreen->textPanel()->findChild<TextLinesView *>(QStringLiteral("RichEdit1"))) {
            font = view->font();
            // A width of 100 or less is not taken as the real one; the size hint replaces it.
            const int width = view->width() > 100 ? view->width() : view->sizeHint().width();
            // Leaves 24 pixels and one average character spare: a width of 700 and a character of
            // 8 give 668.
            maxWidth = width - 24 - QFontMetrics(font).averageCharWidth();
        }
    }
    const QFontMetrics metrics(font);
    // Shared, so copies of the lambda below draw from one running sequence instead of each
    // repeating it from the seed.
    auto engine = std::make_shared<std::mt19937>(quint32(ctx.clock.now().toMSecsSinceEpoch()));
    // Lines are generated as bytes in the layout's code page and converted to Unicode only to be
    // measured.
    const Improvisation generator(
        [metrics, layout](const QByteArray &line) { return metrics.horizontalAdvance(codepage::toUnicode(line, layout)); },
        maxWidth, [engine] { return quint32((*engine)()); });
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(Improvisation::fileBytes(generator.generate(layout, n)));
    return path;
}

} // namespace quindle::lesson
