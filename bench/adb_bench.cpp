// Compute ADB of a 96-day Method B statement with ten tiers, daily balance method compounding
// every day: the ledger pass (ledger ADB wanted) and then the collected pass computed, handed
// back and saved into the shared daily arrays, as the daily balance window does on each press.
// Target: well under 5 ms. Run: build with -DAPY_BUILD_BENCH=ON, then bin/adb_bench.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "shared/core/ModMain.h"
#include "statements/core/InterestByDay.h"

namespace {

constexpr int kDays = 96;

void tenTierStatement() {
    ModMainState& s = ModMain();
    s.SessionState.gRoundDigits = 15;
    s.AccountOptions.gAcctTierB = true;
    s.AccountOptions.gCompDays = true;
    s.AccountOptions.gDaysInYear = 365;
    s.StatementOptions.gInterestMethod = 2;
    s.StatementOptions.gBalanceBasis = 2;
    s.EntryCursor.gRowCount = 10;
    const double limits[] = {1000, 2500, 5000, 10000, 25000, 50000, 100000, 250000, 500000};
    for (int k = 1; k <= 10; ++k) s.TierSchedule.gTierRate[k] = 0.5 + 0.25 * (k - 1);
    for (int k = 1; k <= 9; ++k) s.TierSchedule.gTierNotExceed[k] = limits[k - 1];
    for (int k = 2; k <= 10; ++k) s.TierSchedule.gTierAbove[k] = limits[k - 2];
}

std::vector<double> balances(double less) {
    std::vector<double> days;
    for (int i = 0; i < kDays; ++i) days.push_back(1500 + 6250.0 * i - less);
    return days;
}

// One pass: computed, handed back, saved.
void computePass(bool ledger, const std::vector<double>& bal, const std::vector<double>& rate) {
    ModMainState& s = ModMain();
    s.StatementOptions.gLedgerPass = ledger;
    const InterestByDayResult r = computeInterestByDay(interestByDayInput(s, kDays, bal, rate, 1));
    storeInterestByDay(r, s);
    DailyBalancesRecord& d = s.DailyBalances;
    DynamicArray<double>& savedBal = ledger ? d.gLedgerDayBal : d.gCollectedDayBal;
    DynamicArray<double>& savedRate = ledger ? d.gLedgerDayRate : d.gCollectedDayRate;
    for (int i = 0; i < kDays; ++i) {
        savedBal[i] = bal[static_cast<size_t>(i)];
        savedRate[i] = rate[static_cast<size_t>(i)];
    }
    (ledger ? d.gLedgerDaysSaved : d.gCollectedDaysSaved) = true;
}

void BM_ComputeLedgerThenCollectedPass(benchmark::State& state) {
    tenTierStatement();
    DailyBalancesRecord& d = ModMain().DailyBalances;
    for (auto* a : {&d.gLedgerDayBal, &d.gLedgerDayRate, &d.gCollectedDayBal, &d.gCollectedDayRate})
        a->redim(kDays - 1);
    const std::vector<double> ledger = balances(0);
    const std::vector<double> collected = balances(350);
    const std::vector<double> rates(kDays, 0.0);
    double ledgerADB = 0;
    for (auto _ : state) {
        computePass(true, ledger, rates);
        ledgerADB = ModMain().StatementValues.gComputedADB;
        computePass(false, collected, rates);
        benchmark::DoNotOptimize(ModMain().StatementValues.gInterestAmount);
    }
    const StatementValuesRecord& v = ModMain().StatementValues;
    if (ledgerADB != 298375.00 || v.gComputedADB != 298025.00 || v.gInterestAmount != 1719.383327454844) {
        std::fprintf(stderr, "wrong results: %.17g %.17g %.17g\n", ledgerADB, v.gComputedADB, v.gInterestAmount);
        state.SkipWithError("the passes gave other figures");
    }
}
BENCHMARK(BM_ComputeLedgerThenCollectedPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
