/*
 * Builds the statement summary window, writes its report and leads on to the next window. Loading
 * fixes the report texts first, then gathers the shared account state, the calculator's own view
 * and the selection window's choices into one data record, from which the report is written and
 * then shown. The figures come partly from other windows, so those are unloaded only by the
 * buttons that leave the summary. Back keeps the calculator, while New Account and the two ways to
 * the main menu unload it.
 */
#include "statements/frmDisplayResultsStatement.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>

#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/EventDispatch.h"
#include "shared/FrameWindows.h"
#include "shared/basAdmin.h"
#include "shared/clsFormCenter.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "statements/core/WindowBoxes.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/InterestReportRegistration.h"
#include "statements/frmCallStatement.h"
#include "statements/frmStatementUseandSelect.h"

namespace {

// Passed to Restore_User_Info when Back returns to the calculator.
constexpr int kStatementHeaderMode = 2;

const ReportFiles kReportFiles{"Periodic_Statement_Report_template.txt", "Periodic_Statement_Report.html",
                               "Statement_APY_Summary.htm", QStringLiteral("Save Statement APY Summary")};

}  // namespace

// The function has the same name as its class, so the class keyword is needed wherever the type is
// meant; the bare name would find the function.
class frmDisplayResultsStatement& frmDisplayResultsStatement() {
    return theForm<class frmDisplayResultsStatement>();
}

frmDisplayResultsStatement::frmDisplayResultsStatement()
    : SummaryForm(QStringLiteral("frmDisplayResultsStatement"), kReportFiles) {}

