#pragma once
// Where windows go on the screen; all sizes in twips unless named pixels.
#include <cstdint>

struct PlacedRect {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
};

// The middle of a box the size of the work area, measured from the screen's top-left corner.
// A window that does not fit goes to the corner, or with forceFit is stretched to fit.
PlacedRect centeredPlacement(int32_t workWidth, int32_t workHeight, int32_t width, int32_t height,
                             bool forceFit);

struct PixelPoint {
    int32_t x;
    int32_t y;
};

// The date picker opens 2 pixels right of and 20 below the cursor, flipping to the
// left of or above it, 2 pixels away, where it would leave the screen.
PixelPoint pickerPlacement(int32_t cursorX, int32_t cursorY, int32_t windowWidthTwips, int32_t windowHeightTwips,
                           int32_t screenWidthTwips, int32_t screenHeightTwips, double twipsPerPixelX = 15.0,
                           double twipsPerPixelY = 15.0);
