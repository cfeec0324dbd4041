// An examiner's whole statement check from the main menu: the selection, the calculator, the
// daily balance window and its detail report, Calculate, the summary and its report file, Show
// Detail, and Back to change the disclosed APY or the balance basis.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "platform/AppPaths.h"
#include "shared/MaskedDateBox.h"
#include "shared/core/Dates.h"
#include "shared/frmCalendar.h"
#include "shared/core/ModMain.h"
#include "statements/frmCallStatement.h"
#include "statements/frmDisplayResultsStatement.h"
#include "statements/frmInterestReport.h"
#include "statements/frmInterestbyDay.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// The box entered as by the examiner, its text replaced by typing, then left with Tab.
void typeInto(QLineEdit* box, const QString& typed) {
    box->setFocus();
    processEvents();
    box->selectAll();
    typeText(box, typed);
    pressTab(box);
}

// Once the form is shown modally and active, the action drives it (a modal window holds its
// opener's click until it closes).
void whenShownModally(Form& form, std::function<void()> action) {
    auto* poll = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, ticks, &form, action] {
        const bool shown = form.isShownModal();
        if (!shown && ++*ticks < 500) return;
        // Stopped first: the action may run a modal window of its own.
        poll->stop();
        poll->deleteLater();
        if (!shown) {
            ADD_FAILURE() << form.name().toStdString() << " was not shown modally";
            return;
        }
        EXPECT_TRUE(waitForActiveWindow(form.window())) << form.name().toStdString();
        action();
    });
    poll->start(10);
}

QString dataFile(const char* name) {
    QFile file(QString::fromStdString(ModMain().SessionState.gDataPath) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The report holds the line whole, between its line ends.
bool holdsLine(const QString& report, const QString& line) { return report.contains("\r\n" + line + "\r\n"); }

QString passHeading(const char* pass) {
    return QString("<H3 align=center style=\"font-size: 12pt;\"> %1 Balances</H3>").arg(pass);
}

std::string firstMessage() {
    const auto& m = recordedMessages().messages;
    return m.empty() ? std::string() : m[0].prompt;
}

class StatementReportFlow : public AppFrame {
protected:
    void SetUp() override {
        AppFrame::SetUp();
        ModMain().SessionState.gDataPath = (documentsFolder() + "/CorvaneWin21").toStdString();
        for (const char* name : {"Periodic_Statement_Report.html", "Interest_Report.html"})
            QFile::remove(QString::fromStdString(ModMain().SessionState.gDataPath) + "/" + name);
    }

    // From the main menu through the selection of a regular account, compounding None, 365
    // days, to the calculator with the daily balance method.
    static frmCallStatementControls& openCalculator(const char* institution = "", const char* account = "") {
        showAndActivate(frmMain());
        clickOn(frmMain().ui().cmdStatement);
        auto& sel = frmStatementUseandSelect().ui();
        EXPECT_TRUE(frmStatementUseandSelect().isVisible());
        if (*institution) typeInto(sel.txtName, institution);
        if (*account) typeInto(sel.txtAcctNum, account);
        clickOn(sel.optRegNoDisc);
        clickOn(sel.optICNone);
        clickOn(sel.optDY365);
        clickOn(sel.cmdNext);
        EXPECT_TRUE(waitForActiveWindow(frmCallStatement().window()));
        auto& u = frmCallStatement().ui();
        clickOn(u.optDailyBal);
        return u;
    }

    // The balances typed into the daily window's rows from the first.
    static void typeBalances(const std::vector<const char*>& balances) {
        auto& d = frmInterestbyDay().ui();
        for (size_t r = 0; r < balances.size(); ++r) typeInto(d.txtDayBal[r], balances[r]);
    }

    // A Compute ADB and Interest button pressed; the daily window shown for it gets the balances
    // and its own Compute ADB.
    static void computeWith(QPushButton* compute, const std::vector<const char*>& balances) {
        whenShownModally(frmInterestbyDay(), [balances] {
            typeBalances(balances);
            clickOn(frmInterestbyDay().ui().cmdContinue);
        });
        clickOn(compute);
        EXPECT_FALSE(frmInterestbyDay().isLoaded());
        EXPECT_TRUE(frmCallStatement().isVisible());
    }

    static void calculate() {
        clickOn(frmCallStatement().ui().cmdCalculate);
        EXPECT_TRUE(frmDisplayResultsStatement().isVisible()) << firstMessage();
        EXPECT_FALSE(frmCallStatement().isVisible());
    }

    // Show Detail on the summary; the detail window's report as it was shown, then its Back.
    static QString showDetail() {
        QString shown;
        whenShownModally(frmInterestReport(), [&shown] {
            shown = frmInterestReport().ui().WebViewI->toPlainText();
            clickOn(frmInterestReport().ui().cmdExit);
        });
        clickOn(frmDisplayResultsStatement().ui().cmdDetail);
        EXPECT_FALSE(frmInterestReport().isLoaded());
        EXPECT_TRUE(frmDisplayResultsStatement().isVisible());
        return shown;
    }

    static void backToCalculator() {
        clickOn(frmDisplayResultsStatement().ui().cmdBack);
        EXPECT_TRUE(waitForActiveWindow(frmCallStatement().window()));
    }

    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }

    // Notes each box of the calculator whose text changes once the end has been asked for.
    void noteChangesAfterTheEnd(std::vector<std::string>& changed) {
        for (QLineEdit* box : frmCallStatement().window()->findChildren<QLineEdit*>())
            QObject::connect(box, &QLineEdit::textChanged, box, [this, box, &changed] {
                if (ended) changed.push_back(box->objectName().toStdString());
            });
    }
};

const std::vector<const char*> kTenDays = {"2500",    "2500",    "2750.40", "2750.40", "1200",
                                           "1200",    "0",       "3125.75", "3125.75", "3125.70"};

}  // namespace

