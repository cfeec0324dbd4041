// Next, Back, Calculate, New Account, Main Menu and the menus of the data-entry window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/EventDispatch.h"
#include "platform/HelpService.h"
#include "shared/EntryHelpers.h"
#include "shared/FormExit.h"
#include "shared/FrameWindows.h"
#include "shared/basAdmin.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

// The mode handed to Restore_User_Info on both ways back to the selection window: Back from the
// first entry, and New Account.
constexpr int kDisclosureHeaderMode = 1;

double trimmedValueOf(const QLineEdit* box) { return numericValue(box->text().trimmed().toStdString()); }

// Adds in double, so a sum beyond the 16-bit range reaches toInt16 whole (32767 + 1 arrives as
// 32768) instead of wrapping first.
int16_t plus(int16_t value, int delta) { return toInt16(static_cast<double>(value) + delta); }

// The position the press started from, and the counters a calculation steps on.
struct Cursor {
    // A full copy of the record, so the entry index, tier, tier end, first-calculation flag and
    // period count go back together and cannot drift apart.
    EntryCursorRecord entry;
    // Held separately because it lives in the step schedule, outside the cursor record.
    int16_t stepPeriodNo;
};

Cursor currentCursor() { return {ModMain().EntryCursor, ModMain().StepSchedule.gStepPeriodNo}; }

// Puts back positions only. Stored entries, result rows and totals stay as the failed action left
// them.
void putBack(const Cursor& cursor) {
    ModMain().EntryCursor = cursor.entry;
    ModMain().StepSchedule.gStepPeriodNo = cursor.stepPeriodNo;
}

// A run-time error of a calculation is shown as its number, a blank and its description, and the
// cursor goes back to where the press found it; the stored entry stays as the press stored it.
void runCalculation(const std::function<void()>& calculation, const Cursor& before) {
    // Only RuntimeError is caught; any other exception passes through with the cursor wherever the
    // calculation had moved it.
    try {
        calculation();
    } catch (const RuntimeError& e) {
        showMessage(std::to_string(e.number()) + " " + e.description(), Msg::OkOnly);
        putBack(before);
    }
}

// An error the handler does not catch leaves the cursor as the press found it; the platform shows it.
void keepingCursorOnError(const std::function<void()>& action) {
    const Cursor before = currentCursor();
    try {
        action();
    } catch (const RuntimeError&) {
        putBack(before);
        // Rethrown, so the caller does not carry on as if the action had succeeded.
        throw;
    }
}

}  // namespace

void frmAcctRegularStepped::showDisclosureSummary() {
    frmDisplayResultsweb().show();
    hide();
}

void frmAcctRegularStepped::connectNavigationHandlers(frmAcctRegularSteppedControls& ui) {
    onClick(ui.cmdNext, [this] { cmdNext_Click(); });
    onClick(ui.cmdBack, [this] { cmdBack_Click(); });
    onClick(ui.cmdCalculateResult, [this] { cmdCalculateResult_Click(); });
    onClick(ui.cmdAcctInfo, [this] { cmdAcctInfo_Click(); });
    onClick(ui.cmdExit, [this] { cmdExit_Click(); });
}

// ---- Next and Calculate ----

void frmAcctRegularStepped::cmdNext_Click() {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    EntryCursorRecord& c = s.EntryCursor;
    const double n = valueOf(u.txtTierPerNum);

    // The first period of a run always goes to row 1, however many periods an earlier run left.
    if (!o.gAcctTierB) mRowNo = o.gAcctStepped && c.gFirstCalc ? 1 : plus(c.gPeriodsDone, 1);

    if (o.gAcctStepped) {
        if (n > 10) {
            showMessage("Please enter the period numbers from 2 to 10 only.", Msg::Exclamation | Msg::OkOnly,
                        "Key Entry Error");
            u.txtTierPerNum->clear();
            u.txtTierPerNum->setFocus();
            return;
        }
        c.gPeriodCount = toInt16(n);
    }

    keepingCursorOnError([&] {
        c.gEntryIndex = plus(c.gEntryIndex, 1);
        Save_Period_Data(c.gEntryIndex);
    });
    // As the store left it, but on the entry the press found.
    Cursor before = currentCursor();
    before.entry.gEntryIndex = plus(before.entry.gEntryIndex, -1);

    if (isTiered(o)) runCalculation([this] { nextTierPass(); }, before);
    else runCalculation([this] { calculateEntry(); }, before);
}

