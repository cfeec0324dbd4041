#pragma once
// The ADB and the period's interest of one pass of the daily balance window (Compute ADB),
// and what of them goes back to the statement calculator.
//
// The engine is a function of its input: it reads nothing but gRoundDigits (through
// Round_Value) and writes nothing; storeInterestByDay writes its result into the shared state.
// gDailyRate is left as it came in: the calculator sets it again (Check_DRF) before each use.
#include <cstdint>
#include <vector>

#include "shared/core/ModMain.h"

struct InterestByDayInput {
    double days = 0;                 // N, the days of the pass (mDays)
    std::vector<double> dayBal;      // day balances, 0 to N - 1
    std::vector<double> dayRate;     // day rates in percent, 0 to N - 1
    int16_t interestMethod = 0;      // 1 ADB method, 2 daily balance method
    double minADB = 0;
    double minDailyBalance = 0;
    bool acctRegular = false;
    bool acctStepped = false;
    bool acctTierA = false;
    bool acctTierB = false;
    bool compNone = false;
    bool compDays = false;
    double compoundingDays = 0;      // d: days between compoundings
    double dailyRate = 0;            // the account's daily rate, 15 decimals
    double daysInYear = 0;           // the daily rate factor's denominator
    int16_t rowCount = 0;            // tiers in use, 2 to 10
    FixedArray<double, 1, 10> tierRate;
    FixedArray<double, 1, 9> tierNotExceed;
    FixedArray<double, 2, 10> tierAbove;
    bool ledgerPass = false;
    int16_t balanceBasis = 0;        // 1 ledger equals collected, 2 ledger ADB wanted, 3 collected only
};

struct InterestByDayResult {
    bool refused = false;          // fewer than one day: nothing computed, nothing to write (the
                                   // window keeps its mADB and mBothMinimums too)
    double adb = 0;                // mADB, to cents
    double interest = 0;           // I, not rounded; 0 where the minimums rule or the method gives none
    bool writesADB = false;        // gComputedADB := adb
    bool writesInterest = false;   // gInterestAmount := interest (it is 0 otherwise)
    bool interestComputed = true;  // false: the interest written is one this calculation does not cover
    int16_t interestMethod = 0;    // gInterestMethod afterwards
    int16_t bothMinimums = 0;      // mBothMinimums
};

// Compute ADB's refusal of figures whose calculation runs past a double (error 6 below).
extern const char* const kDailyFiguresTooLarge;

// Compute ADB's calculation: the both-minimums rule, the ADB, the interest by account type and
// the store rule. Error 11 for a days-in-year of 0 where a day rate is needed, error 6 for an
// interest beyond a double.
InterestByDayResult computeInterestByDay(const InterestByDayInput& in);

// The input from the shared state, the pass's days and entries and d as given.
InterestByDayInput interestByDayInput(const ModMainState& state, double days, std::vector<double> dayBal,
                                      std::vector<double> dayRate, double compoundingDays);

// d as the calculation reads it: the numeric value of the selection window's txtDCompounding now.
double compoundingDaysNow();

// Writes a result back: gInterestAmount := 0, then what the result writes, and gInterestMethod.
// A refused result writes nothing.
void storeInterestByDay(const InterestByDayResult& result, ModMainState& state);

// The pieces of the calculation, for their own tests.
double Calc_ADB(const std::vector<double>& dayBal, double days);
// The tier of an ADB for the ADB method (by the lower bounds), 0 when none matches.
int16_t adbTierOf(double adb, const InterestByDayInput& in);
