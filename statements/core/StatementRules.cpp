/*
 * Decides which interest method a statement uses, checks the calculator's entries, and moves
 * values between the window and the shared ModMain state. The account and compounding flags come
 * from that state, the minimums and options from the view passed in. checkForErrors and
 * setInterest only return their findings, and the matching applyToState overload writes them. The
 * factor, entry and daily balance request functions write to the state directly. Order matters:
 * interestMethod reads the stored gMethodADB flag, so the result of setInterest depends on what
 * was stored before it ran.
 */
#include "statements/core/StatementRules.h"

#include "shared/core/Dates.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

// interestCheck compares the trimmed label text with these captions character for character, so
// the run of blanks before the colon is part of the match.
const char* const kInterestCaptionADB = "Interest Amount (ADB Method)               :";
const char* const kInterestCaptionDailyBalance = "Interest Amount (Daily Balance Method)     :";
// Has fewer blanks before the colon than kInterestCaptionADB, so it equals neither method caption
// and interestCheck lets an empty amount pass under it.
const char* const kInterestCaptionAtDesign = "Interest Amount (ADB Method)            :";
const char* const kKeyEntryErrorTitle = "Key Entry Error";
const char* const kMinimumsMessage =
    "Values entered for Minimum ADB and Minimum Daily Balance \r"
    "        are not valid for the selected Statement Type and \r"
    "                            Interest Calculation Method";

