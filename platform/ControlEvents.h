#pragma once
// The events of controls, as handlers named control_Event expect them. A window connects each
// handler once, in its createControls/buildControls, e.g.
//     onClick(ui.cmdNext, [this] { cmdNext_Click(); });
//     onKeyPress(ui.txtBal, [this](int16_t& keyAscii) { txtBal_KeyPress(keyAscii); });
// Every handler runs through runEventHandler (EventDispatch.h). Handlers of a window run only
// while it is loaded: not while its controls are being built, not after it was unloaded.
//
//  - onClick(button): a command button's click (mouse, Space, Enter on it, its access key, or
//    pressButton from code; also while hidden). A button pressed by its access key takes the
//    focus first, so the LostFocus of the box being left runs before the click. A press whose
//    focus change brought up another window (a message box from the LostFocus) is dropped, as
//    the click it began never completes.
//  - onClick(option button): runs when the option becomes selected, by the user or from code
//    (setOptionValue or setChecked); a click on the option already selected runs nothing.
//    Option buttons are grouped by their parent frame. A group is one tab stop: Tab and
//    Shift+Tab enter it at its selected option (at its first enabled, shown one when none is
//    selected) and leave it without visiting the others; the arrow keys move the focus to the
//    next or previous option of the group, round the end, and select it (its click runs).
//    An option that gets the focus, however it came (Tab, an arrow, the mouse, its access key,
//    a letter it shares with another control, code), is selected: its GotFocus, then its click.
//    An option's access key moves the focus to it first, so the next Tab goes on from there.
//  - onClick(check box): runs when its value changes, by the user or from code.
//  - onClick(menu item): the item was chosen (menu or shortcut). A checkable item has already
//    toggled its tick when the handler runs.
//  - onClick(other widget: label, image, picture): left button pressed and released on it.
//  - onDblClick, onMouseDown(button 1 left / 2 right / 4 middle, shift, x, y in twips).
//  - onChange(box): every change of the text, typed or set from code; a handler that rewrites
//    the text runs again for that change.
//  - onKeyPress(keyAscii): before the character reaches the control; 0 cancels it, another code
//    types that character instead (codes in KeyCodes.h; Ctrl+V comes as 22).
//  - onKeyDown(keyCode, shift): before the key is handled; 0 swallows it.
//  - onGotFocus / onLostFocus: the focus moves between controls of the window. A message box,
//    a modal window, a menu, another application or the window hiding take the focus without
//    these events, and the focus coming back from them runs none either. A menu bar menu opened
//    by the mouse, Alt+letter or F10 (which puts the menu bar in keyboard mode), moved in and
//    closed runs none; a menu item chosen runs only its onClick.
//  - setTypingLimit (TypingLimit.h): the most characters a box takes from the user, by keys,
//    Ctrl+V / Shift+Insert, its context menu's Paste, the middle button or a drop; the text is
//    cut, not filtered (key filters see keys only). Text written by code is not cut.
//  - A text box keeps its editing keys (Ctrl+X cuts, or its key filter cancels it); elsewhere a
//    menu item's shortcut runs (Ctrl+X of an Exit item).
#include <QString>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QRadioButton;
class QWidget;

using EventHandler = std::function<void()>;
using KeyPressHandler = std::function<void(int16_t& keyAscii)>;
using KeyDownHandler = std::function<void(int16_t& keyCode, int16_t shift)>;
using MouseHandler = std::function<void(int16_t button, int16_t shift, double xTwips, double yTwips)>;

void onClick(QAbstractButton* button, EventHandler handler);
void onClick(QAction* item, EventHandler handler);
void onClick(QWidget* widget, EventHandler handler);
void onDblClick(QWidget* widget, EventHandler handler);
void onMouseDown(QWidget* widget, MouseHandler handler);
void onChange(QLineEdit* box, EventHandler handler);
void onKeyPress(QWidget* control, KeyPressHandler handler);
void onKeyDown(QWidget* control, KeyDownHandler handler);
void onGotFocus(QWidget* control, EventHandler handler);
void onLostFocus(QWidget* control, EventHandler handler);

// Selects the option (its click handler runs when it was not selected) or clears it (no handler
// runs; afterwards no option of its group may be selected).
void setOptionValue(QRadioButton* option, bool selected);
// Presses a button from code, also a hidden one (a disabled one does nothing).
void pressButton(QAbstractButton* button);
// Queues a Tab key press for the control with the focus, as if typed after the current event.
void sendTabKey(bool backwards = false);
