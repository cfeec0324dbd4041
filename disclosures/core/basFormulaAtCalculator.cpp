/*
 * Turns account terms into interest and an annual percentage yield, with the options, withdrawal
 * settings and cursor read from the shared ModMain state. Calc_Account_APY chooses a branch by
 * compounding unit and hands withdrawal cases to the RI engines, where a month engine reports
 * disagreeing periods through failed. Tier passes go through tierPass tier by tier; it restarts
 * the running interest at tier 1 but only adds to gPrincipal and gRateText, and Calc_Tiered_APY
 * then derives the yield from the sum. Results stay in locals until the arithmetic that can raise
 * is done, and the shared state is written last.
 */
#include "disclosures/core/basFormulaAtCalculator.h"

#include <cmath>

#include "shared/core/Calendar.h"
#include "shared/core/Dates.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

const char* const kWithdrawalMismatch = "Withdrawal periods do not agree with compound periods.";
const char* const kKeyEntryError = "Key Entry Error";

double R15(double x) { return Round_Value(x, 0); }
double R2(double x) { return Round_Value(x, 2); }

// Divisions and powers that have no real, finite result raise instead of producing inf or NaN.
double dv(double a, double b) { return checkedDivide(a, b); }
double pw(double base, double exponent) { return checkedPow(base, exponent); }

DayNumber firstOfBeginMonth() {
    const EntryValuesRecord& e = ModMain().EntryValues;
    return dateFromYmd(e.gBeginYear, e.gBeginMonth, 1);
}

// Calendar days from the first of the begin month to the given number of months later.
double daysOfMonths(double months, DayNumber& start, DayNumber& end) {
    start = firstOfBeginMonth();
    // Both dates fall on the first of a month, so no month is too short for the target day; one
    // month from 1 March gives 31 days.
    end = addMonths(start, toInt16(months));
    return static_cast<double>(end - start);
}

double daysOfMonths(double months) {
    DayNumber start = kZeroDate;
    DayNumber end = kZeroDate;
    return daysOfMonths(months, start, end);
}

double apyOf(double interest, double principal, double exponent) {
    // The exponent is the number of terms in a year: interest of 50 on 1000 with exponent 2 gives
    // 100 * (1.05^2 - 1) = 10.25. A principal of zero raises in dv.
    return 100 * (pw(1 + dv(interest, principal), exponent) - 1);
}

int16_t loweredEntryIndex() { return toInt16(static_cast<double>(ModMain().EntryCursor.gEntryIndex) - 1); }

void showWithdrawalMismatch() { showMessage(kWithdrawalMismatch, Msg::Exclamation | Msg::OkOnly, kKeyEntryError); }

// Day compounding with interest withdrawn is used by the passes only from tier 2 on.
bool passHasWithdrawals() {
    const ModMainState& s = ModMain();
    return !s.AccountOptions.gReqWdNone && s.EntryCursor.gCurTier != 1 &&
           (s.AccountOptions.gReqWdDays || s.AccountOptions.gReqWdMonths);
}

