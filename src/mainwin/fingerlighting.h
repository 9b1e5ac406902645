#pragma once
// Which fingers of the two hand pictures to light for the next character, and the
// captions under the hands. Kept apart from the widgets so that the rules can be
// checked without a screen.

#include "keyboard/layouts.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace quindle {

// Fingers of one hand, counted from the outside in; the thumb last.
enum HandFinger : int { FingerPinky = 0, FingerRing = 1, FingerMiddle = 2, FingerIndex = 3, FingerThumb = 4 };
constexpr int kHandFingerCount = 5;

struct HandLights {
    std::array<bool, kHandFingerCount> lit{};
    QString caption; // empty when no finger of the hand is lit
    bool anyLit() const;
};

struct FingerLights {
    HandLights left;
    HandLights right;
};

class FingerLighting {
public:
    // The names of the finger frames: Shape00 (pinky) ... Shape03 (index), Shape04
    // (thumb) on the left hand; Shape34 (pinky) ... Shape31 (index), Shape30 (thumb)
    // on the right.
    static QString frameName(bool leftHand, int finger);
    // The keyboard zone (0-7) a finger types, or 8 for the thumbs.
    static int zoneOfFinger(bool leftHand, int finger);

    // The fingers for the next character of a typing session. `litShift` is the
    // Shift frame the big keyboard lit for c; the thumb captions are main-window
    // messages 89 (left) and 90 (right).
    static FingerLights forCharacter(quint8 c, int textLayout, keyboard::ShiftSide litShift,
                                     const QString &leftThumbText, const QString &rightThumbText);

    // The fingers for one step of the help-keyboard animation: only zones 0-7 light
    // a finger (never a thumb), and `litShift` is the small keyboard's Shift frame.
    static FingerLights forAnimation(quint8 c, int textLayout, keyboard::ShiftSide litShift);

    // The caption of the help keyboard during the animation: `message` (main-window
    // message 73) with its tenth character replaced by c, an "&" written twice so
    // that it is not taken for a mnemonic. A message shorter than ten characters
    // gets c appended.
    static QString animationCaption(const QString &message, quint8 c, int layout);

    // The character shown at animation position `index` (wrapping over the lesson's
    // new symbols); nothing when there are no symbols.
    static std::optional<quint8> animationSymbol(const QByteArray &symbols, int index);

private:
    static FingerLights lightZone(int zone, bool thumbsAllowed, keyboard::ShiftSide litShift,
                                  const QString &leftThumbText, const QString &rightThumbText);
};

} // namespace quindle
