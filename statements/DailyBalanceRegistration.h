#pragma once
// The daily balance window frmInterestbyDay as the rest of the statement wing reaches it: the
// window itself (unloaded by the New Account and Main Menu commands, shown modally by Compute
// ADB), whether it holds daily data (its bDataEntered), its Clear_Daily_Balance, and what its
// last showing stored. A registration, so that the calculator's tests can put a fake in its place.
#include <functional>

class Form;

// What the window's last showing stored for the calculator.
enum class DailyHandBack {
    Nothing,                 // closed without Compute ADB, or the store rule wrote nothing
    ADB,                     // gComputedADB only
    ADBAndInterest,          // gComputedADB and gInterestAmount
    ADBInterestNotComputed,  // gComputedADB; the interest is one the window cannot work out
};

void registerDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                                std::function<void()> clearDailyBalance, std::function<DailyHandBack()> handBack);

Form& registeredDailyBalanceWindow();
bool registeredDailyBalanceHoldsData();
void clearRegisteredDailyBalance();
DailyHandBack registeredDailyBalanceHandBack();
