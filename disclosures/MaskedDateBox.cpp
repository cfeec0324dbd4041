#include "disclosures/MaskedDateBox.h"

#include <QFocusEvent>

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

void MaskedDateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: {
        // A full box starts at its first place.
        const qsizetype blank = displayText().indexOf(QLatin1Char('_'));
        setCursorPosition(blank < 0 ? 0 : static_cast<int>(blank));
        break;
    }
    default: break;
    }
}
