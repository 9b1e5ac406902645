#pragma once
// What the typing screen (and the race and network code) learns from the typing
// engine. Every method has an empty default; the engine never touches a widget.

#include "base/soundcode.h"
#include "engine/printedsym.h"
#include "engine/sessionkind.h"
#include "engine/statisticstexts.h"
#include "keyboard/layouts.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <array>

namespace quindle {

class TypingText;

enum class MessageStyle {
    Normal,  // the account's panel colours
    Mistype, // red background, white text
};

// The finger to light for the next character.
struct FingerHint {
    quint8 character = 0;                                  // code-page byte; LF for a line end
    int zone = keyboard::kNoZone;                          // 0-7 fingers, 8 thumbs, 9 none
    keyboard::ShiftSide shift = keyboard::ShiftSide::None; // Shift lit for it
};

// The single-symbol drill panel after a correct key.
struct DrillPanelTexts {
    QString Panel16;  // the symbol ("&" doubled for display)
    QString Panel111; // the symbol to type, in words
    QString Panel222; // the finger to use
    QString Panel3;   // the drill message; empty in the exam drill (left as it is)
    QString Panel33;  // Shift hint
};

// The lesson drill as the screen lays it out: the drill panel with its strip, the
// keyboard below it and the hands at its sides.
struct LessonDrillView {
    QString strip;
    int keyboardLayout = 0;
    bool keyboardShown = true;
    bool handsShown = true;
};

// The lesson's new symbols, lit one after the other on the help keyboard below the
// lesson part window. `window` is the part window's frame (global coordinates); the
// screen moves it to where the window and the help keyboard together sit centred.
struct LessonSymbolsRequest {
    QByteArray symbols;
    int lessonIndex = 0; // 0-20; the last lesson shows no help keyboard
    QRect window;
};

class TypingObserver {
public:
    virtual ~TypingObserver() = default;

    // A session was started on the text: show it untyped (line 0 first).
    virtual void textLoaded(const TypingText &text, int layout) {}
    // Panel8: text and colours; setMessageStyle changes only the colours.
    virtual void showMessage(const QString &text, MessageStyle style) {}
    virtual void setMessageStyle(MessageStyle style) {}
    // The character at 0-based `position` of line 0 is now typed.
    virtual void characterTyped(int position, const QString &character) {}
    // Line 0 of the user's text is finished and goes away.
    virtual void lineFinished() {}
    virtual void opponentLineFinished() {}
    // Frame the key for `character` (LF = Enter, space = space bar) of `layout`.
    virtual void highlightKey(quint8 character, int layout) {}
    virtual void showFinger(const FingerHint &hint) {}
    virtual void statisticsChanged(const StatisticsTexts &texts) {}
    // Panel_0 ... Panel_7.
    virtual void fingerCounterChanged(int zone, int value) {}
    // The last ten one-second counts, oldest first, and the chart's top (5 or 12).
    virtual void speedChartChanged(const std::array<qint32, 10> &samples, int scaleMax) {}
    // Panel_time.
    virtual void elapsedTimeChanged(const QString &text) {}
    // The last symbol was typed; the screen starts the hand-over (Improvisation opens the
    // next lesson window instead).
    virtual void textFinished(SessionKind kind, bool opponentSession) {}
    virtual void soundRequested(SoundCode code) {}
    virtual void focusTypingBox() {}
    virtual void clearStatusHint() {}

    // Single-symbol drill.
    virtual void drillMessage(const QString &text, MessageStyle style) {}
    virtual void setDrillMessageStyle(MessageStyle style) {}
    virtual void drillPanelChanged(const DrillPanelTexts &texts) {}
    virtual void drillProgressChanged(int percent) {}
    // Lesson part 2: the drill line is typed; the account gains `drillPos` symbols.
    virtual void lessonDrillFinished(int drillPos) {}
    virtual void examDrillStarted() {}
    virtual void examDrillFailed() {}
    virtual void examDrillCompleted() {}

    // A session is about to start on a text, and has started (or its text failed):
    // the screen shows and stacks the panels the session needs.
    virtual void sessionStarting(SessionKind kind) {}
    virtual void sessionStarted(SessionKind kind, bool started) {}
    // Text, statistics, keyboard, hands, help keyboard and drill panel go.
    virtual void hideSessionPanels() {}

    // Lesson mode.
    virtual void showLessonSymbols(LessonSymbolsRequest &request) {}
    // The help keyboard with its animation and both hands go.
    virtual void hideLessonHelp() {}
    // Before the lesson drill's first character is shown, and when the drill is over.
    virtual void lessonDrillStarted(const LessonDrillView &view) {}
    virtual void lessonDrillEnded() {}

    // Races and the network link.
    // Every entry appended to the session's keystroke log (implicit line ends too).
    virtual void keystrokeLogged(const Printed_sym &entry) {}
    // With a network partner: send the keystroke; false when sending failed.
    virtual bool sendKeystroke(qint32 interval, quint8 typed) { return true; }
    // The keystroke could not be sent: the session must be stopped.
    virtual void sessionStopRequested() {}
    virtual void raceKeystroke() {}                       // a key in a live race (starts the opponent)
    virtual void raceMistype() {}                         // the text opponent gains its bonus
    virtual void raceDisplayChanged() {}                  // after a correct key in a race
    virtual void raceScoreChanged(const QString &text) {} // Panel12
    virtual void raceSecondTick() {}                      // before the chart of a one-second tick
    virtual void raceTimeLeftChanged() {}                 // after the statistics of a tick
    virtual void raceTimerStopped() {}                    // pause or end of text
    virtual void raceTimerResumed() {}
};

} // namespace quindle
