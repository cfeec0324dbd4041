// The pages of the daily balance window: drawing, paging, storing the boxes into the window's
// arrays, saving and loading the passes' shared arrays, and clearing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "shared/core/ModMain.h"
#include "shared/core/TextRules.h"
#include "statements/frmCallStatement.h"
#include "statements/frmInterestbyDay.h"

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

template <class T>
bool inArray(const DynamicArray<T>& a, int i) {
    // The allocated test comes first so that upperBound is not asked of a released array.
    return a.allocated() && i >= 0 && i <= a.upperBound();
}

template <class T>
T valueOr(const DynamicArray<T>& a, int i, T fallback) {
    // A day outside the array reads as the fallback, which lets the callers below skip their own
    // bounds checks.
    return inArray(a, i) ? a[i] : fallback;
}

template <class T>
void sizeFor(DynamicArray<T>& a, int days) {
    // Arrays count from 0, so 31 days give an upper bound of 30. A count of zero or less releases
    // the array.
    if (days > 0)
        a.redim(days - 1);
    else
        a.release();
}

}  // namespace

// ---- the arrays ----

int frmInterestbyDay::usableDays() const {
    // The smallest of the calculator's count, the count the arrays were made for and the two array
    // lengths wins. If the calculator moves from 31 to 40 days before the arrays are remade, this
    // still gives 31, so the loops that index by it stay in range.
    const int days = ModMain().StatementValues.gInterestByDayDays;
    int held = mDayBal.allocated() ? mDayBal.upperBound() + 1 : 0;
    held = std::min(held, mDayRate.allocated() ? mDayRate.upperBound() + 1 : 0);
    return std::max(0, std::min({days, static_cast<int>(mDays), held}));
}

double frmInterestbyDay::dayBal(int day) const { return valueOr(mDayBal, day, 0.0); }
double frmInterestbyDay::dayRate(int day) const { return valueOr(mDayRate, day, 0.0); }
bool frmInterestbyDay::dayStored(int day) const { return valueOr(mDayStored, day, char(0)) != 0; }

void frmInterestbyDay::freshArrays(bool bothPasses) {
    ModMainState& s = ModMain();
    DailyBalancesRecord& b = s.DailyBalances;
    const int days = dailyArrayDays(s.StatementValues.gInterestByDayDays);
    mDays = days;
    sizeFor(mDayBal, days);
    sizeFor(mDayRate, days);
    sizeFor(mDayStored, days);
    // With bothPasses false exactly one of the two blocks below runs, the one for the pass on
    // screen.
    const bool ledger = s.StatementOptions.gLedgerPass;
    if (bothPasses || ledger) {
        sizeFor(b.gLedgerDayBal, days);
        sizeFor(b.gLedgerDayRate, days);
        sizeFor(mLedgerStored, days);
    }
    if (bothPasses || !ledger) {
        sizeFor(b.gCollectedDayBal, days);
        sizeFor(b.gCollectedDayRate, days);
        sizeFor(mCollectedStored, days);
    }
}

void frmInterestbyDay::loadPass(bool ledger) {
    DailyBalancesRecord& b = ModMain().DailyBalances;
    const DynamicArray<double>& bal = ledger ? b.gLedgerDayBal : b.gCollectedDayBal;
    const DynamicArray<double>& rate = ledger ? b.gLedgerDayRate : b.gCollectedDayRate;
    // The balances and rates are shared through ModMain, but the stored markers belong to this
    // window, so the three must be picked by the same pass.
    const DynamicArray<char>& stored = ledger ? mLedgerStored : mCollectedStored;
    const int days = static_cast<int>(mDays);
    sizeFor(mDayBal, days);
    sizeFor(mDayRate, days);
    sizeFor(mDayStored, days);
    // Days that the shared arrays do not cover come in as 0 and unstored, which leaves them open
    // to a carried-over figure when the page is drawn.
    for (int d = 0; d < days; ++d) {
        mDayBal[d] = valueOr(bal, d, 0.0);
        mDayRate[d] = valueOr(rate, d, 0.0);
        mDayStored[d] = valueOr(stored, d, char(0));
    }
}

