// How the entry boxes of the data-entry window behave while the examiner types.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "disclosures/frmAcctRegularStepped.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/KeyCodes.h"
#include "platform/TypingLimit.h"
#include "shared/EntryHelpers.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"

// Ties the entry boxes to their handlers and shapes what is typed in three stages. Gaining focus
// selects the old text, a key press can alter or drop the key through its reference, and a change
// tidies the sign and decimals of the APY, balance and rate. Leaving the APY or balance box also
// starts the tier balance work when the account is tiered. The results leave through the box
// texts, which Next reads later, and through gBalOriginal in the shared ModMain state, which the
// stepped calculation reads.
void frmAcctRegularStepped::connectFieldHandlers(frmAcctRegularSteppedControls& ui) {
    // Two digits still let 11 to 99 through; the upper bound of 10 is tested in cmdNext_Click, and
    // there for stepped accounts only.
    setTypingLimit(ui.txtTierPerNum, 2);
    setTypingLimit(ui.txtBeginMonth, 2);
    setTypingLimit(ui.txtBeginYear, 4);
    setTypingLimit(ui.txtBal, 12);
    setTypingLimit(ui.txtTerm, 5);
    setTypingLimit(ui.txtWdrwlPeriods, 4);
    setTypingLimit(ui.txtBtwnReqIntWdrwl, 4);

    onGotFocus(ui.txtTierPerNum, [this] { txtTierPerNum_GotFocus(); });
    onKeyPress(ui.txtTierPerNum, [this](int16_t& k) { txtTierPerNum_KeyPress(k); });
    onChange(ui.txtTierPerNum, [this] { txtTierPerNum_Change(); });
    onGotFocus(ui.txtBeginMonth, [this] { txtBeginMonth_GotFocus(); });
    onKeyPress(ui.txtBeginMonth, [this](int16_t& k) { txtBeginMonth_KeyPress(k); });
    onGotFocus(ui.txtBeginYear, [this] { txtBeginYear_GotFocus(); });
    onKeyPress(ui.txtBeginYear, [this](int16_t& k) { txtBeginYear_KeyPress(k); });
    onGotFocus(ui.txtDiscAPY, [this] { txtDiscAPY_GotFocus(); });
    onKeyPress(ui.txtDiscAPY, [this](int16_t& k) { txtDiscAPY_KeyPress(k); });
    onChange(ui.txtDiscAPY, [this] { txtDiscAPY_Change(); });
    onLostFocus(ui.txtDiscAPY, [this] { txtDiscAPY_LostFocus(); });
    onGotFocus(ui.txtBal, [this] { txtBal_GotFocus(); });
    onKeyPress(ui.txtBal, [this](int16_t& k) { txtBal_KeyPress(k); });
    onChange(ui.txtBal, [this] { txtBal_Change(); });
    onLostFocus(ui.txtBal, [this] { txtBal_LostFocus(); });
    onGotFocus(ui.txtIntRateA, [this] { txtIntRateA_GotFocus(); });
    onKeyPress(ui.txtIntRateA, [this](int16_t& k) { txtIntRateA_KeyPress(k); });
    onChange(ui.txtIntRateA, [this] { txtIntRateA_Change(); });
    // The factor gets no numeric key filter: its text carries a slash, and Get_Entry_Values takes
    // the number after that slash as the denominator.
    onGotFocus(ui.txtDailyRateFactor, [this] { txtDailyRateFactor_GotFocus(); });
    onGotFocus(ui.txtTerm, [this] { txtTerm_GotFocus(); });
    onKeyPress(ui.txtTerm, [this](int16_t& k) { txtTerm_KeyPress(k); });
    onGotFocus(ui.txtWdrwlPeriods, [this] { txtWdrwlPeriods_GotFocus(); });
    onKeyPress(ui.txtWdrwlPeriods, [this](int16_t& k) { txtWdrwlPeriods_KeyPress(k); });
    onGotFocus(ui.txtBtwnReqIntWdrwl, [this] { txtBtwnReqIntWdrwl_GotFocus(); });
    onKeyPress(ui.txtBtwnReqIntWdrwl, [this](int16_t& k) { txtBtwnReqIntWdrwl_KeyPress(k); });
}

// Compares trimmed text, not a value: " 1 " hides the button as "1" does, and "2" or "10" shows
// it.
void frmAcctRegularStepped::showNextFor(const QString& countText) {
    const QString count = countText.trimmed();
    ui().cmdNext->setVisible(!(count == "1" || count == "0" || count.isEmpty()));
}

void frmAcctRegularStepped::txtTierPerNum_GotFocus() { selectOnFocus(ui().txtTierPerNum, 0, 3); }

