// The entry checks, the term's leave handling and the calendar dates of the data-entry window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

#include "disclosures/frmAcctRegularStepped.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Controls.h"
#include "platform/EventDispatch.h"
#include "shared/EntryHelpers.h"
#include "shared/FormExit.h"
#include "shared/core/Calendar.h"
#include "shared/core/Dates.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "shared/frmCalendar.h"

namespace {

// Title shared by the message boxes that entryError shows; the months-or-years prompt is shown
// without it, through showMessage directly.
const char* const kKeyEntryError = "Key Entry Error";
const char* const kDatePattern = "mm-dd-yyyy";
const char* const kMonthsOrYearsTerm = "For Interest Compounding Months or Years, please enter valid term";
const char* const kInvalidTerm = "Please enter a valid Compounding Period value";
const char* const kInvalidFactor = "Please enter a valid Daily Rate Factor";
const char* const kSameDates = "Both the dates cannot be same. Please try again.";
const char* const kReversedDates = "The End date cannot be earlier than the Start date. Please try again.";
const char* const kStartMissing = "Starting Date is invalid, Please correct";

// Shows the message only. Clearing ok and moving the focus is left to the caller, which the fail
// lambdas of the two check methods do in one step.
void entryError(const char* prompt) { showMessage(prompt, Msg::Exclamation | Msg::OkOnly, kKeyEntryError); }

// A disabled box can take neither the focus nor a selection: the check still fails, and the
// examiner corrects the value where it was entered (an account-wide box, on the first entry).
void focusOn(QWidget* control) {
    if (control->isEnabled()) control->setFocus();
}

// Overload that also selects part of the text, so that typing replaces the refused value. The date
// boxes come through here too, as they are passed as line edits.
void focusOn(QLineEdit* box, int start, int length) {
    if (!box->isEnabled()) return;
    box->setFocus();
    selectText(box, start, length);
}

std::string trimmedText(const QLineEdit* box) { return trimBlanks(textOf(box), kSpacesAndTabs); }
bool holdsNumber(const QLineEdit* box) { return isNumber(textOf(box)) && !trimmedText(box).empty(); }

// The two compounding choices under which a term may come from calendar dates. With months or
// years a term of "0" is refused instead.
bool calendarCompounding(const AccountOptionsRecord& o) { return o.gCompNone || o.gCompDays; }

// With compounding every k days the term box of regular and tiered accounts counts k-day periods;
// with withdrawals by months and for stepped accounts it counts days.
int16_t termPeriodDays(const AccountOptionsRecord& o) {
    // With k = 7 a term of 4 in the box stands for 28 days; where this returns 1, the same 28 days
    // are entered as 28.
    if (o.gCompDays && o.gCompPeriodLen > 1 && !o.gReqWdMonths && !o.gAcctStepped) return o.gCompPeriodLen;
    return 1;
}

// SameDay and Reversed are kept apart from Invalid because each has its own message and puts the
// focus on the start date, not on the term.
enum class DatesTerm { Term, SameDay, Reversed, Invalid };

struct TermOfDates {
    DatesTerm kind;
    std::string text;  // the term box's text for Term, SameDay and Reversed
};

// The days from start to end, less the February 29ths when they are not counted, in the unit of
// the term box. A same-day or reversed pair is no term; neither is a count that comes to nothing
// or does not fill whole k-day periods.
TermOfDates termOfDates(DayNumber start, DayNumber end) {
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    // Widened before subtracting, so that dates far apart cannot overflow the day number type.
    const long long span = static_cast<long long>(end) - start;
    if (span == 0) return {DatesTerm::SameDay, "0"};
    if (span < 0) return {DatesTerm::Reversed, std::to_string(span)};
    long long days = span;
    const int16_t leapDays = CountLeapDays(start, end);
    // With one leap day in a span of 29 days and gCountFeb29 off, 28 days remain, which fills four
    // 7-day periods.
    if (leapDays != 0 && !o.gCountFeb29) days -= leapDays;
    const int16_t k = termPeriodDays(o);
    // The subtraction above can bring a short span down to 0, which must not pass as a term
    // although 0 % k is 0.
    if (days <= 0 || days % k != 0) return {DatesTerm::Invalid, std::string()};
    return {DatesTerm::Term, std::to_string(days / k)};
}

// The months a term of month compounding spans from the begin month must end by December 9999.
bool monthTermFits(const frmAcctRegularSteppedControls& u, double term) {
    const double months = std::nearbyint(ModMain().AccountOptions.gCompPeriodLen * term);
    // 32767 is the largest 16-bit integer. A longer term is refused here whatever the begin date
    // holds.
    if (months > 32767) return false;
    const double year = valueOf(u.txtBeginYear);
    const double month = valueOf(u.txtBeginMonth);
    if (year < 100 || year > 9999 || month < 1 || month > 12) return true;  // the formulas' own rules apply
    const double lastMonth = 9999.0 * 12 + 11;
    return std::nearbyint(year) * 12 + (std::nearbyint(month) - 1) + months <= lastMonth;
}

// The year box as Get_Entry_Values will take it; the year already stored while the box holds none.
int16_t yearBeingChecked(const frmAcctRegularSteppedControls& u) {
    const double year = valueOf(u.txtBeginYear);
    // The range is tested before the conversion, so the value handed to toInt16 fits in 16 bits.
    if (year >= 100 && year <= 9999) return toInt16(year);
    return ModMain().EntryValues.gBeginYear;
}

// gBeginYear for the time of a month walk.
class BeginYearFor {
public:
    // Swaps the year in on construction and puts the old one back on destruction, so the shared
    // state is restored even when a check returns early from inside the block. Copying is deleted
    // because a second object would restore the year a second time.
    explicit BeginYearFor(int16_t year) : saved_(ModMain().EntryValues.gBeginYear) {
        ModMain().EntryValues.gBeginYear = year;
    }
    ~BeginYearFor() { ModMain().EntryValues.gBeginYear = saved_; }
    BeginYearFor(const BeginYearFor&) = delete;
    BeginYearFor& operator=(const BeginYearFor&) = delete;

private:
    int16_t saved_;
};

}  // namespace

