// From the main menu through the statement selection and the tier schedule of a Tier A account
// to the statement calculator's Calculate, which hands the result to the registered summary.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "statements/StatementSummaryRegistration.h"
#include "statements/frmCallStatement.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/app/AppFixture.h"
#include "tests/support/FakeWindow.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// The summary as far as this flow needs it: what it finds when it loads.
class RecordingSummary : public FakeWindow {
public:
    RecordingSummary() : FakeWindow("frmDisplayResultsStatement") {}
    double calcAPY = 0;
    std::string toleranceResult;
    std::string disclosedAPY;

protected:
    // The values are copied while the summary loads, because the test checks them later, when the
    // calculator is already hidden. They therefore show what was ready at the moment of the
    // hand-over.
    void Form_Load() override {
        calcAPY = ModMain().CalcResults.gCalcAPY;
        toleranceResult = ModMain().CalcResults.gToleranceResult;
        disclosedAPY = frmCallStatement().ui().txtDClApy->text().toStdString();
    }
};

// One object, built on the first call and kept to the end of the program. The registered factory
// and the test's checks must reach this same window, or the checks would look at one that was not
// opened.
RecordingSummary& recordingSummary() {
    static RecordingSummary summary;
    return summary;
}

class StatementSummaryFlow : public AppFrame {
protected:
    // The base fixture is set up first; the recording window is registered after it and before a
    // test opens anything.
    void SetUp() override {
        AppFrame::SetUp();
        registerStatementSummaryWindow([]() -> Form& { return recordingSummary(); });
    }
};

}  // namespace

TEST_F(StatementSummaryFlow, ATierAStatementGoesThroughTheTierScheduleToTheSummary) {
    resetModMainForTests();
    recordedMessages().messages.clear();
    frmMain().show();
    pressButton(frmMain().ui().cmdStatement);
    auto& sel = frmStatementUseandSelect().ui();
    setOptionValue(sel.optTierA, true);
    setOptionValue(sel.optICNone, true);
    pressButton(sel.cmdNext);
    processEvents();

    // The word class is needed here: the function of the same name hides the type.
    class frmAcctTieredAB& tiers = frmAcctTieredAB();
    ASSERT_TRUE(tiers.isVisible());
    tiers.selectTierCount(0);  // 2 tiers
    // The arrays are indexed by tier number. Two tiers need two rates but a single limit, as the
    // top tier has none.
    tiers.ui().txtInt[1]->setText("4");
    tiers.ui().txtInt[2]->setText("5");
    tiers.ui().txt_bne[1]->setText("5000");
    pressButton(tiers.ui().cmdCalculate);
    processEvents();
    // The text after << is evaluated only on failure, so messages[0] is not read from an empty
    // list.
    ASSERT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;

    class frmCallStatement& calculator = frmCallStatement();
    ASSERT_TRUE(calculator.isVisible());
    auto& u = calculator.ui();
    setOptionValue(u.optADB, true);
    // 10.00 earned on 1000.00 in 30 days gives 1.01 to the power 365/30, less 1, which is 12.87
    // percent: the disclosed figure matches exactly.
    u.txtDClApy->setText("12.87");
    u.txtLedgerdays->setText("30");
    u.txtADBLedgerBalance->setText("1000.00");
    u.txtIntAmt->setText("10.00");
    pressButton(u.cmdCalculate);
    processEvents();

    ASSERT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;
    EXPECT_TRUE(recordingSummary().isVisible());
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_FALSE(tiers.isVisible());
    EXPECT_EQ(recordingSummary().calcAPY, 12.87);
    EXPECT_EQ(recordingSummary().toleranceResult, "OK");
    EXPECT_EQ(recordingSummary().disclosedAPY, "12.87");
    EXPECT_EQ(ModMain().EntryValues.gDRFText, "1/365");
}