namespace {

const char* const kVariableRateADB = "Daily Balance Method is the only valid method for Variable rate accounts ";
const char* const kVariableRateCalculate =
    "For Variable Rate Accounts\r"
    "Minimum ADB > 0 and Minimum Daily Balance = 0 is invalid\r"
    "Please try again";
const char* const kVariableRateCompute =
    "                       For Variable Rate Accounts\r"
    "Minimum ADB > 0 and Minimum Daily Balance = 0 is invalid\r"
    "                             Please try again";
const char* const kInvalidFactor = "Please enter a valid Daily Rate Factor";

// With two arguments the start stays kNoSelection, so selects() is false and the message can only
// move the focus.
EntryMessage message(std::string text, std::string focus, int start = EntryMessage::kNoSelection, int length = 0) {
    return EntryMessage{std::move(text), std::move(focus), start, length};
}

// The account kinds and compoundings the rules tell apart.
enum class Account { Regular, Variable, TierA, TierB, Unknown };
enum class Compounding { None, Days, Other };

// The order of the tests settles the kind when several flags are set: a tier flag wins over
// gAcctStepped, which wins over gAcctRegular. Unknown is neither variable nor fixed rate, so rules
// that ask for one of those skip it.
Account account() {
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    if (o.gAcctTierA) return Account::TierA;
    if (o.gAcctTierB) return Account::TierB;
    if (o.gAcctStepped) return Account::Variable;
    if (o.gAcctRegular) return Account::Regular;
    return Account::Unknown;
}

// gCompNone wins if both flags are set. Other also covers the case where neither flag is set.
Compounding compounding() {
    const AccountOptionsRecord& o = ModMain().AccountOptions;
    if (o.gCompNone) return Compounding::None;
    if (o.gCompDays) return Compounding::Days;
    return Compounding::Other;
}

bool fixedRateKind(Account a) { return a == Account::Regular || a == Account::TierA || a == Account::TierB; }

struct Minimums {
    double a;  // minimum ADB
    double b;  // minimum daily balance
};

Minimums minimums(const StatementCalculatorView& view) {
    return {numericValue(view.txtMinADB), numericValue(view.txtMinDBal)};
}

// The method of a fixed-rate account by its minimums; `chosen` where the examiner's choice holds.
int16_t tableMethod(Account acct, Compounding comp, Minimums m, int16_t chosen) {
    // A negative minimum gives method 1 before the examiner's choice is looked at.
    if (m.a < 0 || m.b < 0) return 1;
    if (m.a == 0 && m.b == 0) return chosen;
    if (m.a > 0 && m.b == 0) return 1;
    if (m.a == 0 && m.b > 0) return 2;
    // Both minimums are above 0 by this point. With 500 and 100, a tiered account with Days
    // compounding gets 1 even if daily balance was chosen, while a Regular account keeps the
    // choice.
    const bool tierDays = comp == Compounding::Days && (acct == Account::TierA || acct == Account::TierB);
    return tierDays ? 1 : chosen;
}

// setInterest calls this only for accounts that are not variable rate and do not use the
// additional formula, as it fixes those at method 2 itself.
int16_t interestMethod(const StatementCalculatorView& view, Account acct, Compounding comp, Minimums m,
                       int16_t permitted) {
    if (comp == Compounding::Other) {
        if (m.a > 0 && m.b == 0) return 1;
        // Under Other compounding adbPermitted gives 1 only to Regular accounts. A tiered account
        // with both minimums 0 therefore gets 2 here, and only a Regular one reaches the option on
        // the next line.
        if ((m.a == 0 && m.b > 0) || permitted != 1) return 2;
        return view.optDailyBal ? 2 : 1;
    }
    if (!fixedRateKind(acct)) return 1;
    // The choice comes from the stored flag, not from the option buttons, so it is the method last
    // written to the shared state.
    int16_t chosen = ModMain().StatementOptions.gMethodADB ? 1 : 2;
    // TierB with Days is the exception that reads the live options: 2 needs daily balance selected
    // and ADB not selected, and anything else gives 1.
    if (acct == Account::TierB && comp == Compounding::Days) chosen = view.optDailyBal && !view.optADB ? 2 : 1;
    return tableMethod(acct, comp, m, chosen);
}

// Needs s.gMethodDailyBalance settled first, because most branches depend on it. Both modes start
// false in the setting, so a case that assigns nothing, such as Other compounding, leaves them
// off.
void setRateModes(InterestMethodSetting& s, const StatementCalculatorView& view, const StatementSelectionView& sel,
                  Account acct, Compounding comp, Minimums m) {
    const bool dailyBalance = s.gMethodDailyBalance;
    const bool zeroZero = m.a == 0 && m.b == 0;
    const bool zeroPositive = m.a == 0 && m.b > 0;
    const bool positiveZero = m.a > 0 && m.b == 0;
    const bool bothPositive = m.a > 0 && m.b > 0;
    if (comp == Compounding::None) {
        switch (acct) {
        case Account::Regular:
            // Two positive minimums are the combination left out: 0 and 100 or 500 and 0 turn the
            // mode on, 500 and 100 do not.
            s.gRatesShownFixed = dailyBalance && (zeroZero || zeroPositive || positiveZero);
            break;
        case Account::Variable:
            s.gRatesEditable = dailyBalance && m.a >= 0 && m.b >= 0;
            break;
        case Account::TierA: {
            // True when only collected balances are used, the case balanceBasisOf numbers 3.
            const bool ledgerApart = view.optLColl_No && view.optLADBNo;
            // The additional formula turns the mode on whatever the minimums are. Without it, a
            // positive minimum ADB with a zero daily minimum keeps it off, and so does the
            // collected-only case.
            s.gRatesShownFixed =
                dailyBalance && (sel.optFormulaYes || (!ledgerApart && (zeroZero || bothPositive || zeroPositive)));
            break;
        }
        // TierB and Unknown accounts get neither mode without compounding.
        default:
            break;
        }
    } else if (comp == Compounding::Days) {
        // A variable-rate account may edit its rates here under either method and any minimums.
        // The fixed-rate kinds need the daily balance method and a minimum ADB of 0, so 0 and 100
        // qualifies but 500 and 100 does not.
        if (acct == Account::Variable)
            s.gRatesEditable = true;
        else if (fixedRateKind(acct))
            s.gRatesShownFixed = dailyBalance && m.a == 0 && m.b >= 0;
    }
}

// Fails unless the days box holds a number from 1 to 96.
bool daysInRange(const std::string& text) {
    // The range test accepts fractions, so 1.5 passes; prepareDailyBalanceRequest later turns the
    // text into a whole number.
    const double days = numericValue(text);
    return !(days < 1 || days > 96 || trimBlanks(text).empty() || !isNumber(text));
}

}  // namespace