void frmDisplayResultsStatement::createControls(frmDisplayResultsStatementControls& ui, QMainWindow* window,
                                                QWidget* client) {
    setCaption("Periodic Statements APY Summary");

    addMenus(ui, window);
    setClientSizeTwips(11775, 7860);
    setResizable(true);

    ui.WebViewS = addControl<QTextBrowser>(client, "WebViewS", 180, 120, 11415, 6705);
    // Tied to the browser here, before Form_Load asks the report to show itself.
    report.attach(ui.WebViewS);

    // One row below the browser, in this tab order.
    const auto addButton = [client](const char* name, double left, const char* caption, const char* tip) {
        return addButtonAt(client, name, left, 7155, 1815, 495, caption, tip);
    };
    // The left edges are 2160 twips apart and each button is 1815 wide, which leaves a gap of 345;
    // a wider caption or a sixth button has to fit that grid and the 11775 client width.
    ui.cmdBack = addButton("cmdBack", 600, "&Back", "Click to Return to Prior Screen");
    ui.cmdPrint = addButton("cmdPrint", 2760, "&Print", "Click to Print Data Results");
    ui.cmdDetail = addButton("cmdDetail", 4920, "&Show Detail", "Click to Display ADB Detail Data");
    ui.cmdAcct = addButton("cmdAcct", 7080, "New &Account", "Click to Clear Account Information");
    ui.cmdExit = addButton("cmdExit", 9240, "&Main Menu", "Click to Return to the Main Menu");

    ui.Timer1 = new QTimer(window);
    ui.Timer1->setObjectName("Timer1");
    ui.Timer1->setInterval(1000);
    // The tick passes through runEventHandler. Timer1_Timer stops the timer, so it fires once,
    // about a second after the controls are made.
    QObject::connect(ui.Timer1, &QTimer::timeout, this, [this] { runEventHandler([this] { Timer1_Timer(); }); });
    ui.Timer1->start();

    onClick(ui.cmdBack, [this] { cmdBack_Click(); });
    onClick(ui.cmdPrint, [this] { cmdPrint_Click(); });
    onClick(ui.cmdDetail, [this] { cmdDetail_Click(); });
    onClick(ui.cmdAcct, [this] { cmdAcct_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
}

// The order matters: reportData copies texts, so both calls that fill them must come before
// Create_Web_Report, and the report must be written before it is shown.
void frmDisplayResultsStatement::Form_Load() {
    clsFormCenter center;
    center.CenterForm(*this);
    // Asked of the registration: loading the daily window could run its own checks.
    if (!registeredDailyBalanceHoldsData()) ui().cmdDetail->setEnabled(false);
    const ModMainState& s = ModMain();
    // The formula choice is read from the selection window's boxes, not from the shared options,
    // so it reflects what is chosen there at load.
    setStatementReportTexts(texts, s.AccountOptions, s.StatementOptions.gMethodADB, statementSelectionBoxes().optFormulaYes());
    setSummaryReportType(texts, s.AccountOptions);
    Create_Web_Report();
    report.show();
}

void frmDisplayResultsStatement::Timer1_Timer() { ui().Timer1->stop(); }

// ---- the report ----

StatementSummaryData frmDisplayResultsStatement::reportData() {
    const ModMainState& s = ModMain();
    StatementSummaryData d;
    d.header = s.AccountHeader;
    d.texts = texts;
    // Taken from the calculator form and not from ModMain, so its entries must still be in place
    // when the report is written.
    d.calculator = frmCallStatement().calculatorView();
    d.txtDCompounding = statementSelectionBoxes().txtDCompounding();
    d.acctRegular = s.AccountOptions.gAcctRegular;
    d.daysInYear = s.AccountOptions.gDaysInYear;
    d.calcAPY = s.CalcResults.gCalcAPY;
    d.toleranceResult = s.CalcResults.gToleranceResult;
    d.runDate = formatDate(todayDate(), "mm-dd-yyyy");
    return d;
}

// Only writes; showing is a separate step in Form_Load. Each call gathers the data afresh, but the
// texts stay as the load set them.
void frmDisplayResultsStatement::Create_Web_Report() { report.write(statementSummaryContent(reportData())); }

// ---- Show Detail, Back, New Account, Main Menu ----

void frmDisplayResultsStatement::cmdDetail_Click() { registeredInterestReportWindow().showModal(); }

// The daily balance and detail windows go along with the summary, so they are set up anew the next
// time they are opened. The calculator is shown again with the entries it had.
void frmDisplayResultsStatement::cmdBack_Click() {
    Restore_User_Info(kStatementHeaderMode);
    Unload_Form(*this);
    Unload_Form(registeredDailyBalanceWindow());
    Unload_Form(registeredInterestReportWindow());
    frmCallStatement().show();
    doEvents();
}

// The selection window is up before the calculator and this form go. The state reference is taken
// at the start because the last three lines run after the form itself is unloaded.
void frmDisplayResultsStatement::cmdAcct_Click() {
    ModMainState& s = ModMain();
    frmStatementUseandSelect().showForNewAccount();
    frmCallStatement().hide();
    Unload_Form(frmCallStatement());
    Unload_Form(registeredDailyBalanceWindow());
    Unload_Form(*this);
    // Unlike New Account on the calculator, this sets both method flags for every account type,
    // variable rate included.
    s.StatementOptions.gMethodADB = true;
    s.StatementOptions.gMethodDailyBalance = false;
    s.StatementOptions.gResetDailyData = true;
}

// Leaves the statement altogether: the selection and tier windows are unloaded too, whatever the
// account type, and the main menu appears once they are gone. mnuMain_Click keeps the selection
// window.
void frmDisplayResultsStatement::cmdExit_Click() {
    Unload_Form(frmCallStatement());
    Unload_Form(frmStatementUseandSelect());
    Unload_Form(frmAcctTieredAB());
    Unload_Form(registeredDailyBalanceWindow());
    Unload_Form(*this);
    mainMenuWindow().show();
    Save_User_Info(5);
}

// The header and the hidden selection window stay for the next statement.
void frmDisplayResultsStatement::mnuMain_Click() {
    mainMenuWindow().show();
    Unload_Form(*this);
    Unload_Form(frmCallStatement());
    Unload_Form(registeredDailyBalanceWindow());
    if (isTiered(ModMain().AccountOptions)) Unload_Form(frmAcctTieredAB());
}
