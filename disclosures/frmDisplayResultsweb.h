#pragma once
// The disclosure summary window: the report of a disclosure calculation (account header, account
// options and one result row per entry) written from its template into the data folder and shown.
// From here the examiner goes Back to the last entry, starts a New Account or returns to the main
// menu; the report can be printed and saved.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/SummaryForm.h"
#include "shared/core/ReportWriter.h"

class QAction;
class QMenu;
class QPushButton;
class QTextBrowser;

struct frmDisplayResultswebControls {
    QTextBrowser* WebView = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdAcct = nullptr;
    QPushButton* cmdExit = nullptr;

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

class frmDisplayResultsweb : public SummaryForm<frmDisplayResultswebControls> {
public:
    frmDisplayResultsweb();

    // Writes Disclosed_APY_Summary.html into the data folder and keeps its text (mReportHtml).
    void Create_Web_Report();

    // The report's value of a caret tag; nullopt for a tag it does not know.
    std::optional<std::string> tagValue(const std::string& tag);
    // What follows the "^drf^" value at the end of its line: the required withdrawal lines.
    std::string withdrawalLines();
    // The rows of one data-row marker; markerNo counts the markers met so far (1 for the first).
    std::vector<std::string> dataRows(int markerNo);

    void cmdBack_Click();
    void cmdAcct_Click();
    void cmdExit_Click();
    void mnuMain_Click() override;

    // Report texts, set by Form_Load.
    std::string mMainHeading;
    std::string mIntCmpd;
    std::string mIntWd;
    std::string mCmpdTerm;

protected:
    void createControls(frmDisplayResultswebControls& ui, QMainWindow* window, QWidget* client) override;
    void Form_Load() override;

private:
    ReportContent reportContent();
    void setReportTexts();
    int markersMet_ = 0;
};

frmDisplayResultsweb& frmDisplayResultsweb();

