/*
 * Converts between twips and whole pixels and applies the results to widgets.
 */
#include "platform/Twips.h"

#include <QWidget>
#include "shared/core/TextRules.h"

// toInt32 raises Overflow rather than wrapping a position that no int holds.
int twipsToPixels(double twips) { return toInt32(twips / kTwipsPerPixel); }

double pixelsToTwips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }

QRect twipsRect(double left, double top, double width, double height) {
    // Each number is rounded on its own: left 8 and width 8 give 1 pixel each, a right edge at 2,
    // though 16 twips alone give 1.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeTwips(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* widget, double left, double top) { widget->move(twipsToPixels(left), twipsToPixels(top)); }