// The values are copied in the member order of StatementSelectionView. The two text members sit
// side by side, so swapping them would still compile and exchange their meanings.
StatementSelectionView selectionView(const StatementSelectionBoxes& boxes) {
    return {boxes.optFormulaYes(), boxes.txtDCompounding(), boxes.txtDCPeriod(), boxes.opt229yes()};
}

void showKeyEntryError(const std::string& text) { showMessage(text, Msg::OkOnly + Msg::Exclamation, kKeyEntryErrorTitle); }

std::optional<double> dailyRateDenominator(const std::string& factorText) {
    const std::string s = trimBlanks(factorText);
    // Positions count from 0, so the slash must be the second character. That also guarantees at
    // least two characters, which keeps substr(2) in range; for "1/" it yields an empty text.
    if (s.find('/') != 1) return std::nullopt;
    const double d = numericValue(std::string_view(s).substr(2));
    // Written as a negated comparison so that a value that is not a number is refused along with 0
    // and negatives.
    if (!(d > 0)) return std::nullopt;
    return d;
}

std::optional<DailyRateBasis> dailyRateBasis(const std::string& factorText, const std::string& rateText) {
    const std::optional<double> d = dailyRateDenominator(factorText);
    if (!d) return std::nullopt;
    // The denominator is above 0 here, so the second division cannot be by zero. A rate of 5 with
    // "1/365" gives 5 / 100 = 0.05, then 0.05 / 365, about 0.000137 before rounding.
    double rate = checkedDivide(checkedDivide(numericValue(rateText), 100), *d);
    Round_Value(rate, 0);
    return DailyRateBasis{*d, rate};
}

bool applyDailyRateFactor(const std::string& factorText, const std::string& rateText) {
    const std::optional<DailyRateBasis> basis = dailyRateBasis(factorText, rateText);
    if (!basis) return false;
    ModMain().AccountOptions.gDaysInYear = basis->daysInYear;
    ModMain().StatementValues.gDailyRate = basis->dailyRate;
    return true;
}

// With neither ledger option selected the result is 2. optLColl_No overrides the first line: 2
// with the ledger ADB wanted, 3 without it.
int16_t balanceBasisOf(bool optLColl_Yes, bool optLColl_No, bool optLADBYes) {
    int16_t basis = optLColl_Yes ? 1 : 2;
    if (optLColl_No) basis = optLADBYes ? 2 : 3;
    return basis;
}

int16_t adbPermitted(const StatementSelectionView& selection) {
    const Account acct = account();
    if (acct == Account::Variable) return 0;
    const Compounding comp = compounding();
    if (acct == Account::Regular) return 1;
    if ((acct == Account::TierA || acct == Account::TierB) && comp == Compounding::None) return 1;
    // Tiered accounts with compounding get this far. Days with "1" in the box permits ADB, while
    // "7" does not.
    if (comp == Compounding::Days && numericValue(selection.txtDCompounding) == 1) return 1;
    return 0;
}

MinimumsCheck checkForErrors(const StatementCalculatorView& view, const StatementSelectionView& selection) {
    MinimumsCheck check;
    check.gADBPermitted = adbPermitted(selection);
    const Minimums m = minimums(view);
    const Account acct = account();
    const bool noneOrDays = compounding() != Compounding::Other;
    // Set before the compounding test below, so two positive minimums warn under Other compounding
    // too. A warning and a rejection can both be returned, as for a variable-rate account with ADB
    // selected.
    if (m.a > 0 && m.b > 0) check.warning = message(kMinimumsMessage, "txtMinADB");
    if (!noneOrDays) return check;
    if (view.optADB) {
        // With ADB selected, a fixed-rate account is refused for minimums such as 0 and 100, but a
        // variable-rate account is refused whatever its minimums are.
        if (fixedRateKind(acct) && m.a == 0 && m.b > 0)
            check.rejection = message(kMinimumsMessage, "txtMinADB");
        else if (acct == Account::Variable)
            check.rejection = message(kVariableRateADB, "txtMinADB");
    } else if (m.a > 0 && m.b == 0) {
        // Reached when ADB is not selected and the minimums are like 500 and 0. The additional
        // formula switches which accounts are refused: variable rate with it, the fixed-rate kinds
        // without it.
        const bool applies = selection.optFormulaYes ? acct == Account::Variable : fixedRateKind(acct);
        if (applies) check.rejection = message(kMinimumsMessage, "txtMinADB");
    }
    return check;
}

