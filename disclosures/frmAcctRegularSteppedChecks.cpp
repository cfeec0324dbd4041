// The entry checks, the term's leave handling and the calendar dates of the data-entry window.
#include "disclosures/frmAcctRegularStepped.h"

void frmAcctRegularStepped::connectCheckHandlers(frmAcctRegularSteppedControls&) {}
