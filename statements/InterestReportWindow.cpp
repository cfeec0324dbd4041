/*
 * Keeps the function that supplies the ADB detail window and falls back to a message window while
 * it is empty. The choice is made on each call, so registering or clearing takes effect at the
 * next one.
 */
#include "statements/InterestReportWindow.h"

#include "shared/MissingWindow.h"

namespace {

std::function<Form&()>& registration() {
    static std::function<Form&()> window;
    return window;
}

Form& missingInterestReport() {
    // Its close box closes only this window, as the detail window's does.
    static MissingWindow window("frmInterestReport", "Periodic Statements Average Daily Balance Summary",
                                "The ADB detail window is not available in this version of the program.", false);
    return window;
}

}  // namespace

void setInterestReportWindow(std::function<Form&()> window) { registration() = std::move(window); }

Form& interestReportForm() { return registration() ? registration()() : missingInterestReport(); }
