#include <gtest/gtest.h>

#include "shared/core/WindowPlacement.h"

TEST(CenteredPlacement, FollowsFitAndForceFitTable) {
    struct Case {
        int32_t w, h;
        bool forceFit;
        PlacedRect expected;
    } cases[] = {
        {3000, 2000, false, {1500, 1000, 3000, 2000}},
        {3000, 2000, true, {1500, 1000, 3000, 2000}},
        {7000, 2000, false, {0, 0, 7000, 2000}},  // too wide: corner, size kept
        {7000, 2000, true, {0, 1000, 6000, 2000}},
        {3000, 5000, false, {0, 0, 3000, 5000}},  // too tall
        {3000, 5000, true, {1500, 0, 3000, 4000}},
        {7000, 5000, false, {0, 0, 7000, 5000}},
        {7000, 5000, true, {0, 0, 6000, 4000}},
        {6000, 4000, false, {0, 0, 6000, 4000}},  // exactly the work area still fits
    };
    for (const auto& c : cases) {
        const PlacedRect r = centeredPlacement(6000, 4000, c.w, c.h, c.forceFit);
        EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h << " force " << c.forceFit;
        EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h << " force " << c.forceFit;
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h << " force " << c.forceFit;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h << " force " << c.forceFit;
    }
}

TEST(PickerPlacement, OpensBelowRightAndFlipsAtScreenEdges) {
    // Screen 1024 x 768 pixels; window 3300 x 2100 twips = 220 x 140 pixels.
    const int32_t sw = 1024 * 15, sh = 768 * 15, ww = 3300, wh = 2100;
    struct Case {
        int32_t x, y, ex, ey;
    } cases[] = {
        {100, 100, 102, 120},
        {900, 100, 900 - 2 - 220, 120},  // 902 + 220 px passes the right edge
        {100, 700, 102, 700 - 2 - 140},  // 720 + 140 px passes the bottom edge
        {802, 608, 804, 628},            // 804 + 220 = 1024 and 628 + 140 = 768 still fit
        {803, 609, 803 - 2 - 220, 609 - 2 - 140},
    };
    for (const auto& c : cases) {
        const PixelPoint p = pickerPlacement(c.x, c.y, ww, wh, sw, sh);
        EXPECT_EQ(p.x, c.ex) << "cursor " << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.ey) << "cursor " << c.x << "," << c.y;
    }
}

TEST(PickerPlacement, RoundsAFractionalPixelWidth) {
    // 3310 twips is 220.67 pixels: the flipped left edge is 900 - 2 - 220.67, rounded to 677.
    const PixelPoint p = pickerPlacement(900, 100, 3310, 2100, 1024 * 15, 768 * 15);
    EXPECT_EQ(p.x, 677);
}