// One tier of a Method B pass; the low and high ends differ in the top tier's portion and in
// where the withdrawal branches round.
void tierPass(bool highEnd, int16_t tier, double& runningInterest, double& balance, double& term,
              const std::string& drfText) {
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    TierScheduleRecord& table = s.TierSchedule;
    const int16_t passTier = s.EntryCursor.gCurTier;
    const double den = factorDenominator(drfText);
    const double rate = table.gTierRate[tier];
    const double k = compoundingInterval();
    const bool topTier = tier >= passTier;
    // An amount of zero or less marks a row with no upper limit: Save_Tier_Data stores limit minus
    // lower bound, so a limit of 0 above 10000 gives -10000.
    const bool openTop = highEnd && topTier && table.gTierAmount[tier] <= 0;

    // The low end of a pass is one cent into its own tier: for tier 3 the portions are the full
    // amounts of tiers 1 and 2 and then 0.01.
    double B = topTier && !highEnd ? 0.01 : table.gTierAmount[tier];
    double T = term;
    double bal = balance;
    double It = 0;
    bool storeTopAmount = false;
    // The portion of an open top tier in the branches without withdrawals: the row's balance.
    auto takeRowBalance = [&] {
        if (openTop) {
            // The row itself is written only after the checks below, so a calculation that raises
            // leaves gTierAmount as it was.
            storeTopAmount = true;
            B = balance;
        }
    };

    if (o.gCompNone) {
        takeRowBalance();
        It = R15((rate / 100) * B * dv(T, den));
    } else if (o.gCompDays) {
        // Taken from the box and not from term, because term goes back in days and a second tier
        // would otherwise multiply by k twice.
        T = k * termBoxValue();
        if (passHasWithdrawals()) {
            if (openTop) B = balanceBoxValue();
            bal = B;
            if (o.gReqWdDays) {
                // The engine takes k-day periods and hands back days.
                double rateCopy = rate;
                T = termBoxValue();
                Calc_Interest_Days_RIDays(rateCopy, den, bal, T, It);
                // The low end rounds after the engine and again with every tier's result.
                if (!highEnd) It = R15(R15(It));
            } else {
                const double d = R15(dv(rate / 100, den));
                bool failed = false;
                Calc_Interest_Days_RIMonths(d, bal, T, It, passTier, failed);
                if (failed) {
                    s.EntryCursor.gEntryIndex = loweredEntryIndex();
                    return;
                }
                if (highEnd) It = R15(It);
            }
        } else {
            takeRowBalance();
            It = R15(B * (pw(1 + dv(rate / 100, den), T) - 1));
        }
    } else if (o.gCompMonths) {
        takeRowBalance();
        const double n = periodsPerYear(k);
        // T stays in compounding periods here and goes back unchanged, so the next tier can
        // multiply by k again.
        const double D = daysOfMonths(k * T);
        It = R15(B * (pw(1 + dv(rate * 0.01, n), dv(D, den) * n) - 1));
    } else if (o.gCompYears) {
        takeRowBalance();
        It = R15(B * pw(1 + rate * 0.01 * k, T) - B);
    }

    const double running = tier == 1 ? It : runningInterest + It;
    const double rounded = R15(running);
    // Called only to raise on a result that is not finite; this has to come before the first write
    // below.
    checkedFinite(bal);
    checkedFinite(T);

    if (storeTopAmount) table.gTierAmount[tier] = B;
    term = T;
    balance = bal;
    s.EntryValues.gPrincipal = s.EntryValues.gPrincipal + B;
    Add_Tier_Rate_Text(tier);
    runningInterest = running;
    s.CalcResults.gInterest = rounded;
}

}  // namespace

double compoundingInterval() {
    const int16_t k = ModMain().AccountOptions.gCompPeriodLen;
    return k == 0 ? 1.0 : static_cast<double>(k);
}

// Each listed interval returns 12 / k; 5 and 12 are not listed and return 0.
double periodsPerYear(double k) {
    if (k == 1) return 12;
    if (k == 2) return 6;
    if (k == 3) return 4;
    if (k == 4) return 3;
    if (k == 6) return 2;
    return 0;
}

double factorDenominator(const std::string& drfText) {
    const auto slash = drfText.find('/');
    return numericValue(slash == std::string::npos ? std::string_view(drfText)
                                                   : std::string_view(drfText).substr(slash + 1));
}

