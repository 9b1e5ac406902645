/*
 * Checks the on-screen keyboard and the two hand pictures through their public queries, mostly
 * with tables of rows whose name or number goes into the failure trace. Two layouts are in play:
 * the one set on the widget picks the legends, and the one passed to highlightKey decides which
 * key a byte belongs to. The hand test feeds the Shift side returned by highlightKey into the
 * finger lighting, so keyboard and hands are checked along the path they share.
 */
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "mainwin/fingerlighting.h"
#include "mainwin/hand_widget.h"
#include "mainwin/keyboard_widget.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace quindle;
using keyboard::ShiftSide;
using Size = KeyboardWidget::Size;
using CoverState = KeyboardWidget::CoverState;

namespace {

// Takes the first UTF-16 unit of the text and returns its byte in the layout's code page. The
// result is dereferenced unchecked, so the text must be non-empty and its character must exist in
// that code page.
quint8 byteOf(const char *utf8, int layout)
{
    return *codepage::fromUnicode(QString::fromUtf8(utf8).at(0), layout);
}

QString keyFrameName(Size size)
{
    return size == Size::Big ? QStringLiteral("Shape_button") : QStringLiteral("Shape_button_small");
}

} // namespace

TEST(KeyboardWidget, HighlightKeyFramesKeyShiftSpaceAndEnter)
{
    // keyFrame is the expected top-left corner, with nullopt for no key frame. Corners are written
    // as row start plus column times key pitch, 42 pixels big and 29 small: 'f' is column 3 of the
    // home row, so x is 94 + 3 * 42 = 220.
    struct Row {
        const char *name;
        Size size;
        quint8 c;
        int layout;
        std::optional<QPoint> keyFrame;
        ShiftSide shift;
        bool space, enter;
    } rows[] = {
        {"upper Q, big: key 13 and the right Shift", Size::Big, 'Q', LayoutEng, QPoint(78, 47), ShiftSide::Right, false,
         false},
        {"upper Q, small", Size::Small, 'Q', LayoutEng, QPoint(59, 37), ShiftSide::Right, false, false},
        {"lower q lights no Shift", Size::Big, 'q', LayoutEng, QPoint(78, 47), ShiftSide::None, false, false},
        {"first key of the top row", Size::Big, '`', LayoutEng, QPoint(6, 6), ShiftSide::None, false, false},
        {"last key of the bottom row, small: left Shift", Size::Small, '?', LayoutEng, QPoint(81 + 9 * 29, 95),
         ShiftSide::Left, false, false},
        {"home row, big", Size::Big, 'f', LayoutEng, QPoint(94 + 3 * 42, 90), ShiftSide::None, false, false},
        {"bottom row, big", Size::Big, 'm', LayoutEng, QPoint(110 + 6 * 42, 131), ShiftSide::None, false, false},
        {"space, big", Size::Big, ' ', LayoutEng, std::nullopt, ShiftSide::None, true, false},
        {"space, small", Size::Small, ' ', LayoutRus, std::nullopt, ShiftSide::None, true, false},
        {"LF, big", Size::Big, '\n', LayoutEng, std::nullopt, ShiftSide::None, false, true},
        {"LF, small", Size::Small, '\n', LayoutGer, std::nullopt, ShiftSide::None, false, true},
        {"e acute is on no AZERTY key", Size::Big, 0xE9, LayoutAze, std::nullopt, ShiftSide::None, false, false},
        {"byte 0 frames nothing", Size::Big, 0, LayoutAze, std::nullopt, ShiftSide::None, false, false},
        {"German z on key 18", Size::Big, 'z', LayoutGer, QPoint(78 + 5 * 42, 47), ShiftSide::None, false, false},
        {"AZERTY section sign lights the left Shift", Size::Big, 0xA7, LayoutAze, QPoint(110 + 9 * 42, 131),
         ShiftSide::Left, false, false},
        {"Russian upper letter", Size::Small, byteOf("Ж", LayoutRus), LayoutRus, QPoint(70 + 9 * 29, 66),
         ShiftSide::Left, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KeyboardWidget kb(row.size);
        kb.setKeyboardLayout(row.layout);
        // A lit frame from an earlier key must not survive.
        kb.highlightKey(' ', LayoutEng);
        // Space lights the space frame, then Z swaps it for a key frame and a Shift. Both go
        // through the US layout whatever the row uses, so the row's own key has to clear leftovers
        // of another layout too.
        kb.highlightKey('Z', LayoutEng);
        EXPECT_EQ(kb.highlightKey(row.c, row.layout), row.shift);
        EXPECT_EQ(kb.litShift(), row.shift);
        const auto frame = kb.keyFrameGeometry();
        // This one stops the test, because the block below dereferences both optionals and needs
        // them to agree on being filled.
        ASSERT_EQ(frame.has_value(), row.keyFrame.has_value());
        if (frame) {
            EXPECT_EQ(frame->topLeft(), *row.keyFrame);
            EXPECT_EQ(kb.shapeGeometry(keyFrameName(row.size)), *frame);
        }
        EXPECT_EQ(kb.isShapeShown(keyFrameName(row.size)), row.keyFrame.has_value());
        EXPECT_EQ(kb.isSpaceFrameShown(), row.space);
        EXPECT_EQ(kb.isEnterFrameShown(), row.enter);
        const bool big = row.size == Size::Big;
        // The two sizes order the words of the Shift names differently, so a small name can't be
        // made by adding a suffix to the big one.
        EXPECT_EQ(kb.isShapeShown(big ? "Shape_right_shift" : "Shape_shift_right_small"),
                  row.shift == ShiftSide::Right);
        EXPECT_EQ(kb.isShapeShown(big ? "Shape_left_shift" : "Shape_shift_left_small"), row.shift == ShiftSide::Left);
    }
}

TEST(KeyboardWidget, HighlightUsesTheGivenLayoutNotThePicture)
{
    // A replay may show one layout's picture while the keys follow another.
    KeyboardWidget kb(Size::Big);
    kb.setKeyboardLayout(LayoutGer);
    // On the US layout z is the first key of the bottom row, at (110, 131). Looked up by the
    // German picture it would be key 18 at (288, 47), so the corner tells which layout was used.
    kb.highlightKey('z', LayoutEng);
    ASSERT_TRUE(kb.keyFrameGeometry());
    EXPECT_EQ(kb.keyFrameGeometry()->topLeft(), QPoint(110, 131));
}

TEST(KeyboardWidget, KeysAndNamedShapesDoNotOverlap)
{
    for (Size size : {Size::Big, Size::Small}) {
        SCOPED_TRACE(size == Size::Big ? "big" : "small");
        KeyboardWidget kb(size);
        const bool big = size == Size::Big;
        const QStringList others =
            big ? QStringList{"Shape_space", "Shape_left_shift", "Shape_right_shift"}
                : QStringList{"Shape_space_small", "Shape_shift_left_small", "Shape_shift_right_small"};
        for (int key = 0; key < keyboard::kKeyCount; ++key) {
            SCOPED_TRACE(key);
            const QRect r = kb.keyRect(key);
            EXPECT_TRUE(kb.rect().contains(r));
            for (int other = key + 1; other < keyboard::kKeyCount; ++other)
                EXPECT_FALSE(r.intersects(kb.keyRect(other))) << other;
            for (const QString &name : others)
                EXPECT_FALSE(r.intersects(kb.shapeGeometry(name))) << name.toStdString();
            // Enter is tested by its outline rather than by a rectangle; its bounding box only has
            // to stay within the widget.
            EXPECT_FALSE(kb.enterShape().intersects(QRectF(r)));
        }
        for (const QString &name : others)
            EXPECT_TRUE(kb.rect().contains(kb.shapeGeometry(name))) << name.toStdString();
        EXPECT_TRUE(QRectF(kb.rect()).contains(kb.enterShape().boundingRect()));
    }
}

TEST(KeyboardWidget, LegendsFollowTheLayout)
{
    // A letter key shows one capital on top and leaves the bottom empty; other keys put the
    // shifted symbol on top and the plain one below. An empty string means a blank half and
    // matches a null QString as well, since QString compares the two as equal.
    struct Row {
        const char *name;
        int layout, key;
        const char *top, *bottom;
        bool letter;
    } rows[] = {
        {"German key 18 is Z", LayoutGer, 18, "Z", "", true},
        {"US key 18 is Y", LayoutEng, 18, "Y", "", true},
        {"German umlaut", LayoutGer, 34, "Ö", "", true},
        {"Russian letter", LayoutRus, 13, "Й", "", true},
        {"Russian yo has both cases in the tables", LayoutRus, 0, "Ё", "", true},
        {"symbol pair, shifted on top", LayoutEng, 1, "!", "1", false},
        {"German sharp s under its question mark", LayoutGer, 11, "?", "ß", false},
        {"AZERTY digit-only key", LayoutAze, 2, "", "2", false},
        {"AZERTY empty key", LayoutAze, 23, "", "", false},
        {"UK pound sign", LayoutUk, 3, "£", "3", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KeyboardWidget kb(Size::Big);
        kb.setKeyboardLayout(row.layout);
        const auto legend = kb.keyLegend(row.key);
        EXPECT_EQ(legend.top, QString::fromUtf8(row.top));
        EXPECT_EQ(legend.bottom, QString::fromUtf8(row.bottom));
        EXPECT_EQ(legend.letter, row.letter);
    }
}

TEST(KeyboardWidget, AnInvalidLayoutKeepsThePicture)
{
    KeyboardWidget kb(Size::Big);
    kb.setKeyboardLayout(LayoutRus);
    // kLayoutCount is one past the last index and -1 is below the first, so both ends of the range
    // are tried; each call must leave the Russian layout in place.
    kb.setKeyboardLayout(kLayoutCount);
    kb.setKeyboardLayout(-1);
    EXPECT_EQ(kb.keyboardLayout(), LayoutRus);
}

TEST(KeyboardWidget, EveryLayoutRendersInBothSizes)
{
    for (Size size : {Size::Big, Size::Small}) {
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            SCOPED_TRACE(layout);
            KeyboardWidget kb(size);
            kb.setKeyboardLayout(layout);
            kb.highlightKey('\n', layout);
            // grab() paints the widget although it was never shown. The size check that follows
            // stops the test on a mismatch, because the pixels read after it must lie inside the
            // image.
            const QImage image = kb.grab().toImage();
            ASSERT_EQ(image.size(), size == Size::Big ? KeyboardWidget::kBigSize : KeyboardWidget::kSmallSize);
            // The tinted keys make the picture anything but one flat colour.
            EXPECT_NE(image.pixel(kb.keyRect(25).center()), image.pixel(kb.keyRect(31).center()));
        }
    }
}

TEST(KeyboardWidget, HelpStepsUncoverZonesInOrder)
{
    // Step n uncovers zones 1 to n and leaves the later ones covered: step 2 opens p1 and p2 but
    // not p3 and p4.
    struct Row {
        int step;
        CoverState p1, p2, p3, p4;
    } rows[] = {
        {1, CoverState::Uncovered, CoverState::Covered, CoverState::Covered, CoverState::Covered},
        {2, CoverState::Uncovered, CoverState::Uncovered, CoverState::Covered, CoverState::Covered},
        {3, CoverState::Uncovered, CoverState::Uncovered, CoverState::Uncovered, CoverState::Covered},
        {4, CoverState::Uncovered, CoverState::Uncovered, CoverState::Uncovered, CoverState::Uncovered},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.step);
        KeyboardWidget kb(Size::Small);
        // A key is lit first so that the checks below prove showHelpSteps clears the key frame and
        // the Shift.
        kb.highlightKey('Q', LayoutEng);
        kb.showHelpSteps(row.step);
        EXPECT_FALSE(kb.keyFrameGeometry());
        EXPECT_EQ(kb.litShift(), ShiftSide::None);
        EXPECT_EQ(kb.coverState("Shape_p1"), row.p1);
        EXPECT_EQ(kb.coverState("Shape_p2"), row.p2);
        EXPECT_EQ(kb.coverState("Shape_p3"), row.p3);
        EXPECT_EQ(kb.coverState("Shape_p4"), row.p4);
        // These three do not depend on the step: the space bar is open from step 1, while
        // Backspace and Tab stay covered even at step 4.
        EXPECT_EQ(kb.coverState("Shape_p_space"), CoverState::Uncovered);
        EXPECT_EQ(kb.coverState("Shape_p_backspace"), CoverState::Covered);
        EXPECT_EQ(kb.coverState("Shape_tab"), CoverState::Covered);
    }

    KeyboardWidget kb(Size::Small);
    kb.showHelpSteps(2);
    // The home-row cover lies over the home row, the first zone the course teaches.
    EXPECT_TRUE(kb.shapeGeometry("Shape_p1").contains(kb.keyRect(28)));
    EXPECT_TRUE(kb.shapeGeometry("Shape_p4").contains(kb.keyRect(0)));
    kb.hideZoneCovers();
    for (const char *name : {"Shape_p1", "Shape_p2", "Shape_p3", "Shape_p4", "Shape_p_space"})
        EXPECT_EQ(kb.coverState(name), CoverState::Hidden) << name;

    KeyboardWidget big(Size::Big);
    // Step 4 would uncover p1 on the small keyboard; on the big one the cover stays hidden.
    big.showHelpSteps(4);
    EXPECT_EQ(big.coverState("Shape_p1"), CoverState::Hidden);
}

