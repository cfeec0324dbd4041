// The disclosure formulas on shared states built the way the selection and data-entry windows set
// them, edge values included. Each call either raises a documented run-time error (5, 6, 9, 11)
// and has written nothing, or has written finite figures.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Answers the formulas' requests for the raw box texts from two plain strings, so they run without
// a window. The texts are read through the overrides at call time.
struct Boxes : DataEntryBoxes {
    std::string term;
    std::string balance;
    std::string termBoxText() const override { return term; }
    std::string balanceBoxText() const override { return balance; }
};

// A box's text as the key filter lets it through: digits, one point, a leading minus.
std::string boxText(FuzzedDataProvider& in, int maxLength) {
    std::string text;
    if (in.ConsumeBool()) text += '-';
    const int length = in.ConsumeIntegralInRange(0, maxLength);
    bool point = false;
    for (int i = 0; i < length; ++i) {
        const char c = in.PickValueInArray({'0', '1', '2', '3', '5', '9', '.'});
        // A second point is dropped but still uses up a turn, so the text can be shorter than
        // length: the picks 1 . 5 . 2 give "1.52". Length 0 can leave an empty text or a lone
        // minus, and both are wanted as edge cases.
        if (c == '.' && point) continue;
        point = point || c == '.';
        text += c;
    }
    return text;
}

// Numbers are drawn as text and then converted, so a formula gets figures a box can hold, not
// arbitrary doubles. With maxLength 4 the longest text is a minus and four characters, such as
// "-9999".
double boxValue(FuzzedDataProvider& in, int maxLength) { return numericValue(boxText(in, maxLength)); }

// What a call may write, compared before and after a call that raised.
struct Written {
    double gDaysInYear, gCompPeriodLen, gCalcAPY, gInterest, gTotInterest, gRowTerm, gPrincipal;
    int16_t gEntryIndex;
    std::string gRateText, gToleranceResult;
    // Indexed 1 to 10 like gTierAmount; element 0 is never compared.
    double tierAmount[11];
    bool operator==(const Written& o) const {
        // NaN is unequal to itself, so a plain comparison would report a write where a NaN stood
        // untouched before and after the call.
        auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        for (int i = 1; i <= 10; ++i)
            if (!same(tierAmount[i], o.tierAmount[i])) return false;
        return same(gDaysInYear, o.gDaysInYear) && gCompPeriodLen == o.gCompPeriodLen && same(gCalcAPY, o.gCalcAPY) &&
               same(gInterest, o.gInterest) && same(gTotInterest, o.gTotInterest) && same(gRowTerm, o.gRowTerm) &&
               same(gPrincipal, o.gPrincipal) && gEntryIndex == o.gEntryIndex && gRateText == o.gRateText &&
               gToleranceResult == o.gToleranceResult;
    }
};

Written written() {
    const ModMainState& s = ModMain();
    // The braces fill the fields by position, so this list must follow the order in which Written
    // declares them. gCompPeriodLen needs its cast because braces refuse a narrowing conversion,
    // and the final {} zeroes tierAmount before the loop fills it.
    Written w{s.AccountOptions.gDaysInYear, static_cast<double>(s.AccountOptions.gCompPeriodLen),
              s.CalcResults.gCalcAPY,       s.CalcResults.gInterest,
              s.CalcResults.gTotInterest,   s.CalcResults.gRowTerm,
              s.EntryValues.gPrincipal,     s.EntryCursor.gEntryIndex,
              s.CalcResults.gRateText,      s.CalcResults.gToleranceResult,
              {}};
    for (int i = 1; i <= 10; ++i) w.tierAmount[i] = s.TierSchedule.gTierAmount[i];
    return w;
}

bool finiteFigures() {
    const ModMainState& s = ModMain();
    // Covers the floating-point figures of Written. Its texts and integers are left out because
    // they cannot hold an infinity or a NaN.
    bool ok = std::isfinite(s.AccountOptions.gDaysInYear) && std::isfinite(s.CalcResults.gCalcAPY) &&
              std::isfinite(s.CalcResults.gInterest) && std::isfinite(s.CalcResults.gTotInterest) &&
              std::isfinite(s.CalcResults.gRowTerm) && std::isfinite(s.EntryValues.gPrincipal);
    for (int i = 1; i <= 10; ++i) ok = ok && std::isfinite(s.TierSchedule.gTierAmount[i]);
    return ok;
}

