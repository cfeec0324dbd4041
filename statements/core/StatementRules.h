#pragma once
// The interest method rules and the entry checks of the statement calculator, on a plain view of
// its controls. Each rule returns what the window must do (messages, focus, selection, what to
// enable or select) and the values it leaves in the shared state; the window applies them in one
// place, and the shared state through the apply functions below.
#include <cstdint>
#include <optional>
#include <string>

#include "statements/core/WindowBoxes.h"

// What the rules read of frmCallStatement: its boxes' texts and its options' states.
struct StatementCalculatorView {
    std::string txtMinADB;
    std::string txtMinDBal;
    std::string txtDClApy;
    std::string txtIntRate;
    std::string txtDRFactor;
    std::string txtLedgerdays;
    std::string txtColDays;
    std::string txtADBLedgerBalance;
    std::string txtADBCollectedBalance;
    std::string txtIntAmt;
    bool txtIntRateEnabled = false;
    bool txtLedgerdaysEnabled = false;
    bool txtColDaysEnabled = false;
    bool optADB = false;
    bool optDailyBal = false;
    bool optLColl_Yes = false;
    bool optLColl_No = false;
    bool optLADBYes = false;
    bool optLADBNo = false;
    std::string lblIntType;  // the interest caption
};

// What the rules read of the hidden selection window.
struct StatementSelectionView {
    bool optFormulaYes = false;
    std::string txtDCompounding;  // days between compoundings
    std::string txtDCPeriod;      // days in the compounding period of the additional formula
    bool opt229yes = false;
};

// The registered selection window's options as they are now.
StatementSelectionView selectionView(const StatementSelectionBoxes& boxes = statementSelectionBoxes());

// The interest captions the method options write.
extern const char* const kInterestCaptionADB;           // "Interest Amount (ADB Method)               :"
extern const char* const kInterestCaptionDailyBalance;  // "Interest Amount (Daily Balance Method)     :"
// The caption the label has before either option has written one.
extern const char* const kInterestCaptionAtDesign;

extern const char* const kKeyEntryErrorTitle;  // "Key Entry Error"
// The warning and rejection of two minimums that do not fit the statement type and method.
extern const char* const kMinimumsMessage;

// A message of the calculator and where it leaves the examiner.
struct EntryMessage {
    static constexpr int kNoSelection = -1;
    std::string text;
    std::string focus;  // the control to focus afterwards; empty: the focus is not moved
    int selectionStart = kNoSelection;
    int selectionLength = 0;

    bool movesFocus() const { return !focus.empty(); }
    bool selects() const { return selectionStart != kNoSelection; }
};

// Shows the text titled "Key Entry Error" with the exclamation icon and OK.
void showKeyEntryError(const std::string& text);

// The days-in-year basis and daily rate a daily rate factor gives.
struct DailyRateBasis {
    double daysInYear = 0;  // the denominator
    double dailyRate = 0;   // rate / 100 / denominator, at the fine rounding
};

// The denominator of a factor whose trimmed text has its first "/" as the second character and a
// value above 0 after it ("1/365", " 1/366 "); none otherwise ("10/365", "1/0", "1/abc", "1/-365").
std::optional<double> dailyRateDenominator(const std::string& factorText);

// The basis of the factor at the rate (the rate's numeric value); none when the factor has no
// usable denominator.
std::optional<DailyRateBasis> dailyRateBasis(const std::string& factorText, const std::string& rateText);

// gDaysInYear and gDailyRate from the factor; nothing changes when it has no usable denominator.
// True when they were written.
bool applyDailyRateFactor(const std::string& factorText, const std::string& rateText);

// 1 ledger equals collected, 2 ledger ADB wanted, 3 collected balances only.
int16_t balanceBasisOf(bool optLColl_Yes, bool optLColl_No, bool optLADBYes);

// 1 when the account may use the ADB method: not variable rate, and Regular, or tiered with
// compounding None, or compounded every day.
int16_t adbPermitted(const StatementSelectionView& selection);

// The minimum-balance rules of the chosen method. With them gInterestMethod goes back to 1.
struct MinimumsCheck {
    int16_t gADBPermitted = 0;
    std::optional<EntryMessage> warning;    // both minimums positive: shown, the entries stay valid
    std::optional<EntryMessage> rejection;  // shown after the warning; the entries are not valid
};
MinimumsCheck checkForErrors(const StatementCalculatorView& view, const StatementSelectionView& selection);
void applyToState(const MinimumsCheck& check);

// The interest method in effect and what goes with it.
struct InterestMethodSetting {
    int16_t gADBPermitted = 0;
    int16_t gInterestMethod = 1;
    // Variable rate or the additional formula: fraIntCalcMethod disabled and optDailyBal selected
    // (its click handler runs).
    bool dailyBalanceOnly = false;
    // The method flags copied from the options once the above is done; false when neither option
    // is selected, and the flags stay as they were.
    bool methodFlagsCopied = false;
    bool gMethodADB = false;
    bool gMethodDailyBalance = false;
    bool txtIntRateEnabled = false;
    // The modes of the daily balance window.
    bool gRatesShownFixed = false;
    bool gRatesEditable = false;
};
InterestMethodSetting setInterest(const StatementCalculatorView& view, const StatementSelectionView& selection);
void applyToState(const InterestMethodSetting& setting);

// The first entry that cannot be used, in the order the calculator checks them; none when every
// entry is valid.
std::optional<EntryMessage> validateEntries(const StatementCalculatorView& view);

// The interest box must hold a number under either method caption (each names its method in its
// message); under another caption it passes.
std::optional<EntryMessage> interestCheck(const StatementCalculatorView& view);

// The variable-rate account's refusal of a minimum ADB above 0 with a minimum daily balance of 0.
// The Compute buttons pad its first and last line.
enum class VariableRateWording { Calculate, Compute };
std::optional<EntryMessage> variableRateCheck(const StatementCalculatorView& view, VariableRateWording wording);

// The minimums and the method as the buttons store them; Calculate stores the factor text too.
void storeStatementEntries(const StatementCalculatorView& view, bool withFactorText);

// What the daily balance window expects of its opener: the period start (today when none was
// chosen) and the running date, the pass, and the pass's days (16-bit, half to even).
void prepareDailyBalanceRequest(bool ledgerPass, const std::string& daysText);

// The texts a Compute button writes into the pass's ADB box and into txtIntAmt from the daily
// balance window's results; the interest is empty when the pass's blank rule holds.
struct ComputedBoxTexts {
    std::string adb;
    std::string interest;
};
ComputedBoxTexts computedBoxTexts(bool ledgerPass, bool optFormulaYes);
