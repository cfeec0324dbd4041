// Calculate, the two Compute ADB and Interest requests, the daily rate factor, the balance basis
// and the interest method rules with their entry checks. This version of the program computes
// no statement yet: the buttons and the checks change nothing, and every entry passes.
#include "statements/frmCallStatement.h"

void frmCallStatement::cmdCalculate_Click() {}
void frmCallStatement::cmdComputeLADB_Click() {}
void frmCallStatement::cmdComputeCADB_Click() {}
void frmCallStatement::Check_DRF() {}
void frmCallStatement::Set_Balance_Basis() {}
void frmCallStatement::Set_Interest() {}
void frmCallStatement::Check_For_Errors(bool&) {}