// Each branch works on local copies of principal and term, then the function either reports an
// engine's failure or checks the results and stores them together. The unit that T is in changes
// along the way, so the order of the yield line and the conversions around it matters.
void Calc_Account_APY(const double& discAPY, const double& rate, double& principal, double& term,
                      const std::string& drfText, const int16_t& periodNo, bool& failed) {
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const double DY = o.gDays365 ? 365 : 366;
    if (drfText.find('/') == std::string::npos) return;
    const double den = factorDenominator(drfText);
    const double k = compoundingInterval();
    const double r = rate;
    const double W = s.EntryValues.gWdPeriods;

    double P = principal;
    // The day-withdrawal engine returns P with the interest added, while the yield has to be
    // measured on the amount put in.
    const double P0 = P;
    double T = term;
    double I = 0;
    double APY = 0;
    bool monthEngineRan = false;
    bool engineFailed = false;

    if (o.gCompNone) {
        I = (r / 100) * P * dv(T, den);
        I = R2(I);
        // The interest is in cents before the yield is derived: 1000 at 5 percent for 73 of 365
        // days earns 10.00, and (1.01^5 - 1) * 100 is 5.10 after rounding.
        APY = apyOf(I, P, dv(DY, T));
    } else if (o.gCompDays) {
        if (o.gReqWdDays) {
            I = 0;
            double rateCopy = r;
            // The engine takes T in k-day periods and returns days; the month engine below takes T
            // as days and only compares it.
            Calc_Interest_Days_RIDays(rateCopy, den, P, T, I);
        } else if (o.gReqWdMonths) {
            const double d = R15(dv(r / 100, den));
            monthEngineRan = true;
            Calc_Interest_Days_RIMonths(d, P, T, I, periodNo, engineFailed);
        } else {
            T = k * T;
            I = P * (pw(1 + dv(r / 100, den), T) - 1);
        }
        if (!engineFailed) {
            I = R2(I);
            APY = apyOf(I, P0, dv(DY, T));
            // T goes back from days to k-day periods only now, since the yield above needs days.
            if (W > 1) T = dv(T, k);
        }
    } else if (o.gCompMonths) {
        const double n = periodsPerYear(k);
        DayNumber start = kZeroDate;
        DayNumber end = kZeroDate;
        T = daysOfMonths(k * T, start, end);
        // start and end are kept for this line: without February 29 the term is shortened by the
        // leap days between them.
        if (!o.gCountFeb29) T = T - CountLeapDays(start, end);
        if (W > 0) {
            const double d = R15(dv(r / 100, den));
            monthEngineRan = true;
            I = 0;
            Calc_Interest_Months_RIMonths(d, P, T, I, engineFailed);
        } else {
            I = P * (pw(1 + dv(r * 0.01, n), dv(T, den) * n) - 1);
        }
        if (!engineFailed) {
            I = R2(I);
            APY = apyOf(I, P, dv(DY, T));
        }
    } else if (o.gCompYears) {
        I = P * pw(1 + r * 0.01 * k, T) - P;
        I = R2(I);
        // The term spans k * T years, so the yield is the root of that degree: 1000 at 5 percent
        // for two yearly periods earns 102.50, and the square root of 1.1025 gives 5.00.
        APY = apyOf(I, P, dv(1, k * T));
    }

    if (engineFailed) {
        const int16_t lowered = loweredEntryIndex();
        s.AccountOptions.gDaysInYear = den;
        s.AccountOptions.gCompPeriodLen = static_cast<int16_t>(k);
        term = T;
        failed = true;
        s.EntryCursor.gEntryIndex = lowered;
        return;
    }

    const double calcAPY = R2(APY);
    // A tiered account with day compounding gets back the amount it came with, not the amount
    // raised by the engine.
    if (isTiered(o) && o.gCompDays) P = P0;
    checkedFinite(I);
    checkedFinite(P);
    checkedFinite(T);

    s.AccountOptions.gDaysInYear = den;
    s.AccountOptions.gCompPeriodLen = static_cast<int16_t>(k);
    term = T;
    principal = P;
    // Without a month engine the caller's flag is left as it came.
    if (monthEngineRan) failed = false;
    s.CalcResults.gCalcAPY = calcAPY;
    s.CalcResults.gTotInterest = I;
    if (isTiered(o)) s.CalcResults.gInterest = I;
    s.CalcResults.gRowTerm = T;
    Check_APY_Tolerance(discAPY, calcAPY);
}

void Calc_Interest_Days_RIDays(const double& rate, const double& daysInYear, double& principal, double& term,
                               double& interest) {
    const double W = ModMain().EntryValues.gWdPeriods;
    const double k = compoundingInterval();
    double d = dv(rate / 100, daysInYear);
    // Small values keep their full precision: 5 percent over 365 days is about 0.000137 and is not
    // rounded.
    if (d >= 0.01) d = R15(d);
    const double P0 = principal;

    if (W == 1) {
        const double T = k * term;
        const double I = R15(principal * (pw(1 + dv(rate / 100, daysInYear), T) - 1));
        term = T;
        interest = I;
    } else if (W > 1) {
        // Compounding periods in one cycle: a term of 90 with 3 withdrawals gives 30. The loop
        // below counts whole periods, so a fraction of one adds nothing.
        const double c = dv(term, W);
        double P = principal;
        double D = 0;
        for (double j = 1; j <= c; ++j) {
            double i = d * P * k;
            if (i >= 0.01) i = R15(i);
            P = P + i;
            D = D + k;
        }
        // Each cycle starts again from P0 because its interest is paid out, so one cycle is worked
        // out and multiplied by W.
        const double I = checkedFinite((P - P0) * W);
        const double Pn = checkedFinite(P0 + I);
        term = D * W;
        interest = I;
        principal = Pn;
    }
}