TEST(HandWidget, ShowsItsOwnHandOfTheLighting)
{
    KeyboardWidget kb(Size::Big);
    // Upper-case Q needs both hands: the left pinky for the key and the right pinky for the Shift.
    // The Shift side comes from the keyboard widget, so highlightKey has to run before the
    // lighting is computed.
    const ShiftSide shift = kb.highlightKey('Q', LayoutEng);
    const FingerLights lights = FingerLighting::forCharacter('Q', LayoutEng, shift, "thumb", "thumb");
    HandWidget left(HandWidget::Side::Left), right(HandWidget::Side::Right);
    left.showFinger(lights);
    right.showFinger(lights);
    EXPECT_TRUE(left.isFrameLit("Shape00"));
    EXPECT_FALSE(left.isFrameLit("Shape03"));
    EXPECT_TRUE(right.isFrameLit("Shape34"));
    EXPECT_FALSE(right.isFrameLit("Shape00")); // a left-hand name on the right hand
    EXPECT_EQ(left.caption(), "pinky finger");
    EXPECT_EQ(right.caption(), "pinky finger");
    EXPECT_EQ(left.grab().size(), HandWidget::kSize);

    left.clearFingers();
    EXPECT_FALSE(left.isFingerLit(FingerPinky));
    EXPECT_TRUE(left.caption().isEmpty());
}
