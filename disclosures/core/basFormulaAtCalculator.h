#pragma once
// Interest and APY formulas of the disclosure wing.
//
// Arguments are taken by reference where the caller relies on what is written back; the
// others are const references. Every formula computes first and writes afterwards: one that
// raises a RuntimeError (11 division by zero, 5 a power without a real result, 6 overflow)
// has written nothing, neither into its arguments nor into the shared state.
// The boxes of the data-entry window are read through WindowBoxes.h.
#include <cstdint>
#include <string>

#include "disclosures/core/WindowBoxes.h"

// Interest over the term and APY of one account entry, by the compounding and withdrawal
// options of AccountOptions. Writes gDaysInYear (the factor's denominator), gCompPeriodLen
// (1 when it was 0), gCalcAPY, gTotInterest, gInterest (tiered accounts), gRowTerm and
// gToleranceResult. Written back: term (days, or as each branch says), principal (day
// compounding with day withdrawals, untiered accounts: principal plus the interest), failed
// (False before a month-based withdrawal engine runs, True when its check fails; then
// gEntryIndex is lowered by 1, gDaysInYear and the term are written, CalcResults is not).
// A factor text without "/" does nothing.
void Calc_Account_APY(const double& discAPY, const double& rate, double& principal, double& term,
                      const std::string& drfText, const int16_t& periodNo, bool& failed);

// Day compounding every gCompPeriodLen days, interest withdrawn after every term / gWdPeriods
// compounding periods. term comes in as k-day periods and goes back in days. With one
// withdrawal the whole term compounds daily; with more, each cycle earns simple daily interest
// credited every k days and principal goes back as principal plus the (unrounded) interest.
// With gWdPeriods below 1 nothing is written.
void Calc_Interest_Days_RIDays(const double& rate, const double& daysInYear, double& principal, double& term,
                               double& interest);

// Day compounding, interest withdrawn every gWdInterval months over gWdPeriods cycles, the
// months measured from gBeginMonth in gBeginYear. With a compounding interval k above 1 the
// interest is credited at the end of each k-day period and a cycle's last partial period earns
// simple interest. When periodNo is 1 and the days walked differ from termDays: the message,
// failed := True, interest not written. principal is only read.
void Calc_Interest_Days_RIMonths(const double& dailyRate, const double& principal, const double& termDays,
                                 double& interest, const int16_t& periodNo, bool& failed);

// Month compounding every gCompPeriodLen months, interest withdrawn every gWdInterval months;
// the compounding periods of a cycle are txtTerm / gWdPeriods. Adds to interest. When the months
// walked differ from gWdInterval x gWdPeriods: the message, failed := True, interest not written.
void Calc_Interest_Months_RIMonths(const double& dailyRate, const double& principal, const double& term,
                                   double& interest, bool& failed);

// Year compounding period by period over txtTerm periods of gCompPeriodLen years of 365 days.
// interest := the gain rounded to cents; principal := the compounded balance.
void Calc_Interest_Years(const double& rate, const double& daysInYear, double& principal, double& interest);

// One tier t of a Method B low-end (high-end) pass for tier gCurTier: adds the interest of the
// tier's portion to runningInterest (sets it when t is 1), the portion to gPrincipal, the rate to
// gRateText, and sets gInterest := R15(runningInterest). balance and term are working values:
// with day compounding term becomes days (k x txtTerm), and in the withdrawal branches (tier 2
// on) balance is the engine's principal; the day-withdrawal engine is given txtTerm as k-day
// periods. The open top tier of a high-end pass takes balance as its portion (and keeps it in
// gTierAmount), or txtBal in the withdrawal branches.
void Calc_Tier_Interest_Low(const int16_t& tier, const double& discAPY, double& runningInterest, double& balance,
                            double& term, const std::string& drfText);
void Calc_Tier_Interest_High(const int16_t& tier, const int16_t& row, const double& discAPY,
                             double& runningInterest, double& balance, double& term, const std::string& drfText);

// APY of a tier pass: interest := R2(interest); term written back: days (k x txtTerm; txtTerm
// itself with day compounding and withdrawals by months, where the box holds days), or months
// (k x term) with month compounding. Sets gCalcAPY and gToleranceResult.
void Calc_Tiered_APY(double& interest, const double& principal, double& term, const double& discAPY);

// Summary APY of a stepped account from gTotInterest (rounded to cents in place), gTotTerm and
// gPrincipal (month compounding: firstBalance). Sets gCalcAPY and gToleranceResult.
void Calc_APY_From_Interest(const double& discAPY, const double& firstBalance, const double& rate,
                            const std::string& drfText);

// gRateText extended by the shortest text of gTierRate(tier), joined by "/".
void Add_Tier_Rate_Text(const int16_t& tier);

// Stores the boxes of the tier schedule window into TierSchedule (nothing while no tier count
// is chosen); sets gTierTableChanged when a stored limit or rate changes.
void Save_Tier_Data(const TierScheduleBoxes& boxes);

// PeriodEntries created anew: 0 To 20 for Method B with more than 5 tiers, else 0 To 10.
void Init_Period_Arrays();

// The compounding interval gCompPeriodLen, an interval of 0 meaning every single unit.
double compoundingInterval();
// Compounding periods a year of a month interval k; 0 when the interval has none, so that the
// division by it raises.
double periodsPerYear(double k);

// The numeric value of the text after the first "/" of a daily rate factor (the whole text
// when it holds none).
double factorDenominator(const std::string& drfText);
