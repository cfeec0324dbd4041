// The calculator's set-up at load and at every activation, its colours and its option handlers.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "shared/core/ModMain.h"
#include "statements/core/StatementRules.h"
#include "statements/core/WindowBoxes.h"
#include "statements/frmCallStatement.h"

namespace {

// Reads the enabled state at the moment of the call, so it has to run after the box was opened or
// closed.
void paintByState(QWidget* box) { setBackColor(box, box->isEnabled() ? kColorEntryBackground : kColorLightGrey); }

// Anything but a checked 365 button gives 1/366, also when neither button is checked. The presets
// in Setup_Statement_Form differ: they test both buttons and do nothing when neither is on.
QString defaultFactor(const StatementSelectionBoxes& selection) {
    return selection.optDY365() ? QStringLiteral("1/365") : QStringLiteral("1/366");
}

}  // namespace

// mFactorShown holds the last factor put in by code, and a box that still shows it counts as
// untouched. With 1/365 shown and remembered, a preset of 1/366 replaces it; with 1/360 typed over
// it, the texts differ and the preset is dropped. An empty box always takes the preset.
void frmCallStatement::presetFactor(const QString& text) {
    QLineEdit* box = ui().txtDRFactor;
    // A factor the examiner typed stays until Calculate stores it or the entries are reset.
    if (!box->text().isEmpty() && box->text() != mFactorShown) return;
    mFactorShown = text;
    box->setText(text);
}

