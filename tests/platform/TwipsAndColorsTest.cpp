/*
 * Checks the conversion between twips and pixels, the placing of a widget by twips, and the
 * turning of colour numbers into QColor, either directly or through a palette. The tests share no
 * state. Those that create widgets need a running QApplication, as Qt demands for any widget.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shared/core/RuntimeError.h"

namespace {

// Halves go to the even neighbour: 22.5 / 15 = 1.5 and 37.5 / 15 = 2.5 both give 2, while 52.5 /
// 15 = 3.5 gives 4. Off the half the nearest wins, so 7 gives 0 and 8 gives 1.
TEST(Twips, FifteenToAPixelWithHalvesToEven) {
    struct Case {
        double twips;
        int pixels;
    } cases[] = {
        {15, 1}, {12030, 802}, {7, 0}, {8, 1}, {22.5, 2}, {37.5, 2}, {52.5, 4}, {-22.5, -2}, {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixelsToTwips(802), 12030.0);
    try {
        // About 6.7e10 pixels, far beyond a 32-bit int, so an error must be raised in place of a
        // wrapped number.
        twipsToPixels(1e12);
        ADD_FAILURE() << "no overflow for a position beyond the int range";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), ErrOverflow);
    }
}

TEST(Twips, PlacesAControlWithinItsParent) {
    QLabel label;
    // 675 / 15 = 45, 3105 / 15 = 207, 4500 / 15 = 300 and 255 / 15 = 17.
    placeTwips(&label, 675, 3105, 4500, 255);
    EXPECT_EQ(label.geometry(), QRect(45, 207, 300, 17));
}

TEST(Colors, ValuesAreBlueGreenRedAndSystemColoursComeFromThePalette) {
    QPalette palette;
    // Each role gets a grey of its own, so a colour taken from the wrong role shows up as a wrong
    // number.
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(1, 1, 1));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(2, 2, 2));
    palette.setColor(QPalette::Active, QPalette::Dark, QColor(3, 3, 3));
    palette.setColor(QPalette::Active, QPalette::Light, QColor(4, 4, 4));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(5, 5, 5));
    palette.setColor(QPalette::Active, QPalette::Window, QColor(6, 6, 6));
    // Values with the top bit set are looked up in the palette by index: 0x8000000F is index 15,
    // the button colour.
    struct Case {
        uint32_t value;
        QColor expected;
        const char* why;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0), "the low byte is red"},
        {0xFF0000, QColor(0, 0, 255), "the high byte is blue"},
        {0x00C0C0C0, QColor(192, 192, 192), "the grey of disabled boxes"},
        {0x000000C0, QColor(192, 0, 0), "dark red text"},
        {0x80000009, QColor(1, 1, 1), "index 9, the title-bar text colour of the enabled boxes"},
        {0x8000000F, QColor(2, 2, 2), "button face"},
        {0x80000010, QColor(3, 3, 3), "button shadow"},
        {0x80000014, QColor(4, 4, 4), "3-D highlight"},
        {0x80000005, QColor(5, 5, 5), "window background"},
        {0x800000FF, QColor(6, 6, 6), "an unknown index takes the window colour"},
    };
    for (const auto& c : cases) EXPECT_EQ(colorFromValue(c.value, palette), c.expected) << c.why;
}

TEST(Colors, ABoxKeepsItsBackColourWhenDisabled) {
    QLineEdit box;
    setBackColor(&box, kColorLightGrey);
    box.setEnabled(false);
    // Qt keeps separate colours for disabled widgets, so both groups are checked.
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Base), QColor(192, 192, 192));

    QLabel label;
    setBackColor(&label, 0xFFFFFF);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 255, 255));
    // A plain QLabel does not paint its background by itself, so the palette colour alone would
    // not be seen.
    EXPECT_TRUE(label.autoFillBackground());
}

}  // namespace
