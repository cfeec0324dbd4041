#pragma once
// The daily balance window frmInterestbyDay as the rest of the statement wing reaches it: the
// window itself (unloaded by the New Account and Main Menu commands, shown modally by Compute
// ADB), whether it holds daily data (its bDataEntered) and its Clear_Daily_Balance. Until the
// window registers itself, a stand-in says it is not available and holds no daily data.
#include <functional>

class Form;

// Empty functions: the stand-in again.
void setDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                           std::function<void()> clearDailyBalance);

Form& dailyBalanceForm();
bool dailyBalanceDataEntered();
void clearDailyBalance();
