/*
 * Keeps one message service for the whole process and sends the message boxes through it.
 * installMessageService has to run before the first message, since messageService throws while the
 * slot is empty.
 */
#include "shared/core/MessageService.h"

#include <stdexcept>

const char* const kApplicationTitle = "CorvaneWin21";

namespace {
std::unique_ptr<MessageService>& slot() {
    static std::unique_ptr<MessageService> service;
    return service;
}
}  // namespace

// Replacing a service destroys the former one, so references from messageService() must not be
// kept across this call.
void installMessageService(std::unique_ptr<MessageService> service) { slot() = std::move(service); }

MessageService& messageService() {
    if (!slot()) throw std::logic_error("no message service installed");
    return *slot();
}

int showMessage(const std::string& prompt, int style, const std::string& title) {
    return messageService().show(prompt, style, title.empty() ? std::string(kApplicationTitle) : title);
}

void showAdministratorError(int errorNumber, const std::string& description) {
    showMessage("Error Number: " + std::to_string(errorNumber) + "\r\n" + description +
                    "\r\nContact your System Administrator.",
                Msg::Exclamation | Msg::OkOnly, "Error");
}
