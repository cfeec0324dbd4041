/*
 * Builds the APY summary as an HTML report and handles the ways out of it. On loading, the account
 * options are turned into report texts, then the template is filled through callbacks that supply
 * tag values and table rows. The figures come from the shared ModMain state and, for a regular
 * account, partly from the boxes of the data-entry window, so that window must still hold its
 * entries while the report is built. Back rewinds the shared cursor and refills those boxes from
 * the saved period arrays; New Account and Main Menu drop the entries instead.
 */
#include "disclosures/frmDisplayResultsweb.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTextBrowser>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "shared/FrameWindows.h"
#include "shared/basAdmin.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"

namespace {

// The header mode handed to Restore_User_Info whenever control returns to the selection window.
constexpr int kSelectionHeaderMode = 1;

const ReportFiles kReportFiles{"Disclosed_Report_template.txt", "Disclosed_APY_Summary.html",
                               "Disclosed_APY_Summary.html", QString()};

const char* const kRowStart = "<TR align=center>";
const char* const kRowEnd = "</TR>";
// Keeps the column in place where a row has no value, so the cells after it stay under their
// headings.
const char* const kEmptyCell = "<TD>&nbsp;</TD>";

std::string cell(const std::string& value) { return "<TD>" + value + "</TD>"; }
std::string blackResult(const std::string& value) { return "<TD><Font Color=\"#000000\">" + value + "</TD>"; }
std::string boldRedResult(const std::string& value) { return "<TD><b><Font Color=\"#FF0000\">" + value + "</b></TD>"; }
std::string redResult(const std::string& value) { return "<TD><Font Color=\"#FF0000\">" + value + "</TD>"; }

void setText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

}  // namespace


// The accessor has the same name as the class and hides it, so the type must be written with
// "class" here and in the template argument.
class frmDisplayResultsweb& frmDisplayResultsweb() {
    return theForm<class frmDisplayResultsweb>();
}

frmDisplayResultsweb::frmDisplayResultsweb()
    : SummaryForm(QStringLiteral("frmDisplayResultsweb"), kReportFiles) {}

