/*
 * Lists the daily balances of the statement period in a report window with print, save and help.
 * Loading takes the report texts from the account options, writes and shows the report, then sizes
 * the window and centres it over the one that asked for it. The rows come from the shared daily
 * balances for the ledger or collected pass now set, so that pass must be chosen before the window
 * opens. Writing the report also moves the shared work date.
 */
#include "statements/frmInterestReport.h"

#include <QAction>
#include <QFont>
#include <QMainWindow>
#include <QPushButton>
#include <QTextBrowser>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/HelpService.h"
#include "platform/WindowPlace.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/WindowMenus.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "statements/core/WindowBoxes.h"

namespace {

constexpr int kHelpContext = 15;

// The written report and the name offered for saving are the same here, and the last entry is left
// empty.
const ReportFiles kReportFiles{"Interest_Report_template.txt", "Interest_Report.html", "Interest_Report.html", {}};

}  // namespace

// The class keyword tells the type from this function, which bears the same name.
class frmInterestReport& frmInterestReport() {
    return theForm<class frmInterestReport>();
}

frmInterestReport::frmInterestReport() : FormWithControls(QStringLiteral("frmInterestReport")), report(kReportFiles) {}

void frmInterestReport::createControls(frmInterestReportControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Periodic Statements Average Daily Balance Summary");

    ui.mnuFile = addMenu(window, "mnuFile", "&File");
    ui.mnuSave = addMenuItem(ui.mnuFile, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
    ui.mnuPrint = addMenuItem(ui.mnuFile, "mnuPrint", "&Print", QKeySequence("Ctrl+P"));
    ui.mnuFileExit = addMenuItem(ui.mnuFile, "mnuFileExit", "E&xit", QKeySequence("Ctrl+X"));
    addHelpMenu(*this, ui, window);
    setClientSizeTwips(11505, 7815);
    setResizable(true);

    ui.WebViewI = addControl<QTextBrowser>(client, "WebViewI", 315, 240, 10980, 6450);
    // The report needs its browser before Form_Load runs, since Create_Web_Report writes and shows
    // in one call.
    report.attach(ui.WebViewI);

    // Starts from the client's font, so the buttons keep its family and differ only in size and
    // weight.
    QFont bold = client->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    // Holds the font by reference, which is sound because the lambda is used only inside this
    // method.
    const auto addButton = [client, &bold](const char* name, double left, const char* caption, const char* tip) {
        auto* button = addButtonAt(client, name, left, 6960, 1575, 495, caption, tip);
        button->setFont(bold);
        return button;
    };
    ui.cmdPrint = addButton("cmdPrint", 3480, "&Print", "Send to Printer");
    ui.cmdExit = addButton("cmdExit", 6450, "&Back", "Exit Detail");

    onClick(ui.cmdPrint, [this] { cmdPrint_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
    onClick(ui.mnuSave, [this] { mnuSave_Click(); });
    onClick(ui.mnuPrint, [this] { mnuPrint_Click(); });
    onClick(ui.mnuFileExit, [this] { mnuFileExit_Click(); });
}

// The help topics are found beside the program (HelpService): no help file to set.
void frmInterestReport::Form_Load() {
    const ModMainState& s = ModMain();
    // Must come before Create_Web_Report, which copies texts into the report data.
    setStatementReportTexts(texts, s.AccountOptions, s.StatementOptions.gMethodADB, statementSelectionBoxes().optFormulaYes());
    Create_Web_Report();
    // The set-up's size is the outer one: the frame takes its share.
    QMainWindow* top = window();
    // Outer size less inner size gives the frame. At 15 twips to the pixel the wanted size is 775
    // by 548; a frame of 8 by 31 would leave 767 by 517 for the window itself. Centring follows,
    // once the size is final.
    const QSize frame = outerSize(top) - top->size();
    resizeWindow(QSize(twipsToPixels(11625), twipsToPixels(8220)) - frame);
    // Over the window that opened it: the daily balance window or the summary.
    centreOverWindow(top, Form::askingWindow());
}

// Gathers header, texts, pass and day count into one record and turns the stored balances into
// rows. It can be called again to rewrite the report from the current state.
void frmInterestReport::Create_Web_Report() {
    ModMainState& s = ModMain();
    StatementValuesRecord& v = s.StatementValues;
    AdbDetailData d;
    d.header = s.AccountHeader;
    d.texts = texts;
    d.ledgerPass = s.StatementOptions.gLedgerPass;
    d.daysInYear = s.AccountOptions.gDaysInYear;
    d.runDate = formatDate(todayDate(), "mm-dd-yyyy");
    // The shared work date starts at the first day of the period and afterwards takes the date the
    // row builder ended with, so other users of it see it changed by this report.
    v.gWorkDate = v.gPeriodStartDate;
    AdbDetailRows rows = adbDetailRows(v.gPeriodStartDate, v.gInterestByDayDays, s.DailyBalances, d.ledgerPass);
    v.gWorkDate = rows.workDate;
    // The rows are moved, not copied, so the work date is read from the result before this and
    // nothing may use the rows afterwards.
    report.writeAndShow(adbDetailContent(d, std::move(rows.rows)));
}

// ---- Back, Exit, print, save, menus ----

void frmInterestReport::cmdExit_Click() { Unload_Form(*this); }
// The File menu's Exit does the same as the Back button: it closes this window, not the program.
void frmInterestReport::mnuFileExit_Click() { Unload_Form(*this); }
void frmInterestReport::cmdPrint_Click() { report.print(); }
// Goes through the button, so the menu and the button share one path to printing.
void frmInterestReport::mnuPrint_Click() { pressButton(ui().cmdPrint); }
void frmInterestReport::mnuSave_Click() { report.save(); }
void frmInterestReport::mnuHelpTopics_Click() { HelpService::showTopic(window(), kHelpContext); }
void frmInterestReport::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
