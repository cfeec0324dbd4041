/*
 * Maps a pointer number to a Qt cursor shape and applies it as the application's override cursor.
 * Setting a number replaces the current override, and 0 removes the overrides altogether. The
 * remembered number counts only while Qt still has an override, so reading it checks that first.
 */
#include "platform/PointerService.h"

#include <QApplication>
#include <QCursor>

#include "shared/core/RuntimeError.h"

namespace {
int g_pointer = 0;

Qt::CursorShape shapeOf(int number) {
    switch (number) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::ArrowCursor;  // the icon pointer has no shape of its own here
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: throw RuntimeError(ErrInvalidProperty, runtimeErrorDescription(ErrInvalidProperty));
    }
}
}  // namespace

void setScreenPointer(int number) {
    if (number == 0) {
        // Also whatever override another part of the program left behind.
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        g_pointer = 0;
        return;
    }
    // The shape is looked up before anything changes, so an unknown number throws with the old
    // pointer still in force.
    const QCursor cursor(shapeOf(number));
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(cursor);
    else QApplication::setOverrideCursor(cursor);
    g_pointer = number;
}

int screenPointer() { return QApplication::overrideCursor() ? g_pointer : 0; }
