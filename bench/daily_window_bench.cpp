// Opening the daily balance window with 96 days of a Tier A account (its arrays loaded from a
// saved pass, page 1 drawn and shown), beside a bare window of the same size shown and closed.
// Target: under 50 ms. Run: build with -DAPY_BUILD_BENCH=ON, then bin/daily_window_bench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

#include "bench/QtBenchMain.h"
#include "platform/Twips.h"
#include "shared/FormExit.h"
#include "shared/core/ModMain.h"
#include "statements/frmInterestbyDay.h"

namespace {

// Fills the shared state that the window reads when it opens. From February 10, 2024, a leap year,
// 96 days run through May 15.
void describeTierAPeriod() {
    ModMainState& s = ModMain();
    s.SessionState.gRoundDigits = 15;
    s.AccountOptions.gAcctTierA = true;
    s.AccountOptions.gCompNone = true;
    s.StatementValues.gInterestByDayDays = 96;
    s.StatementValues.gPeriodStartDate = dateFromYmd(2024, 2, 10);
    s.StatementOptions.gRatesEditable = true;
    s.StatementOptions.gMethodDailyBalance = true;
    s.EntryCursor.gRowCount = 4;
    s.TierSchedule.gTierCount = 4;
    const double rates[] = {1.5, 2.25, 2.75, 3.1}, limits[] = {2500, 10000, 50000};
    // Tiers count from 1 but the arrays from 0. Tier 1 has only an upper limit of 2500, tier 2
    // runs from limits[0] = 2500 to limits[1] = 10000, and tier 4 has only a lower limit of 50000.
    for (int k = 1; k <= 4; ++k) s.TierSchedule.gTierRate[k] = rates[k - 1];
    for (int k = 1; k <= 3; ++k) s.TierSchedule.gTierNotExceed[k] = limits[k - 1];
    for (int k = 2; k <= 4; ++k) s.TierSchedule.gTierAbove[k] = limits[k - 2];
}

void BM_OpenDailyBalanceWindow96Days(benchmark::State& state) {
    describeTierAPeriod();
    class frmInterestbyDay& window = frmInterestbyDay();
    window.show();  // the first opening sizes the arrays
    Unload_Form(window);
    QApplication::processEvents();
    DailyBalancesRecord& b = ModMain().DailyBalances;
    // Written after the first opening, because the array has no room for 96 entries before it.
    // Balances run from 1500 to 1500 + 650.25 * 95 = 63273.75 and so reach all four tiers.
    for (int d = 0; d < 96; ++d) b.gCollectedDayBal[d] = 1500 + 650.25 * d;
    b.gLedgerDaysSaved = true;  // the collected pass reloads its saved entries
    for (auto _ : state) {
        window.show();
        QApplication::processEvents();
        // Unloading and its leftover events stay outside the measured time. Each round therefore
        // times a fresh opening and not a window that is already up.
        state.PauseTiming();
        Unload_Form(window);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    window.show();
    // Proves that the saved entries were really loaded: entry 1 is 1500 + 650.25 = 2150.25, which
    // lies in the first tier at 1.5.
    if (window.ui().txtDayBal[1]->text() != "2150.25" || window.ui().txtRate[1]->text() != "1.5")
        state.SkipWithError("page 1 was not drawn from the saved entries");
    Unload_Form(window);
}
BENCHMARK(BM_OpenDailyBalanceWindow96Days)->Unit(benchmark::kMillisecond);

void BM_OpenBareWindowOfTheSameSize(benchmark::State& state) {
    for (auto _ : state) {
        auto* window = new QMainWindow;
        window->setWindowTitle("Bare Window");
        window->resize(twipsToPixels(10875), twipsToPixels(7260));
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        // The window is deleted unmeasured, matching the unload in the other benchmark, so both
        // time only opening.
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBareWindowOfTheSameSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
