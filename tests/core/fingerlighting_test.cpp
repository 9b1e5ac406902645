/*
 * Checks which fingers light up on the two drawn hands for the next character to type, and which
 * captions and picture names go with them. A character byte is looked up together with its layout,
 * since the same byte can mean different letters, and a needed Shift adds the pinky of its side.
 * The next-character display and the animation share this idea but differ for space and line feed.
 * The last tests cover the animation's own caption and its choice of symbol.
 */
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "mainwin/fingerlighting.h"

#include <gtest/gtest.h>

using namespace quindle;
using keyboard::ShiftSide;

namespace {

using Lit = std::array<bool, kHandFingerCount>; // pinky, ring, middle, index, thumb

const QString kLeftThumb = QStringLiteral("left thumb text");
const QString kRightThumb = QStringLiteral("right thumb text");

// Takes only the first UTF-16 unit and uses the conversion result unchecked, so pass a single
// character that exists in the code page of the layout.
quint8 byteOf(const char *utf8, int layout)
{
    return *codepage::fromUnicode(QString::fromUtf8(utf8).at(0), layout);
}

} // namespace

// Rows name only what differs from the defaults: English layout, no Shift, dark hands and empty
// captions. A hand without a lit finger must have an empty caption. The pair of 0xDF rows shows
// why the layout is needed: the same byte belongs to the right pinky in German and to the left
// pinky in Russian.
TEST(FingerLighting, NextCharacterLightsZoneShiftAndCaptions)
{
    struct Row {
        const char *name;
        quint8 c;
        int layout = LayoutEng;
        ShiftSide shift = ShiftSide::None;
        Lit left{}, right{};
        const char *leftCaption = "", *rightCaption = "";
    } rows[] = {
        {.name = "a left pinky", .c = 'a', .left = {1, 0, 0, 0, 0}, .leftCaption = "pinky finger"},
        {.name = "upper Q folds and the right Shift lights the right pinky",
         .c = 'Q',
         .shift = ShiftSide::Right,
         .left = {1, 0, 0, 0, 0},
         .right = {1, 0, 0, 0, 0},
         .leftCaption = "pinky finger",
         .rightCaption = "pinky finger"},
        {.name = "s left ring", .c = 's', .left = {0, 1, 0, 0, 0}, .leftCaption = "ring finger"},
        {.name = "k right middle", .c = 'k', .right = {0, 0, 1, 0, 0}, .rightCaption = "middle finger"},
        {.name = "j right index", .c = 'j', .right = {0, 0, 0, 1, 0}, .rightCaption = "index finger"},
        {.name = "l right ring", .c = 'l', .right = {0, 1, 0, 0, 0}, .rightCaption = "ring finger"},
        {.name = "colon with the left Shift",
         .c = ':',
         .shift = ShiftSide::Left,
         .left = {1, 0, 0, 0, 0},
         .right = {1, 0, 0, 0, 0},
         .leftCaption = "pinky finger",
         .rightCaption = "pinky finger"},
        {.name = "space lights both thumbs with the messages",
         .c = ' ',
         .left = {0, 0, 0, 0, 1},
         .right = {0, 0, 0, 0, 1},
         .leftCaption = "left thumb text",
         .rightCaption = "right thumb text"},
        {.name = "LF is the right pinky", .c = '\n', .right = {1, 0, 0, 0, 0}, .rightCaption = "pinky finger"},
        {.name = "0xDF (German sharp s) is the right pinky",
         .c = 0xDF,
         .layout = LayoutGer,
         .right = {1, 0, 0, 0, 0},
         .rightCaption = "pinky finger"},
        {.name = "0xDF in Russian is the capital Ya, typed by the left pinky",
         .c = 0xDF,
         .layout = LayoutRus,
         .left = {1, 0, 0, 0, 0},
         .leftCaption = "pinky finger"},
        {.name = "a character in no zone lights nothing", .c = '\\'},
        {.name = "Russian letter by its own layout",
         .c = byteOf("в", LayoutRus),
         .layout = LayoutRus,
         .left = {0, 0, 1, 0, 0},
         .leftCaption = "middle finger"},
        // Captions take the last lit finger in each hand's own test order.
        {.name = "left caption: index is tested after pinky",
         .c = 'f',
         .shift = ShiftSide::Left,
         .left = {1, 0, 0, 1, 0},
         .leftCaption = "index finger"},
        {.name = "right caption: pinky is tested after index",
         .c = 'j',
         .shift = ShiftSide::Right,
         .right = {1, 0, 0, 1, 0},
         .rightCaption = "pinky finger"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each hand has one caption, so with two lit fingers the one tested last wins. The left
        // hand tests the pinky before the index finger, so f with the left Shift reads as index;
        // the right hand tests the pinky after it, so j with the right Shift reads as pinky.
        const FingerLights got = FingerLighting::forCharacter(row.c, row.layout, row.shift, kLeftThumb, kRightThumb);
        EXPECT_EQ(got.left.lit, row.left);
        EXPECT_EQ(got.right.lit, row.right);
        EXPECT_EQ(got.left.caption, QString::fromUtf8(row.leftCaption));
        EXPECT_EQ(got.right.caption, QString::fromUtf8(row.rightCaption));
    }
}

// Space and line feed light nothing here, whereas forCharacter() gives them the thumbs and the
// right pinky. Letters and Shift follow the same zones in both.
TEST(FingerLighting, AnimationLightsZonesZeroToSevenOnly)
{
    struct Row {
        const char *name;
        quint8 c;
        int layout = LayoutEng;
        ShiftSide shift = ShiftSide::None;
        Lit left{}, right{};
    } rows[] = {
        {.name = "upper F folds to the left index",
         .c = 'F',
         .shift = ShiftSide::Right,
         .left = {0, 0, 0, 1, 0},
         .right = {1, 0, 0, 0, 0}},
        {.name = "space lights no thumb", .c = ' '},
        {.name = "LF has no zone here", .c = '\n'},
        {.name = "Russian capital Ya lights the left pinky and its Shift",
         .c = 0xDF,
         .layout = LayoutRus,
         .shift = ShiftSide::Right,
         .left = {1, 0, 0, 0, 0},
         .right = {1, 0, 0, 0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const FingerLights got = FingerLighting::forAnimation(row.c, row.layout, row.shift);
        EXPECT_EQ(got.left.lit, row.left);
        EXPECT_EQ(got.right.lit, row.right);
    }
}

// The left hand counts up from Shape00 at the pinky to Shape04 at the thumb, while the right hand
// counts down from Shape34 to Shape30. A finger number past the thumb gives an empty name.
TEST(FingerLighting, FrameNamesFollowTheHandPictures)
{
    struct Row {
        bool left;
        int finger;
        const char *name;
    } rows[] = {{true, FingerPinky, "Shape00"},
                {true, FingerIndex, "Shape03"},
                {true, FingerThumb, "Shape04"},
                {false, FingerPinky, "Shape34"},
                {false, FingerIndex, "Shape31"},
                {false, FingerThumb, "Shape30"},
                {true, 5, ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FingerLighting::frameName(row.left, row.finger), QString::fromLatin1(row.name));
    }
}

// The symbol replaces whatever stands at index 9, so a translated message has to keep its
// placeholder there: in "Now type X!" nine characters precede the X. A message of ten characters
// loses its last one, and a shorter one gets the symbol at its end.
TEST(FingerLighting, AnimationCaptionPutsTheSymbolInTheTenthPlace)
{
    struct Row {
        const char *name;
        const char *message;
        quint8 c;
        int layout;
        const char *expected;
    } rows[] = {
        {"plain symbol", "Now type X!", 'q', LayoutEng, "Now type q!"},
        {"ampersand doubled", "Now type X!", '&', LayoutEng, "Now type &&!"},
        {"code page converted", "Now type X!", byteOf("ж", LayoutRus), LayoutRus, "Now type ж!"},
        {"exactly ten characters", "0123456789", 'z', LayoutEng, "012345678z"},
        {"too short a message gets the symbol appended", "Type", 'z', LayoutEng, "Typez"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FingerLighting::animationCaption(QString::fromUtf8(row.message), row.c, row.layout),
                  QString::fromUtf8(row.expected));
    }
}

// The step is taken modulo the number of symbols: with two symbols, step 2 is back at the first.
// An empty list has nothing to divide by and gives nullopt.
TEST(FingerLighting, AnimationSymbolWrapsOverTheNewSymbols)
{
    const QByteArray symbols("fF");
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 0), quint8('f'));
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 1), quint8('F'));
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 2), quint8('f'));
    EXPECT_EQ(FingerLighting::animationSymbol(QByteArray(), 0), std::nullopt);
}
