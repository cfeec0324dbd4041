/*
 * Turns one pass of day balances and rates into an ADB and an interest amount, then decides which
 * of them go back to the shared state. Figures are copied in by interestByDayInput, worked on by
 * computeInterestByDay and written out by storeInterestByDay. One calculator runs, chosen by
 * account type; the day-by-day routes of regular, stepped and Tier A accounts share accrue, while
 * Tier B splits its base balance over the tiers.
 */
#include "statements/core/InterestByDay.h"

#include <cstddef>
#include <utility>

#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "statements/core/WindowBoxes.h"

const char* const kDailyFiguresTooLarge =
    "The balances and rates entered are too large to compute the ADB and interest. Please check the entries.";

namespace {

double R15(double x) { return Round_Value(x, 0); }
double R2(double x) { return Round_Value(x, 2); }

// An interest and whether the calculation covers the account's method and compounding.
struct Interest {
    double value = 0;
    bool covered = true;
};

// Not the same as returning {}, which is a covered interest of 0, as for an ADB below its minimum.
Interest notCovered() { return {0, false}; }

int dayCount(const InterestByDayInput& in) { return static_cast<int>(in.days); }

double dayRateOf(double percent, const InterestByDayInput& in) {
    return R15(checkedDivide(percent / 100, in.daysInYear));
}

bool compoundsEveryDay(const InterestByDayInput& in) { return in.compDays && in.compoundingDays == 1; }

// Day by day over the qualifying days, q the day's rate. With compounding every d days the
// counter moves only on qualifying days.
template <class Qualifies, class RateOf>
Interest accrue(const InterestByDayInput& in, Qualifies qualifies, RateOf rateOf) {
    if (!in.compNone && !in.compDays) return notCovered();
    double total = 0;
    double counter = 0;
    const int n = dayCount(in);
    for (int i = 0; i < n; ++i) {
        const double b = in.dayBal[static_cast<size_t>(i)];
        if (!qualifies(b)) continue;
        const double q = rateOf(i, b);
        if (in.compNone) {
            total = total + R15(q * b);
        } else {
            // With d = 2 the counter reads 0 and 1 on the first two qualifying days, which earn
            // simple interest. On the third it reads 2, so that day compounds and leaves it at 1;
            // the fifth compounds next. With d = 1 each qualifying day from the second on
            // compounds.
            if (counter != in.compoundingDays) {
                total = total + q * b;
            } else {
                counter = 0;
                total = total + (total + b) * q;
            }
            total = R15(total);
            counter = counter + 1;
        }
    }
    return {total, true};
}

Interest Calc_Interest_Fixed(const InterestByDayInput& in, double adb) {
    if (in.interestMethod != 1)
        return accrue(
            in, [&](double b) { return b >= in.minDailyBalance; }, [&](int, double) { return in.dailyRate; });
    if (adb < in.minADB) return {};
    const double n = in.days;
    if (in.compNone) return {R15(in.dailyRate * adb * n)};
    if (!compoundsEveryDay(in)) return notCovered();
    double total = 0;
    for (int i = 0; i < dayCount(in); ++i) total = total + (total + adb) * in.dailyRate;
    return {total};
}

Interest Calc_Interest_Variable(const InterestByDayInput& in) {
    // Under the both-minimums rule the run carries method 1, so a stepped account ends here with a
    // covered 0.
    if (in.interestMethod != 2) return {};
    double q = in.dailyRate;  // a day below the minimum keeps the last rate that applied
    // All days qualify, so the compounding counter also moves on days below the minimum. The
    // lambda holds q by reference, which is how a rate lasts into the next day.
    return accrue(
        in, [](double) { return true; },
        [&](int i, double b) {
            if (b >= in.minDailyBalance) q = dayRateOf(in.dayRate[static_cast<size_t>(i)], in);
            return q;
        });
}

Interest Calc_Interest_TierA(const InterestByDayInput& in, double adb) {
    if (in.interestMethod != 1)
        return accrue(
            in, [&](double b) { return b >= in.minDailyBalance; },
            [&](int i, double) { return dayRateOf(in.dayRate[static_cast<size_t>(i)], in); });
    if (adb < in.minADB) return {};
    if (!in.compNone && !compoundsEveryDay(in)) return notCovered();
    // One tier sets the rate for the whole ADB, unlike Tier B. Tier 0 must not index tierRate,
    // which starts at 1, so it earns at a rate of 0.
    const int16_t tier = adbTierOf(adb, in);
    const double q = dayRateOf(tier == 0 ? 0.0 : in.tierRate[tier], in);
    if (in.compNone) return {q * adb * in.days};
    double total = 0;
    for (int i = 0; i < dayCount(in); ++i) total = R15(total + (total + adb) * q);
    return {total};
}

// The tiers in use, bounded by the table.
int tierBTop(const InterestByDayInput& in) { return in.rowCount > 10 ? 10 : in.rowCount; }

// The part of a base balance that lies in tier k.
double tierPortion(double base, int k, const InterestByDayInput& in) {
    // With lower bounds of 1000 for tier 2 and 5000 for tier 3, the top, a base of 7000 splits
    // into 1000, 4000 and 2000. A base of 3000 gives 1000, 2000 and -2000, and addTierAmounts
    // turns the interest on the last into 0.
    if (k == 1) return base > in.tierAbove[2] ? in.tierAbove[2] : base;
    // Has to come before the general case, which reads the bound of tier k + 1: with ten tiers
    // there is no entry 11.
    if (k == tierBTop(in)) return base - in.tierAbove[k];
    return base > in.tierAbove[k + 1] ? in.tierAbove[k + 1] - in.tierAbove[k] : base - in.tierAbove[k];
}

// Adds each tier's interest on the base, from the top tier down; days multiplies the amounts.
// Returns the sum of the amounts added.
double addTierAmounts(double base, double days, const InterestByDayInput& in, const std::vector<double>& rates,
                      double& total) {
    double added = 0;
    for (int k = tierBTop(in); k >= 1; --k) {
        double amount = rates[static_cast<size_t>(k)] * tierPortion(base, k, in) * days;
        if (amount < 0) amount = 0;
        total = R15(total + amount);
        added = added + amount;
    }
    return added;
}

Interest Calc_Interest_TierB(const InterestByDayInput& in, double adb) {
    if (in.interestMethod != 1 && in.interestMethod != 2) return {};
    if (in.interestMethod == 1 && adb < in.minADB) return {};
    if (!in.compNone && !compoundsEveryDay(in)) return notCovered();
    std::vector<double> rates(11, 0.0);
    for (int k = 1; k <= tierBTop(in); ++k) rates[static_cast<size_t>(k)] = dayRateOf(in.tierRate[k], in);
    double total = 0;
    const int n = dayCount(in);
    if (in.interestMethod == 2) {
        for (int i = 0; i < n; ++i) {
            const double b = in.dayBal[static_cast<size_t>(i)];
            if (b < in.minDailyBalance) continue;
            // The base is passed by value, so interest added to total during the call does not
            // change the balance being split; when compounding, it joins the base on the next
            // qualifying day.
            addTierAmounts(in.compNone ? b : b + total, 1, in, rates, total);
        }
    } else if (in.compNone) {
        addTierAmounts(adb, in.days, in, rates, total);
    } else {
        double base = adb;
        double dayInterest = 0;
        for (int i = 0; i < n; ++i) {
            // Yesterday's interest joins the base first. On day one it is 0, so the split starts
            // from the plain ADB.
            base = base + dayInterest;
            dayInterest = addTierAmounts(base, 1, in, rates, total);
        }
    }
    return {total};
}

}  // namespace

