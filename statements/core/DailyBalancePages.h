#pragma once
// What the daily balance window shows: its pages of 33 rows, the dates and texts of the rows,
// which headings and buttons are shown, the rate boxes' state, colour and default rates, and
// how its day arrays are set up at an opening. The window only applies these.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"

inline constexpr int kDailyRows = 33;  // rows of a page: 11 in each of three columns
inline constexpr int kDailyPages = 3;
inline constexpr int kDailyMaxDays = 96;
inline constexpr char kDailyBalancePattern[] = "######0.00";

// A day count the window can show: 1 to 96.
bool dailyDaysUsable(int days);
// The days the arrays are sized for: the count when usable, else 0 (no arrays).
int dailyArrayDays(int days);

int firstDayOfPage(int page);  // 0, 33, 66
int lastDayOfPage(int page);   // 32, 65, 96: the bound of a page's store
int dailyPageCount(int days);  // pages the days fill, 0 for an unusable count
bool dailyRowShown(int days, int page, int row);

// Headings, Next and Previous as they stand once page `page` is on screen, however it was reached.
struct DailyPageChrome {
    bool columnHeading[3] = {};  // Label3(0..2)
    bool nextShown = false;
    bool previousShown = false;
};
DailyPageChrome dailyPageChrome(int days, int page);

// The date of a row, "mmm d".
std::string dailyRowDate(DayNumber periodStart, int page, int row);

// The day whose value row 0 of a page carries over when its own day has none: 32 on page 2, 65
// on page 3; none elsewhere.
std::optional<int> carryOverDay(int page, int row);

enum class DayTextForm { Pattern, Plain };  // "######0.00", or the plain number text
std::string dayText(double value, DayTextForm form);

// A box's text when the set-up or Next draws its page. A day not yet stored from its box in this
// pass, with no value, takes the carried value (when there is one and it is not 0); a stored 0
// is empty and stays 0.
std::string drawnDayText(double value, bool storedFromBox, std::optional<double> carried, DayTextForm form);
// A box's text when Previous draws its page: the value, empty for 0.
std::string redrawnDayText(double value, DayTextForm form);
// The form of the balances drawn by the set-up and Next: the pattern once the pass was saved.
DayTextForm drawnBalanceForm(const ModMainState& s);

// The rate column of the page drawing, by account.
enum class RateColumn {
    Stored,  // the day rates are shown (stepped; regular with the daily balance method or by days)
    TierA,   // the tier rates the balances put there
    Hidden,  // regular with no compounding and the ADB method; Tier B
};
RateColumn rateColumnOf(const ModMainState& s);
// A hidden rate column: the day takes the calculator's rate (regular accounts only).
bool hiddenDayTakesCalculatorRate(const ModMainState& s, int16_t bothMinimums, double minADBBox, double dayBal);

struct RateBoxState {
    bool shown = false;
    bool locked = false;  // no focus, no typing
};
RateBoxState rateBoxState(const StatementOptionsRecord& o);
inline constexpr uint32_t kRateBoxEditableColor = 0x80000009;
inline constexpr uint32_t kRateBoxGreyColor = 0xC0C0C0;
uint32_t rateBoxBackColor(const StatementOptionsRecord& o);

// The tier of a balance among `count` tiers by their "not exceeding" amounts; the top tier takes
// every balance above the amount below it. An amount of 0 below the top tier ends the search:
// the default-rate fill takes that tier, a balance being left none.
enum class TierLookup { Fill, Leave };
std::optional<int16_t> tierOfBalance(double b, int16_t count, const TierScheduleRecord& t, TierLookup use);
// The tier rate as a rate box shows it: the fill by gRowCount, a balance being left by gTierCount.
std::optional<std::string> fillTierRateText(double b, const ModMainState& s);
std::optional<std::string> leaveTierRateText(double b, const ModMainState& s);

// The rate an empty rate box is filled with when its page is stored; none for a stepped account.
std::optional<std::string> defaultRateText(const ModMainState& s, double b, std::string_view calculatorRate);

// What leaving a balance box does to its row's rate box (the balance text itself is then
// rewritten in the pattern in every case).
enum class RateChange { Keep, Empty, Write, CopyPrevious };
struct RateOnLeave {
    RateChange change = RateChange::Keep;
    std::string text;  // for Write
};
RateOnLeave rateOnBalanceLeave(const ModMainState& s, int row, double b, std::string_view calculatorRate);

// A balance or rate box's text whose number no double holds (309 digits or more before the
// point): the longest leading part that one does, and the message of its cut ("Balance ",
// "Interest Rate " as the decimals' message names the kind). None for a text that reads.
struct RangeCut {
    std::string text;
    std::string message;
};
std::optional<RangeCut> cutToDoubleRange(std::string_view text, std::string_view kind);

// "Minimum Required ADB = " and "Minimum Required Daily Balance = " with their amounts.
std::string minADBCaption(double minADB);
std::string minDailyBalanceCaption(double minDailyBalance);

// How an opening sets up the window's day arrays.
enum class DailyArraysSetUp {
    FreshClearingReset,  // new arrays, all zero, shared ones too; gResetDailyData cleared
    Fresh,               // the same, gResetDailyData left alone
    LoadLedger,          // from the shared ledger arrays
    LoadCollected,       // from the shared collected arrays
    Keep,                // what the window held when it last closed
};
// heldLedgerPass: the pass the window's arrays hold, none before any set-up.
DailyArraysSetUp dailyArraysSetUp(const ModMainState& s, double mDays, std::optional<bool> heldLedgerPass);
