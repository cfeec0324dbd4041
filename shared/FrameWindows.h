#pragma once
// The main menu and the About box as the wings reach them. The application registers the
// two windows at start; the wings never include the application's own files. Also the way every
// registration between windows is read.
#include <functional>
#include <utility>

class Form;

void setFrameWindows(std::function<Form&()> mainMenu, std::function<Form&()> aboutBox);

// The main menu window (shown by every Main Menu command).
Form& mainMenuWindow();
// The About box (shown modal by every Help ▸ About).
Form& aboutBoxWindow();

// Every registration through which one window reaches another is filled at start; one read
// before that is a programming error, and the program stops saying which.
[[noreturn]] void registrationMissing(const char* what);

template <class Function>
const Function& filledRegistration(const Function& registered, const char* what) {
    if (!registered) registrationMissing(what);
    return registered;
}

// A window that another reaches through such a registration.
class WindowRegistration {
public:
    explicit WindowRegistration(const char* what) : what_(what) {}
    void fill(std::function<Form&()> window) { window_ = std::move(window); }
    Form& window() const { return filledRegistration(window_, what_)(); }

private:
    const char* what_;
    std::function<Form&()> window_;
};
