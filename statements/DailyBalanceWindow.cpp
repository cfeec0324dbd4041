/*
 * Keeps the four functions through which other code reaches the daily balance window, and answers
 * for it while they are empty. One shared Registration holds them, and each accessor looks there
 * on every call, so a later registration takes effect at once.
 */
#include "statements/DailyBalanceWindow.h"

#include "shared/MissingWindow.h"

namespace {
struct Registration {
    std::function<Form&()> window;
    std::function<bool()> dataEntered;
    std::function<void()> clear;
    std::function<DailyHandBack()> handBack;
};

// A function static, so a registration made during static initialisation still finds a constructed
// object.
Registration& registration() {
    static Registration r;
    return r;
}

Form& missingDailyBalance() {
    // Its close box closes only this window, as the daily balance window's does.
    static MissingWindow window("frmInterestbyDay", "Periodic Statements Average Daily Balance and Interest",
                                "The daily balance window is not available in this version of the program.", false);
    return window;
}
}  // namespace

void setDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                           std::function<void()> clearDailyBalance, std::function<DailyHandBack()> handBack) {
    // Replaces all four together: a handBack left out empties the one registered before.
    registration() = {std::move(window), std::move(dataEntered), std::move(clearDailyBalance),
                      std::move(handBack)};
}

Form& dailyBalanceForm() { return registration().window ? registration().window() : missingDailyBalance(); }

bool dailyBalanceDataEntered() { return registration().dataEntered && registration().dataEntered(); }

void clearDailyBalance() {
    if (registration().clear) registration().clear();
}

DailyHandBack dailyBalanceHandBack() {
    return registration().handBack ? registration().handBack() : DailyHandBack::Nothing;
}
