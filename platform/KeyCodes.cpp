/*
 * Translates Qt key events into the numbers that key handlers work with. Separate functions yield
 * the modifier mask, the code of the key and the character it types. They hold no state and do not
 * call one another, and 0 stands for "none" in each result.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>

// The masks add up: Shift with Ctrl gives 1 | 2 = 3. Other modifiers, such as the keypad flag, are
// ignored.
int16_t shiftStateOf(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftMask::Alt;
    return shift;
}

int16_t keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // Qt's values for letters and digits equal their upper-case character codes, so they pass
    // through unchanged.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
    // Digit 5 gives 53 on the main row and 96 + 5 = 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
    // Relies on Qt numbering the F-keys consecutively: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(KeyCode::F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Return;
    case Qt::Key_Shift: return KeyCode::Shift;
    case Qt::Key_Control: return KeyCode::Control;
    case Qt::Key_Alt: return KeyCode::Menu;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return KeyCode::Insert;
    case Qt::Key_Delete: return KeyCode::Delete;
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    default: return 0;
    }
}

int16_t keyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    const auto mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    // These combinations need exact modifiers and must come before the general Ctrl rule, which
    // would turn Ctrl+Insert into 0.
    if (key == Qt::Key_Insert && ctrl && !shift && !alt) return 3;
    if (key == Qt::Key_Insert && shift && !ctrl && !alt) return 22;
    if (key == Qt::Key_Delete && shift && !ctrl && !alt) return 24;
    if (key == Qt::Key_Backspace && !ctrl && !alt) return 8;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ctrl && !alt) return 13;
    if (key == Qt::Key_Escape && !ctrl && !alt) return 27;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return 0;
    // Ctrl+C gives 'C' - 'A' + 1 = 3. Shift is not tested, so Ctrl+Shift+C gives 3 too.
    if (ctrl && !alt) return (key >= Qt::Key_A && key <= Qt::Key_Z) ? static_cast<int16_t>(key - Qt::Key_A + 1) : 0;
    // Ctrl and Alt together, as AltGr may report, pass both tests and fall through to the typed
    // text.
    if (alt && !ctrl) return 0;  // access keys type nothing
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    // Only the first UTF-16 unit counts. Units above 0x7FFF do not fit the signed result, which
    // also rules out surrogate pairs.
    if (c < 32 || c == 127 || c > 0x7FFF) return 0;
    return static_cast<int16_t>(c);
}