void frmAcctRegularStepped::connectCheckHandlers(frmAcctRegularSteppedControls& ui) {
    onLostFocus(ui.txtTerm, [this] { txtTerm_LostFocus(); });
    for (int16_t i = 0; i < 2; ++i) {
        QLabel* image = ui.ImgCalendar[static_cast<size_t>(i)];
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        onClick(image, [this, image, i] {
            // The enabled state of the image is what opens and closes the calendar: openDateBoxes
            // turns it on, and a completed pair of dates turns it off.
            if (image->isEnabled()) ImgCalendar_Click(i);
        });
    }
}

void frmAcctRegularStepped::Check_Entry_Errors(bool& ok) {
    auto& u = ui();
    auto& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    const bool tiered = isTiered(o);
    auto fail = [&ok](QLineEdit* box, const char* prompt, int start = -1, int length = 0) {
        entryError(prompt);
        if (start < 0) focusOn(box);
        else focusOn(box, start, length);
        ok = false;
    };

    // 1 to 4: the number of periods or tiers.
    if ((o.gAcctStepped || tiered) && u.txtTierPerNum->isEnabled()) {
        QLineEdit* box = u.txtTierPerNum;
        const bool stepped = o.gAcctStepped;
        if (!holdsNumber(box)) {
            return fail(box, stepped ? "Please enter a valid period number value" : "Please enter a valid Tier Number value", 0, 20);
        }
        const double n = valueOf(box);
        if (n < 2 || n > 10) {
            return fail(box, stepped ? "Please enter the period numbers from 2 to 10 only."
                                     : "Please enter a Tier number from 2 to 10 only.", 0, 20);
        }
    }
    // 5
    if (tiered) Check_Tier_Balance();

    // 6 to 8: the beginning month and year.
    if (u.txtBeginMonth->isEnabled()) {
        const double month = valueOf(u.txtBeginMonth);
        if (trimmedText(u.txtBeginMonth).empty() || month < 1 || month > 12)
            return fail(u.txtBeginMonth, "Please enter a valid Beginning Month value", 0, 2);
        u.txtBeginMonth->setText(QString::fromStdString(formatNumber(month, "00")));
    }
    if (u.txtBeginYear->isEnabled()) {
        const std::string year = trimmedText(u.txtBeginYear);
        if (year.empty() || year == "0" || !isNumber(u.txtBeginYear->text().toStdString()) ||
            u.txtBeginYear->text().size() < 4)
            return fail(u.txtBeginYear, "Please enter a valid Beginning Year value.");
        if (valueOf(u.txtBeginYear) < 1901) return fail(u.txtBeginYear, "Please enter a Year value above 1900.");
    }

    // 9 and 10. A principal of 0 has no APY; for Method B check 22 speaks for it.
    if (u.txtDiscAPY->isEnabled() && !holdsNumber(u.txtDiscAPY))
        return fail(u.txtDiscAPY, "Please enter a valid Disclosed APY value");
    if (u.txtBal->isEnabled() && (!holdsNumber(u.txtBal) || (!o.gAcctTierB && valueOf(u.txtBal) == 0)))
        return fail(u.txtBal, "Please enter a valid Principal Balance Amount");

    // 11: a disabled rate box is preset from the tier table; empty, the table failed.
    if (!u.txtIntRateA->isEnabled() && trimmedText(u.txtIntRateA).empty()) {
        showMessage("An internal error has occurred.  When you click OK, the Corvane program will close.",
                    Msg::Exclamation | Msg::OkOnly, "Internal Error");
        ok = false;
        Exit_Program();
        return;
    }
    // 12
    if (!holdsNumber(u.txtIntRateA)) return fail(u.txtIntRateA, "Please enter a valid Interest Rate value");

    // 13: the term, from the calendar dates when it is "0".
    QLineEdit* term = u.txtTerm;
    if (trimmedText(term) == "0") {
        if (!calendarCompounding(o)) {
            showMessage(kMonthsOrYearsTerm);
            focusOn(term, 0, 20);
            ok = false;
            return;
        }
        const std::optional<DayNumber> start = dateIn(u.tStartDate);
        const std::optional<DayNumber> end = dateIn(u.tEndDate);
        if (start && end) {
            const TermOfDates days = termOfDates(*start, *end);
            // A same-day or reversed pair is refused with the date checks below.
            if (days.kind == DatesTerm::Invalid) return fail(term, kInvalidTerm, 0, 20);
            term->setText(QString::fromStdString(days.text));
            s.PeriodEntries.gPerTerm[s.EntryCursor.gEntryIndex] = valueOf(term);
        } else if (start) {
            focusOn(u.tEndDate);
        } else if (u.tStartDate->isEnabled()) {
            return fail(u.tStartDate, kStartMissing);
        }
    } else {
        if (!holdsNumber(term)) return fail(term, kInvalidTerm, 0, 20);
        const double value = valueOf(term);
        if (value <= 0) return fail(term, kInvalidTerm, 0, 20);
        if (o.gCompMonths && !monthTermFits(u, value)) return fail(term, kInvalidTerm, 0, 20);
    }

    // 14
    if (o.gCompYears && valueOf(term) > 50)
        return fail(term, "Please enter a smaller number of years value to proceed.", 0, 20);

    // 15 to 21: the required withdrawals.
    QLineEdit* periods = u.txtWdrwlPeriods;
    QLineEdit* between = u.txtBtwnReqIntWdrwl;
    if (between->isEnabled()) {
        const std::string text = trimmedText(between);
        if (text.empty() || text == "0")
            return fail(between, "Please enter a valid number for the duration between required interest withdrawals", 0, 20);
    }
    if (o.gCompDays && o.gReqWdDays) {
        if (valueOf(periods) < 1) return fail(periods, "Please enter a valid Withdrawal Period for term", 0, 20);
        if (term->isEnabled() && periods->isEnabled()) {
            const double cycles = checkedDivide(valueOf(term), valueOf(periods));
            if (std::floor(cycles) != cycles)
                return fail(term, "Withdrawal periods do not agree with compound periods", 0, 20);
        }
        if (between->isEnabled() && numericValue(trimmedText(between)) != o.gCompPeriodLen) {
            return fail(between,
                        "The duration of days between compounding period and the interest withdrawal period should be same",
                        0, 20);
        }
    }
    if (o.gCompDays && o.gReqWdMonths && term->isEnabled() && periods->isEnabled()) {
        // The months are measured in the year on screen, not in the one the last entry left.
        const BeginYearFor year(yearBeingChecked(u));
        Count_Period_Days(toInt16(valueOf(u.txtBeginMonth)), valueOf(periods), valueOf(between));
        if (s.EntryValues.gWdTermDays != s.PeriodEntries.gPerTerm[1])
            return fail(term, "The Term period should be evenly divisible by the withdrawal periods", 0, 20);
    }
    if (!o.gCompDays && o.gReqWdMonths && !periods->text().isEmpty()) {
        const int32_t count = toInt32(valueOf(periods));
        if (count != 0 && toInt32(valueOf(term)) % count != 0)
            return fail(term, "The Compounding Period must be evenly divisble by the Withdrawal periods", 0, 20);
    }
    if ((o.gCompDays || o.gCompMonths) && periods->isEnabled()) {
        const std::string text = trimmedText(periods);
        if (text.empty() || text == "0" || !isNumber(text))
            return fail(periods, "Please enter the Period for the withdrawal of interest", 0, 20);
    }

    // 22
    if (o.gAcctTierB && u.txtBal->isEnabled() && (!holdsNumber(u.txtBal) || valueOf(u.txtBal) == 0))
        return fail(u.txtBal, "Please enter Balance for Tier to proceed", 0, 15);

    // 23 and 24
    if (calendarCompounding(o)) {
        const std::optional<DayNumber> start = dateIn(u.tStartDate);
        const std::optional<DayNumber> end = dateIn(u.tEndDate);
        if (start && end && *start == *end) return fail(u.tStartDate, kSameDates, 0, 1);
        if (start && end && *end < *start) return fail(u.tStartDate, kReversedDates, 0, 1);
    }

    // 25 to 28: the daily rate factor "1/" and the days of the year.
    QLineEdit* factor = u.txtDailyRateFactor;
    if (!factor->text().startsWith(QStringLiteral("1/"))) return fail(factor, kInvalidFactor, 3, 3);
    mDRFText = factor->text().toStdString();
    mSlashPos = static_cast<int16_t>(mDRFText.find('/') + 1);
    mDRFDenominator = numericValue(std::string_view(mDRFText).substr(static_cast<size_t>(mSlashPos)));
    // The formulas divide by the denominator.
    if (mDRFDenominator <= 0) return fail(factor, kInvalidFactor, 3, 3);
    if (mDRFDenominator == 366 && o.gDays365)
        return fail(factor, "Daily Rate Factor can't equal 366 if days selected equal 365", 3, 3);
    if (mDRFDenominator > 365 && !o.gCountFeb29) return fail(factor, "Daily Rate Factor can not exceed 365", 3, 3);
    if (mDRFDenominator > 366 && o.gCountFeb29) return fail(factor, "Daily Rate Factor can not exceed 366", 3, 3);
}

