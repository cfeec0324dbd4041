/*
 * Ties the text rules of shared/core to the numeric boxes: the text is read from the box, judged
 * by a rule and written back only when the rule changed it. The early returns on unchanged text
 * matter, because setText runs the change handling again and would otherwise never come to rest.
 */
#include "shared/EntryHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "platform/Controls.h"

#include "shared/core/EntryRules.h"
#include "shared/core/MessageService.h"
#include "shared/core/TextRules.h"

double valueOf(const QLineEdit* box) { return numericValue(textOf(box)); }

void Filter_Numeric_Key(int16_t& keyAscii, QLineEdit* box) {
    const std::u16string text = box->text().toStdU16String();
    size_t start = 0;
    size_t length = 0;
    // Without a selection selectionStart() is -1, which the cast would turn into a huge position;
    // start and length stay 0 instead.
    if (box->hasSelectedText()) {
        start = static_cast<size_t>(box->selectionStart());
        length = static_cast<size_t>(box->selectionLength());
    }
    keyAscii = filterNumericKey(keyAscii, text, start, length);
}

void Fix_Minus_Sign(QLineEdit* box) {
    const QString text = box->text();
    if (text.isEmpty()) return;
    const QString fixed = QString::fromStdU16String(fixMinusSign(text.toStdU16String()));
    if (fixed == text) return;
    const int removedAt = static_cast<int>(text.indexOf(u'-'));
    // Read before setText, which moves the cursor to the end. With "12-" and the cursor at 3, the
    // sign at 2 goes and the cursor lands at 2.
    int cursor = box->cursorPosition();
    if (cursor > removedAt) --cursor;
    box->setText(fixed);
    box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
}

void Limit_Decimal_Places(QLineEdit* box, int16_t maxDecimals, const QString& kind) {
    const QString text = box->text();
    if (text.isEmpty()) return;
    const DecimalLimitResult limited = limitDecimalPlaces(text.toStdU16String(), maxDecimals);
    if (!limited.truncated) return;
    box->setText(QString::fromStdU16String(limited.text));
    showMessage(decimalLimitMessage(maxDecimals, kind.toStdString()), Msg::OkOnly | Msg::Exclamation,
                "Key Entry Error");
}

void selectOnFocus(QLineEdit* box, int start, int length) {
    selectText(box, start, length);
    if (QApplication::mouseButtons() == Qt::NoButton) return;
    // The box may be gone or have lost the focus by the time the timer fires.
    const QPointer<QLineEdit> target(box);
    QTimer::singleShot(0, box, [target, start, length] {
        if (target && target->hasFocus()) selectText(target, start, length);
    });
}
