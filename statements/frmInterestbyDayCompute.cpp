// Compute ADB and Print of the daily balance window.
#include <optional>
#include <vector>

#include "shared/FormExit.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "statements/InterestReportRegistration.h"
#include "statements/core/InterestByDay.h"
#include "statements/core/StatementRules.h"
#include "statements/frmInterestbyDay.h"

namespace {

// The tests run from the least handed back to the most, so the last line is reached with both an
// ADB and an interest result, and interestComputed picks between them.
DailyHandBack handBackOf(const InterestByDayResult& r) {
    if (r.refused || !r.writesADB) return DailyHandBack::Nothing;
    if (!r.writesInterest) return DailyHandBack::ADB;
    return r.interestComputed ? DailyHandBack::ADBAndInterest : DailyHandBack::ADBInterestNotComputed;
}

// The calculation, or none when some figure of it runs past a double.
std::optional<InterestByDayResult> computedWithinRange(const InterestByDayInput& in) {
    try {
        return computeInterestByDay(in);
    } catch (const RuntimeError& e) {
        // Overflow alone turns into an empty result; a RuntimeError with another number goes on to
        // the caller.
        if (e.number() != ErrOverflow) throw;
        return std::nullopt;
    }
}

}  // namespace

void frmInterestbyDay::cmdContinue_Click() {
    ModMainState& s = ModMain();
    // The page on screen may hold figures the arrays lack, so it is stored before they are copied.
    Store_Page_Data();
    const int days = usableDays();
    std::vector<double> bal(static_cast<size_t>(days)), rate(static_cast<size_t>(days));
    for (int d = 0; d < days; ++d) {
        bal[static_cast<size_t>(d)] = mDayBal[d];
        rate[static_cast<size_t>(d)] = mDayRate[d];
    }
    // The vectors are moved into the input and must not be read after this call.
    const std::optional<InterestByDayResult> computed =
        computedWithinRange(interestByDayInput(s, days, std::move(bal), std::move(rate), compoundingDaysNow()));
    // Nothing is stored or saved and the window stays open, so the examiner can mend the figures.
    if (!computed) {
        showKeyEntryError(kDailyFiguresTooLarge);
        return;
    }
    const InterestByDayResult& result = *computed;
    // A refused result leaves the window's own ADB and minimums as they were.
    if (!result.refused) {
        mADB = result.adb;
        mBothMinimums = result.bothMinimums;
    }
    storeInterestByDay(result, s);
    mLastShowing = handBackOf(result);
    if (!result.interestComputed)
        showMessage("The interest cannot be computed day by day for this compounding and interest calculation method. "
                    "The ADB has been computed; please enter the interest amount.",
                    Msg::Exclamation | Msg::OkOnly, "Corvane Calculator");
    // Saved before the unload, so the shared arrays hold the pass by the time the window closes.
    Save_Daily_Data();
    Unload_Form(*this);
}

// The report opens after the shown page has reached the window's arrays and then the pass's shared
// ones.
void frmInterestbyDay::cmdPrint_Click() {
    Store_Page_Data();
    Save_Daily_Data();
    registeredInterestReportWindow().showModal();
}