void frmAcctRegularStepped::cmdCalculateResult_Click() { cmdNext_Click(); }

// The entry checks of Next and Calculate, the entry's then its term's and dates'; the first that
// fails steps the cursor back to the entry before.
bool frmAcctRegularStepped::entryChecksPass() {
    EntryCursorRecord& c = ModMain().EntryCursor;
    mEntryOk = true;
    Check_Entry_Errors(mEntryOk);
    if (mEntryOk) Check_Term_Dates(mEntryOk);
    if (!mEntryOk) c.gEntryIndex = plus(c.gEntryIndex, -1);
    return mEntryOk;
}

void frmAcctRegularStepped::calculateEntry() {
    ModMainState& s = ModMain();
    mOne = 1.0;
    mCent = 0.01;

    if (!entryChecksPass()) return;
    Get_Entry_Values();

    // A failure left by an earlier run says nothing about this entry.
    mCalcError = false;
    if (s.AccountOptions.gAcctStepped) {
        Calc_Stepped_Period();
        return;
    }
    const int16_t periodNo = 0;
    Calc_Account_APY(mDiscAPY, mRate, mPrincipal, mTerm, mDRFText, periodNo, mCalcError);
    if (mCalcError) return;  // the formula has stepped the cursor back
    showDisclosureSummary();
}

void frmAcctRegularStepped::nextTierPass() {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    EntryCursorRecord& c = s.EntryCursor;
    const double n = valueOf(u.txtTierPerNum);

    if (!entryChecksPass()) return;
    // The checks may have brought the balance into its tier: the rows use the entry as shown.
    Save_Period_Data(c.gEntryIndex);
    Get_Entry_Values();

    if (o.gAcctTierA) {
        const int16_t k = c.gEntryIndex;
        const int16_t next = plus(k, 1);
        c.gCurTier = next;
        if (next > n) {
            runTierRows();
            return;
        }
        u.txtDiscAPY->clear();
        u.txtIntRateA->clear();
        if (c.gPeriodSaved) Load_Back_Data(next);
        u.lblPeriodNumber->setText(QString("Tier No. %1").arg(next));
        u.txtDiscAPY->setFocus();
        if (!c.gPeriodSaved) u.txtBal->clear();
        u.txtTerm->setEnabled(false);
        c.gFirstCalc = false;
        Lock_Common_Fields();
        return;
    }

    const int16_t t = c.gCurTier;
    if (n > t) {
        if (c.gFirstCalc) {
            c.gTierEnd = 2;
            u.lblHighLowEnd->setText("  Low End");
            u.lblPeriodNumber->setText(QString("Tier No. %1").arg(t));
        }
        u.txtDiscAPY->clear();
        u.txtIntRateA->clear();
        u.txtDiscAPY->setFocus();
        u.txtBal->clear();
        u.txtTerm->setEnabled(false);
        c.gFirstCalc = false;
        if (c.gPeriodSaved) Load_Back_Data(plus(c.gEntryIndex, 1));
        if (c.gTierEnd == 1) {
            c.gTierEnd = 2;
            u.lblHighLowEnd->setText(" High End");
        } else {
            c.gTierEnd = 1;
            u.lblHighLowEnd->setText("  Low End");
            c.gCurTier = plus(t, 1);
        }
        u.lblPeriodNumber->setText(QString("Tier No. %1").arg(c.gCurTier));
        Lock_Common_Fields();
        // A pass not stored yet opens on the balance and rate it tests; a stored one keeps the
        // balance just loaded (the preset leaves a balance alone).
        Preset_Tier_Balance();
        for (QLineEdit* box : {u.txtBal, u.txtIntRateA, u.txtTerm, u.txtDailyRateFactor}) box->setEnabled(false);
        u.txtDiscAPY->setFocus();
        c.gFirstCalc = false;
        Set_Field_Colors();
    } else if (c.gTierEnd == 1) {
        // The top tier's high end: its balance is typed; the low end's disclosed APY stays in its box.
        c.gTierEnd = 2;
        u.lblHighLowEnd->setText(" High End");
        u.lblPeriodNumber->setText(QString("Tier No. %1").arg(t));
        Set_Tier_Rate_Entry(c.gCurTier);
        u.txtDiscAPY->setFocus();
        u.txtBal->setEnabled(true);
        Set_Field_Colors();
    } else {
        runTierRows();
    }
}

