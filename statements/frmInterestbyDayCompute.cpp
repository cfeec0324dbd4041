// Compute ADB and Print of the daily balance window.
#include <vector>

#include "shared/FormExit.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "statements/InterestReportWindow.h"
#include "statements/core/InterestByDay.h"
#include "statements/frmInterestbyDay.h"

namespace {

// The tests run from the least to the most handed back. A refused result, or one that writes no
// ADB, gives Nothing whatever its interest fields say; interestComputed matters only once the
// interest is to be written.
DailyHandBack handBackOf(const InterestByDayResult& r) {
    if (r.refused || !r.writesADB) return DailyHandBack::Nothing;
    if (!r.writesInterest) return DailyHandBack::ADB;
    return r.interestComputed ? DailyHandBack::ADBAndInterest : DailyHandBack::ADBInterestNotComputed;
}

}  // namespace

void frmInterestbyDay::cmdContinue_Click() {
    ModMainState& s = ModMain();
    // The boxes may hold newer text than the arrays, so the page is stored before the days are
    // copied out for the calculation.
    Store_Page_Data();
    const int days = usableDays();
    std::vector<double> bal(static_cast<size_t>(days)), rate(static_cast<size_t>(days));
    for (int d = 0; d < days; ++d) {
        bal[static_cast<size_t>(d)] = mDayBal[d];
        rate[static_cast<size_t>(d)] = mDayRate[d];
    }
    const InterestByDayResult result =
        computeInterestByDay(interestByDayInput(s, days, std::move(bal), std::move(rate), compoundingDaysNow()));
    // A refused result leaves the ADB and the minimums figure of the last accepted one in place.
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
    Save_Daily_Data();
    Unload_Form(*this);
}

void frmInterestbyDay::cmdPrint_Click() {
    // The page has to be stored first, because Save_Daily_Data copies the window's arrays and not
    // the boxes.
    Store_Page_Data();
    Save_Daily_Data();
    interestReportForm().showModal();
}
