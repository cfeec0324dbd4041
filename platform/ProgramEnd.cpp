/*
 * Keeps the end of the program as one process-wide state: endProgram raises the ending flag, then
 * runs the installed handler, or QCoreApplication::exit(0) without one, at most once until the
 * state is reset.
 */
#include "platform/ProgramEnd.h"

#include <QCoreApplication>

namespace {
struct EndState {
    bool ending = false;
    bool handlerRan = false;
    bool endWhenNoForms = false;
    std::function<void()> handler;
};

EndState& state() {
    static EndState s;
    return s;
}

void defaultEnd() { QCoreApplication::exit(0); }
}  // namespace

bool isProgramEnding() { return state().ending; }

void beginProgramEnd() { state().ending = true; }

void endProgram() {
    beginProgramEnd();
    if (state().handlerRan) return;
    // Set before the call, so a handler that calls endProgram again returns at once.
    state().handlerRan = true;
    if (state().handler) state().handler(); else defaultEnd();
}

void setProgramEndHandler(std::function<void()> handler) { state().handler = std::move(handler); }

void setEndWhenNoFormsLoaded(bool on) { state().endWhenNoForms = on; }
bool endWhenNoFormsLoaded() { return state().endWhenNoForms; }

void resetProgramEndForTests() { state() = EndState{}; }
