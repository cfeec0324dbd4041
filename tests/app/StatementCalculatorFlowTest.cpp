// From the main menu through the statement selection (and for tiered accounts the tier schedule)
// to the statement calculator, and back and on again with the entries kept.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "statements/frmCallStatement.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// Drives the real windows through their controls and reads the results back from the calculator's
// own widgets. This helper resets ModMain and the recorded messages, opens the selection from the
// main menu and hands back its controls; each test then sets options, presses Next and follows
// whichever window appears. The forms come from global accessors, so state outlives a single call
// and the reset has to come before the menu is shown.
frmStatementUseandSelectControls& openStatements() {
    resetModMainForTests();
    recordedMessages().messages.clear();
    frmMain().show();
    pressButton(frmMain().ui().cmdStatement);
    return frmStatementUseandSelect().ui();
}

std::string accountLine() { return frmCallStatement().ui().lblAccountInfo->text().toStdString(); }
std::string factor() { return frmCallStatement().ui().txtDRFactor->text().toStdString(); }

}  // namespace

TEST_F(AppFrame, ARegularStatementGoesFromTheSelectionToTheCalculator) {
    auto& sel = openStatements();
    setOptionValue(sel.optICNone, true);
    pressButton(sel.cmdNext);
    processEvents();
    ASSERT_TRUE(frmCallStatement().isVisible());
    EXPECT_FALSE(frmStatementUseandSelect().isVisible());
    EXPECT_EQ(frmCallStatement().caption(), "Periodic Statements APY - Interest Calculation");
    EXPECT_EQ(accountLine(), "Regular Account      Interest Compounding = None");
    // No year option is set in this test, so the factor comes from the 365 days the selection
    // opens with.
    EXPECT_EQ(factor(), "1/365");
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(AppFrame, ATierBStatementOf366DaysGoesThroughTheTierSchedule) {
    auto& sel = openStatements();
    setOptionValue(sel.optTierB, true);
    setOptionValue(sel.optDY366, true);
    setOptionValue(sel.opt229no, true);
    pressButton(sel.cmdNext);
    // An ASSERT, because the next line indexes the first message and must not run on an empty
    // list.
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Count 2/29 will be changed to Yes, No is not allowed for 366 days.");
    // Emptied so that the later check for no messages covers only what the tier schedule and the
    // calculator raise.
    recordedMessages().messages.clear();

    // The accessor function has the same name as its class and hides it, so the type needs the
    // class keyword here.
    class frmAcctTieredAB& tiers = frmAcctTieredAB();
    ASSERT_TRUE(tiers.isVisible());
    tiers.selectTierCount(1);  // 3 tiers
    const char* rates[] = {"1", "2", "3"};
    // The rate boxes are used from index 1 while the array starts at 0: box 1 gets "1" and box 3
    // gets "3".
    for (int i = 1; i <= 3; ++i) tiers.ui().txtInt[i]->setText(rates[i - 1]);
    tiers.ui().txt_bne[1]->setText("1000");
    tiers.ui().txt_bne[2]->setText("5000");
    pressButton(tiers.ui().cmdCalculate);
    processEvents();
    // The streamed prompt is evaluated only when the assertion fails, that is when a first message
    // exists.
    ASSERT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;
    ASSERT_TRUE(frmCallStatement().isVisible());
    EXPECT_EQ(accountLine(), "Tier B Account      Interest Compounding = Days");
    EXPECT_EQ(factor(), "1/366");
    EXPECT_FALSE(frmCallStatement().ui().txtIntRate->isEnabled());

    // Back to the schedule and on again: the entries stay.
    auto& u = frmCallStatement().ui();
    // These two values are never calculated; they are there to be recognised after the round trip
    // through Back.
    u.txtDClApy->setText("4.75");
    u.txtLedgerdays->setText("31");
    pressButton(u.cmdBack);
    processEvents();
    ASSERT_TRUE(tiers.isVisible());
    pressButton(tiers.ui().cmdCalculate);
    processEvents();
    ASSERT_TRUE(frmCallStatement().isVisible());
    EXPECT_EQ(u.txtDClApy->text().toStdString(), "4.75");
    EXPECT_EQ(u.txtLedgerdays->text().toStdString(), "31");
    EXPECT_EQ(factor(), "1/366");
}