TEST_F(StatementReportFlow, TwoLedgerDaysGiveTheInterestOfTheirADBAndAnAPYWithinTolerance) {
    auto& u = openCalculator();
    typeInto(u.txtMinADB, "0");
    typeInto(u.txtMinDBal, "0");
    typeInto(u.txtDClApy, "7.61");
    typeInto(u.txtIntRate, "7.3");
    EXPECT_EQ(text(u.txtDRFactor), "1/365");
    clickOn(u.optLColl_Yes);
    typeInto(u.txtLedgerdays, "2");

    computeWith(u.cmdComputeLADB, {"2512.50", "2512.50"});
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_EQ(text(u.txtADBLedgerBalance), "2512.50");
    // 1.005 is held just below itself; the display rounds its 15-digit form.
    EXPECT_EQ(text(u.txtIntAmt), "1.01");

    calculate();
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 7.61);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, "OK");
    const QString report = dataFile("Periodic_Statement_Report.html");
    EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>7.3%</TD><TD>0</TD><TD>$1.01</TD><TD>7.61%</TD><TD>7.61%</TD>"
                                  "<TD><Font Color=\"#000000\">OK</TD>"))
        << report.toStdString();
    EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>2</TD><TD>$2,512.50</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"));
    EXPECT_EQ(ended, 0);
}

