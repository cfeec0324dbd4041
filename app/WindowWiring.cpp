#include "app/WindowWiring.h"

#include "app/frmAbout.h"
#include "app/WingPlaceholders.h"
#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "shared/FrameWindows.h"

void wireFrameWindows() {
    setFrameWindows([]() -> Form& { return frmMain(); }, []() -> Form& { return frmAbout(); });
    setStatementWingWindows([]() -> Form& { return statementSelectionWindow(); }, {});
}