void frmDisplayResultsweb::createControls(frmDisplayResultswebControls& ui, QMainWindow* window, QWidget* client) {
    setCaption("Account Disclosures & Advertising APY Summary");

    addMenus(ui, window);
    setClientSizeTwips(11775, 7860);
    setResizable(true);

    ui.WebView = addControl<QTextBrowser>(client, "WebView", 105, 195, 11595, 6810);
    ui.WebView->setToolTip("Results of Inquiry");
    // The report needs its browser before Form_Load calls show on it.
    report.attach(ui.WebView);

    // The buttons share top, width and height; only the left edge varies. It moves by 1800 (1440,
    // 3240, 5040, 6840), which leaves a gap of 300 between buttons 1500 wide.
    const auto addButton = [client](const char* name, double left, const char* caption, const char* tip) {
        return addButtonAt(client, name, left, 7200, 1500, 400, caption, tip);
    };
    ui.cmdBack = addButton("cmdBack", 1440, "&Back", "Click to Return to Prior Screen");
    ui.cmdPrint = addButton("cmdPrint", 3240, "&Print", "Print Data Results");
    ui.cmdAcct = addButton("cmdAcct", 5040, "New &Account", "Click to Clear Account Information");
    ui.cmdExit = addButton("cmdExit", 6840, "&Main Menu", "Click to Return to the Main Menu");

    onClick(ui.cmdBack, [this] { cmdBack_Click(); });
    onClick(ui.cmdPrint, [this] { cmdPrint_Click(); });
    onClick(ui.cmdAcct, [this] { cmdAcct_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
}

void frmDisplayResultsweb::Form_Load() {
    // The texts must be set first: the tag callbacks read them while the report is written.
    setReportTexts();
    Create_Web_Report();
    report.show();
}

// ---- the report ----

void frmDisplayResultsweb::setReportTexts() {
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    if (o.gAcctRegular) mMainHeading = "REGULAR RATE";
    else if (o.gAcctStepped) mMainHeading = "STEPPED RATE";
    else if (o.gAcctTierA) mMainHeading = "TIERING Method A";
    else if (o.gAcctTierB) mMainHeading = "TIERING Method B";

    // These four tests are independent, so a later flag would override an earlier one, and with no
    // flag set the text keeps its former value.
    if (o.gCompNone) mIntCmpd = "None";
    if (o.gCompDays) mIntCmpd = "Days";
    if (o.gCompMonths) mIntCmpd = "Months";
    if (o.gCompYears) mIntCmpd = "Years";

    if (o.gReqWdDays) mIntWd = "Days";
    else if (o.gReqWdMonths) mIntWd = "Months";
    else mIntWd = "Not Required";

    // Without compounding there is no period length to print, so the word replaces the number.
    mCmpdTerm = o.gCompNone ? "None" : numberText(o.gCompPeriodLen);
}

void frmDisplayResultsweb::Create_Web_Report() {
    // Row markers are numbered from 1 within each report; without this reset a second build would
    // carry on from the last number.
    markersMet_ = 0;
    report.write(reportContent());
}

// The callbacks capture this window, so the returned content must not be used after the window
// object is gone.
ReportContent frmDisplayResultsweb::reportContent() {
    ReportContent content;
    content.tagValue = [this](const std::string& tag) { return tagValue(tag); };
    // The marker's own text is ignored: only its position counts, and the increment comes first,
    // so the first marker passes 1.
    content.rows = [this](const std::string&) { return dataRows(++markersMet_); };
    content.appendAfterTag = [this](const std::string& tag) { return tag == "^drf^" ? withdrawalLines() : std::string(); };
    return content;
}

std::optional<std::string> frmDisplayResultsweb::tagValue(const std::string& tag) {
    const ModMainState& s = ModMain();
    if (tag == "^MainHeading^") return mMainHeading;
    // Names typed by the examiner are escaped so that characters such as < or & show as text
    // instead of being read as markup.
    if (tag == "^instname^") return htmlEscaped(s.AccountHeader.gInstitutionName);
    if (tag == "^depname^") return htmlEscaped(s.AccountHeader.gAccountType);
    // The disclosure wing has no account number: the holder stands here.
    if (tag == "^acctnum^") return htmlEscaped(s.AccountHeader.gAccountHolder);
    if (tag == "^rundate^") return formatDate(todayDate(), "mm-dd-yyyy");
    if (tag == "^intcmpd^") return mIntCmpd;
    if (tag == "^intwd^") return mIntWd;
    if (tag == "^cmpdterm^") return mCmpdTerm;
    if (tag == "^drf^") return numberText(s.AccountOptions.gDaysInYear);
    if (tag == "^PerTier^") return std::string("Line No.");
    // No value tells the report that the tag is not one of this window's, which differs from a
    // known tag with an empty text.
    return std::nullopt;
}

// Gives the lines that follow the days-in-year value, or nothing when no withdrawal periods were
// entered. With 4 periods and an interval of 3 under months withdrawals both lines appear; under
// days withdrawals only the first does.
std::string frmDisplayResultsweb::withdrawalLines() {
    auto& entry = frmAcctRegularStepped().ui();
    const double periods = numericValue(textOf(entry.txtWdrwlPeriods));
    const double interval = numericValue(textOf(entry.txtBtwnReqIntWdrwl));
    if (periods <= 0) return std::string();
    std::string lines = "<br><b>Required Interest Withdrawals: </b>" + formatNumber(periods, "#0");
    // The interval box can still hold a months interval after a switch to days withdrawals.
    if (interval > 0 && ModMain().AccountOptions.gReqWdMonths)
        lines += "<br><b>Months Between Req'd Interest Withdrawals: </b>" + formatNumber(interval, "#0");
    return lines + "<br>";
}

// The marker number matters only to a regular account, where it becomes the line number of the
// single row. Stepped and tiered accounts return their whole result table whatever the marker.
std::vector<std::string> frmDisplayResultsweb::dataRows(int markerNo) {
    const ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const ResultTableRecord& t = s.ResultTable;
    std::vector<std::string> rows;

    if (o.gAcctRegular) {
        auto& entry = frmAcctRegularStepped().ui();
        const CalcResultsRecord& r = s.CalcResults;
        // This row has no row end.
        std::string row = kRowStart;
        row += cell(formatNumber(markerNo, "#0"));
        row += cell("$" + formatText(trimBlanks(textOf(entry.txtBal)), "##,##0.00"));
        row += cell(trimBlanks(textOf(entry.txtIntRateA)) + "%");
        row += cell(trimBlanks(textOf(entry.txtTerm)));
        row += cell("$" + formatNumber(r.gTotInterest, "##,##0.00"));
        row += cell(trimBlanks(textOf(entry.txtDiscAPY)) + "%");
        row += cell(formatNumber(r.gCalcAPY, "##,##0.00") + "%");
        row += r.gToleranceResult == "OK" ? blackResult("OK") : redResult(r.gToleranceResult);
        rows.push_back(std::move(row));
    } else if (o.gAcctStepped) {
        // One row more than the periods done: with gPeriodsDone at 3, rows 1 to 4 are written.
        for (int i = 1; i <= s.EntryCursor.gPeriodsDone + 1; ++i) {
            std::string row = kRowStart;
            row += cell(t.gRptNo[i]);
            row += t.gRptBalance[i].empty() ? std::string(kEmptyCell) : cell(t.gRptBalance[i]);
            row += cell(t.gRptRate[i]) + cell(t.gRptTerm[i]) + cell(t.gRptInterest[i]) + cell(t.gRptDiscAPY[i]) +
                   cell(t.gRptCalcAPY[i]);
            const std::string& result = t.gRptResult[i];
            if (result == "OK") row += cell("OK");
            else if (result == "APY VIOLATION") row += boldRedResult("APY VIOLATION");
            else row += kEmptyCell;  // the period rows have no result
            rows.push_back(row + kRowEnd);
        }
    } else if (isTiered(o)) {
        // Method A has one result row per tier. Method B can have more than one entry per tier, so
        // its rows are counted by the entry index.
        const int count = o.gAcctTierA ? s.TierSchedule.gTierCount : s.EntryCursor.gEntryIndex;
        for (int i = 1; i <= count; ++i) {
            std::string row = kRowStart;
            row += cell(t.gRptNo[i]) + cell(t.gRptBalance[i]) + cell(t.gRptRate[i]) + cell(t.gRptTerm[i]) +
                   cell(t.gRptInterest[i]) + cell(t.gRptDiscAPY[i]) + cell(t.gRptCalcAPY[i]);
            row += t.gRptResult[i] == "OK" ? blackResult("OK") : boldRedResult(t.gRptResult[i]);
            rows.push_back(row + kRowEnd);
        }
    }
    return rows;
}

// ---- Back, New Account, Main Menu ----

void frmDisplayResultsweb::cmdBack_Click() {
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const PeriodEntriesRecord& p = s.PeriodEntries;
    EntryCursorRecord& c = s.EntryCursor;
    auto& entry = frmAcctRegularStepped().ui();
    // n is the entry to show again. It is read before the cursor is changed below, and every array
    // lookup here uses it.
    const int16_t n = o.gAcctRegular ? int16_t{1} : c.gEntryIndex;

    if (isTiered(o)) {
        c.gPeriodCount = c.gRowCount = c.gCurTier = n;
        entry.lblPeriodNumber->setText(QString::fromStdString("Tier No. " + numberText(n)));
        if (o.gAcctTierB) {
            c.gTierEnd = 2;  // the last pass is the high end of the top tier
            // Turns the entry number into a tier number: entry 5 gives (5 + 1) / 2 = tier 3. This
            // replaces the gCurTier and the caption set above, which hold for Method A.
            c.gCurTier = c.gTierNoShown = toInt16((n + 1) / 2.0);
            entry.lblPeriodNumber->setText(QString::fromStdString("Tier No. " + numberText(c.gCurTier)));
        }
    }
    if (o.gAcctStepped) {
        // Steps the cursor back to before period n was finished: with n = 4 the row count is 4,
        // while the period count and the periods done become 3.
        c.gRowCount = n;
        c.gPeriodCount = static_cast<int16_t>(n - 1);
        entry.lblPeriodNumber->setText(QString::fromStdString("Period No. " + numberText(n)));
        c.gPeriodsDone = static_cast<int16_t>(n - 1);
        s.StepSchedule.gStepPeriodNo = static_cast<int16_t>(s.StepSchedule.gStepPeriodNo - 1);
        const bool withdrawals = o.gReqWdDays || o.gReqWdMonths;
        // The balance is rewritten only in these cases; under other compounding or withdrawal
        // choices the box keeps what it shows.
        if ((o.gCompDays && !withdrawals) || o.gCompYears)
            setText(entry.txtBal, formatNumber(p.gPerBalance[n], "######0.00"));
        else if (o.gCompNone)
            setText(entry.txtBal, formatNumber(s.EntryValues.gPrincipal, "######0.00"));
        setText(entry.txtDiscAPY, numberText(p.gPerDiscAPY[n]));
    }
    if (o.gAcctRegular || isTiered(o)) {
        setText(entry.txtBal, formatNumber(p.gPerBalance[n], "######0.00"));
        setText(entry.txtDiscAPY, numberText(p.gPerDiscAPY[n]));
    }
    setText(entry.txtIntRateA, numberText(p.gPerRate[n]));
    // With monthly compounding, stepped and tiered accounts take the term of the first entry
    // whatever n is; otherwise each entry has its own.
    setText(entry.txtTerm, numberText(o.gCompMonths && !o.gAcctRegular ? p.gPerTerm[1] : p.gPerTerm[n]));
    if (o.gReqWdMonths || o.gReqWdDays) {
        setText(entry.txtWdrwlPeriods, numberText(p.gPerWdPeriods[n]));
        if (o.gReqWdMonths) setText(entry.txtBtwnReqIntWdrwl, numberText(p.gPerWdInterval[n]));
    }
    if (o.gCompMonths || o.gReqWdMonths) {
        setText(entry.txtBeginMonth, formatNumber(p.gPerBeginMonth[n], "00"));
        setText(entry.txtBeginYear, numberText(p.gPerBeginYear[n]));
    }

    Unload_Form(*this);
    c.gPeriodEdited = false;
    // Entry n is on screen before the set-up runs: the set-up decides by the entry shown.
    c.gEntryIndex = static_cast<int16_t>(c.gEntryIndex - 1);
    // Pressing the button runs the same set-up as a click by the examiner, now with the index one
    // below the entry shown, for example 3 while entry 4 is in the boxes.
    pressButton(frmAcctRegularStepped().ui().cmdSetProperties);
    frmAcctRegularStepped().show();
}

void frmDisplayResultsweb::cmdAcct_Click() {
    ModMainState& s = ModMain();
    // The header is saved before any window is unloaded, and restored once the selection window is
    // up to receive it.
    Save_User_Info(6);
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    s.EntryCursor.gPeriodsDone = 0;
    frmAcctAdvertAPY().show();
    Restore_User_Info(kSelectionHeaderMode);
    if (isTiered(s.AccountOptions)) {
        Unload_Form(frmAcctTieredAB());
        // Clears the low or high end reached in Method B, so the next tiered account does not
        // start in the middle of a tier.
        s.EntryCursor.gTierEnd = 0;
    }
    Unload_Form(frmAcctRegularStepped());
    Init_Period_Arrays();
    Unload_Form(*this);
    // The statement wing starts again from the ADB method with fresh daily data.
    s.StatementOptions.gMethodDailyBalance = false;
    // The two method flags are set as a pair so that just one is on.
    s.StatementOptions.gMethodADB = true;
    s.StatementOptions.gResetDailyData = true;
}

// Goes further than New Account in that the selection window is unloaded too.
void frmDisplayResultsweb::cmdExit_Click() {
    ModMainState& s = ModMain();
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    s.EntryCursor.gPeriodsDone = 0;
    Save_User_Info(5);
    Unload_Form(frmAcctRegularStepped());
    Unload_Form(frmAcctAdvertAPY());
    // The account options are still needed here to tell whether there is a tier window to unload.
    if (isTiered(s.AccountOptions)) {
        Unload_Form(frmAcctTieredAB());
        s.EntryCursor.gTierEnd = 0;
    }
    Unload_Form(*this);
    mainMenuWindow().show();
}

void frmDisplayResultsweb::mnuMain_Click() {
    mainMenuWindow().show();
    frmAcctAdvertAPY();  // the accessor registers the selection window's header boxes
    Restore_User_Info(kSelectionHeaderMode);
    if (isTiered(ModMain().AccountOptions)) {
        Unload_Form(frmAcctTieredAB());
        ModMain().EntryCursor.gTierEnd = 0;
    }
    // The data-entry window is hidden, not unloaded as the Main Menu button does, and the
    // saved-period flags and periods done are left as they are.
    frmAcctRegularStepped().hide();
    Unload_Form(*this);
}