void Calc_Interest_Days_RIMonths(const double& dailyRate, const double& principal, const double& termDays,
                                 double& interest, const int16_t& periodNo, bool& failed) {
    const ModMainState& s = ModMain();
    const double W = s.EntryValues.gWdPeriods;
    const double M = s.EntryValues.gWdInterval;
    const double k = compoundingInterval();
    const double d = dailyRate;
    const double P0 = principal;
    MonthWalk months(s.EntryValues.gBeginMonth);
    double S = 0;
    double D = 0;

    // The balance at the end of a cycle of C days, compounded from P0.
    auto compoundCycle = [&](double C) {
        double P = P0;
        if (k <= 1) {
            for (double day = 1; day <= C; ++day) P = P + d * P;
        } else {
            double credited = 0;
            // With C = 31 and k = 7 there are four credits up to day 28, and the last 3 days earn
            // simple interest below.
            for (; credited + k <= C; credited += k) P = P + d * P * k;
            // The days after the last whole period earn simple interest until the withdrawal.
            if (credited < C) P = P + d * P * (C - credited);
        }
        return P;
    };
    // A cycle's days, and so its interest, depend only on the month it starts in: the cycles of
    // each start month are compounded once.
    double cycleBalance[13] = {};
    bool compounded[13] = {};
    for (double c = 1; c <= W; ++c) {
        const int16_t first = months.month();
        // Read before walk moves on to the next cycle's month, since the first month is the key
        // for the stored balance.
        const double C = months.walk(M);
        // A month outside 1 to 12 is compounded each time and never used as an index into the two
        // arrays.
        const bool kept = first >= 1 && first <= 12;
        double P = 0;
        if (kept && compounded[first]) {
            P = cycleBalance[first];
        } else {
            P = compoundCycle(C);
            if (kept) {
                cycleBalance[first] = P;
                compounded[first] = true;
            }
        }
        // Only the gain counts: the interest leaves the account, so the next cycle starts from P0
        // again.
        S = R15(S + (P - P0));
        D = D + C;
    }

    // Later periods accept a different number of days without a message.
    if (D != termDays && periodNo == 1) {
        showWithdrawalMismatch();
        failed = true;
        return;
    }
    interest = S;
}

void Calc_Interest_Months_RIMonths(const double& dailyRate, const double& principal, const double& /*term*/,
                                   double& interest, bool& failed) {
    const ModMainState& s = ModMain();
    const double W = s.EntryValues.gWdPeriods;
    const double M = s.EntryValues.gWdInterval;
    const double k = compoundingInterval();
    const double d = dailyRate;
    const double P0 = principal;
    MonthWalk months(s.EntryValues.gBeginMonth);
    const double monthsAPeriod = k >= 1 ? std::floor(k) : 0;
    double Q = 0;
    double I = interest;

    for (double c = 1; c <= W; ++c) {
        const double p = dv(termBoxValue(), W);
        double P = P0;
        for (double x = 1; x <= p; ++x) {
            // The walk goes on through all cycles, so each period earns for the days of its own
            // months while P restarts at P0.
            const double E = months.walk(k);
            Q = Q + monthsAPeriod;
            const double i = R15(d * P * E);
            P = P + i;
        }
        I = I + (P - P0);
    }

    // Both sides are months: an interval of 3 times 4 withdrawals is 12, which 4 cycles of 3
    // one-month periods match.
    if (M * W != Q) {
        showWithdrawalMismatch();
        failed = true;
        return;
    }
    interest = checkedFinite(I);
}

void Calc_Interest_Years(const double& rate, const double& daysInYear, double& principal, double& interest) {
    const double d = R15(dv(rate / 100, daysInYear));
    const double k = compoundingInterval();
    const double P0 = principal;
    const double n = termBoxValue();
    double P = principal;
    for (double x = 1; x <= n; ++x) {
        const double E = 365 * k;
        const double i = R15(d * P * E);
        P = P + i;
    }
    const double I = R2(P - P0);
    interest = I;
    principal = P;
}

void Calc_Tier_Interest_Low(const int16_t& tier, const double& /*discAPY*/, double& runningInterest, double& balance,
                            double& term, const std::string& drfText) {
    tierPass(false, tier, runningInterest, balance, term, drfText);
}

void Calc_Tier_Interest_High(const int16_t& tier, const int16_t& /*row*/, const double& /*discAPY*/,
                             double& runningInterest, double& balance, double& term, const std::string& drfText) {
    tierPass(true, tier, runningInterest, balance, term, drfText);
}

void Calc_Tiered_APY(double& interest, const double& principal, double& term, const double& discAPY) {
    const ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const double DY = o.gCountFeb29 || o.gDays366 ? 366 : 365;
    const double k = compoundingInterval();
    const double I = R2(interest);
    const double P = principal;
    double T = term;
    double APY = 0;

    if (o.gCompNone) {
        APY = apyOf(I, P, dv(DY, T));
    } else if (o.gCompDays) {
        // With withdrawals by months the term box already holds days.
        T = o.gReqWdMonths && !o.gReqWdNone ? termBoxValue() : k * termBoxValue();
        APY = apyOf(I, P, dv(DY, T));
    } else if (o.gCompMonths) {
        const double DYm = s.EntryValues.gBeginYear % 4 == 0 ? 366 : 365;
        T = k * T;
        // T is in months from here and goes back that way; the yield is measured on the calendar
        // days those months cover.
        const double D = daysOfMonths(T);
        APY = apyOf(I, P, dv(DYm, D));
    } else if (o.gCompYears) {
        APY = apyOf(I, P, dv(1, k * T));
    }

    APY = R2(APY);
    interest = I;
    term = T;
    ModMain().CalcResults.gCalcAPY = APY;
    Check_APY_Tolerance(discAPY, APY);
}