// Goes through the stored entries again from the first, with the cursor reset to the start of a
// calculation. The row methods write the result table, and the last successful row opens the
// summary.
void frmAcctRegularStepped::runTierRows() {
    ModMainState& s = ModMain();
    EntryCursorRecord& c = s.EntryCursor;
    const bool methodA = s.AccountOptions.gAcctTierA;
    Unload_Form(frmAcctTieredAB());
    // Tells the first row to create the table; the row methods clear the flag once there are more
    // rows to come.
    c.gFirstCalc = true;
    if (methodA) c.gRowCount = 0;
    else c.gTierEnd = 1;
    // Method A adds one per finished row, starting from 0; Method B works the tier out from the
    // row number.
    c.gCurTier = 0;
    // Both row methods return at once while this is set, so a failure left from an earlier run
    // would give no rows at all.
    mCalcError = false;

    // Copied before the loop, as a failing formula steps the entry index back. The remaining turns
    // then do nothing, because the row methods test mCalcError first.
    const int16_t rows = c.gEntryIndex;
    for (int16_t i = 1; i <= rows; ++i) {
        if (methodA) Calc_Tier_MethodA(i);
        else Calc_Tier_MethodB(i);
    }
    if (!mCalcError) return;

    // A tier the formulas refused: the account is given up, back at the selection window.
    frmAcctAdvertAPY().show();
    Unload_Form(frmAcctTieredAB());
    Unload_Form(*this);
    doEvents();
}

// Moves the boxes into the members and shared records the formulas read. It works in two halves:
// all conversions first, then the assignments, so an error in a conversion leaves no half-updated
// entry.
void frmAcctRegularStepped::Get_Entry_Values() {
    auto& u = ui();
    ModMainState& s = ModMain();
    EntryValuesRecord& e = s.EntryValues;

    // Read and converted first: a box that cannot be taken changes nothing.
    const double discAPY = valueOf(u.txtDiscAPY);
    const double rate = valueOf(u.txtIntRateA);
    const double balance = trimmedValueOf(u.txtBal);
    const double term = trimmedValueOf(u.txtTerm);
    const double wdPeriods = valueOf(u.txtWdrwlPeriods);
    const double wdInterval = valueOf(u.txtBtwnReqIntWdrwl);
    const int16_t month = toInt16(valueOf(u.txtBeginMonth));
    const int16_t year = toInt16(valueOf(u.txtBeginYear));
    const double termEntered = valueOf(u.txtTerm);
    const std::string factor = u.txtDailyRateFactor->text().toStdString();
    // For 1/365 the slash is found at 1, the one-based position is 2, and the text from offset 2
    // gives 365. Without a slash the position is 0 and the whole text is read as the denominator.
    // The source is mDRFText, not the box text read above.
    const size_t slash = mDRFText.find('/');
    const int16_t slashPos = slash == std::string::npos ? 0 : toInt16(static_cast<double>(slash) + 1);
    const double denominator = numericValue(std::string_view(mDRFText).substr(static_cast<size_t>(slashPos)));

    u.tStartDate->setEnabled(false);
    u.tEndDate->setEnabled(false);
    for (QLabel* image : u.ImgCalendar) image->setEnabled(false);
    mDiscAPY = discAPY;
    e.gDiscAPY = discAPY;
    mRate = rate;
    // Balance and principal start equal; a compounding stepped period later adds its interest to
    // the principal.
    mBalance = balance;
    mPrincipal = balance;
    mTerm = term;
    e.gWdPeriods = wdPeriods;
    e.gWdInterval = wdInterval;
    e.gBeginMonth = month;
    e.gBeginYear = year;
    // Keeps the term as entered, since the month branch of Calc_Stepped_Period replaces mTerm with
    // a number of days.
    mTermEntered = termEntered;
    e.gDRFText = factor;
    mSlashPos = slashPos;
    mDRFDenominator = denominator;
    // The day basis is shared through the account options, so it changes with the rate factor of
    // each entry.
    s.AccountOptions.gDaysInYear = denominator;
}

// ---- Back ----

