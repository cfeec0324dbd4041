#pragma once
// Positions and sizes are given in twips, at 15 twips per pixel.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel; a half pixel goes to the even neighbour; error 6 beyond the int range.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

QRect twipsRect(double left, double top, double width, double height);
// Moves and sizes a widget within its parent.
void placeTwips(QWidget* widget, double left, double top, double width, double height);
void moveTwips(QWidget* widget, double left, double top);