TEST_F(StatementReportFlow, TenDaysFromTheirDatesThroughPrintSummaryDetailAndBack) {
    auto& u = openCalculator("Harbor & Main Savings", "0047-2291");
    typeInto(u.txtMinADB, "0");
    typeInto(u.txtMinDBal, "0");
    typeInto(u.txtIntRate, "4.75");
    typeInto(u.txtDRFactor, "1/365");
    typeInto(u.txtDClApy, "4.85");
    clickOn(u.optLColl_Yes);
    // "0" opens the dates; leaving the end date counts the days from them.
    typeInto(u.txtLedgerdays, "0");
    ASSERT_TRUE(u.txtDateStart->hasFocus());
    typeText(u.txtDateStart, "12272024");
    pressTab(u.txtDateStart);
    ASSERT_TRUE(u.txtDateEnd->hasFocus());
    typeText(u.txtDateEnd, "01062025");
    pressTab(u.txtDateEnd);
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_EQ(text(u.txtLedgerdays), "10");

    // The balances, Print with its detail report and Back, then Compute ADB.
    QString printed;
    whenShownModally(frmInterestbyDay(), [&printed] {
        typeBalances(kTenDays);
        whenShownModally(frmInterestReport(), [&printed] {
            printed = dataFile("Interest_Report.html");
            clickOn(frmInterestReport().ui().cmdExit);
        });
        clickOn(frmInterestbyDay().ui().cmdPrint);
        EXPECT_FALSE(frmInterestReport().isLoaded());
        EXPECT_TRUE(frmInterestbyDay().isVisible());
        clickOn(frmInterestbyDay().ui().cmdContinue);
    });
    clickOn(u.cmdComputeLADB);
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_FALSE(frmInterestbyDay().isLoaded());
    EXPECT_TRUE(holdsLine(printed, passHeading("Ledger"))) << printed.toStdString();
    EXPECT_TRUE(holdsLine(printed, "<TR align=center><TD>Dec 30</TD><TD>$2,750.40</TD><TD>4.75%</TD><TD> &nbsp; </TD>"
                                   "<TD> &nbsp; </TD><TD> &nbsp; </TD><TD> &nbsp; </TD><TD> &nbsp; </TD>"
                                   "<TD> &nbsp; </TD>"))
        << printed.toStdString();
    EXPECT_EQ(text(u.txtADBLedgerBalance), "2227.80");
    EXPECT_EQ(text(u.txtIntAmt), "2.90");

    calculate();
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    QString report = dataFile("Periodic_Statement_Report.html");
    EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>4.75%</TD><TD>0</TD><TD>$2.90</TD><TD>4.85%</TD><TD>4.86%</TD>"
                                  "<TD><Font Color=\"#000000\">OK</TD>"))
        << report.toStdString();
    EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>10</TD><TD>$2,227.80</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"));
    EXPECT_TRUE(report.contains("Harbor &amp; Main Savings"));
    EXPECT_TRUE(report.contains("0047-2291"));

    // Show Detail: the ledger days in newspaper columns.
    const QString shown = showDetail();
    EXPECT_TRUE(shown.contains("Ledger")) << shown.toStdString();
    const QString detail = dataFile("Interest_Report.html");
    EXPECT_TRUE(holdsLine(detail, passHeading("Ledger"))) << detail.toStdString();
    EXPECT_TRUE(holdsLine(detail, "<B>Interest Calculation:</B> Daily Balance<BR>"));
    const char* const rows[] = {
        "<TR align=center><TD>Dec 27</TD><TD>$2,500.00</TD><TD>4.75%</TD><TD>Dec 31</TD><TD>$1,200.00</TD>"
        "<TD>4.75%</TD><TD>Jan 3</TD><TD>$3,125.75</TD><TD>4.75%</TD>",
        "<TR align=center><TD>Dec 28</TD><TD>$2,500.00</TD><TD>4.75%</TD><TD>Jan 1</TD><TD>$1,200.00</TD>"
        "<TD>4.75%</TD><TD>Jan 4</TD><TD>$3,125.75</TD><TD>4.75%</TD>",
        "<TR align=center><TD>Dec 29</TD><TD>$2,750.40</TD><TD>4.75%</TD><TD>Jan 2</TD><TD>$.00</TD><TD>4.75%</TD>"
        "<TD>Jan 5</TD><TD>$3,125.70</TD><TD>4.75%</TD>",
        "<TR align=center><TD>Dec 30</TD><TD>$2,750.40</TD><TD>4.75%</TD><TD> &nbsp; </TD><TD> &nbsp; </TD>"
        "<TD> &nbsp; </TD><TD> &nbsp; </TD><TD> &nbsp; </TD><TD> &nbsp; </TD>",
    };
    qsizetype at = 0;
    for (const char* row : rows) {
        const qsizetype found = detail.indexOf("\r\n" + QString(row) + "\r\n", at);
        EXPECT_GT(found, at - 1) << row << "\n" << detail.toStdString();
        at = std::max(at, found + 1);
    }

    // Back, a lower disclosed APY: a fresh report finds the violation.
    backToCalculator();
    EXPECT_EQ(text(u.txtIntAmt), "2.90");
    typeInto(u.txtDClApy, "4.80");
    calculate();
    report = dataFile("Periodic_Statement_Report.html");
    EXPECT_TRUE(report.contains("<TD>4.80%</TD><TD>4.86%</TD><TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("4.85%"));

    // The collected side only: its days from the dates again, its own pass of the daily window.
    backToCalculator();
    clickOn(u.optLColl_No);
    clickOn(u.optLADBNo);
    EXPECT_FALSE(u.txtLedgerdays->isEnabled());
    typeInto(u.txtColDays, "0");
    ASSERT_TRUE(u.txtDateStart->hasFocus());
    typeText(u.txtDateStart, "12272024");
    pressTab(u.txtDateStart);
    typeText(u.txtDateEnd, "01062025");
    pressTab(u.txtDateEnd);
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_EQ(text(u.txtColDays), "10");
    computeWith(u.cmdComputeCADB, kTenDays);
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    EXPECT_EQ(text(u.txtADBCollectedBalance), "2227.80");
    EXPECT_EQ(text(u.txtIntAmt), "2.90");
    calculate();
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    report = dataFile("Periodic_Statement_Report.html");
    EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>10</TD><TD>$2,227.80</TD>"))
        << report.toStdString();
    EXPECT_TRUE(showDetail().contains("Collected"));
    EXPECT_TRUE(holdsLine(dataFile("Interest_Report.html"), passHeading("Collected")));
    EXPECT_EQ(ended, 0);
}

TEST_F(StatementReportFlow, AnAPYEarnedExactlyFiveHundredthsFromTheDisclosedOneIsWithinTolerance) {
    auto& u = openCalculator();
    clickOn(u.optADB);
    typeInto(u.txtMinADB, "0");
    typeInto(u.txtMinDBal, "0");
    typeInto(u.txtIntRate, "7.75");
    clickOn(u.optLColl_Yes);
    typeInto(u.txtLedgerdays, "30");
    typeInto(u.txtADBLedgerBalance, "5000.00");
    typeInto(u.txtIntAmt, "31.92");

    // 8.05 against 8.00 or 8.10 is exactly 0.05 apart, though not in binary; each disclosed
    // APY from Back on the summary.
    const struct {
        const char* disclosed;
        const char* resultCell;
    } cases[] = {
        {"8.00", "<TD><Font Color=\"#000000\">OK</TD>"},
        {"8.10", "<TD><Font Color=\"#000000\">OK</TD>"},
        {"7.99", "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>"},
    };
    for (const auto& c : cases) {
        if (frmDisplayResultsStatement().isVisible()) backToCalculator();
        typeInto(u.txtDClApy, c.disclosed);
        calculate();
        ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
        EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 8.05);
        const QString report = dataFile("Periodic_Statement_Report.html");
        EXPECT_TRUE(holdsLine(report, QString("<TR align=center><TD>7.75%</TD><TD>0</TD><TD>$31.92</TD><TD>%1%</TD>"
                                              "<TD>8.05%</TD>%2")
                                          .arg(c.disclosed, c.resultCell)))
            << report.toStdString();
        EXPECT_TRUE(holdsLine(report, "<TR align=center><TD>30</TD><TD>$5,000.00</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"))
            << report.toStdString();
    }
    EXPECT_EQ(ended, 0);
}

