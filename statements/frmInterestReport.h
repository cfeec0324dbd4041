#pragma once
// The ADB detail report: the date, balance and rate of every day of the statement period, three
// days to a row, for the pass last computed (ledger or collected). Opened modally by the daily
// balance window's Print and by the statement summary's Show Detail. It has no unload handling:
// Back, Exit and its close box close only this window.
#include <string>

#include "platform/Form.h"
#include "shared/ReportView.h"
#include "statements/core/StatementReports.h"

class QAction;
class QMenu;
class QPushButton;
class QTextBrowser;

struct frmInterestReportControls {
    QTextBrowser* WebViewI = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;  // Back

    QMenu* mnuFile = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

class frmInterestReport : public FormWithControls<frmInterestReportControls> {
public:
    frmInterestReport();

    // Writes Interest_Report.html into the data folder, keeps its text and shows it.
    void Create_Web_Report();
    const std::string& mReportHtml() const { return report.mReportHtml(); }

    void cmdExit_Click();
    void cmdPrint_Click();
    void mnuSave_Click();
    void mnuPrint_Click();
    void mnuFileExit_Click();
    void mnuHelpTopics_Click();
    void mnuHelpAbout_Click();

    // mIntCalc, mCmpdTerm, mAddApy and mIntCmpd, set by the set-up; mRptType stays empty.
    StatementReportTexts texts;
    ReportView report;

protected:
    void createControls(frmInterestReportControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;
};

frmInterestReport& frmInterestReport();
