// An examiner's whole disclosure check, from the main menu to the report file in the data folder.
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTextBrowser>

#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {
// Focus comes first, with events run, so that whatever the box does on gaining focus is over
// before the text is selected. The typed text then replaces the old content, and Tab leaves the
// box, so that checks tied to losing the focus run as they would for a user.
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    processEvents();
    box->selectAll();
    typeText(box, text);
    pressTab(box->window());
}

// Takes the folder from gDataPath at the time of the call. A file that cannot be opened gives a
// null string, so a contains() check on a missing report fails like one on a wrong report.
QString reportFile() {
    QFile file(QString::fromStdString(ModMain().SessionState.gDataPath) + "/Disclosed_APY_Summary.html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// From the main menu to the data-entry window of a tiered account with the published tier
// example: 5.25 % up to 2,500, 5.50 % up to 15,000, 5.75 % above; daily, 365 days.
void openPublishedTierExample(QRadioButton* method) {
    // The windows are walked in the order a user meets them: the method is set before Next,
    // because the selection window passes on to the tier schedule from there.
    showAndActivate(frmMain());
    pressButton(frmMain().ui().cmdAcctAdv);
    typeInto(frmAcctAdvertAPY().ui().txtName, "First Bank");
    setOptionValue(method, true);
    pressButton(frmAcctAdvertAPY().ui().cmdNext);
    auto& tiers = frmAcctTieredAB().ui();
    frmAcctTieredAB().selectTierCount(tiers.cboTotalTiers->findText("3"));
    typeInto(tiers.txtInt[1], "5.25");
    typeInto(tiers.txt_bne[1], "2500");
    // Tiers 1 and 2 get an upper limit and tier 3 gets none: it takes every balance above 15,000.
    typeInto(tiers.txtInt[2], "5.5");
    typeInto(tiers.txt_bne[2], "15000");
    typeInto(tiers.txtInt[3], "5.75");
    pressButton(tiers.cmdCalculate);
}

// The defaults are the result of 1,000.00 at 5 % compounded daily for 365 days: 1000 x ((1 +
// 0.05/365)^365 - 1) = 51.27, an APY of 5.13. A case that names only the first two fields changes
// the disclosed APY and nothing else.
struct Case {
    const char* disclosed;
    const char* resultCell;
    const char* rate = "5";
    double interest = 51.27;
    double apy = 5.13;
};
}  // namespace

TEST_F(AppFrame, RegularDailyAccountFromTheMainMenuToTheReport) {
    const Case cases[] = {
        {"5.10", "<TD><Font Color=\"#000000\">OK</TD>"},
        {"5.00", "APY VIOLATION"},
        // 1.05 against 1.00 or 1.10 is exactly 0.05 apart, though not in binary.
        {"1.00", "<TD><Font Color=\"#000000\">OK</TD>", "1.0445", 10.50, 1.05},
        {"1.10", "<TD><Font Color=\"#000000\">OK</TD>", "1.0445", 10.50, 1.05},
        {"0.99", "<TD><Font Color=\"#FF0000\">APY VIOLATION</TD>", "1.0445", 10.50, 1.05},
    };
    for (const Case& c : cases) {
        // A fresh start for each case keeps the entries and results of the one before out of it,
        // and clearing the messages makes the later empty check speak for this case alone.
        restart();
        recordedMessages().messages.clear();
        showAndActivate(frmMain());
        pressButton(frmMain().ui().cmdAcctAdv);
        ASSERT_TRUE(frmAcctAdvertAPY().isVisible());

        auto& selection = frmAcctAdvertAPY().ui();
        // The ampersand is there on purpose: the report file must hold it escaped, while the
        // viewer's plain text must show it as typed.
        typeInto(selection.txtName, "A & B Savings");
        typeInto(selection.txtDepositInst, "12-month certificate");
        typeInto(selection.txtDepositorName, "J. Doe");
        pressButton(selection.cmdNext);
        ASSERT_TRUE(frmAcctRegularStepped().isVisible()) << c.disclosed;

        auto& entry = frmAcctRegularStepped().ui();
        // Nothing was typed here yet, so this checks the factor the window presets for daily
        // compounding over 365 days.
        EXPECT_EQ(entry.txtDailyRateFactor->text(), "1/365");
        typeInto(entry.txtDiscAPY, c.disclosed);
        typeInto(entry.txtBal, "1000");
        typeInto(entry.txtIntRateA, c.rate);
        typeInto(entry.txtTerm, "365");
        pressButton(entry.cmdNext);

        EXPECT_TRUE(recordedMessages().messages.empty())
            << (recordedMessages().messages.empty() ? "" : recordedMessages().messages[0].prompt);
        ASSERT_TRUE(frmDisplayResultsweb().isVisible()) << c.disclosed;
        // These are exact comparisons of doubles, so they hold only if the program stores figures
        // already rounded to cents and to two decimals.
        EXPECT_EQ(ModMain().CalcResults.gTotInterest, c.interest);
        EXPECT_EQ(ModMain().CalcResults.gCalcAPY, c.apy);

        const QString html = reportFile();
        // The rate and the disclosed APY go in as typed, the computed figures with two decimals;
        // the percent sign after a placeholder is literal. The first case gives 5%, 365, $51.27,
        // 5.10% and 5.13% in that order.
        const QString row = QString("<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>%1%</TD><TD>365</TD>"
                                    "<TD>$%2</TD><TD>%3%</TD><TD>%4%</TD>")
                                .arg(c.rate)
                                .arg(c.interest, 0, 'f', 2)
                                .arg(c.disclosed)
                                .arg(c.apy, 0, 'f', 2);
        EXPECT_TRUE(html.contains(row)) << html.toStdString();
        EXPECT_TRUE(html.contains(c.resultCell)) << c.disclosed;
        EXPECT_TRUE(html.contains("A &amp; B Savings"));
        EXPECT_TRUE(frmDisplayResultsweb().ui().WebView->toPlainText().contains("A & B Savings"));
        EXPECT_EQ(ended, 0);
    }
}

// Under this method the whole balance earns the rate of its tier, so each tier has one APY and
// three passes are enough. 15,000 is the upper limit of tier 2 and still earns 5.50 %, which gives
// 5.65; 20,000 earns 5.75 % throughout, which gives 5.92.
TEST_F(AppFrame, MethodAAccountFromTheMainMenuToTheReport) {
    openPublishedTierExample(frmAcctAdvertAPY().ui().optTierA);
    ASSERT_TRUE(frmAcctRegularStepped().isVisible());

    auto& entry = frmAcctRegularStepped().ui();
    const char* balances[] = {"1000", "15000", "20000"};
    const char* disclosed[] = {"5.39", "5.65", "5.92"};
    for (int tier = 0; tier < 3; ++tier) {
        typeInto(entry.txtDiscAPY, disclosed[tier]);
        typeInto(entry.txtBal, balances[tier]);
        // The term is typed once; the later passes rely on the window keeping it.
        if (tier == 0) typeInto(entry.txtTerm, "365");
        pressButton(entry.cmdNext);
    }
    EXPECT_TRUE(recordedMessages().messages.empty())
        << (recordedMessages().messages.empty() ? "" : recordedMessages().messages[0].prompt);
    ASSERT_TRUE(frmDisplayResultsweb().isVisible());
    const auto& t = ModMain().ResultTable;
    // The rows are numbered from 1. A wrong count stops the test here, before the checks below
    // index rows that may not exist.
    ASSERT_EQ(t.gRptCalcAPY.upperBound(), 3);
    EXPECT_EQ(t.gRptCalcAPY[1], "5.39%");
    EXPECT_EQ(t.gRptCalcAPY[2], "5.65%");
    EXPECT_EQ(t.gRptCalcAPY[3], "5.92%");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(t.gRptResult[row], "OK") << row;
    EXPECT_TRUE(reportFile().contains("5.92%"));
}

// Here each part of a balance earns the rate of its own tier, so a tier above the first has a
// range of APYs and takes two passes: 1 + 2 + 2 = 5. At 15,000, 2,500 earns 5.25 % and 12,500
// earns 5.50 %, which blends 5.39 and 5.65 into 5.61.
TEST_F(AppFrame, MethodBAccountFromTheMainMenuToTheReport) {
    openPublishedTierExample(frmAcctAdvertAPY().ui().optTierB);
    ASSERT_TRUE(frmAcctRegularStepped().isVisible());

    // Tier 1, then the low and high end of tiers 2 and 3; the balances between are preset.
    auto& entry = frmAcctRegularStepped().ui();
    const char* disclosed[] = {"5.39", "5.39", "5.61", "5.61", "5.79"};
    for (int pass = 0; pass < 5; ++pass) {
        typeInto(entry.txtDiscAPY, disclosed[pass]);
        if (pass == 0) {
            typeInto(entry.txtBal, "1000");
            typeInto(entry.txtTerm, "365");
        }
        if (pass == 4) typeInto(entry.txtBal, "20000");
        pressButton(entry.cmdNext);
    }
    EXPECT_TRUE(recordedMessages().messages.empty())
        << (recordedMessages().messages.empty() ? "" : recordedMessages().messages[0].prompt);
    ASSERT_TRUE(frmDisplayResultsweb().isVisible());
    const auto& t = ModMain().ResultTable;
    ASSERT_EQ(t.gRptCalcAPY.upperBound(), 5);
    const char* rows[] = {"1 Low", "2 Low", "2 High", "3 Low", "3 High"};
    for (int row = 1; row <= 5; ++row) {
        // The result table counts from 1 and the arrays here from 0, hence row - 1.
        EXPECT_EQ(t.gRptNo[row], rows[row - 1]);
        EXPECT_EQ(t.gRptCalcAPY[row], std::string(disclosed[row - 1]) + "%") << row;
        EXPECT_EQ(t.gRptResult[row], "OK") << row;
    }
}
