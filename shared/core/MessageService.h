#pragma once
// Message boxes as the calculation code sees them: prompt, buttons and icon, title.
// The program installs the windowed implementation; tests install a recording one.
#include <memory>
#include <string>

namespace Msg {
// Buttons (low bits) and icon (next bits), added together.
enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
enum Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}  // namespace Msg

// The title of every message shown without one of its own.
extern const char* const kApplicationTitle;

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the message and returns the button pressed. An empty title means the application title.
    virtual int show(const std::string& prompt, int style, const std::string& title) = 0;
};

void installMessageService(std::unique_ptr<MessageService> service);
MessageService& messageService();

// Shows a message through the installed service.
int showMessage(const std::string& prompt, int style = Msg::OkOnly, const std::string& title = std::string());

// "Error Number: " with the number, the description and "Contact your System Administrator.",
// titled "Error": a file or folder the program needs could not be made.
void showAdministratorError(int errorNumber, const std::string& description);
