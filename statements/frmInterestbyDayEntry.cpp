// The daily balance window's boxes: the balance and rate entry rules.
#include <QLineEdit>

#include "platform/Controls.h"
#include "shared/EntryHelpers.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"
#include "statements/core/StatementRules.h"
#include "statements/frmInterestbyDay.h"

namespace {
constexpr int kSelectedLength = 20;
// Row 0 has no row above it to copy from, so 1 is the lowest index that passes.
bool hasPreviousRow(int index) { return index >= 1 && index < kDailyRows; }

// Every later reading of the box (leaving it, paging, Compute ADB) needs a number a double holds.
void keepWithinDoubleRange(QLineEdit* box, std::string_view kind) {
    // No cut means the text already fits and the box is left alone. Otherwise the shortened text
    // goes in before the message, so the box holds a usable number while the user reads it.
    const std::optional<RangeCut> cut = cutToDoubleRange(textOf(box), kind);
    if (!cut) return;
    box->setText(QString::fromStdString(cut->text));
    showKeyEntryError(cut->message);
}
}  // namespace

void frmInterestbyDay::txtDayBal_GotFocus(int index) {
    auto& u = ui();
    QLineEdit* box = u.txtDayBal[index];
    // Entering a box that holds no number copies the row above: with 1500 in row 4, going into a
    // blank row 5 brings 1500 down, formatted.
    if (!isNumber(box->text().toStdString()) && hasPreviousRow(index))
        box->setText(QString::fromStdString(formatText(u.txtDayBal[index - 1]->text().toStdString(), kDailyBalancePattern)));
    selectOnFocus(box, 0, kSelectedLength);
}

void frmInterestbyDay::txtDayBal_Change(int index) {
    QLineEdit* box = ui().txtDayBal[index];
    Fix_Minus_Sign(box);
    Limit_Decimal_Places(box, 2, "bal");
    keepWithinDoubleRange(box, "bal");
}

void frmInterestbyDay::txtDayBal_KeyPress(int index, int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtDayBal[index]); }

void frmInterestbyDay::txtDayBal_LostFocus(int index) {
    auto& u = ui();
    QLineEdit* box = u.txtDayBal[index];
    QLineEdit* rate = u.txtRate[index];
    // The rate is decided from the balance as it was typed, before the last line of this method
    // rewrites the box in the balance pattern.
    const RateOnLeave leave =
        rateOnBalanceLeave(ModMain(), index, numericValue(box->text().toStdString()), calculatorRateText());
    switch (leave.change) {
    case RateChange::Keep: break;
    case RateChange::Empty: rate->clear(); break;
    case RateChange::Write: rate->setText(QString::fromStdString(leave.text)); break;
    case RateChange::CopyPrevious:
        // This case needs an index of at least 1, since it reads the row above.
        rate->setText(u.txtRate[index - 1]->text());
        selectText(rate, 0, kSelectedLength);  // ready to be overtyped when the focus comes
        break;
    }
    box->setText(QString::fromStdString(formatText(box->text().toStdString(), kDailyBalancePattern)));
}

void frmInterestbyDay::txtRate_Change(int index) {
    QLineEdit* box = ui().txtRate[index];
    Fix_Minus_Sign(box);
    // Rates are limited to 4 places, where balances are limited to 2.
    Limit_Decimal_Places(box, 4, "int");
    keepWithinDoubleRange(box, "int");
}

void frmInterestbyDay::txtRate_KeyPress(int index, int16_t& keyAscii) { Filter_Numeric_Key(keyAscii, ui().txtRate[index]); }
