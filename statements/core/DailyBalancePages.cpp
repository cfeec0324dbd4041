/*
 * Works out what the daily balance pages show, without touching a window: which days fall on a
 * page, the text of a balance, where a rate comes from and which arrays to start with. Days and
 * rows count from 0 and pages from 1, so a row stands for day firstDayOfPage(page) + row. The
 * functions read their settings and tier tables from a const ModMainState and return an answer for
 * the caller to apply.
 */
#include "statements/core/DailyBalancePages.h"

#include <algorithm>

#include "shared/core/EntryRules.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

bool readsAsDouble(std::string_view text) {
    try {
        numericValue(text);
        return true;
    } catch (const RuntimeError& e) {
        // Overflow is the only error taken as an answer; any other goes on to the caller.
        if (e.number() != ErrOverflow) throw;
        return false;
    }
}

// The largest double has 309 digits before the point.
constexpr size_t kDoubleDigits = 309;

}  // namespace

bool dailyDaysUsable(int days) { return days >= 1 && days <= kDailyMaxDays; }

// A count outside the range gives 0, not a count cut to the maximum.
int dailyArrayDays(int days) { return dailyDaysUsable(days) ? days : 0; }

int firstDayOfPage(int page) { return (page - 1) * kDailyRows; }

int lastDayOfPage(int page) { return page >= kDailyPages ? kDailyMaxDays : firstDayOfPage(page) + kDailyRows - 1; }

// Rounds up: exactly kDailyRows days fill one page, and one day more needs a second.
int dailyPageCount(int days) { return dailyDaysUsable(days) ? (days + kDailyRows - 1) / kDailyRows : 0; }

// days is a count and the row's day an index, hence the strict comparison: with 30 days, row 29 of
// page 1 is shown and row 30 is not.
bool dailyRowShown(int days, int page, int row) { return firstDayOfPage(page) + row < days; }

DailyPageChrome dailyPageChrome(int days, int page) {
    DailyPageChrome c;
    const int first = firstDayOfPage(page);
    c.columnHeading[0] = true;
    // A heading appears with the first day of its column, 11 rows after the one before: on page 1,
    // 11 days show one heading and 12 show two.
    c.columnHeading[1] = days > first + 11;
    c.columnHeading[2] = days > first + 22;
    c.nextShown = page < kDailyPages && days > first + kDailyRows;
    c.previousShown = page > 1;
    return c;
}

std::string dailyRowDate(DayNumber periodStart, int page, int row) {
    return formatDate(addDays(periodStart, firstDayOfPage(page) + row), "mmm d");
}

std::optional<int> carryOverDay(int page, int row) {
    if (row != 0 || page < 2 || page > kDailyPages) return std::nullopt;
    // The last day of the page before; only the top row of a page from the second on has one.
    return firstDayOfPage(page) - 1;
}

std::string dayText(double value, DayTextForm form) {
    return form == DayTextForm::Pattern ? formatNumber(value, kDailyBalancePattern) : numberText(value);
}

// A value of 0 can mean a 0 stored from the box or a day not filled in yet. With 250 carried, a
// day not stored from the box shows 250, while one that was stays blank.
std::string drawnDayText(double value, bool storedFromBox, std::optional<double> carried, DayTextForm form) {
    if (value != 0) return dayText(value, form);
    if (!storedFromBox && carried && *carried != 0) return dayText(*carried, form);
    return {};
}

std::string redrawnDayText(double value, DayTextForm form) { return value != 0 ? dayText(value, form) : std::string(); }

DayTextForm drawnBalanceForm(const ModMainState& s) {
    const bool ledger = s.StatementOptions.gLedgerPass;
    // Each pass looks at its own flag only, so saving the ledger days does not change how
    // collected balances are drawn.
    const bool saved = ledger ? s.DailyBalances.gLedgerDaysSaved : s.DailyBalances.gCollectedDaysSaved;
    return saved ? DayTextForm::Pattern : DayTextForm::Plain;
}

