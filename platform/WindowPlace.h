#pragma once
// Where our windows go on the screen, frames included, and how wide a title bar must be.
#include <QPoint>
#include <QRect>
#include <QSize>

class QString;
class QWidget;

// A window of the size at the point, moved onto the area; a window larger than the area keeps
// its top-left corner (its title bar) on it.
QPoint keptOnScreen(QPoint at, QSize window, const QRect& area);
// The place that centres a window of the size over the owner's frame, kept on the area.
QPoint centredOver(const QRect& owner, QSize window, const QRect& area);

// The window's size with its frame. Until the window manager has framed it, the frame of another
// visible window of ours stands in for its own.
QSize outerSize(QWidget* window);
// Moves a window that has a frame so that the frame's top-left corner is at the point, whether
// the window manager has framed it yet or not.
void moveFrameTo(QWidget* window, QPoint at);
// Moves the window to the middle of the owner, on the work area of the owner's screen; without
// an owner it stays where it is.
void centreOverWindow(QWidget* window, QWidget* owner);

// The width a window needs for its whole title beside the close box, measured in the
// application's font made bold, as title bars commonly draw it.
int titleBarWidth(const QString& title);