// Resets the method to 1, so a result of setInterest must be applied after this one to remain in
// effect.
void applyToState(const MinimumsCheck& check) {
    StatementOptionsRecord& s = ModMain().StatementOptions;
    s.gADBPermitted = check.gADBPermitted;
    s.gInterestMethod = 1;
}

InterestMethodSetting setInterest(const StatementCalculatorView& view, const StatementSelectionView& selection) {
    InterestMethodSetting s;
    const Account acct = account();
    const Compounding comp = compounding();
    const Minimums m = minimums(view);
    s.gADBPermitted = adbPermitted(selection);

    // A copy that shows the options as they will stand once the window has followed the result.
    // The method flags and rate modes are worked out from it, while the caller's view stays
    // unchanged.
    StatementCalculatorView after = view;
    if (acct == Account::Variable || selection.optFormulaYes) {
        s.gInterestMethod = 2;
        s.dailyBalanceOnly = true;
        after.optDailyBal = true;
        after.optADB = false;
    } else {
        s.gInterestMethod = interestMethod(view, acct, comp, m, s.gADBPermitted);
    }

    const StatementOptionsRecord& flags = ModMain().StatementOptions;
    // Start from the stored flags so that setRateModes still has a method to go by when neither
    // option is selected.
    s.gMethodADB = flags.gMethodADB;
    s.gMethodDailyBalance = flags.gMethodDailyBalance;
    if (after.optADB || after.optDailyBal) {
        s.methodFlagsCopied = true;
        s.gMethodADB = after.optADB;
        s.gMethodDailyBalance = !after.optADB;
    }
    s.txtIntRateEnabled = acct == Account::Regular;
    setRateModes(s, after, selection, acct, comp, m);
    return s;
}

void applyToState(const InterestMethodSetting& setting) {
    StatementOptionsRecord& s = ModMain().StatementOptions;
    s.gADBPermitted = setting.gADBPermitted;
    s.gInterestMethod = setting.gInterestMethod;
    // Without a selected option the stored method flags are left alone. The two rate modes below
    // are written each time, which clears a mode left from an earlier setting.
    if (setting.methodFlagsCopied) {
        s.gMethodADB = setting.gMethodADB;
        s.gMethodDailyBalance = setting.gMethodDailyBalance;
    }
    s.gRatesShownFixed = setting.gRatesShownFixed;
    s.gRatesEditable = setting.gRatesEditable;
}

std::optional<EntryMessage> validateEntries(const StatementCalculatorView& view) {
    auto blankOrNotNumber = [](const std::string& text) { return trimBlanks(text).empty() || !isNumber(text); };
    if (blankOrNotNumber(view.txtMinADB))
        return message("Please enter a valid Minimum ADB amount or Zero", "txtMinADB", 0, 20);
    if (blankOrNotNumber(view.txtMinDBal))
        return message("Please enter a valid Minimum daily balance or Zero", "txtMinDBal", 0, 20);
    if (trimBlanks(view.txtDClApy).empty() || numericValue(view.txtDClApy) == 0 || !isNumber(view.txtDClApy))
        return message("Please enter a valid Disclosed APY percentage", "txtDClApy", 0, 20);
    // A disabled rate box is not checked; setInterest asks for it to be enabled only for Regular
    // accounts.
    if (view.txtIntRateEnabled &&
        (trimBlanks(view.txtIntRate).empty() || trimBlanks(view.txtIntRate) == "0" || !isNumber(view.txtIntRate)))
        return message("Please enter a valid Interest Rate", "txtIntRate", 0, 20);

    const std::string factor = trimBlanks(view.txtDRFactor);
    if (factor.empty() || factor == "0") return message(kInvalidFactor, "txtDRFactor", 2, 3);
    if (view.txtDRFactor.find('/') == std::string::npos) return message(kInvalidFactor, "txtDRFactor", 0, 20);
    if (factor.size() < 3) return message(kInvalidFactor, "txtDRFactor", 0, 20);
    // A factor must name its days in the year after a one-character numerator.
    if (factor.find('/') != 1) return message(kInvalidFactor, "txtDRFactor", 0, 20);
    // Reached by texts such as "1/abc" or "1/000". Starting at 2 for 3 characters selects the part
    // after the slash, so the examiner can type over it.
    if (!dailyRateDenominator(factor)) return message(kInvalidFactor, "txtDRFactor", 2, 3);

    if (!view.optADB && !view.optDailyBal) return message("Choose one of the types of the Interest Calculation.", "");
    if (view.txtLedgerdaysEnabled && !daysInRange(view.txtLedgerdays))
        return message("The valid Ledger Days range is 1 to 96, inclusive", "txtLedgerdays", 0, 20);
    if (view.txtColDaysEnabled && !daysInRange(view.txtColDays))
        return message("The valid Collected Days range is 1 to 96, inclusive", "txtColDays", 0, 20);
    return std::nullopt;
}

