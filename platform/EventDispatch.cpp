/*
 * Runs handlers behind a boundary that turns run-time errors and failed allocations into a message
 * and a false result, and processes pending events on request.
 */
#include "platform/EventDispatch.h"

#include <QCoreApplication>
#include <new>

#include "shared/core/MessageService.h"
#include "shared/core/RuntimeError.h"

namespace {
constexpr int kErrOutOfMemory = 7;

void showRuntimeError(int number, const std::string& description) {
    showMessage(runtimeErrorText(number, description), Msg::OkOnly);
}
}  // namespace

std::string runtimeErrorText(int number, const std::string& description) {
    return "Run-time error '" + std::to_string(number) + "':\r\r" + description;
}

bool runEventHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        showRuntimeError(error.number(), error.description());
    } catch (const std::bad_alloc&) {
        // An allocation failure carries no number or description, so both are supplied here.
        showRuntimeError(kErrOutOfMemory, "Out of memory");
    }
    // Reached only after a catch; other exception types pass on to the caller.
    return false;
}

void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
