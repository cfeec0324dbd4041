#pragma once
// A date box with the mask "##-##-####" (digits only) and "_" as the blank. Its text shows the
// blanks: an empty box reads "__-__-____", and setting that text empties the box.
//
// text() and setText() hide those of QLineEdit (which strip the blanks): call them on a
// MaskedDateBox, not through a QLineEdit pointer.
#include <QLineEdit>
#include <QString>
#include <array>
#include <optional>

#include "shared/core/Dates.h"

class QFocusEvent;
class QLabel;

class MaskedDateBox : public QLineEdit {
    Q_OBJECT

public:
    // The text of an empty box.
    static const QString kEmptyText;

    explicit MaskedDateBox(QWidget* parent = nullptr);

    // The text as shown, blanks included.
    QString text() const;
    // Digits fill the places from the left, other characters are skipped;
    // "" and "__-__-____" empty the box.
    void setText(const QString& text);
    bool isEmpty() const { return text() == kEmptyText; }

protected:
    // Entered by Tab, Shift+Tab, an access key or code, the cursor goes to the first blank, so
    // that typed digits continue the date; a click places it where it lands, and a window or
    // menu giving the focus back leaves it where it was.
    void focusInEvent(QFocusEvent* event) override;
};

// The date the box shows, read strictly as mm-dd-yyyy; none for an empty box or a text that is
// no such date.
std::optional<DayNumber> dateIn(const MaskedDateBox* box);

// The dates of a start and an end box, read in that order; where a box holds no date, that box
// and the message that names it.
struct DatePairReading {
    DayNumber start = kZeroDate;
    DayNumber end = kZeroDate;
    MaskedDateBox* failedBox = nullptr;
    const char* message = nullptr;
    bool ok() const { return failedBox == nullptr; }
};
DatePairReading readDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox);

// A start and an end box with the calendar images beside them, emptied and opened for entry (the
// focus goes to the start box) or closed.
void openDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox, const std::array<QLabel*, 2>& calendars);
void closeDatePair(MaskedDateBox* startBox, MaskedDateBox* endBox, const std::array<QLabel*, 2>& calendars);