void frmAcctRegularStepped::Check_Term_Dates(bool& ok) {
    auto& u = ui();
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    auto fail = [&ok](QLineEdit* box, const char* prompt, int start = -1, int length = 0) {
        entryError(prompt);
        if (box && start < 0) focusOn(box);
        else if (box) focusOn(box, start, length);
        ok = false;
    };
    // The term the open date boxes give; false when they give none.
    auto termFromBoxes = [&](DayNumber start, DayNumber end) {
        const TermOfDates days = termOfDates(start, end);
        switch (days.kind) {
        case DatesTerm::SameDay: fail(u.tStartDate, kSameDates, 0, 1); return false;
        case DatesTerm::Reversed: fail(u.tStartDate, kReversedDates, 0, 1); return false;
        case DatesTerm::Invalid: fail(u.txtTerm, kInvalidTerm, 0, 20); return false;
        case DatesTerm::Term: break;
        }
        u.txtTerm->setText(QString::fromStdString(days.text));
        return true;
    };

    // Trimmed, so that no blank-padded zero slips past both checks.
    const std::string term = trimmedText(u.txtTerm);
    if (term == "0" || term.empty()) {
        // Months and years have no calendar term.
        if (!calendarCompounding(o)) {
            showMessage(kMonthsOrYearsTerm);
            focusOn(u.txtTerm, 0, 20);
            ok = false;
            return;
        }
        if (!u.tStartDate->isEnabled()) {
            openDatePair(u.tStartDate, u.tEndDate, u.ImgCalendar);
            ok = false;
            return;
        }
        const DatePairReading dates = readDatePair(u.tStartDate, u.tEndDate);
        if (!dates.ok()) return fail(dates.failedBox, dates.message);
        u.tStartDate->setText(QString::fromStdString(formatDate(dates.start, kDatePattern)));
        u.tEndDate->setText(QString::fromStdString(formatDate(dates.end, kDatePattern)));
        if (!termFromBoxes(dates.start, dates.end)) return;
    }

    mDRFText = trimmedText(u.txtDailyRateFactor);
    if (u.txtDailyRateFactor->isEnabled() && mDRFText.find('/') != 1)
        return fail(nullptr, "Please enter the valid Daily Rate factor.");

    if (!calendarCompounding(o)) return;
    // Open boxes holding two dates override a typed term.
    if (u.tStartDate->isEnabled() && u.tEndDate->isEnabled()) {
        const std::optional<DayNumber> start = dateIn(u.tStartDate);
        const std::optional<DayNumber> end = dateIn(u.tEndDate);
        if (start && end) termFromBoxes(*start, *end);
    }
}

