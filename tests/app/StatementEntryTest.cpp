// The main menu's way into the statement wing: the statement selection window as it first opens,
// and as it comes back.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {
// Shows the main menu first and then presses its statement button, so the window opens by the
// route a user takes. It returns the selection window's controls; a test that unloads the window
// calls it again to get the new ones.
frmStatementUseandSelectControls& openStatements() {
    frmMain().show();
    pressButton(frmMain().ui().cmdStatement);
    return frmStatementUseandSelect().ui();
}
}  // namespace

TEST_F(AppFrame, StatementButtonOpensTheSelectionWithDaysAndTheHeader) {
    // The header must be filled before the button is pressed, since the boxes are checked as they
    // stand on opening.
    ModMainState& s = ModMain();
    s.AccountHeader.gInstitutionName = "First Bank";
    s.AccountHeader.gAccountType = "Savings";
    s.AccountHeader.gAccountHolder = "J. Doe";
    s.AccountHeader.gAccountNumber = "12-345";
    auto& u = openStatements();

    ASSERT_TRUE(frmStatementUseandSelect().isVisible());
    EXPECT_FALSE(frmMain().isVisible());
    // The menu is hidden but stays loaded while the selection is up.
    EXPECT_TRUE(frmMain().isLoaded());
    EXPECT_EQ(frmStatementUseandSelect().caption(), "Periodic Statements - Selection and User Information");
    EXPECT_EQ(s.SessionState.gWing, 1);
    EXPECT_EQ(u.txtName->text(), "First Bank");
    // Despite its name, this box takes the account type, "Savings"; the institution goes to
    // txtName.
    EXPECT_EQ(u.txtDepositInst->text(), "Savings");
    EXPECT_EQ(u.txtDepositorName->text(), "J. Doe");
    EXPECT_EQ(u.txtAcctNum->text(), "12-345");

    EXPECT_TRUE(u.optICDays->isChecked());
    EXPECT_EQ(u.txtDCompounding->text(), "1");
    EXPECT_TRUE(u.txtDCompounding->isEnabled());
    // Naming the Active group keeps the check independent of whether the window has focus.
    EXPECT_EQ(u.txtDCompounding->palette().color(QPalette::Active, QPalette::Base),
              colorFromValue(kColorEntryBackground));
    const QWidget* const formula[] = {u.lblNoneOnly, u.lblAPYFormula, u.fraAPYFormula, u.lblDCPeriod, u.txtDCPeriod};
    // isHidden looks at the control's own flag, whereas isVisible would also be false merely
    // because a parent is hidden.
    for (const QWidget* control : formula) EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    EXPECT_TRUE(u.optDY365->isChecked());
    EXPECT_TRUE(u.opt229no->isChecked());
    EXPECT_TRUE(u.fraLYear->isEnabled());
    EXPECT_TRUE(u.optRegNoDisc->isChecked());
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(AppFrame, ASelectionLeftHiddenComesBackWithItsOptions) {
    const struct {
        const char* compounding;
        const char* interval;
        const char* intervalAfter;
    } cases[] = {{"optICDays", "7", "7"}, {"optICNone", "", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compounding);
        // Without a fresh start the second case could inherit the 7 and the step rate option from
        // the first.
        restart();
        resetModMainForTests();
        auto& u = openStatements();
        setOptionValue(childNamed<QRadioButton>(frmStatementUseandSelect().window(), c.compounding), true);
        setOptionValue(u.optStepRate, true);
        // setText would write into a disabled box too, so the guard keeps to what a user could
        // enter.
        if (u.txtDCompounding->isEnabled()) u.txtDCompounding->setText(c.interval);
        pressButton(u.cmdNext);
        ASSERT_FALSE(frmStatementUseandSelect().isVisible());

        pressButton(frmMain().ui().cmdStatement);
        ASSERT_TRUE(frmStatementUseandSelect().isVisible());
        EXPECT_TRUE(u.optICDays->isChecked());
        EXPECT_EQ(u.txtDCompounding->text(), c.intervalAfter);
        EXPECT_TRUE(u.optStepRate->isChecked());
    }
}

TEST_F(AppFrame, StatementWingMainMenuReturnsToAFreshSelection) {
    auto& u = openStatements();
    // 7 differs from the opening 1, so a value left over would show in the last checks.
    u.txtDCompounding->setText("7");
    setOptionValue(u.optTierB, true);
    pressButton(u.cmdNext);
    ASSERT_TRUE(frmAcctTieredAB().isVisible());
    pressButton(frmAcctTieredAB().ui().cmdBack);
    ASSERT_TRUE(frmStatementUseandSelect().isVisible());
    pressButton(frmStatementUseandSelect().ui().cmdExit);
    ASSERT_TRUE(frmMain().isVisible());
    // Leaving through cmdExit unloads both windows, unlike Next above, after which the choices are
    // kept.
    EXPECT_FALSE(frmStatementUseandSelect().isLoaded());
    EXPECT_FALSE(frmAcctTieredAB().isLoaded());

    auto& again = openStatements();
    EXPECT_EQ(again.txtDCompounding->text(), "1");
    EXPECT_TRUE(again.optRegNoDisc->isChecked());
    // Going back to the main menu must not count as ending the program.
    EXPECT_EQ(ended, 0);
}
