// The statement engines on inputs built the way the calculator and the daily balance window set
// them: the APY earned from the calculator's boxes, the ADB and the interest by day from a pass of
// day balances. Each either raises a documented run-time error and writes nothing, or gives
// finite figures.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "statements/core/ApyEarned.h"
#include "statements/core/InterestByDay.h"
#include "statements/core/StatementRules.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::string boxText(FuzzedDataProvider& in, int maxLength) {
    // One value in sixteen leads to arbitrary text instead of typed digits. Once the input is used
    // up the draw gives 0, so the remaining boxes come out empty.
    if (in.ConsumeIntegralInRange(0, 15) == 0) return in.ConsumeRandomLengthString(static_cast<size_t>(maxLength));
    std::string text;
    if (in.ConsumeIntegralInRange(0, 5) == 0) text += '-';
    const int length = in.ConsumeIntegralInRange(0, maxLength);
    bool point = false;
    for (int i = 0; i < length; ++i) {
        const char c = in.PickValueInArray({'0', '1', '2', '3', '5', '9', '.'});
        // A repeated point is skipped without a replacement, so the text can be shorter than
        // length.
        if (c == '.' && point) continue;
        point = point || c == '.';
        text += c;
    }
    return text;
}

double boxValue(FuzzedDataProvider& in, int maxLength) { return numericValue(boxText(in, maxLength)); }

void checkApyEarned(FuzzedDataProvider& in) {
    StatementCalculatorView view;
    view.txtMinADB = boxText(in, 12);
    view.txtMinDBal = boxText(in, 12);
    view.txtDClApy = boxText(in, 8);
    view.txtIntRate = boxText(in, 8);
    view.txtDRFactor = in.ConsumeBool() ? "1/365" : in.ConsumeRandomLengthString(8);
    view.txtLedgerdays = boxText(in, 2);
    view.txtColDays = boxText(in, 2);
    view.txtADBLedgerBalance = boxText(in, 14);
    view.txtADBCollectedBalance = boxText(in, 14);
    view.txtIntAmt = boxText(in, 12);
    view.optADB = in.ConsumeBool();
    // The opposite of optADB, as in a pair of option buttons. The caption below is drawn
    // separately and need not match the choice.
    view.optDailyBal = !view.optADB;
    view.lblIntType = in.PickValueInArray({kInterestCaptionADB, kInterestCaptionDailyBalance, kInterestCaptionAtDesign});
    StatementSelectionView selection;
    selection.optFormulaYes = in.ConsumeBool();
    selection.txtDCompounding = boxText(in, 3);
    selection.txtDCPeriod = boxText(in, 3);
    selection.opt229yes = in.ConsumeBool();
    const int16_t basis = static_cast<int16_t>(in.ConsumeIntegralInRange(0, 4));

    ModMainState& s = ModMain();
    // Marks that show whether a call wrote: if 7, 7 and "before" are still there afterwards, these
    // fields were left alone.
    s.StatementValues.gInterestAmount = 7;
    s.CalcResults.gCalcAPY = 7;
    s.CalcResults.gToleranceResult = "before";
    try {
        // A returned message means the entries were turned down, which is an ordinary outcome and
        // not an error. The marks in the two figures must then still stand.
        const std::optional<EntryMessage> refusal = calculateApyEarned(view, selection, basis);
        if (refusal) {
            fuzzCheck(s.StatementValues.gInterestAmount == 7 && s.CalcResults.gCalcAPY == 7, "a refusal wrote figures");
            return;
        }
        fuzzCheck(std::isfinite(s.StatementValues.gInterestAmount) && std::isfinite(s.CalcResults.gCalcAPY),
                  "APY earned not finite");
    } catch (const RuntimeError& e) {
        // A narrower list than a general run-time error: a subscript error is not accepted from
        // this engine.
        fuzzCheck(isDocumentedError(e.number(), {ErrInvalidCall, ErrOverflow, ErrDivisionByZero}),
                  "APY earned error " + std::to_string(e.number()));
        fuzzCheck(s.StatementValues.gInterestAmount == 7 && s.CalcResults.gCalcAPY == 7 &&
                      s.CalcResults.gToleranceResult == "before",
                  "APY earned wrote before raising");
    }
}

