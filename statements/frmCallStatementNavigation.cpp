// Back, New Account, Main Menu, Exit and Help of the calculator.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "platform/EventDispatch.h"
#include "platform/HelpService.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/basAdmin.h"
#include "shared/core/ModMain.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/frmCallStatement.h"
#include "statements/frmStatementUseandSelect.h"

// A tiered account goes back to the tier window, where its balances are entered; every other
// account goes to the selection window. The calculator is only hidden after the target is up, not
// unloaded as New Account and Main Menu do.
void frmCallStatement::cmdBack_Click() {
    if (isTiered(ModMain().AccountOptions)) {
        class frmAcctTieredAB& tiers = frmAcctTieredAB();
        tiers.show();
        tiers.ui().cboTotalTiers->setFocus();
    } else {
        class frmStatementUseandSelect& selection = frmStatementUseandSelect();
        selection.show();
        selection.ui().txtName->setFocus();
        doEvents();
    }
    hide();
}

// The reference to the shared state is taken first because the option lines run after this form is
// unloaded; they touch ModMain only, no member of the form.
void frmCallStatement::cmdNewAcct_Click() {
    ModMainState& s = ModMain();
    frmStatementUseandSelect().showForNewAccount();
    hide();
    Unload_Form(*this);
    Unload_Form(registeredDailyBalanceWindow());
    // A variable-rate account keeps its ADB flag: only the daily balance method is cleared.
    if (!s.AccountOptions.gAcctStepped) s.StatementOptions.gMethodADB = true;
    else s.StatementOptions.gMethodDailyBalance = false;
    // Setup_Statement_Form answers this flag by dropping the stored factor and presetting the one
    // for the chosen days in the year.
    s.StatementOptions.gResetDailyData = true;
}

void frmCallStatement::cmdExit_Click() {
    mainMenuWindow().show();
    Unload_Form(*this);
    Unload_Form(frmAcctTieredAB());
    Unload_Form(frmStatementUseandSelect());
    Unload_Form(registeredDailyBalanceWindow());
    Save_User_Info(5);
}

void frmCallStatement::mnuNewAccount_Click() { pressButton(ui().cmdNewAcct); }

// Unlike cmdExit_Click, this leaves the selection window loaded and unloads the tier window for
// tiered accounts only.
void frmCallStatement::mnuMain_Click() {
    mainMenuWindow().show();
    if (isTiered(ModMain().AccountOptions)) Unload_Form(frmAcctTieredAB());
    Unload_Form(registeredDailyBalanceWindow());
    Unload_Form(*this);
}

void frmCallStatement::mnuExit_Click() {
    HelpService::closeAll();
    Exit_Program();
}

void frmCallStatement::mnuHelpTopics_Click() { HelpService::showTopic(window(), mHelpContext); }

void frmCallStatement::mnuHelpAbout_Click() { showModalQueuingActivation(aboutBoxWindow()); }

void frmCallStatement::Form_Unload(bool&) { Exit_On_Close_Check(); }