double Calc_ADB(const std::vector<double>& dayBal, double days) {
    double sum = 0;
    for (int i = 0; i < static_cast<int>(days); ++i) {
        const double b = dayBal[static_cast<size_t>(i)];
        // A negative balance adds nothing, yet its day still counts in the divisor: 100, -50 and
        // 200 over three days give 300 / 3 = 100.
        if (b >= 0) sum = sum + b;
    }
    return R2(checkedDivide(sum, days));
}

int16_t adbTierOf(double adb, const InterestByDayInput& in) {
    if (adb <= in.tierNotExceed[1]) return 1;
    const int top = tierBTop(in);
    for (int k = 2; k <= top; ++k) {
        // A bound belongs to the tier below it. With three tiers, tier 1 up to 1000 and lower
        // bounds of 1000 and 5000, an ADB of 5000 is tier 2 and 5000.01 is tier 3.
        if (k < top ? in.tierAbove[k] < adb && adb <= in.tierAbove[k + 1] : adb > in.tierAbove[k])
            return static_cast<int16_t>(k);
    }
    return 0;
}

InterestByDayResult computeInterestByDay(const InterestByDayInput& in) {
    InterestByDayResult r;
    r.interestMethod = in.interestMethod;
    // Negated so that a NaN day count is refused too.
    if (!(in.days >= 1)) {
        r.refused = true;
        return r;
    }
    const size_t n = static_cast<size_t>(in.days);
    // The day loops index both vectors without a bounds check, so short input has to stop here.
    if (in.dayBal.size() < n || in.dayRate.size() < n) raiseRuntimeError(ErrSubscript);

    // A copy, so the rule can force the ADB method on the calculation while the result keeps the
    // chosen one.
    InterestByDayInput run = in;
    const int16_t chosen = in.interestMethod;
    if (in.minADB > 0 && in.minDailyBalance > 0) {
        r.bothMinimums = 1;
        run.interestMethod = 1;
    }
    r.adb = Calc_ADB(in.dayBal, in.days);

    Interest interest;
    if (in.acctRegular)
        interest = Calc_Interest_Fixed(run, r.adb);
    else if (in.acctStepped)
        interest = Calc_Interest_Variable(run);
    else if (in.acctTierA)
        interest = Calc_Interest_TierA(run, r.adb);
    else if (in.acctTierB)
        interest = Calc_Interest_TierB(run, r.adb);
    // Unrounded compounding can run past a double: no interest to report then.
    r.interest = checkedFinite(interest.value);
    r.interestComputed = interest.covered;

    // Where the rule overrode another method, the interest just computed gives way to a covered 0.
    // A chosen method of 2 keeps bothMinimums at 1.
    if (r.bothMinimums == 1 && chosen != 1) {
        r.interest = 0;
        r.interestComputed = true;
        if (chosen == 2)
            r.writesADB = true;  // the ADB goes back whatever the pass
        else
            r.bothMinimums = 0;
    }
    // A ledger pass with basis 3 writes neither figure here, though the rule above may already
    // have asked for the ADB.
    if (!in.ledgerPass || in.balanceBasis == 1) {
        r.writesADB = true;
        r.writesInterest = true;
    } else if (in.balanceBasis == 2) {
        r.writesADB = true;
    }
    // An uncovered case counts just when its interest would be written; then 0 goes out with the
    // flag false.
    if (!r.writesInterest) r.interestComputed = true;
    if (!r.interestComputed) r.interest = 0;
    return r;
}

