#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "mainwin/fingerlighting.h"

#include <gtest/gtest.h>

using namespace quindle;
using keyboard::ShiftSide;

namespace
{

using Lit = std::array<bool, kHandFingerCount>; // pinky, ring, middle, index, thumb

const QString kLeftThumb = QStringLiteral("left thumb text");
const QString kRightThumb = QStringLiteral("right thumb text");

quint8 byteOf(const char *utf8, int layout)
{
    return *codepage::fromUnicode(QString::fromUtf8(utf8).at(0), layout);
}

} // namespace

TEST(FingerLighting, NextCharacterLightsZoneShiftAndCaptions)
{
    struct Row {
        const char *name;
        quint8 c;
        int layout;
        ShiftSide shift;
        Lit left, right;
        const char *leftCaption, *rightCaption;
    } rows[] = {
        {"a left pinky", 'a', LayoutEng, ShiftSide::None, {1, 0, 0, 0, 0}, {}, "pinky finger", ""},
        {"upper Q folds and the right Shift lights the right pinky",
         'Q',
         LayoutEng,
         ShiftSide::Right,
         {1, 0, 0, 0, 0},
         {1, 0, 0, 0, 0},
         "pinky finger",
         "pinky finger"},
        {"s left ring", 's', LayoutEng, ShiftSide::None, {0, 1, 0, 0, 0}, {}, "ring finger", ""},
        {"k right middle", 'k', LayoutEng, ShiftSide::None, {}, {0, 0, 1, 0, 0}, "", "middle finger"},
        {"j right index", 'j', LayoutEng, ShiftSide::None, {}, {0, 0, 0, 1, 0}, "", "index finger"},
        {"l right ring", 'l', LayoutEng, ShiftSide::None, {}, {0, 1, 0, 0, 0}, "", "ring finger"},
        {"colon with the left Shift",
         ':',
         LayoutEng,
         ShiftSide::Left,
         {1, 0, 0, 0, 0},
         {1, 0, 0, 0, 0},
         "pinky finger",
         "pinky finger"},
        {"space lights both thumbs with the messages",
         ' ',
         LayoutEng,
         ShiftSide::None,
         {0, 0, 0, 0, 1},
         {0, 0, 0, 0, 1},
         "left thumb text",
         "right thumb text"},
        {"LF is the right pinky", '\n', LayoutEng, ShiftSide::None, {}, {1, 0, 0, 0, 0}, "", "pinky finger"},
        {"0xDF (German sharp s) is the right pinky",
         0xDF,
         LayoutGer,
         ShiftSide::None,
         {},
         {1, 0, 0, 0, 0},
         "",
         "pinky finger"},
        {"0xDF in Russian is the capital Ya, typed by the left pinky",
         0xDF,
         LayoutRus,
         ShiftSide::None,
         {1, 0, 0, 0, 0},
         {},
         "pinky finger",
         ""},
        {"a character in no zone lights nothing", '\\', LayoutEng, ShiftSide::None, {}, {}, "", ""},
        {"Russian letter by its own layout",
         byteOf("в", LayoutRus),
         LayoutRus,
         ShiftSide::None,
         {0, 0, 1, 0, 0},
         {},
         "middle finger",
         ""},
        // Captions take the last lit finger in each hand's own test order.
        {"left caption: index is tested after pinky",
         'f',
         LayoutEng,
         ShiftSide::Left,
         {1, 0, 0, 1, 0},
         {},
         "index finger",
         ""},
        {"right caption: pinky is tested after index",
         'j',
         LayoutEng,
         ShiftSide::Right,
         {},
         {1, 0, 0, 1, 0},
         "",
         "pinky finger"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const FingerLights got = FingerLighting::forCharacter(row.c, row.layout, row.shift, kLeftThumb, kRightThumb);
        EXPECT_EQ(got.left.lit, row.left);
        EXPECT_EQ(got.right.lit, row.right);
        EXPECT_EQ(got.left.caption, QString::fromUtf8(row.leftCaption));
        EXPECT_EQ(got.right.caption, QString::fromUtf8(row.rightCaption));
    }
}

TEST(FingerLighting, AnimationLightsZonesZeroToSevenOnly)
{
    struct Row {
        const char *name;
        quint8 c;
        int layout;
        ShiftSide shift;
        Lit left, right;
    } rows[] = {
        {"upper F folds to the left index", 'F', LayoutEng, ShiftSide::Right, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 0}},
        {"space lights no thumb", ' ', LayoutEng, ShiftSide::None, {}, {}},
        {"LF has no zone here", '\n', LayoutEng, ShiftSide::None, {}, {}},
        {"Russian capital Ya lights the left pinky and its Shift",
         0xDF,
         LayoutRus,
         ShiftSide::Right,
         {1, 0, 0, 0, 0},
         {1, 0, 0, 0, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const FingerLights got = FingerLighting::forAnimation(row.c, row.layout, row.shift);
        EXPECT_EQ(got.left.lit, row.left);
        EXPECT_EQ(got.right.lit, row.right);
    }
}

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

TEST(FingerLighting, AnimationSymbolWrapsOverTheNewSymbols)
{
    const QByteArray symbols("fF");
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 0), quint8('f'));
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 1), quint8('F'));
    EXPECT_EQ(FingerLighting::animationSymbol(symbols, 2), quint8('f'));
    EXPECT_EQ(FingerLighting::animationSymbol(QByteArray(), 0), std::nullopt);
}
