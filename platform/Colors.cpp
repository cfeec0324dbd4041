#include "platform/Colors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

bool isSystemColor(uint32_t value) { return (value & 0x80000000u) != 0; }

PaletteColor systemColorRole(uint32_t index) {
    using P = QPalette;
    switch (index) {
    case 0: return {P::Active, P::Button};            // scroll bars
    case 1: return {P::Active, P::Dark};              // desktop
    case 2: return {P::Active, P::Highlight};         // active title bar
    case 3: return {P::Inactive, P::Highlight};       // inactive title bar
    case 4: return {P::Active, P::Window};            // menu bar
    case 5: return {P::Active, P::Base};              // window background
    case 6: return {P::Active, P::Shadow};            // window frame
    case 7: return {P::Active, P::WindowText};        // menu text
    case 8: return {P::Active, P::Text};              // window text
    case 9: return {P::Active, P::HighlightedText};   // title bar text: white in the standard scheme
    case 10:
    case 11: return {P::Active, P::Button};           // borders
    case 12: return {P::Active, P::Dark};             // application workspace
    case 13: return {P::Active, P::Highlight};
    case 14: return {P::Active, P::HighlightedText};
    case 15: return {P::Active, P::Button};           // button face
    case 16: return {P::Active, P::Dark};             // button shadow
    case 17: return {P::Disabled, P::Text};           // grey text
    case 18: return {P::Active, P::ButtonText};
    case 19: return {P::Inactive, P::HighlightedText};  // inactive title bar text
    case 20: return {P::Active, P::Light};            // 3-D highlight
    case 21: return {P::Active, P::Shadow};           // 3-D dark shadow
    case 22: return {P::Active, P::Midlight};         // 3-D light
    case 23: return {P::Active, P::ToolTipText};
    case 24: return {P::Active, P::ToolTipBase};
    default: return {P::Active, P::Window};
    }
}

QColor colorFromValue(uint32_t value, const QPalette& palette) {
    if (isSystemColor(value)) {
        const PaletteColor which = systemColorRole(value & 0xFFu);
        return palette.color(which.group, which.role);
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

QColor colorFromValue(uint32_t value) { return colorFromValue(value, QApplication::palette()); }

namespace {
bool isEntryBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

// A disabled control keeps the back colour it was given (the program greys its boxes itself);
// its text still greys out.
void setRole(QWidget* widget, QPalette::ColorRole role, uint32_t value, bool alsoDisabled) {
    QPalette palette = widget->palette();
    const QColor color = colorFromValue(value, QApplication::palette());
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    if (alsoDisabled) palette.setColor(QPalette::Disabled, role, color);
    widget->setPalette(palette);
}
}  // namespace

void setBackColor(QWidget* widget, uint32_t value) {
    if (isEntryBox(widget)) {
        setRole(widget, QPalette::Base, value, true);
        // The desktop's disabled text is nearly the grey of a greyed box: keep preset values readable.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, colorFromValue(kColorDisabledText));
        widget->setPalette(palette);
    } else {
        setRole(widget, QPalette::Window, value, true);
        widget->setAutoFillBackground(true);
    }
}

void setForeColor(QWidget* widget, uint32_t value) {
    setRole(widget, isEntryBox(widget) ? QPalette::Text : QPalette::WindowText, value, false);
    if (!isEntryBox(widget)) setRole(widget, QPalette::ButtonText, value, false);
}
