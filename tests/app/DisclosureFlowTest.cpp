// An examiner's whole disclosure check, from the main menu to the report file in the data folder.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {
void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    processEvents();
    box->selectAll();
    typeText(box, text);
    pressTab(box->window());
}

QString reportFile() {
    QFile file(QString::fromStdString(ModMain().SessionState.gDataPath) + "/Disclosed_APY_Summary.html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Case {
    const char* disclosed;
    const char* resultCell;
};
}  // namespace

TEST_F(AppFrame, RegularDailyAccountFromTheMainMenuToTheReport) {
    const Case cases[] = {
        {"5.10", "<TD><Font Color=\"#000000\">OK</TD>"},
        {"5.00", "APY VIOLATION"},
    };
    for (const Case& c : cases) {
        reset();
        recordedMessages().messages.clear();
        showAndActivate(frmMain());
        pressButton(frmMain().ui().cmdAcctAdv);
        ASSERT_TRUE(frmAcctAdvertAPY().isVisible());

        auto& selection = frmAcctAdvertAPY().ui();
        typeInto(selection.txtName, "A & B Savings");
        typeInto(selection.txtDepositInst, "12-month certificate");
        typeInto(selection.txtDepositorName, "J. Doe");
        pressButton(selection.cmdNext);
        ASSERT_TRUE(frmAcctRegularStepped().isVisible()) << c.disclosed;

        auto& entry = frmAcctRegularStepped().ui();
        EXPECT_EQ(entry.txtDailyRateFactor->text(), "1/365");
        typeInto(entry.txtDiscAPY, c.disclosed);
        typeInto(entry.txtBal, "1000");
        typeInto(entry.txtIntRateA, "5");
        typeInto(entry.txtTerm, "365");
        pressButton(entry.cmdNext);

        EXPECT_TRUE(recordedMessages().messages.empty())
            << (recordedMessages().messages.empty() ? "" : recordedMessages().messages[0].prompt);
        ASSERT_TRUE(frmDisplayResultsweb().isVisible()) << c.disclosed;
        EXPECT_EQ(ModMain().CalcResults.gTotInterest, 51.27);
        EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 5.13);

        const QString html = reportFile();
        const QString row = QString("<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>5%</TD><TD>365</TD>"
                                    "<TD>$51.27</TD><TD>%1%</TD><TD>5.13%</TD>")
                                .arg(c.disclosed);
        EXPECT_TRUE(html.contains(row)) << html.toStdString();
        EXPECT_TRUE(html.contains(c.resultCell)) << c.disclosed;
        EXPECT_TRUE(html.contains("A &amp; B Savings"));
        EXPECT_TRUE(frmDisplayResultsweb().ui().WebView->toPlainText().contains("A & B Savings"));
        EXPECT_EQ(ended, 0);
    }
}
