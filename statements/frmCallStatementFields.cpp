// The entry boxes of the calculator: focus selections, key filters, change and leave handling.
#include <QLineEdit>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "shared/EntryHelpers.h"
#include "shared/core/MessageService.h"
#include "shared/core/TextRules.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/frmCallStatement.h"

namespace {

// The character code of the carriage return, which the Enter key sends.
constexpr int16_t kEnter = 13;

// "/" as the second character of the trimmed factor ("1/365").
bool slashSecond(const QLineEdit* factor) {
    const QString text = factor->text().trimmed();
    // The position counts from 0: "1/365" gives 1 and passes, "12/365" gives 2 and fails, and a
    // text without a slash gives -1 and fails.
    return text.indexOf(u'/') == 1;
}

// A number is shown with two decimals; any other text stays as typed.
void formatAmount(QLineEdit* box) {
    // For example "1234.5" becomes "1234.50".
    box->setText(QString::fromStdString(formatText(box->text().toStdString(), "######0.00")));
}

// What a typed amount may hold: two decimals, a minus sign only in front.
void limitAmount(QLineEdit* box) {
    Limit_Decimal_Places(box, 2, "bal");
    Fix_Minus_Sign(box);
}

// A minimum left empty is none.
void formatMinimum(QLineEdit* box) {
    // An empty box thus ends as "0.00". The balance and interest boxes call formatAmount directly
    // and get no such zero, so an interest left empty is not turned into an amount.
    if (box->text().isEmpty()) box->setText("0");
    formatAmount(box);
}

}  // namespace

// The factor box gets no key filter, as its text holds a "/" besides digits. The rate, factor and
// APY boxes have no leave handler, so their text is not reformatted when left. The leave handlers
// of the two day boxes are attached in connectDateHandlers.
void frmCallStatement::connectFieldHandlers(frmCallStatementControls& ui) {
    onGotFocus(ui.txtMinADB, [this] { txtMinADB_GotFocus(); });
    onKeyPress(ui.txtMinADB, [this](int16_t& k) { txtMinADB_KeyPress(k); });
    onChange(ui.txtMinADB, [this] { txtMinADB_Change(); });
    onLostFocus(ui.txtMinADB, [this] { txtMinADB_LostFocus(); });
    onGotFocus(ui.txtMinDBal, [this] { txtMinDBal_GotFocus(); });
    onKeyPress(ui.txtMinDBal, [this](int16_t& k) { txtMinDBal_KeyPress(k); });
    onChange(ui.txtMinDBal, [this] { txtMinDBal_Change(); });
    onLostFocus(ui.txtMinDBal, [this] { txtMinDBal_LostFocus(); });
    onGotFocus(ui.txtDClApy, [this] { txtDClApy_GotFocus(); });
    onKeyPress(ui.txtDClApy, [this](int16_t& k) { txtDClApy_KeyPress(k); });
    onChange(ui.txtDClApy, [this] { txtDClApy_Change(); });
    onGotFocus(ui.txtIntRate, [this] { txtIntRate_GotFocus(); });
    onKeyPress(ui.txtIntRate, [this](int16_t& k) { txtIntRate_KeyPress(k); });
    onChange(ui.txtIntRate, [this] { txtIntRate_Change(); });
    onGotFocus(ui.txtDRFactor, [this] { txtDRFactor_GotFocus(); });
    onChange(ui.txtDRFactor, [this] { txtDRFactor_Change(); });
    onGotFocus(ui.txtLedgerdays, [this] { txtLedgerdays_GotFocus(); });
    onKeyPress(ui.txtLedgerdays, [this](int16_t& k) { txtLedgerdays_KeyPress(k); });
    onGotFocus(ui.txtColDays, [this] { txtColDays_GotFocus(); });
    onKeyPress(ui.txtColDays, [this](int16_t& k) { txtColDays_KeyPress(k); });
    onGotFocus(ui.txtADBLedgerBalance, [this] { txtADBLedgerBalance_GotFocus(); });
    onKeyPress(ui.txtADBLedgerBalance, [this](int16_t& k) { txtADBLedgerBalance_KeyPress(k); });
    onChange(ui.txtADBLedgerBalance, [this] { txtADBLedgerBalance_Change(); });
    onLostFocus(ui.txtADBLedgerBalance, [this] { txtADBLedgerBalance_LostFocus(); });
    onGotFocus(ui.txtADBCollectedBalance, [this] { txtADBCollectedBalance_GotFocus(); });
    onKeyPress(ui.txtADBCollectedBalance, [this](int16_t& k) { txtADBCollectedBalance_KeyPress(k); });
    onChange(ui.txtADBCollectedBalance, [this] { txtADBCollectedBalance_Change(); });
    onLostFocus(ui.txtADBCollectedBalance, [this] { txtADBCollectedBalance_LostFocus(); });
    onGotFocus(ui.txtIntAmt, [this] { txtIntAmt_GotFocus(); });
    onKeyPress(ui.txtIntAmt, [this](int16_t& k) { txtIntAmt_KeyPress(k); });
    onChange(ui.txtIntAmt, [this] { txtIntAmt_Change(); });
    onLostFocus(ui.txtIntAmt, [this] { txtIntAmt_LostFocus(); });
    onGotFocus(ui.txtDateStart, [this] { txtDateStart_GotFocus(); });
    onGotFocus(ui.txtDateEnd, [this] { txtDateEnd_GotFocus(); });
    onLostFocus(ui.txtDateEnd, [this] { txtDateEnd_LostFocus(); });
}

