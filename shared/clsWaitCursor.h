#pragma once
// Sets the screen's mouse pointer (platform/PointerService.h) and puts the default pointer back
// when it goes.
class clsWaitCursor {
public:
    clsWaitCursor() = default;
    clsWaitCursor(const clsWaitCursor&) = delete;
    clsWaitCursor& operator=(const clsWaitCursor&) = delete;
    ~clsWaitCursor();

    // 11 the hourglass, 13 the arrow with hourglass, 0 the default; error 380 for an unknown number.
    void SetCursor(int pointer);
};
