#pragma once
// The daily balance window frmInterestbyDay as the rest of the statement wing reaches it: the
// window itself (unloaded by the New Account and Main Menu commands, shown modally by Compute
// ADB), whether it holds daily data (its bDataEntered) and its Clear_Daily_Balance. Until the
// window registers itself, a stand-in says it is not available, holds no daily data and computes
// nothing when closed.
#include <functional>

class Form;

// Empty functions: the stand-in again. resultsStored: whether the window's Compute ADB stored
// gComputedADB and gInterestAmount while it was last shown.
void setDailyBalanceWindow(std::function<Form&()> window, std::function<bool()> dataEntered,
                           std::function<void()> clearDailyBalance, std::function<bool()> resultsStored = {});

Form& dailyBalanceForm();
bool dailyBalanceDataEntered();
void clearDailyBalance();
bool dailyBalanceResultsStored();