void frmInterestbyDay::Load_Ledger_Data() { loadPass(true); }
void frmInterestbyDay::Load_Collected_Data() { loadPass(false); }

void frmInterestbyDay::Save_Daily_Data() {
    DailyBalancesRecord& b = ModMain().DailyBalances;
    // The pass is marked as saved even when there are no usable days to copy.
    const bool ledger = ModMain().StatementOptions.gLedgerPass;
    (ledger ? b.gLedgerDaysSaved : b.gCollectedDaysSaved) = true;
    DynamicArray<double>& bal = ledger ? b.gLedgerDayBal : b.gCollectedDayBal;
    DynamicArray<double>& rate = ledger ? b.gLedgerDayRate : b.gCollectedDayRate;
    DynamicArray<char>& stored = ledger ? mLedgerStored : mCollectedStored;
    const int days = usableDays();
    // A shared array is resized when it is too short for the period; one that is long enough is
    // written in place.
    for (auto* a : {&bal, &rate})
        if (days > 0 && !inArray(*a, days - 1)) a->redim(days - 1);
    if (days > 0 && !inArray(stored, days - 1)) stored.redim(days - 1);
    for (int d = 0; d < days; ++d) {
        bal[d] = mDayBal[d];
        rate[d] = mDayRate[d];
        stored[d] = dayStored(d);
    }
}

void frmInterestbyDay::Clear_Daily_Balance(ClearedPasses passes) {
    const bool both = passes == ClearedPasses::Both;
    freshArrays(both);
    // The arrays are renewed whether or not the window is loaded, but the boxes are reached
    // through ui() and so are touched only when it is.
    if (isLoaded()) {
        auto& u = ui();
        for (int r = 0; r < kDailyRows; ++r) {
            u.txtDayBal[r]->clear();
            u.txtRate[r]->clear();
        }
    }
    // The flag drops first, and for Clear Data it rises again if the other pass still holds a
    // balance above zero. A lone -50 there does not raise it.
    bDataEntered = false;
    if (both) return;
    const DailyBalancesRecord& b = ModMain().DailyBalances;
    const DynamicArray<double>& other = ModMain().StatementOptions.gLedgerPass ? b.gCollectedDayBal : b.gLedgerDayBal;
    if (!other.allocated()) return;
    for (int d = 0; d <= other.upperBound(); ++d)
        if (other[d] > 0) bDataEntered = true;
}

void frmInterestbyDay::cmdClear_Click() { Clear_Daily_Balance(ClearedPasses::OnScreen); }

// ---- the calculator's boxes ----

std::string frmInterestbyDay::calculatorRateText() { return textOf(frmCallStatement().ui().txtIntRate); }

double frmInterestbyDay::calculatorMinADB() { return numericValue(textOf(frmCallStatement().ui().txtMinADB)); }

// ---- drawing ----

void frmInterestbyDay::applyRateBoxRule(QLineEdit* box) {
    const RateBoxState state = rateBoxState(ModMain().StatementOptions);
    box->setVisible(state.shown);
    box->setReadOnly(state.locked);
    // NoFocus makes both Tab and a mouse click pass over a locked box.
    box->setFocusPolicy(state.locked ? Qt::NoFocus : Qt::StrongFocus);
}

void frmInterestbyDay::followRateHeadings() {
    auto& u = ui();
    // Boxes 0, 11 and 22 head the three columns, and a heading copies the state of its top box. In
    // Qt isHidden reports the box's own setting, while isVisible would also be false as long as
    // the window itself is not on screen.
    for (int k = 0; k < 3; ++k) u.lblRate[k]->setVisible(!u.txtRate[k * 11]->isHidden());
}

void frmInterestbyDay::Set_Rate_Colors() {
    const uint32_t color = rateBoxBackColor(ModMain().StatementOptions);
    for (QLineEdit* box : ui().txtRate) setBackColor(box, color);
}

