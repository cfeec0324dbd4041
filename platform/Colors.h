#pragma once
// Colours written as &HBBGGRR values, and system colours (&H800000nn, nn the system colour
// index) taken from the palette, so that they follow the desktop's scheme.
#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

inline constexpr uint32_t kColorLightGrey = 0xC0C0C0;       // disabled entry boxes
inline constexpr uint32_t kColorEntryBackground = 0x80000009;  // enabled entry boxes
inline constexpr uint32_t kColorDisabledText = 0x606060;        // text of a disabled entry box

struct PaletteColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

bool isSystemColor(uint32_t value);
// The palette colour that stands for a system colour index; unknown indices give the window colour.
PaletteColor systemColorRole(uint32_t index);
// The colour of a value: &HBBGGRR as it is, a system colour from the palette.
QColor colorFromValue(uint32_t value, const QPalette& palette);
QColor colorFromValue(uint32_t value);  // against the application palette

// The background of a box (its base) or of another control (its window colour).
void setBackColor(QWidget* widget, uint32_t value);
void setForeColor(QWidget* widget, uint32_t value);
