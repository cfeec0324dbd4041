/*
 * Centres a window in the primary screen's work area, computing in twips and moving in pixels. The
 * work area is measured afresh for each request. The position and size come from
 * centeredPlacement, and the window is resized only when that size differs from its own.
 */
#include "shared/clsFormCenter.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <cmath>

#include "platform/Form.h"
#include "platform/Twips.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/WindowPlacement.h"

void clsFormCenter::Get_Work_Area() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect();
    // An empty work area falls back to the whole screen; with no screen at all the edges become 0.
    if (area.isEmpty() && screen) area = screen->geometry();
    left_ = static_cast<int32_t>(std::lround(pixelsToTwips(area.left())));
    top_ = static_cast<int32_t>(std::lround(pixelsToTwips(area.top())));
    // QRect::right() is one pixel short of the edge: left 0 and width 1920 give 1919, so the edge
    // is summed instead.
    right_ = static_cast<int32_t>(std::lround(pixelsToTwips(area.left() + area.width())));
    bottom_ = static_cast<int32_t>(std::lround(pixelsToTwips(area.top() + area.height())));
}

int32_t clsFormCenter::WorkWidth() {
    Get_Work_Area();
    return right_ - left_;
}

int32_t clsFormCenter::WorkHeight() {
    Get_Work_Area();
    return bottom_ - top_;
}

void clsFormCenter::CenterForm(Form& form) {
    // A window that cannot be measured or moved stays where it is.
    try {
        place(form);
    } catch (const RuntimeError&) {
    }
}

void clsFormCenter::place(Form& form) {
    Get_Work_Area();
    QMainWindow* window = form.window();
    if (!window) return;
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const PlacedRect place =
        centeredPlacement(right_ - left_, bottom_ - top_, static_cast<int32_t>(pixelsToTwips(frame.width())),
                          static_cast<int32_t>(pixelsToTwips(frame.height())), forceFit_);
    // Positions are the outer frame's, from the screen's top-left corner.
    window->move(twipsToPixels(place.left), twipsToPixels(place.top));
    // The size the frame adds comes off before resizing: a frame 816 wide around an inner 800
    // gives 16.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    // Uses the same truncating conversion as the call above, so an unchanged size causes no
    // resize.
    if (place.width != static_cast<int32_t>(pixelsToTwips(frame.width())) ||
        place.height != static_cast<int32_t>(pixelsToTwips(frame.height())))
        form.resizeWindow(QSize(twipsToPixels(place.width) - extraW, twipsToPixels(place.height) - extraH));
}
