// The days in the statement period from two dates: the day boxes' leave handling ("0" opens the
// date boxes), the calendar images and the date check run before every calculation.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/EventDispatch.h"
#include "shared/core/MessageService.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"
#include "shared/frmCalendar.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/core/PeriodDays.h"
#include "statements/frmCallStatement.h"

namespace {

// The form in which this file writes dates back to the boxes, so a date that was read is shown
// again in one layout.
const char* const kDatePattern = "mm-dd-yyyy";
const char* const kDaysRange = "Number of valid days must be between 1 and 96, Please adjust";

void entryError(const char* prompt) { showMessage(prompt, Msg::Exclamation | Msg::OkOnly, "Key Entry Error"); }

QString trimmedText(const QLineEdit* box) { return box->text().trimmed(); }
QString dateText(DayNumber date) { return QString::fromStdString(formatDate(date, kDatePattern)); }
QString countText(double days) { return QString::fromStdString(numberText(days)); }

// The leave handler, the calendar and Check_Dates all count through here, so the same two dates
// give the same count on each path, under the account's gCountFeb29 setting.
double periodDays(DayNumber start, DayNumber end) {
    return statementPeriodDays(start, end, ModMain().AccountOptions.gCountFeb29);
}

// Both globals take the same start date; setting one alone would let them drift apart.
void storePeriodStart(DayNumber start) {
    StatementValuesRecord& v = ModMain().StatementValues;
    v.gWorkDate = start;
    v.gPeriodStartDate = start;
}

// The count reached on the ledger side goes to the collected side when a ledger ADB is wanted
// (Ledger = Collected No, Ledger ADB Yes).
void followLedgerDays(frmCallStatementControls& u) {
    // The option must be enabled as well as checked, since a disabled radio button can keep its
    // check mark. With "31" on the ledger side the collected box becomes "31" and is locked; being
    // disabled, it is then skipped by countSide and Check_Dates.
    if (isNumber(u.txtLedgerdays->text().toStdString()) && u.optLADBYes->isEnabled() && u.optLADBYes->isChecked()) {
        u.txtColDays->setText(u.txtLedgerdays->text());
        u.txtColDays->setEnabled(false);
    }
}

}  // namespace

void frmCallStatement::connectDateHandlers(frmCallStatementControls& ui) {
    onLostFocus(ui.txtLedgerdays, [this] { txtLedgerdays_LostFocus(); });
    onLostFocus(ui.txtColDays, [this] { txtColDays_LostFocus(); });
    for (int16_t i = 0; i < 2; ++i) {
        QLabel* image = ui.ImgCalendar[static_cast<size_t>(i)];
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives. The enabled state is read at the click, as it can change after this set-up.
        onClick(image, [this, image, i] {
            if (image->isEnabled()) ImgCalendar_Click(i);
        });
    }
}

void frmCallStatement::txtLedgerdays_LostFocus() { dayBoxLostFocus(true); }
void frmCallStatement::txtColDays_LostFocus() { dayBoxLostFocus(false); }

// Handles three cases: "0" asks for a count from the dates, a number above 96 is refused, anything
// else stands as typed. Each early return also skips the closing steps, so a refused or unfinished
// entry is neither copied to the collected side nor compared with the shown text.
void frmCallStatement::dayBoxLostFocus(bool ledger) {
    auto& u = ui();
    QLineEdit* days = ledger ? u.txtLedgerdays : u.txtColDays;

    if (days->text() == "0") {
        // The enabled state of the start box tells the two stages apart: the first leave with "0"
        // opens the dates and stops, a later one finds them open and counts.
        if (!u.txtDateStart->isEnabled()) {
            openDatePair(u.txtDateStart, u.txtDateEnd, u.ImgCalendar);
            return;
        }
        const DatePairReading dates = readDatePair(u.txtDateStart, u.txtDateEnd);
        if (!dates.ok()) {
            entryError(dates.message);
            dates.failedBox->setFocus();
            return;
        }
        const double count = periodDays(dates.start, dates.end);
        // The daily balance window counts its days in 16 bits: a longer period is refused here,
        // before anything changed.
        if (!fitsDayField(count)) {
            entryError(kDaysRange);
            u.txtDateStart->setFocus();
            return;
        }
        u.txtDateStart->setText(dateText(dates.start));
        u.txtDateEnd->setText(dateText(dates.end));
        mPeriodDays = count;
        days->setText(countText(count));
        // Only the ledger side passes its count on, replacing whatever an enabled collected box
        // holds; a count made for the collected box leaves the ledger box alone.
        if (ledger && u.txtColDays->isEnabled()) u.txtColDays->setText(countText(count));
        // The daily balance window and its report start on the dates used.
        storePeriodStart(dates.start);
        // With the dates closed, a new "0" starts again at the first stage.
        u.txtDateStart->setEnabled(false);
        u.txtDateEnd->setEnabled(false);
    } else if (numericValue(days->text().toStdString()) > 96) {
        entryError("Number of days may not exceed 96, Please adjust");
        days->setFocus();
        return;
    } else if (!ledger) {
        // A collected count typed by hand closes the dates. A typed ledger count leaves them as
        // they are, so a collected "0" can still use them.
        u.txtDateStart->setEnabled(false);
        u.txtDateEnd->setEnabled(false);
    }

    if (ledger) followLedgerDays(u);
    // The comparison is with the text of the last set-up, not with the previous entry: typing
    // another number and then the shown one again keeps the daily data.
    if (days->text() != (ledger ? mLedgerDaysShown : mCollectedDaysShown)) {
        ModMain().StatementValues.gInterestByDayDays = toInt16(numericValue(days->text().toStdString()));
        if (registeredDailyBalanceHoldsData()) clearRegisteredDailyBalance();
    }
}

