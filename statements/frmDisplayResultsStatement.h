#pragma once
// The statement summary: the examiner's finding on a periodic statement (the APY earned against
// the disclosed APY, and the ADB behind it), written from its template into the data folder and
// shown. Calculate opens it; from here the examiner prints or saves the report, opens the ADB
// detail report, goes Back to the calculator, starts a New Account or returns to the main menu.
#include <string>

#include "shared/SummaryForm.h"
#include "statements/core/StatementReports.h"

class QAction;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;

struct frmDisplayResultsStatementControls {
    QTextBrowser* WebViewS = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDetail = nullptr;
    QPushButton* cmdAcct = nullptr;
    QPushButton* cmdExit = nullptr;  // Main Menu
    QTimer* Timer1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuNewAccount = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuMain = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmDisplayResultsStatement : public SummaryForm<frmDisplayResultsStatementControls> {
public:
    frmDisplayResultsStatement();

    // Writes Periodic_Statement_Report.html into the data folder and keeps its text.
    void Create_Web_Report();

    void cmdBack_Click();
    void cmdDetail_Click();
    void cmdAcct_Click();
    void cmdExit_Click();
    void mnuMain_Click() override;
    void Timer1_Timer();

    // mRptType, mIntCalc, mIntCmpd, mAddApy, mCmpdTerm and mIntWd, set by Form_Load.
    StatementReportTexts texts;

protected:
    void createControls(frmDisplayResultsStatementControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;

private:
    StatementSummaryData reportData();
};

frmDisplayResultsStatement& frmDisplayResultsStatement();
