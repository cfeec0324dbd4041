/*
 * Works out window positions from plain numbers, without touching a window.
 */
#include "shared/core/WindowPlacement.h"

#include <cmath>

PlacedRect centeredPlacement(int32_t workWidth, int32_t workHeight, int32_t width, int32_t height,
                             bool forceFit) {
    const bool fitsAcross = width <= workWidth;
    const bool fitsDown = height <= workHeight;
    if (fitsAcross && fitsDown) return {(workWidth - width) / 2, (workHeight - height) / 2, width, height};
    // Without forceFit, one side that is too long sends both coordinates to 0. With it, a 1200 x
    // 600 window in a 1000 x 800 area gets left 0, top 100 and width 1000.
    if (!forceFit) return {0, 0, width, height};
    if (!fitsAcross && fitsDown) return {0, (workHeight - height) / 2, workWidth, height};
    if (fitsAcross && !fitsDown) return {(workWidth - width) / 2, 0, width, workHeight};
    return {0, 0, workWidth, workHeight};
}

PixelPoint pickerPlacement(int32_t cursorX, int32_t cursorY, int32_t windowWidthTwips, int32_t windowHeightTwips,
                           int32_t screenWidthTwips, int32_t screenHeightTwips, double twipsPerPixelX,
                           double twipsPerPixelY) {
    PixelPoint p{cursorX + 2, cursorY + 20};
    // The cursor is in pixels and the sizes in twips. With the cursor at 900, a 3000-twip window
    // and a 15000-twip screen, 902 * 15 + 3000 exceeds 15000, so x becomes 900 - 2 - 200 = 698.
    if ((cursorX + 2) * twipsPerPixelX + windowWidthTwips > screenWidthTwips)
        p.x = static_cast<int32_t>(std::nearbyint(cursorX - 2 - windowWidthTwips / twipsPerPixelX));
    if ((cursorY + 20) * twipsPerPixelY + windowHeightTwips > screenHeightTwips)
        p.y = static_cast<int32_t>(std::nearbyint(cursorY - 2 - windowHeightTwips / twipsPerPixelY));
    return p;
}
