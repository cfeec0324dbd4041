#pragma once
// Key codes and character codes as the key handlers see them.
//  - KeyDown gets the key code of the key (letters and digits their upper-case character code,
//    Enter 13, Esc 27, arrows 37 to 40, F1 112, ...) and the shift state (1 Shift, 2 Ctrl, 4 Alt).
//  - KeyPress gets the character code of what the key types: printable characters, Backspace 8,
//    Enter 13, Esc 27, Ctrl+letter 1 to 26 (Ctrl+C 3, Ctrl+V 22, Ctrl+X 24). Ctrl+Insert,
//    Shift+Insert and Shift+Delete, which copy, paste and cut in a box, arrive as 3, 22 and 24,
//    so that a handler can cancel them. Keys that type nothing (arrows, Delete, F-keys, Tab) give 0.
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace KeyCode {
inline constexpr int16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
                         Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                         Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112;
}  // namespace KeyCode

namespace ShiftMask {
inline constexpr int16_t Shift = 1, Ctrl = 2, Alt = 4;
}  // namespace ShiftMask

int16_t keyCodeOf(const QKeyEvent& event);
int16_t keyAsciiOf(const QKeyEvent& event);
int16_t shiftStateOf(Qt::KeyboardModifiers modifiers);
