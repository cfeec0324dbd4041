#pragma once
// The APY earned on a periodic statement, from the interest, the average daily balance and the
// days of the period, judged against the disclosed APY.
#include <cstdint>
#include <optional>

#include "statements/core/StatementRules.h"

// One calculation: the balance B and days D of the basis, the days in the year Y, the days P in
// the compounding period of the additional formula (0 without it), the interest I at cents and
// the APY A at cents.
struct ApyEarned {
    std::optional<EntryMessage> refusal;  // a box that cannot be used; nothing below is computed
    double balance = 0;
    double days = 0;
    double daysInYear = 0;
    double compoundingDays = 0;
    double interest = 0;
    double apy = 0;
    double disclosedAPY = 0;
};

// Computes without writing anything. Basis 1 and 2 take the ledger ADB and days, any other the
// collected ones; Y is 366 when February 29 is counted. A = 100 x ((1 + I / B)^(Y / D) - 1), or
// with the additional formula 100 x ((1 + I / B / D x P)^(Y / P) - 1).
// Error 5 when the base of the power is below 0 (no real APY, whatever the exponent), 6 when the
// power is not finite, 11 for a division by 0.
ApyEarned apyEarned(const StatementCalculatorView& view, const StatementSelectionView& selection,
                    int16_t balanceBasis);

// apyEarned, then, unless it refused or raised: gInterestAmount := I, gCalcAPY := A and
// gToleranceResult by the disclosed APY. Returns the refusal.
std::optional<EntryMessage> calculateApyEarned(const StatementCalculatorView& view,
                                               const StatementSelectionView& selection, int16_t balanceBasis);