InterestByDayInput interestByDayInput(const ModMainState& s, double days, std::vector<double> dayBal,
                                      std::vector<double> dayRate, double compoundingDays) {
    InterestByDayInput in;
    in.days = days;
    in.dayBal = std::move(dayBal);
    in.dayRate = std::move(dayRate);
    in.interestMethod = s.StatementOptions.gInterestMethod;
    in.minADB = s.StatementValues.gMinADB;
    in.minDailyBalance = s.StatementValues.gMinDailyBalance;
    in.acctRegular = s.AccountOptions.gAcctRegular;
    in.acctStepped = s.AccountOptions.gAcctStepped;
    in.acctTierA = s.AccountOptions.gAcctTierA;
    in.acctTierB = s.AccountOptions.gAcctTierB;
    in.compNone = s.AccountOptions.gCompNone;
    in.compDays = s.AccountOptions.gCompDays;
    in.compoundingDays = compoundingDays;
    in.dailyRate = s.StatementValues.gDailyRate;
    in.daysInYear = s.AccountOptions.gDaysInYear;
    in.rowCount = s.EntryCursor.gRowCount;
    in.tierRate = s.TierSchedule.gTierRate;
    in.tierNotExceed = s.TierSchedule.gTierNotExceed;
    in.tierAbove = s.TierSchedule.gTierAbove;
    in.ledgerPass = s.StatementOptions.gLedgerPass;
    in.balanceBasis = s.StatementOptions.gBalanceBasis;
    return in;
}

double compoundingDaysNow() { return numericValue(statementSelectionBoxes().txtDCompounding()); }

void storeInterestByDay(const InterestByDayResult& result, ModMainState& state) {
    if (result.refused) return;
    StatementValuesRecord& v = state.StatementValues;
    // Cleared even when the pass writes no interest, so an earlier amount does not survive a
    // ledger pass with basis 2.
    v.gInterestAmount = 0;
    if (result.writesADB) v.gComputedADB = result.adb;
    if (result.writesInterest) v.gInterestAmount = result.interest;
    state.StatementOptions.gInterestMethod = result.interestMethod;
}