// The About box's close box may end the program. Closed over the daily balance window, the end
// comes while Compute ADB and Interest still waits on that window: it writes nothing after.
TEST_F(StatementReportFlow, TheAboutBoxOverTheDailyWindowEndsTheProgramCleanly) {
    auto& u = openCalculator("First Bank");
    typeInto(u.txtDClApy, "5");
    typeInto(u.txtIntRate, "5");
    typeInto(u.txtLedgerdays, "30");
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    std::vector<std::string> changedAfterTheEnd;
    noteChangesAfterTheEnd(changedAfterTheEnd);
    const QPointer<QMainWindow> calculatorWindow = frmCallStatement().window();
    const QPointer<QLineEdit> interestBox = u.txtIntAmt;
    QPushButton* compute = u.cmdComputeLADB;

    int aboutShown = 0;
    bool keptWhileWaiting = false;
    whenShownModally(frmInterestbyDay(), [&] {
        // Help ▸ About, closed with its close box, until a close ends the program.
        while (!ended && aboutShown < 3) {
            whenShownModally(frmAbout(), [&] {
                ++aboutShown;
                closeBox(frmAbout());
                // The handler waiting below still holds the calculator's controls.
                keptWhileWaiting = ended && calculatorWindow && interestBox &&
                                   frmCallStatement().ui().txtIntAmt == interestBox.data();
            });
            frmInterestbyDay().ui().mnuHelpAbout->trigger();
        }
    });
    clickOn(compute);

    EXPECT_EQ(ended, 1);
    EXPECT_EQ(aboutShown, 2);
    EXPECT_TRUE(keptWhileWaiting);
    EXPECT_TRUE(changedAfterTheEnd.empty()) << changedAfterTheEnd.front();
    EXPECT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    processEvents();
    EXPECT_FALSE(calculatorWindow);
}

// The end decided while the date picker waits over the calculator (a timer's exit, say): the
// calendar image's handler checks and writes nothing after the picker.
TEST_F(StatementReportFlow, TheEndWhileTheDatePickerWaitsLeavesTheCalculatorAlone) {
    auto& u = openCalculator();
    clickOn(u.optLColl_Yes);
    typeInto(u.txtLedgerdays, "0");
    ASSERT_TRUE(u.ImgCalendar[0]->isEnabled());
    ASSERT_TRUE(recordedMessages().messages.empty()) << firstMessage();
    std::vector<std::string> changedAfterTheEnd;
    noteChangesAfterTheEnd(changedAfterTheEnd);
    QWidget* image = u.ImgCalendar[0];

    whenShownModally(frmCalendar(), [] {
        frmCalendar().Move_To_Date(dateFromYmd(2024, 3, 1));
        Exit_Program();
    });
    clickOn(image);

    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(changedAfterTheEnd.empty()) << changedAfterTheEnd.front();
    // Without a start date the handler would go on to say so.
    EXPECT_TRUE(recordedMessages().messages.empty()) << firstMessage();
}