void Calc_APY_From_Interest(const double& discAPY, const double& firstBalance, const double& /*rate*/,
                            const std::string& /*drfText*/) {
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const double DY = o.gDays365 ? 365 : 366;
    const double I = R2(s.CalcResults.gTotInterest);
    const double totTerm = s.StepSchedule.gTotTerm;
    const double P = s.EntryValues.gPrincipal;
    double APY = 0;

    if (o.gCompYears) {
        // gTotTerm is multiplied by the interval to give years here; the other branches use it
        // directly as days.
        APY = apyOf(I, P, dv(1, compoundingInterval() * totTerm));
    } else if (o.gCompDays) {
        APY = apyOf(I, P, dv(DY, totTerm));
    } else if (o.gCompMonths) {
        APY = apyOf(I, firstBalance, dv(DY, totTerm));
    } else if (o.gCompNone) {
        APY = apyOf(I, P, dv(DY, totTerm));
    }

    APY = R2(APY);
    s.CalcResults.gTotInterest = I;
    s.CalcResults.gCalcAPY = APY;
    Check_APY_Tolerance(discAPY, APY);
}

void Add_Tier_Rate_Text(const int16_t& tier) {
    CalcResultsRecord& c = ModMain().CalcResults;
    const std::string rate = numberText(ModMain().TierSchedule.gTierRate[tier]);
    c.gRateText = c.gRateText.empty() ? rate : c.gRateText + "/" + rate;
}

void Save_Tier_Data(const TierScheduleBoxes& boxes) {
    const std::string countText = boxes.tierCountText();
    if (countText.empty()) return;
    if (!isNumber(countText)) raiseRuntimeError(ErrTypeMismatch);
    const int16_t count = toInt16(numericValue(countText));

    // Every box is read before anything is stored.
    double upper[10] = {};
    double lower[11] = {};
    double rates[11] = {};
    for (int i = 1; i <= 10; ++i) {
        // Row 1 has no lower limit and row 10 no upper one, so those boxes are not asked for.
        if (i < 10) upper[i] = numericValue(boxes.upperLimitText(i));
        if (i > 1) lower[i] = numericValue(boxes.lowerLimitText(i));
        rates[i] = numericValue(boxes.rateText(i));
    }

    TierScheduleRecord& t = ModMain().TierSchedule;
    auto store = [&t](double& field, double value) {
        // The flag is only raised here; saving equal values leaves it as it was.
        if (value != field) t.gTierTableChanged = true;
        field = value;
    };
    for (int i = 1; i <= 10; ++i) {
        if (i < 10) store(t.gTierNotExceed[i], upper[i]);
        if (i > 1) store(t.gTierAbove[i], lower[i]);
        store(t.gTierRate[i], rates[i]);
    }
    // A tier's portion is its width; tier 1 starts at zero, so its upper limit is its portion.
    for (int j = 2; j <= 9; ++j) t.gTierAmount[j] = t.gTierNotExceed[j] - t.gTierAbove[j];
    t.gTierAmount[1] = t.gTierNotExceed[1];
    t.gTierTableSaved = true;
    t.gTierCountSel = count;
}

void Init_Period_Arrays() {
    ModMainState& s = ModMain();
    // One bound serves all the arrays, so a period number valid in one is valid in each of them.
    const int upper = s.AccountOptions.gAcctTierB && s.TierSchedule.gTierCountSel > 5 ? 20 : 10;
    PeriodEntriesRecord& p = s.PeriodEntries;
    p.gPerBeginMonth.redim(upper);
    p.gPerBeginYear.redim(upper);
    p.gPerBalance.redim(upper);
    p.gPerDiscAPY.redim(upper);
    p.gPerRate.redim(upper);
    p.gPerWdInterval.redim(upper);
    p.gPerTerm.redim(upper);
    p.gPerWdPeriods.redim(upper);
    p.gPerEndVal.redim(upper);
    p.gPerStartVal.redim(upper);
    p.gPerDRF.redim(upper);
}
