#pragma once
// Every handler the platform runs for an event goes through runEventHandler: a run-time error
// that the handler does not catch itself is shown as "Run-time error 'n':", two line breaks and
// the description (OK button, application title), and the program goes on with the next event.
//
// A handler that waits in a nested event loop (a modal window, a message box, a dialog,
// doEvents) and finds on its return that the program's end was decided meanwhile is left there,
// silently, as if it had stopped on an error: nothing after the wait runs on the windows the end
// has closed. While any handler runs, the end releases no window (Form.h); they go once every
// handler and nested loop has returned.
#include <functional>
#include <string>

class QDialog;

// Runs the handler; false when it stopped on a run-time error (already shown) or was left for
// the program's end.
bool runEventHandler(const std::function<void()>& handler);

// "Run-time error '11':\r\rDivision by zero".
std::string runtimeErrorText(int number, const std::string& description);

// Lets pending window events run once (a nested event loop, see above).
void doEvents();

// Marks a nested event loop run by platform code for the running handler, from before it runs
// until it has returned.
class NestedEventLoop {
public:
    NestedEventLoop();
    ~NestedEventLoop();
    NestedEventLoop(const NestedEventLoop&) = delete;
    NestedEventLoop& operator=(const NestedEventLoop&) = delete;

    // Call once the loop has returned and what it showed is put away: when the program's end was
    // decided while it ran, leaves the handler that ran it (never returns then).
    void returned();

private:
    bool endDecidedBefore_;
    bool running_ = true;
};

// exec() of a dialog of ours (message box, Save As, print), as a nested event loop.
int execDialog(QDialog& dialog);

// For a modal window that does not open because the program is ending: leaves the running
// handler when the end was decided after it began (never returns then). A handler that the end
// itself runs (an unload handler of the exit) goes on.
void leaveHandlerForProgramEnd();

// True while a handler or a nested event loop runs.
bool handlerOrNestedLoopRuns();
// Runs work at once when no handler or nested event loop runs; else from the event loop once
// every one of them has returned.
void whenNoHandlerRuns(std::function<void()> work);
