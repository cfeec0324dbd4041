#pragma once
// The screen's mouse pointer by its number, over every window of the program: 0 the default,
// 11 the hourglass, 13 the arrow with hourglass; the other numbers up to 15 the nearest shape.
// The pointer is one override of the application's cursor, never a stack of them.

// Raises error 380 "Invalid property value" for a number it does not know (the window is unchanged).
void setScreenPointer(int number);
// The number last set, 0 when none is in force.
int screenPointer();