// Runs again at every activation, so each step must stand being repeated over the examiner's
// entries. One-time defaults hang on mActivated, and the two reset flags decide whether entries or
// the stored factor are dropped. Steps that clear and preset come before the colours and the
// remembered texts, which depend on the result.
void frmCallStatement::Setup_Statement_Form() {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    StatementOptionsRecord& so = s.StatementOptions;
    const StatementSelectionBoxes& selection = statementSelectionBoxes();

    // 1 to 3: the heading and the account line.
    u.lblTopic->setText("  APY Earned For Periodic Statement  ");
    QString account;
    if (o.gAcctTierA) {
        account = "Tier A Account";
    } else if (o.gAcctTierB) {
        account = "Tier B Account";
    } else if (o.gAcctStepped) {
        account = "Variable Rate Account";
        // The rate box is emptied on every pass for a variable-rate account; step 10 also keeps it
        // closed for that account.
        u.txtIntRate->clear();
    } else if (o.gAcctRegular) {
        account = "Regular Account";
    }
    // With neither flag set the line ends after the account type, without a compounding part.
    if (o.gCompNone) account += "      Interest Compounding = None";
    else if (o.gCompDays) account += "      Interest Compounding = Days";
    u.lblAccountInfo->setText(account);

    // 4 and 5: entries and daily data reset on request.
    if (so.gResetEntries) {
        // Taken down at once, otherwise the next activation would wipe what the examiner has typed
        // since.
        so.gResetEntries = false;
        for (QLineEdit* box : {u.txtADBCollectedBalance, u.txtADBLedgerBalance, u.txtColDays, u.txtDClApy, u.txtIntAmt,
                               u.txtIntRate, u.txtLedgerdays})
            box->clear();
        u.txtMinADB->setText("0");
        u.txtMinDBal->setText("0");
        // Written straight into the box instead of through presetFactor, so a reset also replaces
        // a typed factor. Remembering the text here lets later presets recognise it as their own
        // and swap it when the days in the year change.
        mFactorShown = defaultFactor(selection);
        u.txtDRFactor->setText(mFactorShown);
    }
    // The flag is read but left set; the daily balance window lowers it when it builds fresh
    // arrays. Until then each pass empties the stored factor again, and step 8 falls back to the
    // preset for the year.
    if (so.gResetDailyData) {
        s.EntryValues.gDRFText.clear();
        if (selection.optDY365()) presetFactor("1/365");
        else if (selection.optDY366()) presetFactor("1/366");
    } else if (!s.EntryValues.gDRFText.empty()) {
        presetFactor(QString::fromStdString(s.EntryValues.gDRFText));
    }

    // 6: the date boxes stay open only while the calendar is at work.
    for (MaskedDateBox* box : {u.txtDateStart, u.txtDateEnd}) {
        // Outside calendar work both boxes are closed but keep their dates. While the calendar is
        // busy they are opened and blanked, ready for new dates.
        box->setEnabled(mCalendarBusy);
        if (mCalendarBusy) box->setText(MaskedDateBox::kEmptyText);
    }
    for (QLabel* image : u.ImgCalendar) image->setEnabled(mCalendarBusy);

    // 7
    if (!mActivated) Set_Interest();

    // 8: the stored factor, else the one of the days in the year.
    const QString stored = QString::fromStdString(s.EntryValues.gDRFText);
    // The stored factor wins over the year's default: a stored 1/360 is offered under either
    // button, and only an empty store gives 1/365 or 1/366. presetFactor still refuses to
    // overwrite a typed factor.
    if (selection.optDY365()) presetFactor(stored.isEmpty() ? QStringLiteral("1/365") : stored);
    else if (selection.optDY366()) presetFactor(stored.isEmpty() ? QStringLiteral("1/366") : stored);

    // 9: the method group.
    if (selection.optFormulaYes()) {
        // The formula works with the daily balance method only, so that option is chosen and the
        // whole group locked.
        u.fraIntCalcMethod->setEnabled(false);
        setOptionValue(u.optDailyBal, true);
        u.optDailyBal->setEnabled(false);
        setOptionValue(u.optADB, false);
        u.optADB->setEnabled(false);
        u.lblIntType->setText(kInterestCaptionDailyBalance);
        u.lblAddAPY[1]->setVisible(true);
    } else if (!o.gAcctStepped) {
        u.fraIntCalcMethod->setEnabled(true);
        u.lblAddAPY[1]->setVisible(false);
        // The daily balance flag decides alone: if it is set its button is chosen, whatever the
        // ADB flag says, and with neither flag set the choice falls on ADB.
        setOptionValue(so.gMethodDailyBalance ? u.optDailyBal : u.optADB, true);
        u.optADB->setEnabled(true);
        u.optDailyBal->setEnabled(true);
    } else {
        // The additional APY caption belongs to the formula alone.
        u.lblAddAPY[1]->setVisible(false);
        // Variable-rate account without the formula: ADB is switched off and locked, while the
        // group frame and the daily balance button are left as they stand.
        setOptionValue(u.optADB, false);
        u.optADB->setEnabled(false);
    }

    // 10 to 12
    u.txtIntRate->setEnabled(o.gAcctRegular && !o.gAcctStepped && !isTiered(o));
    // Defaults for the first set-up only. Run at a later activation, they would overrule the
    // examiner's choice for the collected balance.
    if (!mActivated) {
        setOptionValue(u.optLColl_Yes, true);
        u.txtColDays->setEnabled(false);
        u.txtADBCollectedBalance->setEnabled(false);
        u.cmdComputeCADB->setEnabled(false);
    }
    // Regular is tested first, then tiered, then variable rate; with none of them the earlier help
    // topic stays.
    if (o.gAcctRegular) mHelpContext = 9;
    else if (isTiered(o)) mHelpContext = 13;
    else if (o.gAcctStepped) mHelpContext = 10;

    // 13 and 14
    if (!mCalendarBusy) Set_Field_Colors();
    // Copied last, after every clear and preset above, so that the remembered texts match what the
    // boxes show when the set-up ends.
    mLedgerDaysShown = u.txtLedgerdays->text();
    mCollectedDaysShown = u.txtColDays->text();
    mLedgerADBShown = u.txtADBLedgerBalance->text();
    mCollectedADBShown = u.txtADBCollectedBalance->text();
    mInterestShown = u.txtIntAmt->text();
}

// Recolours the entry boxes from their enabled state and gives each calendar picture the state of
// its date box. The option handlers call it as their last step, because a box opened or closed
// afterwards would keep its old colour.
void frmCallStatement::Set_Field_Colors() {
    auto& u = ui();
    for (QLineEdit* box : {u.txtMinADB, u.txtDClApy, u.txtMinDBal, u.txtIntRate, u.txtDRFactor, u.txtLedgerdays,
                           u.txtADBLedgerBalance, u.txtADBCollectedBalance, u.txtColDays, u.txtIntAmt})
        paintByState(box);
    paintByState(u.txtDateStart);
    u.ImgCalendar[0]->setEnabled(u.txtDateStart->isEnabled());
    paintByState(u.txtDateEnd);
    u.ImgCalendar[1]->setEnabled(u.txtDateEnd->isEnabled());
}

// ---- options ----