// Runs one formula call: a documented error with nothing written, or finite figures.
template <class Call>
bool guarded(const char* name, std::initializer_list<double*> arguments, Call call) {
    // The shared figures and the caller's arguments are both copied before the call, since a
    // formula can change either. The arguments come as pointers so that their values after the
    // call can be compared with these copies.
    const Written before = written();
    std::vector<double> args;
    for (double* a : arguments) args.push_back(*a);
    try {
        // Only a RuntimeError is judged here; an exception of another type passes through to the
        // caller.
        call();
    } catch (const RuntimeError& e) {
        fuzzCheck(isDocumentedError(e.number(), {ErrInvalidCall, ErrOverflow, ErrSubscript, ErrDivisionByZero}),
                  std::string(name) + " raised error " + std::to_string(e.number()));
        fuzzCheck(written() == before, std::string(name) + " wrote into the shared state before raising");
        size_t i = 0;
        for (double* a : arguments) {
            // An argument that was already NaN counts as unchanged when it is still NaN.
            fuzzCheck(*a == args[i] || (std::isnan(*a) && std::isnan(args[i])),
                      std::string(name) + " wrote an argument before raising");
            ++i;
        }
        // False tells the caller that the formula raised, so a chain of calls can stop there.
        return false;
    }
    fuzzCheck(finiteFigures(), std::string(name) + " wrote a figure that is not finite");
    for (double* a : arguments) fuzzCheck(std::isfinite(*a), std::string(name) + " wrote an argument that is not finite");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fuzzMessages();
    // The fuzzer calls this function many times in one process and the formulas work on global
    // state. The switches below only turn flags on, so flags left from the last input must be
    // cleared first or two options of one group could be set together.
    resetModMainForTests();
    ModMainState& s = ModMain();
    s.SessionState.gRoundDigits = 15;

    // The selection window: days in the year, compounding, account type, withdrawals.
    AccountOptionsRecord& o = s.AccountOptions;
    o.gDays365 = in.ConsumeBool();
    // Derived from the other flag, so exactly one length of year is chosen.
    o.gDays366 = !o.gDays365;
    o.gCountFeb29 = in.ConsumeBool();
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: o.gCompNone = true; break;
    case 1: o.gCompDays = true; break;
    case 2: o.gCompMonths = true; break;
    default: o.gCompYears = true; break;
    }
    // Drawn whatever the compounding choice, so zero, negative lengths and lengths that do not
    // suit the chosen option also reach the formulas.
    o.gCompPeriodLen = static_cast<int16_t>(in.ConsumeIntegralInRange(-99, 999));
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: o.gAcctRegular = true; break;
    case 1: o.gAcctStepped = true; break;
    case 2: o.gAcctTierA = true; break;
    default: o.gAcctTierB = true; break;
    }
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: o.gReqWdNone = true; break;
    case 1: o.gReqWdDays = true; break;
    default: o.gReqWdMonths = true; break;
    }

    // The data-entry window's boxes.
    EntryValuesRecord& e = s.EntryValues;
    // One flag picks between a real month and the wider range -9 to 99. Without the first branch
    // few inputs would carry a usable date, and without the second a bad month would not be tried.
    // The year below is drawn the same way.
    e.gBeginMonth = static_cast<int16_t>(in.ConsumeBool() ? in.ConsumeIntegralInRange<int16_t>(1, 12) : in.ConsumeIntegralInRange<int16_t>(-9, 99));
    e.gBeginYear = static_cast<int16_t>(in.ConsumeBool() ? in.ConsumeIntegralInRange<int16_t>(1900, 2100) : in.ConsumeIntegralInRange<int16_t>(0, 9999));
    e.gWdPeriods = boxValue(in, 4);
    e.gWdInterval = boxValue(in, 4);
    Boxes boxes;
    // A term typed (5 characters) or counted from two dates (up to the whole calendar).
    boxes.term = in.ConsumeBool() ? boxText(in, 5) : std::to_string(in.ConsumeIntegralInRange(1, 3652058));
    boxes.balance = boxText(in, 12);
    // Registered before any formula runs, and the numbers below are parsed from the same texts, so
    // text and number agree for the term and the balance.
    setDataEntryBoxes(&boxes);
    double term = numericValue(boxes.term);
    double principal = numericValue(boxes.balance);
    const double rate = boxValue(in, 8);
    const double discAPY = boxValue(in, 8);
    const int den = in.ConsumeIntegralInRange(1, 366);
    // Either a well-formed fraction such as "1/365", whose divisor is at least 1, or arbitrary
    // text that need not be a fraction at all.
    const std::string drf = in.ConsumeBool() ? "1/" + std::to_string(den) : in.ConsumeRandomLengthString(8);
    const int16_t periodNo = static_cast<int16_t>(in.ConsumeIntegralInRange(0, 3));
    s.EntryCursor.gEntryIndex = static_cast<int16_t>(in.ConsumeIntegralInRange(0, 20));

    // The tier schedule window.
    TierScheduleRecord& t = s.TierSchedule;
    t.gTierCount = static_cast<int16_t>(in.ConsumeIntegralInRange(2, 10));
    // All ten rows are filled, even those past gTierCount. The first tier has no lower limit and
    // the tenth no upper one, so gTierAbove[1] and gTierNotExceed[10] are not set.
    for (int i = 1; i <= 10; ++i) {
        t.gTierRate[i] = boxValue(in, 6);
        if (i < 10) t.gTierNotExceed[i] = boxValue(in, 10);
        if (i > 1) t.gTierAbove[i] = boxValue(in, 10);
    }
    // The amount a tier spans: a limit of 5000 above 1000 gives 4000. The limits are drawn
    // independently, so a span can also be zero or negative. Tier 1 has nothing below it, so its
    // span is its limit.
    for (int j = 2; j <= 9; ++j) t.gTierAmount[j] = t.gTierNotExceed[j] - t.gTierAbove[j];
    t.gTierAmount[1] = t.gTierNotExceed[1];

    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        bool failed = in.ConsumeBool();
        guarded("Calc_Account_APY", {&principal, &term},
                [&] { Calc_Account_APY(discAPY, rate, principal, term, drf, periodNo, failed); });
        break;
    }
    case 1: {  // a Method B pass: the tiers up to the pass's tier, then its APY
        // Bounded by gTierCount so that the pass stays within the schedule: with three tiers it
        // ends at tier 1, 2 or 3.
        s.EntryCursor.gCurTier = static_cast<int16_t>(in.ConsumeIntegralInRange<int16_t>(1, t.gTierCount));
        const bool high = in.ConsumeBool();
        s.EntryCursor.gTierEnd = high ? 2 : 1;
        // These two are handed to each tier's call in turn, so whatever one call leaves in them is
        // the input of the next. The tiers must therefore run in ascending order.
        double running = rate;
        double balance = principal;
        for (int16_t tier = 1; tier <= s.EntryCursor.gCurTier; ++tier) {
            // Two rows per tier: tier 3 gives row 6 and tier 10 gives row 20. Only the high pass
            // uses it.
            const int16_t row = static_cast<int16_t>(2 * tier);
            const bool ok = guarded(high ? "Calc_Tier_Interest_High" : "Calc_Tier_Interest_Low", {&running, &balance, &term}, [&] {
                if (high) Calc_Tier_Interest_High(tier, row, discAPY, running, balance, term, drf);
                else Calc_Tier_Interest_Low(tier, discAPY, running, balance, term, drf);
            });
            // After an error the pass is incomplete, so neither the next tier nor the APY step has
            // valid input.
            if (!ok) return 0;
        }
        // The APY step starts from the interest the tier calls left in the shared state. It gets a
        // copy, so guarded can check the argument apart from the shared figure.
        double interest = s.CalcResults.gInterest;
        guarded("Calc_Tiered_APY", {&interest, &term}, [&] { Calc_Tiered_APY(interest, e.gPrincipal, term, discAPY); });
        break;
    }
    case 2: {
        // These shared inputs are set before guarded takes its snapshot; set inside the call,
        // gTotInterest and gPrincipal would look like writes by the formula.
        s.CalcResults.gTotInterest = boxValue(in, 10);
        s.StepSchedule.gTotTerm = boxValue(in, 7);
        e.gPrincipal = principal;
        guarded("Calc_APY_From_Interest", {}, [&] { Calc_APY_From_Interest(discAPY, principal, rate, drf); });
        break;
    }
    default: {
        double interest = 0;
        // den is reused as a whole number from 1 to 366, so this argument is never zero here.
        guarded("Calc_Interest_Years", {&principal, &interest}, [&] {
            Calc_Interest_Years(rate, static_cast<double>(den), principal, interest);
        });
        break;
    }
    }
    setDataEntryBoxes(nullptr);
    return 0;
}
