/*
 * Turns a character into the lit fingers and captions of both hands, keeping nothing between
 * calls. The two entry points map the character to a keyboard zone and pass it to lightZone, which
 * lights the Shift pinky, then the zone's finger, and last derives the captions from the lit
 * flags. Zones 0 to 3 run from the left pinky to the left index, 4 to 7 from the right index to
 * the right pinky, and 8 is both thumbs.
 */
#include "mainwin/fingerlighting.h"

#include "keyboard/codepage.h"

namespace quindle {

namespace {

constexpr quint8 kCyrillicCapitalYa = 0xDF; // ß in Windows-1252
constexpr quint8 kCyrillicSmallYa = 0xFF;

QString captionOf(const HandLights &hand, bool leftHand, const QString &thumbText)
{
    // The last lit finger in the test order wins: pinky to thumb on the left hand,
    // thumb to pinky on the right.
    static constexpr int leftOrder[] = {FingerPinky, FingerRing, FingerMiddle, FingerIndex, FingerThumb};
    static constexpr int rightOrder[] = {FingerThumb, FingerIndex, FingerMiddle, FingerRing, FingerPinky};
    QString caption;
    for (int finger : leftHand ? leftOrder : rightOrder) {
        if (!hand.lit[finger])
            continue;
        // With pinky and thumb both lit, the left hand ends on the thumb text but the right hand
        // on the pinky's name.
        caption = finger == FingerThumb
                      ? thumbText
                      : QString::fromLatin1(keyboard::zoneShortName(FingerLighting::zoneOfFinger(leftHand, finger)));
    }
    return caption;
}

} // namespace

bool HandLights::anyLit() const
{
    for (bool on : lit) {
        if (on)
            return true;
    }
    return false;
}

QString FingerLighting::frameName(bool leftHand, int finger)
{
    if (finger < 0 || finger >= kHandFingerCount)
        return QString();
    return leftHand ? QStringLiteral("Shape0%1").arg(finger) : QStringLiteral("Shape3%1").arg(4 - finger);
}

int FingerLighting::zoneOfFinger(bool leftHand, int finger)
{
    if (finger == FingerThumb)
        return 8;
    // The right hand counts backwards: index 3 gives zone 4 and pinky 0 gives zone 7. lightZone
    // undoes this with the same 7 - zone.
    return leftHand ? finger : 7 - finger;
}

FingerLights FingerLighting::lightZone(int zone, bool thumbsAllowed, keyboard::ShiftSide litShift,
                                       const QString &leftThumbText, const QString &rightThumbText)
{
    FingerLights out;
    // A Shift is held by the pinky of the other hand than the key.
    if (litShift == keyboard::ShiftSide::Right)
        out.right.lit[FingerPinky] = true;
    else if (litShift == keyboard::ShiftSide::Left)
        out.left.lit[FingerPinky] = true;

    // Flags are only added here, so a Shift pinky stays lit beside the key's finger, and a zone
    // outside 0 to 8 lights nothing more.
    if (zone >= 0 && zone <= 3)
        out.left.lit[zone] = true;
    else if (zone >= 4 && zone <= 7)
        out.right.lit[7 - zone] = true;
    else if (zone == 8 && thumbsAllowed)
        out.left.lit[FingerThumb] = out.right.lit[FingerThumb] = true;

    out.left.caption = captionOf(out.left, true, leftThumbText);
    out.right.caption = captionOf(out.right, false, rightThumbText);
    return out;
}

FingerLights FingerLighting::forCharacter(quint8 c, int textLayout, keyboard::ShiftSide litShift,
                                          const QString &leftThumbText, const QString &rightThumbText)
{
    return lightZone(keyboard::hintZone(c, textLayout), true, litShift, leftThumbText, rightThumbText);
}

FingerLights FingerLighting::forAnimation(quint8 c, int textLayout, keyboard::ShiftSide litShift)
{
    // Byte 0xDF is a capital letter only in the Russian layout, so it is lowered by hand there;
    // other cases go through toLowerKey.
    const quint8 lower =
        textLayout == LayoutRus && c == kCyrillicCapitalYa ? kCyrillicSmallYa : keyboard::toLowerKey(c);
    const int zone = keyboard::fingerOf(lower, textLayout);
    return lightZone(zone, false, litShift, QString(), QString());
}

QString FingerLighting::animationCaption(const QString &message, quint8 c, int layout)
{
    QString symbol = codepage::toUnicode(c, layout);
    if (symbol == QLatin1String("&"))
        symbol = QStringLiteral("&&");
    constexpr int kPosition = 9;
    // Nine characters or fewer have no position 9 to replace; ten is the shortest message that
    // does.
    if (message.size() <= kPosition)
        return message + symbol;
    QString out = message;
    out.replace(kPosition, 1, symbol);
    return out;
}

std::optional<quint8> FingerLighting::animationSymbol(const QByteArray &symbols, int index)
{
    // The empty check must come before the remainder, which would divide by zero. With 3 symbols,
    // index 7 gives the symbol at 1.
    if (symbols.isEmpty() || index < 0)
        return std::nullopt;
    return quint8(symbols.at(index % symbols.size()));
}

} // namespace quindle