std::optional<EntryMessage> interestCheck(const StatementCalculatorView& view) {
    if (!trimBlanks(view.txtIntAmt).empty() && isNumber(view.txtIntAmt)) return std::nullopt;
    const std::string caption = trimBlanks(view.lblIntType);
    if (caption == kInterestCaptionADB) return message("Please enter a valid interest for ADB Method", "txtIntAmt");
    if (caption == kInterestCaptionDailyBalance)
        return message("Please enter a valid interest in for Daily Balance Method", "txtIntAmt");
    return std::nullopt;
}

std::optional<EntryMessage> variableRateCheck(const StatementCalculatorView& view, VariableRateWording wording) {
    const Minimums m = minimums(view);
    // Reads gAcctStepped directly, without the precedence that account() gives the tier flags.
    if (!(m.a > 0 && m.b == 0 && ModMain().AccountOptions.gAcctStepped)) return std::nullopt;
    return message(wording == VariableRateWording::Compute ? kVariableRateCompute : kVariableRateCalculate, "");
}

void storeStatementEntries(const StatementCalculatorView& view, bool withFactorText) {
    ModMainState& s = ModMain();
    const Minimums m = minimums(view);
    s.StatementValues.gMinADB = m.a;
    s.StatementValues.gMinDailyBalance = m.b;
    // Both flags follow the options as they are, so with neither selected both become false.
    // applyToState for the interest method keeps the old flags in that case.
    s.StatementOptions.gMethodADB = view.optADB;
    s.StatementOptions.gMethodDailyBalance = view.optDailyBal;
    if (withFactorText) s.EntryValues.gDRFText = view.txtDRFactor;
}

void prepareDailyBalanceRequest(bool ledgerPass, const std::string& daysText) {
    ModMainState& s = ModMain();
    const int16_t days = toInt16(numericValue(daysText));
    StatementValuesRecord& v = s.StatementValues;
    // kZeroDate stands for no chosen date. The default is filled in before the copy below, so the
    // running date begins at the period start in either case.
    if (v.gPeriodStartDate == kZeroDate) v.gPeriodStartDate = todayDate();
    v.gWorkDate = v.gPeriodStartDate;
    s.StatementOptions.gLedgerPass = ledgerPass;
    v.gInterestByDayDays = days;
}

ComputedBoxTexts computedBoxTexts(bool ledgerPass, bool optFormulaYes) {
    const ModMainState& s = ModMain();
    const StatementValuesRecord& v = s.StatementValues;
    // With minimums 0 and 100, a computed ADB of 80 leaves the interest empty and one of 100 shows
    // it. The ledger pass narrows this: it blanks only when the method is not 2 and the additional
    // formula is off.
    bool blank = v.gMinADB == 0 && v.gMinDailyBalance > 0 && v.gComputedADB < v.gMinDailyBalance;
    if (ledgerPass) blank = blank && s.StatementOptions.gInterestMethod != 2 && !optFormulaYes;
    return {formatNumber(v.gComputedADB, "######0.00"), blank ? std::string() : formatNumber(v.gInterestAmount, "######0.00")};
}