RateColumn rateColumnOf(const ModMainState& s) {
    const AccountOptionsRecord& a = s.AccountOptions;
    // A regular account has stored rates with gCompDays, or with gCompNone under the daily balance
    // method. Stored is tested before tier A and wins if both apply.
    const bool regularStored = a.gAcctRegular && ((a.gCompNone && s.StatementOptions.gMethodDailyBalance) || a.gCompDays);
    if (a.gAcctStepped || regularStored) return RateColumn::Stored;
    if (a.gAcctTierA) return RateColumn::TierA;
    return RateColumn::Hidden;
}

bool hiddenDayTakesCalculatorRate(const ModMainState& s, int16_t bothMinimums, double minADBBox, double dayBal) {
    // The minimum itself is enough: with 500 in the box a balance of 500 takes the rate, and
    // 499.99 does so only when bothMinimums is 1.
    return s.AccountOptions.gAcctRegular && (bothMinimums == 1 || minADBBox <= dayBal);
}

namespace {
bool ledgerADBPass(const StatementOptionsRecord& o) { return o.gLedgerPass && o.gBalanceBasis == 2; }
}  // namespace

RateBoxState rateBoxState(const StatementOptionsRecord& o) {
    // The order matters: rates shown fixed override the editable flag, and the ledger ADB pass
    // counts only for rates that are editable.
    if (o.gRatesShownFixed) return {true, true};
    if (!o.gRatesEditable) return {false, true};
    if (ledgerADBPass(o)) return {true, true};
    return {true, false};
}

uint32_t rateBoxBackColor(const StatementOptionsRecord& o) {
    return o.gRatesEditable && !ledgerADBPass(o) ? kRateBoxEditableColor : kRateBoxGreyColor;
}

// Each amount is the highest balance of its tier. With three tiers and amounts of 1000 and 5000, a
// balance of 1000 is in tier 1, 1000.01 in tier 2 and 6000 in tier 3. A count below 1 gives no
// tier, and one above 10 is treated as 10.
std::optional<int16_t> tierOfBalance(double b, int16_t count, const TierScheduleRecord& t, TierLookup use) {
    const int n = count > 10 ? 10 : count;
    if (n < 1) return std::nullopt;
    if (n == 1 || b <= t.gTierNotExceed[1]) return 1;
    for (int k = 2; k < n; ++k) {
        const double amount = t.gTierNotExceed[k];
        // An amount of 0 ends the search. With amounts of 1000 and 0 in three tiers, a balance of
        // 2000 gets tier 2 for Fill and no tier for Leave.
        if (amount == 0) return use == TierLookup::Fill ? std::optional<int16_t>(static_cast<int16_t>(k)) : std::nullopt;
        if (amount >= b) return static_cast<int16_t>(k);
    }
    return static_cast<int16_t>(n);  // the top tier has no amount of its own
}

namespace {
std::optional<std::string> tierRateText(double b, int16_t count, const ModMainState& s, TierLookup use) {
    const std::optional<int16_t> tier = tierOfBalance(b, count, s.TierSchedule, use);
    if (!tier) return std::nullopt;
    return numberText(s.TierSchedule.gTierRate[*tier]);
}
}  // namespace

std::optional<std::string> fillTierRateText(double b, const ModMainState& s) {
    return tierRateText(b, s.EntryCursor.gRowCount, s, TierLookup::Fill);
}

// Differs from fillTierRateText in two ways: the count comes from the tier schedule instead of the
// entry cursor, and a tier amount of 0 yields no rate.
std::optional<std::string> leaveTierRateText(double b, const ModMainState& s) {
    return tierRateText(b, s.TierSchedule.gTierCount, s, TierLookup::Leave);
}

std::optional<std::string> defaultRateText(const ModMainState& s, double b, std::string_view calculatorRate) {
    const AccountOptionsRecord& a = s.AccountOptions;
    // Goes through a number and back, so the result has numberText's form and not the typed one.
    if (a.gAcctRegular) return numberText(numericValue(calculatorRate));
    if (a.gAcctStepped) return std::nullopt;
    if (isTiered(a)) return fillTierRateText(b, s);
    return std::nullopt;
}