// ---- minimum balances ----

void frmCallStatement::txtMinADB_GotFocus() { selectOnFocus(ui().txtMinADB, 0, 20); }
// The key goes by reference, which lets the filter change it before the box receives it.
void frmCallStatement::txtMinADB_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtMinADB); }
// Runs on each change of the text, so pasted text, which does not come as single key presses, is
// limited too.
void frmCallStatement::txtMinADB_Change() { limitAmount(ui().txtMinADB); }
void frmCallStatement::txtMinADB_LostFocus() { formatMinimum(ui().txtMinADB); }

void frmCallStatement::txtMinDBal_GotFocus() { selectOnFocus(ui().txtMinDBal, 0, 20); }
void frmCallStatement::txtMinDBal_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtMinDBal); }
void frmCallStatement::txtMinDBal_Change() { limitAmount(ui().txtMinDBal); }
void frmCallStatement::txtMinDBal_LostFocus() { formatMinimum(ui().txtMinDBal); }

// ---- disclosed APY, rate and factor ----

void frmCallStatement::txtDClApy_GotFocus() {
    QLineEdit* box = ui().txtDClApy;
    selectOnFocus(box, 0, 20);
    // Without this return, taking the focus back below would run the check again, show the same
    // warning again and take the focus again, without end.
    if (mReturningToApy) return;
    mEntriesValid = true;
    Check_For_Errors(mEntriesValid);
    // A warning that let the entries pass does not keep the examiner out of the box.
    if (mEntriesValid && box->isEnabled() && !box->hasFocus()) {
        // The flag is up only around setFocus, so the handler run caused by that call stops early
        // while a later visit to the box checks the minimums as usual.
        mReturningToApy = true;
        box->setFocus();
        mReturningToApy = false;
        selectText(box, 0, 20);
    }
}
void frmCallStatement::txtDClApy_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtDClApy); }
void frmCallStatement::txtDClApy_Change() {
    Fix_Minus_Sign(ui().txtDClApy);
    Limit_Decimal_Places(ui().txtDClApy, 2, "apy");
}

void frmCallStatement::txtIntRate_GotFocus() { selectOnFocus(ui().txtIntRate, 0, 20); }
void frmCallStatement::txtIntRate_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtIntRate); }
// The rate keeps up to four decimals, where the disclosed APY keeps two.
void frmCallStatement::txtIntRate_Change() {
    auto& u = ui();
    Fix_Minus_Sign(u.txtIntRate);
    Limit_Decimal_Places(u.txtIntRate, 4, "int");
    // The daily rate depends on both boxes, so a new rate has to be worked through with the
    // present factor. A factor still being typed is left out: "1/36" has four characters and
    // waits, "1/365" has five and is used.
    if (u.txtIntRate->isEnabled() && u.txtDRFactor->text().size() > 4 && slashSecond(u.txtDRFactor)) Check_DRF();
}

// In "1/365" this selects "365", so the divisor can be typed over while "1/" stays.
void frmCallStatement::txtDRFactor_GotFocus() { selectOnFocus(ui().txtDRFactor, 2, 3); }
void frmCallStatement::txtDRFactor_Change() {
    auto& u = ui();
    QLineEdit* box = u.txtDRFactor;
    // Up to four characters the entry counts as unfinished and brings no message. With the rate
    // box disabled the factor is not examined at all.
    if (box->text().size() <= 4 || !u.txtIntRate->isEnabled()) return;
    // "1/365" goes on to Check_DRF; "365/1" is just as long, but its slash is the fourth
    // character, so it gets the message.
    if (slashSecond(box)) {
        Check_DRF();
        return;
    }
    showMessage("Please enter the valid Daily Rate factor", Msg::Exclamation | Msg::OkOnly, "Key Entry Error");
    box->setFocus();
    // The first three characters stay and the rest is selected for retyping.
    selectText(box, 3, 20);
}