void frmAcctRegularStepped::txtTierPerNum_KeyPress(int16_t& keyAscii) {
    QLineEdit* box = ui().txtTierPerNum;
    // A decimal point empties the whole box, so typing 2 and then a point leaves no count and
    // hides Next.
    if (keyAscii == '.') {
        keyAscii = 0;
        box->setText(QString());
    }
    // The box does not hold the new key yet, so this answers for the text before it;
    // txtTierPerNum_Change answers again once the text has changed.
    showNextFor(box->text());
}

void frmAcctRegularStepped::txtTierPerNum_Change() { showNextFor(ui().txtTierPerNum->text()); }

void frmAcctRegularStepped::txtBeginMonth_GotFocus() { selectOnFocus(ui().txtBeginMonth, 0, 10); }
void frmAcctRegularStepped::txtBeginMonth_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtBeginMonth); }
void frmAcctRegularStepped::txtBeginYear_GotFocus() { selectOnFocus(ui().txtBeginYear, 0, 10); }
void frmAcctRegularStepped::txtBeginYear_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtBeginYear); }

void frmAcctRegularStepped::txtDiscAPY_GotFocus() { selectOnFocus(ui().txtDiscAPY, 0, 10); }
void frmAcctRegularStepped::txtDiscAPY_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtDiscAPY); }

void frmAcctRegularStepped::txtDiscAPY_Change() {
    Fix_Minus_Sign(ui().txtDiscAPY);
    Limit_Decimal_Places(ui().txtDiscAPY, 2, "apy");
}

// Repeats the preset made in txtBal_GotFocus, because nextTierPass can disable the balance box,
// and a disabled box never gets focus.
void frmAcctRegularStepped::txtDiscAPY_LostFocus() {
    if (isTiered(ModMain().AccountOptions)) Preset_Tier_Balance();
}

void frmAcctRegularStepped::txtBal_GotFocus() {
    // Runs before the selection so that a balance it puts in the box is what gets selected, and
    // before isEnabled is asked.
    if (isTiered(ModMain().AccountOptions)) Preset_Tier_Balance();
    QLineEdit* box = ui().txtBal;
    if (box->isEnabled()) selectOnFocus(box, 0, 15);
}

void frmAcctRegularStepped::txtBal_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtBal); }

void frmAcctRegularStepped::txtBal_Change() {
    Fix_Minus_Sign(ui().txtBal);
    Limit_Decimal_Places(ui().txtBal, 2, "bal");
}

void frmAcctRegularStepped::txtBal_LostFocus() {
    QLineEdit* box = ui().txtBal;
    // Taken before the tier check and the formatting, so it keeps the balance as typed.
    // Calc_Stepped_Period uses it as the starting balance of a monthly summary.
    ModMain().EntryValues.gBalOriginal = numericValue(box->text().toStdString());
    if (isTiered(ModMain().AccountOptions)) Check_Tier_Balance();
    // Comes last so that a balance changed by Check_Tier_Balance is formatted too; 1500 becomes
    // 1500.00, without a thousands separator.
    box->setText(QString::fromStdString(formatText(box->text().toStdString(), "######0.00")));
}

void frmAcctRegularStepped::txtIntRateA_GotFocus() { selectOnFocus(ui().txtIntRateA, 0, 10); }
void frmAcctRegularStepped::txtIntRateA_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtIntRateA); }

void frmAcctRegularStepped::txtIntRateA_Change() {
    Fix_Minus_Sign(ui().txtIntRateA);
    // The rate keeps four decimals, where the APY and the balance keep two.
    Limit_Decimal_Places(ui().txtIntRateA, 4, "int");
}

// Position 2 instead of 0: in a factor such as 1/365 that is the first digit after the slash.
void frmAcctRegularStepped::txtDailyRateFactor_GotFocus() { selectOnFocus(ui().txtDailyRateFactor, 2, 3); }

void frmAcctRegularStepped::txtTerm_GotFocus() { selectOnFocus(ui().txtTerm, 0, 10); }

void frmAcctRegularStepped::txtTerm_KeyPress(int16_t& keyAscii) {
    // Return moves on as Tab does; the key is still handed to the filter afterwards.
    if (keyAscii == KeyCode::Return) sendTabKey();
    Filter_Numeric_Key(keyAscii, ui().txtTerm);
}

void frmAcctRegularStepped::txtWdrwlPeriods_GotFocus() { selectOnFocus(ui().txtWdrwlPeriods, 0, 10); }
void frmAcctRegularStepped::txtWdrwlPeriods_KeyPress(int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtWdrwlPeriods); }
void frmAcctRegularStepped::txtBtwnReqIntWdrwl_GotFocus() { selectOnFocus(ui().txtBtwnReqIntWdrwl, 0, 10); }

void frmAcctRegularStepped::txtBtwnReqIntWdrwl_KeyPress(int16_t& keyAscii) {
    Filter_Numeric_Key(keyAscii, ui().txtBtwnReqIntWdrwl);
}
