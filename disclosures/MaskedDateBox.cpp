#include "disclosures/MaskedDateBox.h"

const QString MaskedDateBox::kEmptyText = QStringLiteral("__-__-____");

MaskedDateBox::MaskedDateBox(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99-99-9999;_"));
}

// QLineEdit's own text drops the blanks ("--" for an empty box); the date checks compare the
// text as shown.
QString MaskedDateBox::text() const { return displayText(); }

void MaskedDateBox::setText(const QString& text) {
    if (text == kEmptyText) {
        QLineEdit::setText(QString());
        return;
    }
    QLineEdit::setText(text);
}
