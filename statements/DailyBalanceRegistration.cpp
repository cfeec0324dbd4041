/*
 * Holds one set of four callbacks through which the daily balance window is reached.
 * registerDailyBalanceWindow stores the set, and each of the other calls passes its callback
 * through filledRegistration before running it.
 */
#include "statements/DailyBalanceRegistration.h"

#include "shared/FrameWindows.h"

namespace {
struct Registration {
    std::function<Form&()> window;
    std::function<bool()> dataEntered;
    std::function<void()> clear;
    std::function<DailyHandBack()> handBack;
};

// Built on the first call, so a registration made during static initialisation in another source
// file finds it ready.
Registration& registration() {
    static Registration r;
    return r;
}

constexpr const char* kWhat = "the daily balance window";
}  // namespace

void registerDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                                std::function<void()> clearDailyBalance, std::function<DailyHandBack()> handBack) {
    // A later registration replaces the whole set, never just a part.
    registration() = {std::move(window), std::move(dataEntered), std::move(clearDailyBalance), std::move(handBack)};
}

Form& registeredDailyBalanceWindow() { return filledRegistration(registration().window, kWhat)(); }

bool registeredDailyBalanceHoldsData() { return filledRegistration(registration().dataEntered, kWhat)(); }

void clearRegisteredDailyBalance() { filledRegistration(registration().clear, kWhat)(); }

DailyHandBack registeredDailyBalanceHandBack() { return filledRegistration(registration().handBack, kWhat)(); }
