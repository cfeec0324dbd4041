// Opening the ADB detail report window for a 96-day period: the report written from its
// template into the data folder and shown, the window laid out and painted. This is what the
// examiner waits for after Print in the daily balance window or Show Detail in the summary.
// Target: under 50 ms. Run: build with -DAPY_BUILD_BENCH=ON, then bin/report_window_bench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "bench/QtBenchMain.h"
#include "shared/FormExit.h"
#include "shared/core/ModMain.h"
#include "statements/frmInterestReport.h"

namespace {

// A collected pass of 96 days from 12-01-2024, every day's balance and rate filled in.
void describeNinetySixDays() {
    ModMainState& s = ModMain();
    s.AccountHeader.gInstitutionName = "Harbor & Main Savings";
    s.AccountHeader.gAccountType = "Money Market";
    s.AccountOptions.gAcctRegular = true;
    s.AccountOptions.gCompDays = true;
    s.AccountOptions.gDaysInYear = 365;
    s.StatementOptions.gMethodDailyBalance = true;
    s.StatementValues.gInterestByDayDays = 96;
    s.StatementValues.gPeriodStartDate = dateFromYmd(2024, 12, 1);
    DailyBalancesRecord& b = s.DailyBalances;
    b.gCollectedDayBal.redim(95);
    b.gCollectedDayRate.redim(95);
    for (int d = 0; d < 96; ++d) {
        b.gCollectedDayBal[d] = 1234500.89 + d;
        b.gCollectedDayRate[d] = d % 2 ? 4.75 : 0.0125;
    }
}

void BM_OpenNinetySixDayDetailReportWindow(benchmark::State& state) {
    QTemporaryDir data;
    ModMain().SessionState.gDataPath = data.path().toStdString();
    describeNinetySixDays();
    class frmInterestReport& window = frmInterestReport();
    for (auto _ : state) {
        window.show();
        window.ui().WebViewI->viewport()->repaint();  // laid out and painted, as on screen
        state.PauseTiming();
        Unload_Form(window);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    window.show();
    if (!window.ui().WebViewI->toPlainText().contains("Mar 6")) state.SkipWithError("the report shows no 96th day");
    Unload_Form(window);
}
BENCHMARK(BM_OpenNinetySixDayDetailReportWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv, {"Interest_Report_template.txt"}); }