void frmAcctRegularStepped::txtTerm_LostFocus() {
    auto& u = ui();
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    if (u.txtTerm->text() != "0") return;
    if (o.gCompMonths || o.gCompYears) {
        showMessage(kMonthsOrYearsTerm);
        u.txtTerm->setFocus();
        return;
    }
    if (u.tStartDate->isEnabled()) return;
    openDatePair(u.tStartDate, u.tEndDate, u.ImgCalendar);
}

void frmAcctRegularStepped::ImgCalendar_Click(int16_t index) {
    if (index != 0 && index != 1) raiseRuntimeError(ErrSubscript);
    doEvents();
    auto& u = ui();
    MaskedDateBox* picked = index == 0 ? u.tStartDate : u.tEndDate;
    DayNumber date = dateIn(u.tEndDate).value_or(todayDate());
    if (frmCalendar().GetDate(date)) {
        picked->setText(QString::fromStdString(formatDate(date, kDatePattern)));
        picked->setFocus();
    }

    if (trimmedText(u.txtTerm) == "0") {
        const std::optional<DayNumber> start = dateIn(u.tStartDate);
        const std::optional<DayNumber> end = dateIn(u.tEndDate);
        if (!start) {
            entryError(kStartMissing);
            u.tStartDate->setFocus();
            return;
        }
        if (end) {
            const TermOfDates days = termOfDates(*start, *end);
            if (days.kind == DatesTerm::Reversed) {
                entryError(kReversedDates);
                u.tStartDate->setFocus();
                selectText(u.tStartDate, 0, 1);
                return;
            }
            if (days.kind == DatesTerm::Invalid) {
                entryError(kInvalidTerm);
                u.tEndDate->setFocus();
                return;
            }
            u.txtTerm->setText(QString::fromStdString(days.text));
            // The focus leaves first, so that disabling its box sends it nowhere else.
            u.cmdAcctInfo->setFocus();
            u.tEndDate->setEnabled(false);
            u.tStartDate->setEnabled(false);
        } else {
            u.tEndDate->setFocus();
        }
    }

    if (dateIn(u.tStartDate) && dateIn(u.tEndDate)) {
        u.cmdAcctInfo->setFocus();
        closeDatePair(u.tStartDate, u.tEndDate, u.ImgCalendar);
        return;
    }
    u.tEndDate->setFocus();
}