void frmCallStatement::optADB_Click() {
    ui().lblIntType->setText(kInterestCaptionADB);
    StatementOptionsRecord& so = ModMain().StatementOptions;
    // The flag follows the button instead of being set outright, so running this with the button
    // off leaves both method flags false. optDailyBal_Click mirrors it.
    so.gMethodADB = ui().optADB->isChecked();
    so.gMethodDailyBalance = false;
}

void frmCallStatement::optDailyBal_Click() {
    ui().lblIntType->setText(kInterestCaptionDailyBalance);
    StatementOptionsRecord& so = ModMain().StatementOptions;
    so.gMethodDailyBalance = ui().optDailyBal->isChecked();
    so.gMethodADB = false;
}

// Ledger equals collected: one set of figures serves for both, so the ledger boxes are opened and
// the collected ones emptied and closed. Both dates are blanked as well.
void frmCallStatement::optLColl_Yes_Click() {
    auto& u = ui();
    u.optLADBYes->setEnabled(false);
    // Chosen before the boxes are set, because optLADBYes_Click opens the collected boxes; the
    // lines below must have the last word and close them.
    setOptionValue(u.optLADBYes, true);
    u.optLADBNo->setEnabled(false);
    u.txtLedgerdays->clear();
    u.txtLedgerdays->setEnabled(true);
    u.txtADBLedgerBalance->setEnabled(true);
    u.cmdComputeLADB->setEnabled(true);
    u.txtColDays->clear();
    u.txtColDays->setEnabled(false);
    u.txtADBCollectedBalance->clear();
    u.txtADBCollectedBalance->setEnabled(false);
    u.cmdComputeCADB->setEnabled(false);
    u.txtDateStart->setText(MaskedDateBox::kEmptyText);
    u.txtDateEnd->setText(MaskedDateBox::kEmptyText);
    Set_Balance_Basis();
    Set_Field_Colors();
}

// Ledger and collected differ, so both balances can be entered and the question whether there is a
// ledger ADB is opened, starting at Yes.
void frmCallStatement::optLColl_No_Click() {
    auto& u = ui();
    u.optLADBYes->setEnabled(true);
    u.optLADBNo->setEnabled(true);
    setOptionValue(u.optLADBYes, true);
    for (QLineEdit* box : {u.txtLedgerdays, u.txtADBLedgerBalance}) {
        box->clear();
        box->setEnabled(true);
    }
    u.cmdComputeLADB->setEnabled(true);
    // With a ledger ADB the collected days are not typed separately; the box opens only when that
    // option is off.
    u.txtColDays->setEnabled(!u.optLADBYes->isChecked());
    u.txtADBCollectedBalance->setEnabled(true);
    u.txtDateStart->setText(MaskedDateBox::kEmptyText);
    u.txtDateEnd->setText(MaskedDateBox::kEmptyText);
    u.cmdComputeCADB->setEnabled(true);
    Set_Balance_Basis();
    Set_Field_Colors();
}

// Empties both pairs of figures, so that nothing entered under the previous answer is carried into
// the new one, and opens the ledger side again.
void frmCallStatement::optLADBYes_Click() {
    auto& u = ui();
    for (QLineEdit* box : {u.txtLedgerdays, u.txtADBLedgerBalance}) {
        box->clear();
        box->setEnabled(true);
    }
    u.cmdComputeLADB->setEnabled(true);
    u.txtColDays->clear();
    // Ledger = Collected No: the collected days follow the ledger days.
    u.txtColDays->setEnabled(u.optLColl_Yes->isChecked());
    u.txtADBCollectedBalance->clear();
    u.txtADBCollectedBalance->setEnabled(true);
    u.cmdComputeCADB->setEnabled(true);
    Set_Balance_Basis();
    Set_Field_Colors();
}

// Without a ledger ADB the ledger boxes and their compute button close. The collected days open
// here, as there are no ledger days for them to follow.
void frmCallStatement::optLADBNo_Click() {
    auto& u = ui();
    for (QLineEdit* box : {u.txtLedgerdays, u.txtADBLedgerBalance}) {
        box->clear();
        box->setEnabled(false);
    }
    u.cmdComputeLADB->setEnabled(false);
    for (QLineEdit* box : {u.txtColDays, u.txtADBCollectedBalance}) {
        box->clear();
        box->setEnabled(true);
    }
    u.cmdComputeCADB->setEnabled(true);
    Set_Balance_Basis();
    Set_Field_Colors();
}