RateOnLeave rateOnBalanceLeave(const ModMainState& s, int row, double b, std::string_view calculatorRate) {
    const AccountOptionsRecord& a = s.AccountOptions;
    if (!a.gCompNone && !a.gCompDays) return {};
    if (a.gAcctRegular && s.StatementOptions.gMethodDailyBalance) {
        const StatementValuesRecord& v = s.StatementValues;
        const RateOnLeave write{RateChange::Write, numberText(numericValue(calculatorRate))};
        // The minimum daily balance decides only when there is no minimum ADB. With a minimum of
        // 300, a balance of 299 empties the rate, as does 0, and 300 writes it. In the other cases
        // any balance except 0 writes it.
        if (v.gMinADB == 0 && v.gMinDailyBalance > 0) return b < v.gMinDailyBalance ? RateOnLeave{RateChange::Empty, {}} : write;
        return b != 0 ? write : RateOnLeave{};
    }
    if (a.gAcctTierA) {
        if (b == 0) return {};
        const std::optional<std::string> rate = leaveTierRateText(b, s);
        return rate ? RateOnLeave{RateChange::Write, *rate} : RateOnLeave{};
    }
    // Row 0 has no row above it on the page to copy from.
    if (a.gAcctStepped && s.StatementOptions.gRatesEditable && row >= 1 && row < kDailyRows)
        return {RateChange::CopyPrevious, {}};
    return {};
}

std::optional<RangeCut> cutToDoubleRange(std::string_view text, std::string_view kind) {
    if (readsAsDouble(text)) return std::nullopt;
    // Only a number's whole digits can run past a double: keep its sign and leading zeros and at
    // most as many digits as the largest double has, one fewer when those still run past it.
    size_t i = text.find_first_not_of(" \t");
    if (i != std::string_view::npos && (text[i] == '-' || text[i] == '+')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    // For a minus sign, two zeros and 400 nines, i is 3 and 312 characters are kept. 309 nines
    // still run past a double, so the loop below drops one and leaves 308.
    std::string cut(text.substr(0, std::min(text.size(), i + kDoubleDigits)));
    while (!cut.empty() && !readsAsDouble(cut)) cut.pop_back();
    return RangeCut{cut, std::string(decimalKindLabel(kind)) +
                             "is too large to be calculated, Your entry has been truncated"};
}

std::string minADBCaption(double minADB) { return "Minimum Required ADB = " + formatNumber(minADB, "##,##0"); }

std::string minDailyBalanceCaption(double minDailyBalance) {
    return "Minimum Required Daily Balance = " + formatNumber(minDailyBalance, "##,##0");
}

DailyArraysSetUp dailyArraysSetUp(const ModMainState& s, double mDays, std::optional<bool> heldLedgerPass) {
    // Tested first, so a requested reset wins over anything saved.
    if (s.StatementOptions.gResetDailyData) return DailyArraysSetUp::FreshClearingReset;
    // Arrays made for another number of days do not fit this period, so they are not loaded.
    if (mDays != static_cast<double>(s.StatementValues.gInterestByDayDays)) return DailyArraysSetUp::Fresh;
    const bool ledger = s.StatementOptions.gLedgerPass;
    // The arrays hold the other pass: the pass opened now gets its own entries back.
    if (heldLedgerPass && *heldLedgerPass != ledger)
        return ledger ? DailyArraysSetUp::LoadLedger : DailyArraysSetUp::LoadCollected;
    // Reached when the held pass is unknown or is this same one; days saved by the other pass then
    // make this pass load its own.
    if (!ledger && s.DailyBalances.gLedgerDaysSaved) return DailyArraysSetUp::LoadCollected;
    if (ledger && s.DailyBalances.gCollectedDaysSaved) return DailyArraysSetUp::LoadLedger;
    return DailyArraysSetUp::Keep;
}
