#include "app/WindowWiring.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "shared/FrameWindows.h"
#include "statements/frmStatementUseandSelect.h"

void wireFrameWindows() {
    setFrameWindows([]() -> Form& { return frmMain(); }, []() -> Form& { return frmAbout(); });
    // The statement calculator is not there yet: its registration keeps the stand-in.
    setStatementWingWindows([]() -> Form& { return frmStatementUseandSelect(); }, {});
}
