/*
 * Passes pointer numbers to setScreenPointer; destruction sets 0, whatever was set before.
 */
#include "shared/clsWaitCursor.h"

#include "platform/PointerService.h"

clsWaitCursor::~clsWaitCursor() { setScreenPointer(0); }

void clsWaitCursor::SetCursor(int pointer) { setScreenPointer(pointer); }