void checkInterestByDay(FuzzedDataProvider& in) {
    InterestByDayInput input;
    // The day field holds 16 bits; the window refuses fewer than one day.
    input.days = in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 120) : in.ConsumeIntegralInRange(1, 32767);
    // A negative count turned into size_t would become a huge number, so it is clamped to 0 and no
    // days are filled.
    const size_t n = input.days > 0 ? static_cast<size_t>(input.days) : 0;
    // A few balances and rates from the input, repeated over the pass.
    std::vector<double> balances, rates;
    const int distinct = in.ConsumeIntegralInRange(1, 8);
    for (int i = 0; i < distinct; ++i) {
        balances.push_back(boxValue(in, 12));
        rates.push_back(boxValue(in, 6));
    }
    for (size_t i = 0; i < n; ++i) {
        // The balance changes daily and the rate every seven days. With three balances and two
        // rates, day index 8 takes balances[2] and rates[1], and day index 14 is back at rates[0].
        input.dayBal.push_back(balances[i % balances.size()]);
        input.dayRate.push_back(rates[(i / 7) % rates.size()]);
    }
    input.interestMethod = static_cast<int16_t>(in.ConsumeIntegralInRange(0, 2));
    input.minADB = boxValue(in, 12);
    input.minDailyBalance = boxValue(in, 12);
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: input.acctRegular = true; break;
    case 1: input.acctStepped = true; break;
    case 2: input.acctTierA = true; break;
    default: input.acctTierB = true; break;
    }
    input.compNone = in.ConsumeBool();
    // Drawn only when compNone is off, so both can be false but never both true.
    input.compDays = !input.compNone && in.ConsumeBool();
    input.compoundingDays = boxValue(in, 3);
    // Either a usual length of year or any box value, zero and negatives included.
    input.daysInYear = in.ConsumeBool() ? in.PickValueInArray({360.0, 365.0, 366.0}) : boxValue(in, 3);
    const double rate = boxValue(in, 6);
    // Percent to a daily fraction: 3.65 over 365 days gives 0.0001. A year of 0 days gets rate 0,
    // so the harness does not itself feed an infinity or a NaN to the engine.
    input.dailyRate = input.daysInYear != 0 ? rate / 100 / input.daysInYear : 0;
    input.rowCount = static_cast<int16_t>(in.ConsumeIntegralInRange(2, 10));
    for (int i = 1; i <= 10; ++i) {
        input.tierRate[i] = boxValue(in, 6);
        // The tenth tier has no upper limit and the first no lower one, so those two elements are
        // not set.
        if (i < 10) input.tierNotExceed[i] = boxValue(in, 10);
        if (i > 1) input.tierAbove[i] = boxValue(in, 10);
    }
    input.ledgerPass = in.ConsumeBool();
    input.balanceBasis = static_cast<int16_t>(in.ConsumeIntegralInRange(1, 3));

    ModMainState& s = ModMain();
    // Marks as in checkApyEarned, but here they must survive a successful computation too, since
    // computing and storing are separate steps.
    s.StatementValues.gInterestAmount = 7;
    s.StatementValues.gComputedADB = 7;
    try {
        const InterestByDayResult r = computeInterestByDay(input);
        fuzzCheck(s.StatementValues.gInterestAmount == 7 && s.StatementValues.gComputedADB == 7,
                  "the engine wrote into the shared state");
        if (r.refused) {
            // Too few days is the one accepted reason for a refusal; a pass of one day or more
            // must give a result or raise.
            fuzzCheck(input.days < 1, "a pass of days refused");
            return;
        }
        fuzzCheck(std::isfinite(r.adb) && std::isfinite(r.interest), "ADB or interest not finite");
        // Stored only after the figures proved finite and the marks were checked, because this
        // step is meant to write into the shared state. It stays inside the try, so an error it
        // raises is held to the same list.
        storeInterestByDay(r, s);
    } catch (const RuntimeError& e) {
        fuzzCheck(isDocumentedError(e.number(), {ErrOverflow, ErrDivisionByZero}),
                  "interest by day error " + std::to_string(e.number()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fuzzMessages();
    // Clears what the previous input left in the global state, so a result depends on the current
    // input alone.
    resetModMainForTests();
    ModMain().SessionState.gRoundDigits = 15;
    // One flag sends the rest of the input to a single engine, so the two never share a run.
    if (in.ConsumeBool()) checkApyEarned(in);
    else checkInterestByDay(in);
    return 0;
}
