#pragma once
// Every handler the platform runs for an event goes through runEventHandler: a run-time error
// that the handler does not catch itself is shown as "Run-time error 'n':", two line breaks and
// the description (OK button, application title), and the program goes on with the next event.
#include <functional>
#include <string>

// Runs the handler; false when it stopped on a run-time error (already shown).
bool runEventHandler(const std::function<void()>& handler);

// "Run-time error '11':\r\rDivision by zero".
std::string runtimeErrorText(int number, const std::string& description);

// Lets pending window events run once.
void doEvents();
