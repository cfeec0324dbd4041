#pragma once
// The daily balance window frmInterestbyDay as the rest of the statement wing reaches it: the
// window itself (unloaded by the New Account and Main Menu commands, shown modally by Compute
// ADB), whether it holds daily data (its bDataEntered) and its Clear_Daily_Balance. Until the
// window registers itself, a stand-in says it is not available, holds no daily data and computes
// nothing when closed.
#include <functional>

class Form;

// What the window's last showing stored for the calculator.
enum class DailyHandBack {
    Nothing,                 // closed without Compute ADB, or the store rule wrote nothing
    ADB,                     // gComputedADB only
    ADBAndInterest,          // gComputedADB and gInterestAmount
    ADBInterestNotComputed,  // gComputedADB; the interest is one the window cannot work out
};

// Empty functions: the stand-in again. handBack: what the window's Compute ADB stored while it
// was last shown.
void setDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                           std::function<void()> clearDailyBalance, std::function<DailyHandBack()> handBack = {});

Form& dailyBalanceForm();
bool dailyBalanceDataEntered();
void clearDailyBalance();
DailyHandBack dailyBalanceHandBack();