void frmAcctRegularStepped::cmdBack_Click() {
    keepingCursorOnError([this] {
        auto& u = ui();
        ModMainState& s = ModMain();
        const AccountOptionsRecord& o = s.AccountOptions;
        EntryCursorRecord& c = s.EntryCursor;

        Save_Period_Data(plus(c.gEntryIndex, 1));
        c.gEntryIndex = plus(c.gEntryIndex, -1);
        const bool earlier = c.gEntryIndex >= 0;
        if (earlier) {
            Load_Back_Data(plus(c.gEntryIndex, 1));
            if (o.gAcctTierA) u.lblPeriodNumber->setText(QString("Tier No. %1").arg(c.gEntryIndex + 1));
            if (o.gAcctTierB) {
                if (c.gTierEnd == 2) {
                    c.gTierEnd = 1;
                } else {
                    c.gTierEnd = c.gEntryIndex > 0 ? 2 : 0;
                    c.gCurTier = plus(c.gCurTier, -1);
                }
                c.gTierNoShown = c.gCurTier;
                u.lblPeriodNumber->setText(QString("Tier No. %1").arg(c.gCurTier));
            }
            if (o.gAcctStepped) {
                u.lblPeriodNumber->setText(QString("Period No. %1").arg(c.gEntryIndex + 1));
                s.StepSchedule.gStepPeriodNo = plus(s.StepSchedule.gStepPeriodNo, -1);
            }
            if (o.gAcctTierA) c.gCurTier = plus(c.gEntryIndex, 1);
        }

        if (!isTiered(o)) {
            if (earlier) {
                pressButton(u.cmdSetProperties);
                Set_Field_Colors();
                c.gPeriodsDone = plus(c.gPeriodsDone, -1);
                show();
            } else {
                c.gPeriodsDone = 0;
                c.gPeriodEdited = false;
                Restore_User_Info(kDisclosureHeaderMode);
                frmAcctAdvertAPY().show();
                hide();
            }
            return;
        }
        if (earlier) {
            pressButton(u.cmdSetProperties);
            if (c.gCurTier == 1) u.txtBal->setEnabled(true);
            Lock_Common_Fields();
            show();
        } else {
            s.TierSchedule.gTierTableChanged = false;
            frmAcctTieredAB().show();
            // Nothing may be pressed here before the tier schedule's Continue puts the cursor back.
            hide();
        }
    });
}

// ---- New Account, Main Menu, menus, unload ----

void frmAcctRegularStepped::cmdAcctInfo_Click() {
    ModMainState& s = ModMain();
    Save_User_Info(6);
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    s.EntryCursor.gPeriodsDone = 0;  // the next account starts its periods at row 1
    frmAcctAdvertAPY().show();
    Restore_User_Info(kDisclosureHeaderMode);
    if (isTiered(s.AccountOptions)) {
        Unload_Form(frmAcctTieredAB());
        s.EntryCursor.gTierEnd = 0;
    }
    Init_Period_Arrays();
    Unload_Form(*this);
    s.StatementOptions.gMethodADB = true;
    s.StatementOptions.gMethodDailyBalance = false;
}

void frmAcctRegularStepped::cmdExit_Click() {
    ModMainState& s = ModMain();
    Unload_Form(*this);
    s.EntryCursor.gPeriodSaved = false;
    s.TierSchedule.gTierTableSaved = false;
    s.EntryCursor.gPeriodsDone = 0;
    Save_User_Info(5);
    if (isTiered(s.AccountOptions)) {
        Unload_Form(frmAcctTieredAB());
        s.EntryCursor.gTierEnd = 0;
    }
    mainMenuWindow().show();
}

// Goes through the button, so the menu and the button share one handler.
void frmAcctRegularStepped::mnuNewAccount_Click() { pressButton(ui().cmdAcctInfo); }

// Unlike cmdExit_Click, it leaves the saved flags, the period count and the tier end as they are.
void frmAcctRegularStepped::mnuMain_Click() {
    Unload_Form(*this);
    mainMenuWindow().show();
}

void frmAcctRegularStepped::mnuExit_Click() { Exit_Program(); }
void frmAcctRegularStepped::mnuHelpTopics_Click() { HelpService::showTopic(window(), mHelpContext); }
void frmAcctRegularStepped::mnuHelpAbout_Click() { aboutBoxWindow().showModal(); }
// The parameter is unnamed and stays as the caller set it, so this handler sends no answer back
// through it.
void frmAcctRegularStepped::Form_Unload(bool&) { Exit_On_Close_Check(); }
