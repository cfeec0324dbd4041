#pragma once
// The end of the program. Once it has been decided, no window loads or shows any more (code that
// still touches a control gets a control that is never shown, see Form), and the installed end
// handler stops the event loop: QCoreApplication::exit(0), which leaves every loop, also modal ones,
// without sending close events to the windows. A handler that waits in a nested loop (a modal
// window, a message box, doEvents) when the end is decided is left as that loop returns, and the
// windows the end closes are released only once every handler has returned (EventDispatch.h).
#include <functional>

bool isProgramEnding();
// From now on no window loads or shows.
void beginProgramEnd();
// beginProgramEnd, then the end handler (once).
void endProgram();
void setProgramEndHandler(std::function<void()> handler);

// When on, the program ends as soon as no window is loaded any more (checked when the event loop
// next runs, so that a handler may unload one window and load the next). The program turns it on.
void setEndWhenNoFormsLoaded(bool on);
bool endWhenNoFormsLoaded();

// Tests: no end decided, the default handler, no end when the last window unloads.
void resetProgramEndForTests();
