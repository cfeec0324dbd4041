// Next, Back, Calculate, New Account, Main Menu and the menus of the data-entry window.
#include "disclosures/frmAcctRegularStepped.h"

void frmAcctRegularStepped::connectNavigationHandlers(frmAcctRegularSteppedControls&) {}