// ---- day boxes (their leave handling is with the dates) ----

void frmCallStatement::txtLedgerdays_GotFocus() { selectOnFocus(ui().txtLedgerdays, 0, 20); }
void frmCallStatement::txtLedgerdays_KeyPress(int16_t& keyAscii) {
    // Enter acts as Tab: the focus moves on, and leaving the box brings its day count handling
    // into play. The key itself still passes through the filter afterwards.
    if (keyAscii == kEnter) sendTabKey();
    Filter_Numeric_Key(keyAscii, ui().txtLedgerdays);
}
void frmCallStatement::txtColDays_GotFocus() { selectOnFocus(ui().txtColDays, 0, 20); }
void frmCallStatement::txtColDays_KeyPress(int16_t& keyAscii) {
    if (keyAscii == kEnter) sendTabKey();
    Filter_Numeric_Key(keyAscii, ui().txtColDays);
}

// ---- balances and interest ----

void frmCallStatement::clearDailyDataIfChanged(const QLineEdit* box, const QString& shown) {
    // The shown text is the one the last set-up recorded, so passing through a box without
    // changing it keeps the daily data.
    if (box->text() != shown && registeredDailyBalanceHoldsData()) clearRegisteredDailyBalance();
}

void frmCallStatement::txtADBLedgerBalance_GotFocus() { selectOnFocus(ui().txtADBLedgerBalance, 0, 20); }
void frmCallStatement::txtADBLedgerBalance_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtADBLedgerBalance);
}
void frmCallStatement::txtADBLedgerBalance_Change() { limitAmount(ui().txtADBLedgerBalance); }
void frmCallStatement::txtADBLedgerBalance_LostFocus() {
    // Formatting must come before the comparison: when "100.00" was shown, a retyped "100" becomes
    // "100.00" again and counts as unchanged. In the other order it would clear the daily data.
    formatAmount(ui().txtADBLedgerBalance);
    clearDailyDataIfChanged(ui().txtADBLedgerBalance, mLedgerADBShown);
}

void frmCallStatement::txtADBCollectedBalance_GotFocus() { selectOnFocus(ui().txtADBCollectedBalance, 0, 20); }
void frmCallStatement::txtADBCollectedBalance_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtADBCollectedBalance);
}
void frmCallStatement::txtADBCollectedBalance_Change() { limitAmount(ui().txtADBCollectedBalance); }
void frmCallStatement::txtADBCollectedBalance_LostFocus() {
    formatAmount(ui().txtADBCollectedBalance);
    // Each balance is compared with its own recorded text, so an edit here is noticed even when
    // the ledger balance is untouched.
    clearDailyDataIfChanged(ui().txtADBCollectedBalance, mCollectedADBShown);
}

void frmCallStatement::txtIntAmt_GotFocus() { selectOnFocus(ui().txtIntAmt, 0, 20); }
void frmCallStatement::txtIntAmt_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtIntAmt); }
void frmCallStatement::txtIntAmt_Change() {
    Fix_Minus_Sign(ui().txtIntAmt);
    Limit_Decimal_Places(ui().txtIntAmt, 2, "userint");
}
void frmCallStatement::txtIntAmt_LostFocus() {
    formatAmount(ui().txtIntAmt);
    // An interest typed over the shown one drops the daily data, which would otherwise stand
    // beside a figure it did not produce.
    clearDailyDataIfChanged(ui().txtIntAmt, mInterestShown);
}

// ---- date boxes ----

void frmCallStatement::txtDateStart_GotFocus() { selectOnFocus(ui().txtDateStart, 0, 1); }
void frmCallStatement::txtDateEnd_GotFocus() { selectOnFocus(ui().txtDateEnd, 0, 1); }
// Fills any enabled day box that holds "0" as soon as the end date is left; with no such box
// nothing happens. The result in ok is not used, because there is no calculation to stop here, and
// the calculation buttons run the same check again through entriesAccepted.
void frmCallStatement::txtDateEnd_LostFocus() {
    bool ok = true;
    Check_Dates(ok);
}
