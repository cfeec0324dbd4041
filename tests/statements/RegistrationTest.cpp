// A registration through which one window reaches another, read before the application filled
// it, stops the program naming it; no stand-in window takes its place.
#include <gtest/gtest.h>

#include "disclosures/frmAcctTieredAB.h"
#include "shared/FrameWindows.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/InterestReportRegistration.h"
#include "statements/StatementSummaryRegistration.h"

namespace {

// Empties a window registration and then reads it, expecting the process to end with a message
// that names the window. Each table row pairs the emptying function with one read. Both run inside
// the death test's child process, so the registrations of the test process itself stay as they
// were.
void emptyFrame() { setFrameWindows({}, {}); }
void emptyDaily() { registerDailyBalanceWindow({}, {}, {}, {}); }

TEST(WindowRegistration, AReadBeforeItIsFilledStopsTheProgramNamingIt) {
    // The threadsafe style starts the test program afresh for the child instead of only forking
    // it, so threads already running in the parent do not matter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        void (*empty)();
        void (*read)();
    } cases[] = {
        {"the main menu", emptyFrame, [] { mainMenuWindow(); }},
        {"the About box", emptyFrame, [] { aboutBoxWindow(); }},
        {"the statement selection", [] { setStatementWingWindows({}, {}); }, [] { statementSelectionForm(); }},
        {"the statement calculator", [] { setStatementWingWindows({}, {}); }, [] { statementCalculatorForm(); }},
        {"the statement summary", [] { registerStatementSummaryWindow({}); }, [] { registeredStatementSummaryWindow(); }},
        {"the ADB detail window", [] { registerInterestReportWindow({}); }, [] { registeredInterestReportWindow(); }},
        {"the daily balance window", emptyDaily, [] { registeredDailyBalanceWindow(); }},
        {"the daily balance window", emptyDaily, [] { registeredDailyBalanceHoldsData(); }},
        {"the daily balance window", emptyDaily, [] { clearRegisteredDailyBalance(); }},
        {"the daily balance window", emptyDaily, [] { registeredDailyBalanceHandBack(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's name goes into a regular expression searched for in the child's error output,
        // so a name added here must not contain characters special to one.
        EXPECT_DEATH(
            {
                c.empty();
                c.read();
            },
            std::string(c.what) + " is read before it is registered");
    }
}

}  // namespace
