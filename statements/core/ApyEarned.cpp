/*
 * Reads the calculator's boxes into an ApyEarned, stopping at the first refusal, then raises the
 * interest ratio to a yearly exponent. Rounding happens twice: the interest before the power, the
 * APY after it. calculateApyEarned stores the shared results only once that has come back without
 * refusal or error, so a failed calculation leaves the earlier ones in place.
 */
#include "statements/core/ApyEarned.h"

#include <string>

#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

// base^exponent for an APY: a negative base has no real APY even where the exponent is whole.
double apyPower(double base, double exponent) {
    if (base < 0) raiseRuntimeError(ErrInvalidCall);
    return checkedPow(base, exponent);
}

}  // namespace

ApyEarned apyEarned(const StatementCalculatorView& view, const StatementSelectionView& selection,
                    int16_t balanceBasis) {
    ApyEarned r;
    const bool ledger = balanceBasis == 1 || balanceBasis == 2;
    const std::string& balanceText = ledger ? view.txtADBLedgerBalance : view.txtADBCollectedBalance;
    const double balance = numericValue(balanceText);
    // Written as a negation so that a NaN balance is refused too.
    if (!(balance > 0)) {
        r.refusal = ledger ? EntryMessage{"Please enter an ADB Ledger balance > 0 to continue", "txtADBLedgerBalance"}
                           : EntryMessage{"Please enter an ADB Collected balance > 0 to continue",
                                          "txtADBCollectedBalance"};
        return r;
    }
    r.balance = balance;
    r.days = numericValue(ledger ? view.txtLedgerdays : view.txtColDays);
    r.daysInYear = selection.opt229yes ? 366 : 365;
    // Balance, days and year are already filled in when this refuses, so callers must test refusal
    // and not the figures.
    if ((r.refusal = interestCheck(view))) return r;

    double interest = numericValue(view.txtIntAmt);
    Round_Value(interest, 2);
    r.interest = interest;

    const double& B = r.balance;
    const double& D = r.days;
    const double& Y = r.daysInYear;
    const double& I = r.interest;
    double apy = 0;
    if (selection.optFormulaYes) {
        const double P = numericValue(selection.txtDCPeriod);
        r.compoundingDays = P;
        // With P equal to D this gives the same as the plain formula; P of 0 raises error 11 at Y
        // / P.
        apy = 100 * (apyPower(1 + checkedDivide(checkedDivide(I, B), D) * P, checkedDivide(Y, P)) - 1);
    } else {
        // Interest 5.00 on 1000 over 30 days of 365: 1.005^(365 / 30) - 1 = 0.06256, an APY of
        // 6.26.
        apy = 100 * (apyPower(1 + checkedDivide(I, B), checkedDivide(Y, D)) - 1);
    }
    Round_Value(apy, 2);
    r.apy = apy;
    r.disclosedAPY = numericValue(view.txtDClApy);
    return r;
}

std::optional<EntryMessage> calculateApyEarned(const StatementCalculatorView& view,
                                               const StatementSelectionView& selection, int16_t balanceBasis) {
    const ApyEarned r = apyEarned(view, selection, balanceBasis);
    if (r.refusal) return r.refusal;
    ModMain().StatementValues.gInterestAmount = r.interest;
    ModMain().CalcResults.gCalcAPY = r.apy;
    Check_APY_Tolerance(r.disclosedAPY, r.apy);
    return std::nullopt;
}
