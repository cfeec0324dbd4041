// Leaving the calculator: Back, New Account, both Main Menus, Exit and the close box.
#include <QComboBox>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "tests/statements/CalculatorFixture.h"

namespace {

// Drives the commands that leave the calculator, then checks which windows stay loaded, which one
// is shown and what the shared ModMain records hold. A test sets up an account through the
// fixture, triggers a command and lets processEvents deliver the result before it looks; restart
// separates one case from the next. The counter named ended tells leaving the window from ending
// the program: New Account and the Main Menu commands leave it at 0, Exit and the close box bring
// it to 1.
void fillEntries() {
    auto& u = frmCallStatement().ui();
    u.txtDClApy->setText("5.00");
    u.txtLedgerdays->setText("30");
    u.txtADBLedgerBalance->setText("1000.00");
}

// Compares the box texts with what fillEntries typed, so the two must change together. The
// comparison is on text: a balance redrawn as 1000 instead of 1000.00 would fail.
void expectEntriesKept() {
    auto& u = frmCallStatement().ui();
    EXPECT_EQ(u.txtDClApy->text().toStdString(), "5.00");
    EXPECT_EQ(u.txtLedgerdays->text().toStdString(), "30");
    EXPECT_EQ(u.txtADBLedgerBalance->text().toStdString(), "1000.00");
}

// Writes straight into the shared header record, without the selection window, so that a test can
// see which fields a command clears and which it keeps.
void fillHeader() {
    AccountHeaderRecord& h = ModMain().AccountHeader;
    h.gInstitutionName = "First Bank";
    h.gAccountType = "Savings";
    h.gAccountHolder = "J. Doe";
    h.gAccountNumber = "12-345";
}

}  // namespace

TEST_F(Calculator, BackShowsThePriorWindowAndKeepsTheEntries) {
    for (const Account account : {Account::Regular, Account::TierB}) {
        const bool tiered = account == Account::TierB;
        SCOPED_TRACE(tiered ? "tier B" : "regular");
        restart();
        open(account, Comp::Days);
        fillEntries();
        pressButton(ui().cmdBack);
        processEvents();
        // Back hides the window but leaves it loaded, which is how the typed entries can still be
        // there when it is shown again.
        EXPECT_FALSE(calculator().isVisible());
        EXPECT_TRUE(calculator().isLoaded());
        // The two windows have different types, so both branches are cast to Form& to give the
        // conditional one common type.
        Form& prior = tiered ? static_cast<Form&>(frmAcctTieredAB()) : static_cast<Form&>(frmStatementUseandSelect());
        EXPECT_TRUE(prior.isVisible());
        EXPECT_EQ(focusName(), tiered ? "cboTotalTiers" : "txtName");
        showAndActivate(calculator());
        expectEntriesKept();
    }
}

TEST_F(Calculator, NewAccountStartsTheSelectionAfreshAndUnloadsTheWing) {
    // The expected flags differ by account: Regular and Tier A turn the ADB method on and keep the
    // daily balance flag, while Variable ends with both off.
    const struct {
        Account account;
        bool adbAfter, dailyAfter;  // from gMethodADB False and gMethodDailyBalance True
    } cases[] = {
        {Account::Regular, true, true},
        {Account::TierA, true, true},
        {Account::Variable, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.account));
        restart();
        fillHeader();
        describe(c.account, Comp::None, true, true);
        if (c.account == Account::TierA) frmAcctTieredAB().load();
        showAndActivate(calculator());
        // Loaded beforehand so that the later check proves New Account unloads it.
        fakeDailyWindow().window.load();
        ModMainState& s = ModMain();
        // Each flag starts at a value that at least one case must change. gResetDailyData, for
        // example, goes in false and has to come out true.
        s.EntryCursor.gPeriodSaved = true;
        s.TierSchedule.gTierTableSaved = true;
        s.StatementOptions.gResetDailyData = false;
        s.StatementOptions.gMethodADB = false;
        s.StatementOptions.gMethodDailyBalance = true;

        ui().mnuNewAccount->trigger();
        processEvents();
        EXPECT_FALSE(calculator().isLoaded());
        EXPECT_FALSE(fakeDailyWindow().window.isLoaded());
        EXPECT_FALSE(frmAcctTieredAB().isLoaded());
        EXPECT_TRUE(frmStatementUseandSelect().isVisible());
        auto& sel = selection();
        EXPECT_TRUE(sel.optFormulaNo->isChecked());
        EXPECT_TRUE(sel.opt229no->isChecked());
        EXPECT_TRUE(sel.optDY365->isChecked());
        EXPECT_EQ(focusName(), "txtName");
        // The institution name outlives the account, while the holder and the account number are
        // emptied.
        EXPECT_EQ(sel.txtName->text().toStdString(), "First Bank");
        EXPECT_EQ(sel.txtAcctNum->text().toStdString(), "");
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "First Bank");
        EXPECT_EQ(s.AccountHeader.gAccountHolder, "");
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
        EXPECT_EQ(s.StatementOptions.gMethodADB, c.adbAfter);
        EXPECT_EQ(s.StatementOptions.gMethodDailyBalance, c.dailyAfter);
        EXPECT_TRUE(s.StatementOptions.gResetDailyData);
        EXPECT_EQ(ended, 0);
    }
}

TEST_F(Calculator, MainMenuCommandsReturnToTheMainMenu) {
    for (const bool button : {true, false}) {
        // Two ways out and two account types give four runs.
        for (const Account account : {Account::Regular, Account::TierA}) {
            const bool tiered = account == Account::TierA;
            SCOPED_TRACE(std::string(button ? "button" : "menu") + (tiered ? " tier A" : " regular"));
            restart();
            fillHeader();
            describe(account, Comp::Days);
            frmAcctTieredAB().load();
            showAndActivate(calculator());
            fakeDailyWindow().window.load();
            if (button)
                pressButton(ui().cmdExit);
            else
                ui().mnuMain->trigger();
            processEvents();
            EXPECT_TRUE(frmMain().isVisible());
            EXPECT_FALSE(calculator().isLoaded());
            EXPECT_FALSE(fakeDailyWindow().window.isLoaded());
            // The button gives the account up; the menu keeps the selection and the header.
            EXPECT_EQ(frmAcctTieredAB().isLoaded(), !button && !tiered);
            // The tiered window stays loaded in just one of the four runs, the menu with a regular
            // account; the selection window stays for both menu runs.
            EXPECT_EQ(frmStatementUseandSelect().isLoaded(), !button);
            EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, button ? "" : "First Bank");
            EXPECT_EQ(ModMain().AccountHeader.gAccountNumber, button ? "" : "12-345");
            EXPECT_EQ(ended, 0);
        }
    }
}

TEST_F(Calculator, ExitAndTheCloseBoxEndTheProgram) {
    open(Account::Regular, Comp::Days);
    // A help viewer is opened first so that Exit can be seen to close it along with the program.
    ui().mnuHelpTopics->trigger();
    ASSERT_FALSE(HelpService::openViewers().isEmpty());
    ui().mnuExit->trigger();
    processEvents();
    EXPECT_TRUE(HelpService::openViewers().isEmpty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(calculator().isLoaded());

    // Exit has unloaded the calculator, so the close box needs a new start and its own opened
    // window.
    restart();
    open(Account::Regular, Comp::Days);
    ModMain().SessionState.gEndOnClose = true;  // as the title screen's close by code left it
    calculator().window()->close();
    processEvents();
    EXPECT_EQ(ended, 1);
}
