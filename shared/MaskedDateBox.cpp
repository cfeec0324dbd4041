/*
 * Treats the text as shown, blanks included, as the one form in which a date box is read. dateIn
 * turns it into a day number, readDatePair does so for two boxes and stops at the first that
 * fails, and opening or closing a pair empties both boxes through the same setText.
 */
#include "shared/MaskedDateBox.h"

#include <QFocusEvent>
#include <QLabel>
#include <string>

#include "platform/Colors.h"
#include "shared/core/TextRules.h"

// Must match, character for character, what the input mask shows when nothing is typed: isEmpty
// and dateIn compare against it.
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
    // QLineEdit goes first, as it may move the cursor itself on focus; the position set below then
    // stands.
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: {
        // A full box starts at its first place.
        const qsizetype blank = displayText().indexOf(QLatin1Char('_'));
        // "12-3_-____" has its first blank at 4, so the next digit completes the day.
        setCursorPosition(blank < 0 ? 0 : static_cast<int>(blank));
        break;
    }
    default: break;
    }
}

std::optional<DayNumber> dateIn(const MaskedDateBox* box) {
    const QString text = box->text();
    DayNumber date = kZeroDate;
    if (text == MaskedDateBox::kEmptyText || !parseDateMmDdYyyy(trimBlanks(text.toStdString(), kSpacesAndTabs), date))
        return std::nullopt;
    return date;
}

DatePairReading readDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox) {
    struct Side {
        MaskedDateBox* box;
        DayNumber* date;
        const char* empty;
        const char* invalid;
    };
    DatePairReading reading;
    const Side sides[] = {
        {startBox, &reading.start, "Starting Date is invalid, Please correct", "Starting Date Date is invalid, Please correct"},
        {endBox, &reading.end, "Ending Date is invalid, Please correct", "Ending Date Date is invalid, Please correct"},
    };
    // When both boxes are wrong only the start box is reported. A failing end box leaves start
    // already filled, so callers must check ok() before using either date.
    for (const Side& side : sides) {
        const std::optional<DayNumber> date = dateIn(side.box);
        if (!date) {
            reading.failedBox = side.box;
            reading.message = side.box->text().trimmed().isEmpty() ? side.empty : side.invalid;
            return reading;
        }
        *side.date = *date;
    }
    return reading;
}

namespace {

// Empties the boxes in both directions, so dates entered before a close do not come back on the
// next open.
void setDatePairOpen(MaskedDateBox* startBox, MaskedDateBox* endBox, const std::array<QLabel*, 2>& calendars,
                     bool open) {
    for (MaskedDateBox* box : {startBox, endBox}) {
        box->setText(MaskedDateBox::kEmptyText);
        box->setEnabled(open);
        setBackColor(box, open ? kColorEntryBackground : kColorLightGrey);
    }
    for (QLabel* image : calendars) image->setEnabled(open);
}

}  // namespace

void openDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox, const std::array<QLabel*, 2>& calendars) {
    setDatePairOpen(startBox, endBox, calendars, true);
    // Comes after the enabling, since a disabled box cannot take the focus.
    startBox->setFocus();
}

void closeDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox, const std::array<QLabel*, 2>& calendars) {
    setDatePairOpen(startBox, endBox, calendars, false);
}
