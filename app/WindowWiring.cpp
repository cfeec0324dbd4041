/*
 * Gives the wings small functions that return windows, most of them as the base type Form, so
 * their callers need not know the concrete classes. Each lambda calls its accessor when it is
 * invoked, not while the wiring runs.
 */
#include "app/WindowWiring.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "shared/FrameWindows.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/InterestReportRegistration.h"
#include "statements/StatementSummaryRegistration.h"
#include "statements/frmCallStatement.h"
#include "statements/frmDisplayResultsStatement.h"
#include "statements/frmInterestReport.h"
#include "statements/frmInterestbyDay.h"
#include "statements/frmStatementUseandSelect.h"

void wireFrameWindows() {
    setFrameWindows([]() -> Form& { return frmMain(); }, []() -> Form& { return frmAbout(); });
    setStatementWingWindows([]() -> Form& { return frmStatementUseandSelect(); },
                            []() -> Form& { return frmCallStatement(); });
    registerStatementSummaryWindow([]() -> Form& { return frmDisplayResultsStatement(); });
    // The extra functions reach members of the concrete window. bDataEntered is read at each call,
    // so the caller gets its current value and not the one at wiring time.
    registerDailyBalanceWindow([]() -> Form& { return frmInterestbyDay(); }, [] { return frmInterestbyDay().bDataEntered; },
                               [] { frmInterestbyDay().Clear_Daily_Balance(); },
                               [] { return frmInterestbyDay().lastShowingResult(); });
    registerInterestReportWindow([]() -> Form& { return frmInterestReport(); });
}