// Picks one date, then counts the day boxes that still hold "0", and closes the date boxes once
// both dates are present.
void frmCallStatement::ImgCalendar_Click(int16_t index) {
    if (index != 0 && index != 1) raiseRuntimeError(ErrSubscript);
    doEvents();
    auto& u = ui();
    MaskedDateBox* picked = index == 0 ? u.txtDateStart : u.txtDateEnd;
    // The picker opens on the end date for either image, or on today when the end box holds no
    // date.
    DayNumber date = dateIn(u.txtDateEnd).value_or(todayDate());
    bool accepted = false;
    {
        // The picker's return is no activation: the set-up would close the date boxes between
        // the pick of the start date and that of the end date.
        const ActivationHold hold(*this, ActivationHold::Held::Dropped);
        accepted = frmCalendar().GetDate(date);
    }
    // A cancelled pick leaves the box unchanged, but the steps below still run on the dates
    // already there.
    if (accepted) {
        picked->setText(dateText(date));
        picked->setFocus();
    }

    mCalendarBusy = true;
    // The destructor lowers the flag on every way out, including the early returns below and a
    // thrown error.
    struct NotBusy {
        bool& busy;
        ~NotBusy() { busy = false; }
    } notBusy{mCalendarBusy};
    Set_Field_Colors();

    // Counts each "0" day box from the dates; false when the handler ends there.
    auto countSide = [&](QLineEdit* days, QLineEdit* balance) {
        if (!days->isEnabled() || trimmedText(days) != "0") return true;
        const std::optional<DayNumber> start = dateIn(u.txtDateStart);
        if (!start) {
            entryError("Starting Date is invalid, Please correct");
            u.txtDateStart->setFocus();
            return false;
        }
        const std::optional<DayNumber> end = dateIn(u.txtDateEnd);
        if (!end) {
            // No message here: after the start date is picked, a missing end date is the normal
            // state, so the focus just moves on to it.
            u.txtDateEnd->setFocus();
            return true;
        }
        mPeriodDays = periodDays(*start, *end);
        if (mPeriodDays < 1 || mPeriodDays > 96) {
            entryError(kDaysRange);
            return false;
        }
        days->setText(countText(mPeriodDays));
        balance->setFocus();
        return true;
    };
    // A refusal ends the handler before closeDatePair, so the dates stay open for correction.
    if (!countSide(u.txtLedgerdays, u.txtADBLedgerBalance)) return;
    if (!countSide(u.txtColDays, u.txtADBCollectedBalance)) return;

    const std::optional<DayNumber> start = dateIn(u.txtDateStart);
    if (start && dateIn(u.txtDateEnd)) {
        storePeriodStart(*start);
        closeDatePair(u.txtDateStart, u.txtDateEnd, u.ImgCalendar);
    } else {
        u.txtDateEnd->setFocus();
    }
    followLedgerDays(u);
    Set_Field_Colors();
}

void frmCallStatement::Check_Dates(bool& ok) {
    auto& u = ui();
    // The ledger side goes first, because its count may fill and lock the collected box, which the
    // second pass then skips. Otherwise a collected "0" is counted from the same dates.
    for (const bool ledger : {true, false}) {
        QLineEdit* days = ledger ? u.txtLedgerdays : u.txtColDays;
        if (!days->isEnabled() || trimmedText(days) != "0") continue;
        const std::optional<DayNumber> start = dateIn(u.txtDateStart);
        if (!start) {
            u.txtDateStart->setFocus();
            entryError("Invalid Start Date, Please correct");
            ok = false;
            return;
        }
        const std::optional<DayNumber> end = dateIn(u.txtDateEnd);
        if (!end) {
            // A missing end date reopens the boxes but leaves ok as it was, and the day box keeps
            // its "0".
            u.txtDateStart->setEnabled(true);
            u.txtDateEnd->setEnabled(true);
            u.txtDateEnd->setFocus();
            Set_Field_Colors();
            u.txtDateStart->setText(dateText(*start));
            if (ledger) continue;
            return;
        }
        mPeriodDays = periodDays(*start, *end);
        storePeriodStart(*start);
        // For whole counts this is the same 1 to 96 range as in the calendar handler.
        if (!(mPeriodDays > 0 && mPeriodDays < 97)) {
            entryError(kDaysRange);
            ok = false;
            u.txtDateStart->setFocus();
            return;
        }
        days->setText(countText(mPeriodDays));
        closeDatePair(u.txtDateStart, u.txtDateEnd, u.ImgCalendar);
        // As the leave handler and the calendar do, so that the collected Compute has its days.
        if (ledger) followLedgerDays(u);
    }
}
