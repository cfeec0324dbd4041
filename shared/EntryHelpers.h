#pragma once
// The entry helpers of the numeric boxes, called from their key-press and change handling.
#include <QString>
#include <cstdint>

class QLineEdit;

// The numeric value of the box's text (numericValue).
double valueOf(const QLineEdit* box);

// Key-press handling: sets keyAscii to 0 when the box must not take the character.
void Filter_Numeric_Key(int16_t& keyAscii, QLineEdit* box);

// Change handling: removes the first "-" when it is not the first character, writing the
// text back (which runs the change handling again). The cursor stays beside what was typed.
void Fix_Minus_Sign(QLineEdit* box);

// Change handling: cuts the decimals beyond maxDecimals, then says so under
// "Key Entry Error" with the label of the kind ("bal", "int", "userint", "apy").
void Limit_Decimal_Places(QLineEdit* box, int16_t maxDecimals, const QString& kind);

// Focus handling: selects length characters from start; after a mouse click, which places the
// caret once the focus has come, the selection is made again when the click is done.
void selectOnFocus(QLineEdit* box, int start, int length);