void frmInterestbyDay::Set_Column_Headers() {
    ModMainState& s = ModMain();
    auto& u = ui();
    const DailyPageChrome chrome = dailyPageChrome(s.StatementValues.gInterestByDayDays, mPage);
    for (int k = 0; k < 3; ++k) u.Label3[k]->setVisible(chrome.columnHeading[k]);
    if (mPage == 1) s.StatementValues.gWorkDate = s.StatementValues.gPeriodStartDate;
    followRateHeadings();
}

void frmInterestbyDay::showPageButtons() {
    auto& u = ui();
    const DailyPageChrome chrome = dailyPageChrome(ModMain().StatementValues.gInterestByDayDays, mPage);
    u.cmdNext->setVisible(chrome.nextShown);
    u.cmdPrevious->setVisible(chrome.previousShown);
}

// The running date moves on to each day still to be shown on the page, as the detail report's
// does: never past the last one, which may be the last valid date.
bool frmInterestbyDay::placeDayRow(int r, int d, int days) {
    auto& u = ui();
    StatementValuesRecord& v = ModMain().StatementValues;
    // A row past the period is emptied as well as hidden, so text from another page does not stay
    // in it.
    if (d >= days) {
        u.lblDay[r]->hide();
        u.txtDayBal[r]->hide();
        u.txtRate[r]->hide();
        u.txtDayBal[r]->clear();
        u.txtRate[r]->clear();
        return false;
    }
    u.lblDay[r]->setText(qText(dailyRowDate(v.gPeriodStartDate, mPage, r)));
    // With 31 days the row for d = 29 moves the date to day 30, and the row for d = 30 leaves it
    // there.
    if (d + 1 < days && r + 1 < kDailyRows) v.gWorkDate = addDays(v.gPeriodStartDate, d + 1);
    // The row is dated but not yet shown; the caller's drawRow shows the label and the balance
    // box.
    return true;
}

void frmInterestbyDay::placePageRows(const std::function<void(int r, int d, QLineEdit* bal, QLineEdit* rate)>& drawRow) {
    StatementValuesRecord& v = ModMain().StatementValues;
    auto& u = ui();
    // Days count from 0: with 33 rows to a page the second page starts at 33, and a 40-day period
    // fills its first seven rows.
    const int first = firstDayOfPage(mPage);
    const int days = usableDays();
    v.gWorkDate = addDays(v.gPeriodStartDate, first);
    for (int r = 0; r < kDailyRows; ++r) {
        const int d = first + r;
        if (placeDayRow(r, d, days)) drawRow(r, d, u.txtDayBal[r], u.txtRate[r]);
    }
}

void frmInterestbyDay::Show_Daily_Page() {
    ModMainState& s = ModMain();
    auto& u = ui();
    const DayTextForm balanceForm = drawnBalanceForm(s);
    const RateColumn column = rateColumnOf(s);
    placePageRows([&](int r, int d, QLineEdit* bal, QLineEdit* rate) {
        // When the row may take over an earlier figure, carry names the day it comes from; the
        // balance and the rate below use the same day.
        const std::optional<int> carry = carryOverDay(mPage, r);
        const std::optional<double> carriedBal = carry ? std::optional<double>(dayBal(*carry)) : std::nullopt;
        bal->setText(qText(drawnDayText(dayBal(d), dayStored(d), carriedBal, balanceForm)));
        u.lblDay[r]->show();
        bal->show();
        switch (column) {
        case RateColumn::Stored: {
            const std::optional<double> carriedRate = carry ? std::optional<double>(dayRate(*carry)) : std::nullopt;
            rate->setText(qText(drawnDayText(dayRate(d), dayStored(d), carriedRate, DayTextForm::Plain)));
            applyRateBoxRule(rate);
            break;
        }
        case RateColumn::TierA: {
            applyRateBoxRule(rate);
            // Each shown row takes its own balance's tier rate, not what the last page left there.
            const double b = numericValue(textOf(bal));
            // The balance is read back from the box just filled, so a carried-over figure that is
            // not yet in mDayBal still finds its tier. A zero balance leaves the rate empty.
            const std::optional<std::string> tierRate = b != 0 ? fillTierRateText(b, s) : std::nullopt;
            rate->setText(qText(tierRate.value_or(std::string())));
            break;
        }
        case RateColumn::Hidden:
            rate->hide();
            rate->setFocusPolicy(Qt::NoFocus);
            // This is the one case that writes to an array while drawing: a day that qualifies
            // takes the calculator's rate directly. Since d is below usableDays, both array
            // accesses are in range.
            if (hiddenDayTakesCalculatorRate(s, mBothMinimums, calculatorMinADB(), mDayBal[d]))
                mDayRate[d] = numericValue(calculatorRateText());
            break;
        }
    });
    // This must follow the row drawing, because the headings copy whether the top rate boxes are
    // hidden.
    followRateHeadings();
    Set_Rate_Colors();
}

