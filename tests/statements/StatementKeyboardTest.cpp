// The statement wing under the keyboard alone: an option's access key takes the focus there, a
// focused option is the selected one, and a window shown again has a control that takes the keys.
#include <algorithm>
#include <string>
#include <vector>

#include "disclosures/frmAcctTieredAB.h"
#include "tests/statements/DailyWindowFixture.h"

namespace {

struct KeyStep {
    Qt::Key key;
    const char* letter;
    const char* focus;  // the option that has the focus and is selected afterwards
};

void pressAltKeys(QWidget* window, const std::vector<KeyStep>& steps) {
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(std::string("Alt+") + step.letter);
        pressKey(window, step.key, Qt::AltModifier, step.letter);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->objectName().toStdString(), step.focus);
        auto* option = qobject_cast<QRadioButton*>(focus);
        ASSERT_TRUE(option);
        EXPECT_TRUE(option->isChecked());
    }
}

}  // namespace

// Alt+N, Tab, Tab and "10" from the method option: the ten days go into the ledger days box,
// not into the minimum daily balance, and no minimums message comes up.
TEST_F(Calculator, AfterAnOptionsAccessKeyTabGoesOnFromThatOption) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    // The examiner has been in the Ledger = Collected group before and is back on the method.
    pressKey(calculator().window(), Qt::Key_Y, Qt::AltModifier, "y");
    clickOn(u.optADB);
    ASSERT_EQ(focusName(), "optADB");
    messages().clear();

    pressKey(calculator().window(), Qt::Key_N, Qt::AltModifier, "n");
    EXPECT_EQ(focusName(), "optLColl_No");
    EXPECT_TRUE(u.optLColl_No->isChecked());
    pressTab(calculator().window());
    EXPECT_EQ(focusName(), "optLADBYes");
    pressTab(calculator().window());
    ASSERT_EQ(focusName(), "txtLedgerdays");
    typeText(u.txtLedgerdays, "10");
    EXPECT_EQ(text(u.txtLedgerdays), "10");
    EXPECT_EQ(text(u.txtMinDBal), "0.00");
    EXPECT_TRUE(messages().empty());
}

TEST_F(Calculator, EachOptionsAccessKeyTakesTheFocusToItsOption) {
    open(Account::Regular, Comp::Days);
    pressAltKeys(calculator().window(), {
                                            {Qt::Key_N, "n", "optLColl_No"},
                                            {Qt::Key_Y, "y", "optLColl_Yes"},
                                            {Qt::Key_N, "n", "optLColl_No"},
                                            {Qt::Key_O, "o", "optLADBNo"},
                                            {Qt::Key_S, "s", "optLADBYes"},
                                            {Qt::Key_O, "o", "optLADBNo"},
                                        });
    // Ledger ADB No: the ledger side is closed, the collected days box is next.
    pressTab(calculator().window());
    EXPECT_EQ(focusName(), "txtColDays");
}

TEST_F(Calculator, ShownAgainByBackAndContinueTheCalculatorHasABoxThatTakesTheKeys) {
    const struct {
        Account account;
        QRadioButton* frmStatementUseandSelectControls::*type;
        const char* focus;  // after Back and Continue
    } cases[] = {
        // The activation puts it on the selected method.
        {Account::Regular, &frmStatementUseandSelectControls::optRegNoDisc, "optADB"},
        // The method group is closed: nothing places the focus, the first box takes it.
        {Account::Variable, &frmStatementUseandSelectControls::optStepRate, "txtMinADB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        restart();
        setOptionValue(selection().*c.type, true);
        open(c.account, Comp::Days);
        ui().cmdBack->setFocus();
        processEvents();
        pressKey(calculator().window(), Qt::Key_B, Qt::AltModifier, "b");
        ASSERT_TRUE(waitForActiveWindow(frmStatementUseandSelect().window()));
        EXPECT_EQ(focusName(), "txtName");
        pressKey(frmStatementUseandSelect().window(), Qt::Key_C, Qt::AltModifier, "c");
        ASSERT_TRUE(waitForActiveWindow(calculator().window()));
        EXPECT_EQ(focusName(), c.focus);
    }
    // The keys go into the box: its whole text was selected on entry.
    ASSERT_EQ(focusName(), "txtMinADB");
    typeText(ui().txtMinADB, "25");
    EXPECT_EQ(text(ui().txtMinADB), "25");
}

// "&Fixed Rate (Tier A)" shares F with the File menu: the letter stays with the option, which
// is then the selected account type; F10 still reaches the menu.
TEST_F(Calculator, TheSelectionWindowsOptionKeysSelectWhatTheyFocus) {
    showAndActivate(frmStatementUseandSelect());
    auto& sel = selection();
    ASSERT_TRUE(sel.optRegNoDisc->isChecked());
    QWidget* window = frmStatementUseandSelect().window();
    pressAltKeys(window, {
                             {Qt::Key_V, "v", "optStepRate"},
                             {Qt::Key_F, "f", "optTierA"},
                             {Qt::Key_E, "e", "optICNone"},
                             {Qt::Key_D, "d", "optICDays"},
                         });
    EXPECT_FALSE(sel.optStepRate->isChecked());

    pressKey(window, Qt::Key_F10);
    pressKey(window, Qt::Key_Down);
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu ? menu->objectName().toStdString() : std::string("(none)"), "mnuFile");
    if (menu) pressKey(menu, Qt::Key_Escape);
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(focusName(), "optICDays");

    pressKey(window, Qt::Key_F, Qt::AltModifier, "f");
    ASSERT_EQ(focusName(), "optTierA");
    pressKey(window, Qt::Key_C, Qt::AltModifier, "c");
    EXPECT_TRUE(ModMain().AccountOptions.gAcctTierA);
    EXPECT_TRUE(frmAcctTieredAB().isVisible());
}

// "&Previous" and "&Print" share P: the key moves the focus between them and presses neither.
TEST_F(DailyWindow, ALetterTwoButtonsShareMovesTheFocusAndPressesNeither) {
    openDaily({.days = 40});
    press(d().cmdNext);
    ASSERT_FALSE(d().cmdPrevious->isHidden());
    FakeWindow report("frmInterestReport");
    registerInterestReportWindow([&report]() -> Form& { return report; });
    std::vector<std::string> focused;
    for (int press = 0; press < 2; ++press) {
        pressKey(daily().window(), Qt::Key_P, Qt::AltModifier, "p");
        focused.push_back(focusName());
    }
    std::sort(focused.begin(), focused.end());
    EXPECT_EQ(focused, (std::vector<std::string>{"cmdPrevious", "cmdPrint"}));
    EXPECT_EQ(daily().mPage, 2);
    EXPECT_FALSE(report.isLoaded());
}
