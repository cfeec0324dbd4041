/*
 * Pins down the storage rules of the shared state: which subscripts its arrays accept, how a
 * dynamic array moves between unallocated and allocated, and what the fields hold before anything
 * is entered. The tests work on local objects, not on the global state behind ModMain(), so they
 * leave nothing behind and can run in any order. Failures are observed through errorNumberOf,
 * which turns the outcome of a callable into a number, 0 standing for success, so one comparison
 * covers both an accepted and a refused access.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/core/ModMain.h"
#include "tests/support/ErrorNumber.h"

namespace {

// The arrays differ in type and in lower bound, so each row carries a lambda that writes one
// element, and a single loop can probe them. The lambdas hold s by reference, so s has to be
// declared before the table and outlive it.
TEST(SharedState, FixedArraysTakeExactlyTheirBounds) {
    ModMainState s;
    const struct {
        const char* name;
        int lo, hi;
        // Each lambda has a type of its own; std::function gives the rows a common one.
        std::function<void(int)> touch;
    } arrays[] = {
        {"gTierAmount", 1, 10, [&](int i) { s.TierSchedule.gTierAmount[i] = 1; }},
        {"gTierRate", 1, 10, [&](int i) { s.TierSchedule.gTierRate[i] = 1; }},
        {"gTierNotExceed", 1, 9, [&](int i) { s.TierSchedule.gTierNotExceed[i] = 1; }},
        {"gTierAbove", 2, 10, [&](int i) { s.TierSchedule.gTierAbove[i] = 1; }},
        {"gStepPeriodTerm", 1, 10, [&](int i) { s.StepSchedule.gStepPeriodTerm[i] = 1; }},
        {"gStepEnd", 0, 10, [&](int i) { s.StepSchedule.gStepEnd[i] = 1; }},
    };
    for (const auto& a : arrays) {
        SCOPED_TRACE(a.name);
        // Both ends are tried along with the subscript just outside each. For gTierAbove (2 to 10)
        // that means 2 and 10 succeed while 1 and 11 fail, although 1 is a valid subscript of
        // gTierAmount.
        EXPECT_EQ(errorNumberOf([&] { a.touch(a.lo); }), 0);
        EXPECT_EQ(errorNumberOf([&] { a.touch(a.hi); }), 0);
        // For gStepEnd this is -1, so a negative subscript has to be refused with the same error
        // as one that is too high.
        EXPECT_EQ(errorNumberOf([&] { a.touch(a.lo - 1); }), ErrSubscript);
        EXPECT_EQ(errorNumberOf([&] { a.touch(a.hi + 1); }), ErrSubscript);
    }
}

// Walks one array through its whole life, so the order of the steps matters: each check relies on
// the contents and size the previous steps left.
TEST(SharedState, ADynamicArrayIsUnusableUntilAllocatedAndEachAllocationStartsAfresh) {
    DynamicArray<double> a;
    EXPECT_FALSE(a.allocated());
    EXPECT_EQ(errorNumberOf([&] { a[0] = 1; }), ErrSubscript);
    // An unallocated array has no upper bound to report, not even 0 or -1, so code that may meet
    // one has to ask allocated() first.
    EXPECT_EQ(errorNumberOf([&] { (void)a.upperBound(); }), ErrSubscript);

    // The argument is the highest subscript, not a count: redim(10) gives the eleven elements 0 to
    // 10, which is why a[10] can be written and a[11] cannot.
    a.redim(10);
    EXPECT_EQ(a.upperBound(), 10);
    a[0] = 1;
    a[10] = 2;
    EXPECT_EQ(errorNumberOf([&] { a[11] = 3; }), ErrSubscript);
    EXPECT_EQ(errorNumberOf([&] { a[-1] = 3; }), ErrSubscript);

    // Method B accounts of more than five tiers reallocate 0 To 20: nothing of the old
    // contents may survive, in either direction of size.
    a.redim(20);
    // These two held 1 and 2 before the array grew, so a redim that kept the old contents would
    // show up here.
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[10], 0);
    a[20] = 5;
    a.redim(10);
    EXPECT_EQ(a.upperBound(), 10);
    EXPECT_EQ(a[10], 0);
    // Subscript 20 was valid and held 5 a moment ago; after shrinking it has to be refused, even
    // if the memory behind it were still there.
    EXPECT_EQ(errorNumberOf([&] { a[20] = 1; }), ErrSubscript);

    // An upper bound of -1 would mean an array without elements, which is an error and not another
    // way of releasing it.
    EXPECT_EQ(errorNumberOf([&] { a.redim(-1); }), ErrSubscript);
    a.release();
    EXPECT_FALSE(a.allocated());
    // Released is the same as never allocated: access fails again until the next redim.
    EXPECT_EQ(errorNumberOf([&] { a[0] = 1; }), ErrSubscript);
}

// The state as the program starts: every field zero, False, empty, the zero date, or not
// allocated.
TEST(SharedState, EveryFieldStartsEmpty) {
    // Being const, the state can't be altered by the checks that read it. The tables below are
    // kept by hand, so a field added to the state is checked only once it gets a row in the table
    // of its kind.
    const ModMainState s;
    const auto& ao = s.AccountOptions;
    const auto& ts = s.TierSchedule;
    const auto& ec = s.EntryCursor;
    const auto& ev = s.EntryValues;
    const auto& ss = s.StepSchedule;
    const auto& cr = s.CalcResults;
    const auto& so = s.StatementOptions;
    const auto& sv = s.StatementValues;
    const auto& db = s.DailyBalances;

    // Values of different numeric types are converted to double to share one table. Dates are
    // entered as their distance from kZeroDate, which is 0 only for the zero date itself.
    const std::vector<std::pair<const char*, double>> numbers = {
        {"gWing", s.SessionState.gWing}, {"gRoundDigits", s.SessionState.gRoundDigits},
        {"gCompPeriodLen", ao.gCompPeriodLen}, {"gAcctTypeCode", ao.gAcctTypeCode},
        {"gAcctTypeLoaded", ao.gAcctTypeLoaded}, {"gDaysInYear", ao.gDaysInYear},
        {"gTierCountSel", ts.gTierCountSel}, {"gTierCount", ts.gTierCount},
        {"gEntryIndex", ec.gEntryIndex}, {"gCurTier", ec.gCurTier}, {"gTierEnd", ec.gTierEnd},
        {"gTierNoShown", ec.gTierNoShown}, {"gPeriodCount", ec.gPeriodCount},
        {"gPeriodsDone", ec.gPeriodsDone}, {"gRowCount", ec.gRowCount},
        {"gBeginMonth", ev.gBeginMonth}, {"gBeginYear", ev.gBeginYear},
        {"gPrincipal", ev.gPrincipal}, {"gBalOriginal", ev.gBalOriginal},
        {"gDiscAPY", ev.gDiscAPY}, {"gWdInterval", ev.gWdInterval},
        {"gWdPeriods", ev.gWdPeriods}, {"gWdTermDays", ev.gWdTermDays},
        {"gStepPeriodNo", ss.gStepPeriodNo}, {"gStepDate", ss.gStepDate - kZeroDate},
        {"gTotTerm", ss.gTotTerm}, {"gStepSummaryBalance", ss.gStepSummaryBalance},
        {"gCalcAPY", cr.gCalcAPY}, {"gInterest", cr.gInterest},
        {"gTotInterest", cr.gTotInterest}, {"gRowTerm", cr.gRowTerm},
        {"gInterestMethod", so.gInterestMethod}, {"gADBPermitted", so.gADBPermitted},
        {"gBalanceBasis", so.gBalanceBasis},
        {"gInterestByDayDays", sv.gInterestByDayDays}, {"gMinADB", sv.gMinADB},
        {"gMinDailyBalance", sv.gMinDailyBalance}, {"gInterestAmount", sv.gInterestAmount},
        {"gComputedADB", sv.gComputedADB}, {"gDailyRate", sv.gDailyRate},
        {"gPeriodStartDate", sv.gPeriodStartDate - kZeroDate},
        {"gWorkDate", sv.gWorkDate - kZeroDate},
    };
    for (const auto& [name, value] : numbers) EXPECT_EQ(value, 0) << name;
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(ss.gStepEnd[i], kZeroDate) << "gStepEnd " << i;
    // One loop serves arrays with different bounds, so the two guards below keep it from reading
    // gTierNotExceed at 10 and gTierAbove at 1, which lie outside those arrays.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(ts.gTierAmount[i], 0) << i;
        EXPECT_EQ(ts.gTierRate[i], 0) << i;
        EXPECT_EQ(ss.gStepPeriodTerm[i], 0) << i;
        if (i <= 9) {
            EXPECT_EQ(ts.gTierNotExceed[i], 0) << i;
        }
        if (i >= 2) {
            EXPECT_EQ(ts.gTierAbove[i], 0) << i;
        }
    }

    const std::vector<std::pair<const char*, bool>> flags = {
        {"gEndOnClose", s.SessionState.gEndOnClose}, {"gDays365", ao.gDays365},
        {"gDays366", ao.gDays366}, {"gCountFeb29", ao.gCountFeb29}, {"gCompNone", ao.gCompNone},
        {"gCompDays", ao.gCompDays}, {"gCompMonths", ao.gCompMonths},
        {"gCompYears", ao.gCompYears}, {"gAcctRegular", ao.gAcctRegular},
        {"gAcctStepped", ao.gAcctStepped}, {"gAcctTierA", ao.gAcctTierA},
        {"gAcctTierB", ao.gAcctTierB}, {"gReqWdNone", ao.gReqWdNone},
        {"gReqWdDays", ao.gReqWdDays}, {"gReqWdMonths", ao.gReqWdMonths},
        {"gTierTableSaved", ts.gTierTableSaved}, {"gTierTableChanged", ts.gTierTableChanged},
        {"gFirstCalc", ec.gFirstCalc}, {"gPeriodSaved", ec.gPeriodSaved},
        {"gPeriodEdited", ec.gPeriodEdited}, {"gMethodADB", so.gMethodADB},
        {"gMethodDailyBalance", so.gMethodDailyBalance}, {"gLedgerPass", so.gLedgerPass},
        {"gRatesShownFixed", so.gRatesShownFixed}, {"gRatesEditable", so.gRatesEditable},
        {"gResetEntries", so.gResetEntries}, {"gResetDailyData", so.gResetDailyData},
        {"gLedgerDaysSaved", db.gLedgerDaysSaved},
        {"gCollectedDaysSaved", db.gCollectedDaysSaved},
    };
    for (const auto& [name, value] : flags) EXPECT_FALSE(value) << name;

    // Holds pointers into s, so no text is copied; they stay valid because s lives to the end of
    // the test.
    const std::vector<std::pair<const char*, const std::string*>> texts = {
        {"gDataPath", &s.SessionState.gDataPath},
        {"gInstitutionName", &s.AccountHeader.gInstitutionName},
        {"gAccountType", &s.AccountHeader.gAccountType},
        {"gAccountHolder", &s.AccountHeader.gAccountHolder},
        {"gAccountNumber", &s.AccountHeader.gAccountNumber},
        {"gDRFText", &ev.gDRFText}, {"gRateText", &cr.gRateText},
        {"gToleranceResult", &cr.gToleranceResult},
    };
    for (const auto& [name, value] : texts) EXPECT_TRUE(value->empty()) << name;

    const auto& pe = s.PeriodEntries;
    const auto& rt = s.ResultTable;
    // Only allocated() is asked here, since reading an element or the upper bound of these arrays
    // would itself be an error at this stage.
    const std::vector<std::pair<const char*, bool>> allocated = {
        {"gPerBeginMonth", pe.gPerBeginMonth.allocated()},
        {"gPerBeginYear", pe.gPerBeginYear.allocated()},
        {"gPerBalance", pe.gPerBalance.allocated()}, {"gPerRate", pe.gPerRate.allocated()},
        {"gPerDiscAPY", pe.gPerDiscAPY.allocated()}, {"gPerTerm", pe.gPerTerm.allocated()},
        {"gPerWdInterval", pe.gPerWdInterval.allocated()},
        {"gPerWdPeriods", pe.gPerWdPeriods.allocated()}, {"gPerDRF", pe.gPerDRF.allocated()},
        {"gPerStartVal", pe.gPerStartVal.allocated()}, {"gPerEndVal", pe.gPerEndVal.allocated()},
        {"gRptNo", rt.gRptNo.allocated()}, {"gRptBalance", rt.gRptBalance.allocated()},
        {"gRptRate", rt.gRptRate.allocated()}, {"gRptTerm", rt.gRptTerm.allocated()},
        {"gRptInterest", rt.gRptInterest.allocated()},
        {"gRptDiscAPY", rt.gRptDiscAPY.allocated()},
        {"gRptCalcAPY", rt.gRptCalcAPY.allocated()}, {"gRptResult", rt.gRptResult.allocated()},
        {"gLedgerDayBal", db.gLedgerDayBal.allocated()},
        {"gLedgerDayRate", db.gLedgerDayRate.allocated()},
        {"gCollectedDayBal", db.gCollectedDayBal.allocated()},
        {"gCollectedDayRate", db.gCollectedDayRate.allocated()},
    };
    for (const auto& [name, value] : allocated) EXPECT_FALSE(value) << name;
}

}  // namespace