// ---- storing ----

void frmInterestbyDay::Fill_Default_Rates() {
    const ModMainState& s = ModMain();
    auto& u = ui();
    const int first = firstDayOfPage(mPage);
    const int days = usableDays();
    for (int r = 0; r < kDailyRows && first + r < days; ++r) {
        // A rate already in the box is kept. The default goes into the box, not the array, and
        // Store_Page_Data picks it up from there.
        if (!u.txtRate[r]->text().isEmpty()) continue;
        const std::optional<std::string> rate = defaultRateText(s, numericValue(textOf(u.txtDayBal[r])), calculatorRateText());
        if (rate) u.txtRate[r]->setText(qText(*rate));
    }
}

void frmInterestbyDay::Store_Page_Data() {
    if (mPage < 1 || mPage > kDailyPages) return;  // the set-up stopped before any page was drawn
    StatementValuesRecord& v = ModMain().StatementValues;
    if (mPage == 1) v.gWorkDate = v.gPeriodStartDate;
    // Defaults must be in the boxes before the loop below reads them.
    Fill_Default_Rates();
    auto& u = ui();
    const int first = firstDayOfPage(mPage);
    // usableDays does not look at the marker array, so its length is added to the limit here.
    const int days = std::min(usableDays(), mDayStored.allocated() ? mDayStored.upperBound() + 1 : 0);
    for (int r = 0; r < kDailyRows; ++r) {
        const int d = first + r;
        if (d >= days || d > lastDayOfPage(mPage)) break;
        mDayBal[d] = numericValue(textOf(u.txtDayBal[r]));
        mDayRate[d] = numericValue(textOf(u.txtRate[r]));
        // A row left blank is marked too, so the carry-over will not fill it when its page is
        // drawn again.
        mDayStored[d] = 1;
        // Storing can raise this flag but does not lower it; a balance later changed to 0 leaves
        // it set until a clear.
        if (mDayBal[d] > 0) bDataEntered = true;
    }
}

// ---- paging ----

void frmInterestbyDay::cmdNext_Click() {
    // On the last page this returns at once: 40 days make two pages, so Next does nothing on page
    // 2.
    if (mPage < 1 || mPage >= dailyPageCount(usableDays())) return;
    // mPage tells the store which days the boxes stand for, so it must run before the page number
    // changes.
    Store_Page_Data();
    ++mPage;
    Show_Daily_Page();
    showPageButtons();
    ui().txtDayBal[0]->setFocus();
    Set_Column_Headers();
}

void frmInterestbyDay::cmdPrevious_Click() {
    // This also covers page 0, where no page has been drawn yet.
    if (mPage <= 1) return;
    Store_Page_Data();
    --mPage;
    auto& u = ui();
    placePageRows([&](int r, int d, QLineEdit* bal, QLineEdit* rate) {
        // No carry-over here: what the days hold, whatever was saved.
        bal->setText(qText(redrawnDayText(dayBal(d), DayTextForm::Pattern)));
        rate->setText(qText(redrawnDayText(dayRate(d), DayTextForm::Plain)));
        // The rule itself shows or hides the rate box here, so this drawing needs no switch on the
        // rate column.
        applyRateBoxRule(rate);
        u.lblDay[r]->show();
        bal->show();
    });
    showPageButtons();
    u.txtDayBal[0]->setFocus();
    Set_Column_Headers();
    Set_Rate_Colors();
}
