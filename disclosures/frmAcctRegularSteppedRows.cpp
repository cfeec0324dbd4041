// The rows of the disclosure result table: stepped periods with their summary, Method A tiers and
// Method B tier ends.
#include <QLabel>
#include <QLineEdit>

#include <array>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "shared/EntryHelpers.h"
#include "shared/core/Calendar.h"
#include "shared/core/Dates.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

// Turns the entries into rows of the shared result table and opens the summary window after the
// last row. A stepped account comes here once per press, so its counters, dates and principal live
// in ModMain and the form between calls. A tiered account comes here in one loop from runTierRows,
// which replays the stored entries. In both cases gFirstCalc makes the first call create the
// table, and mCalcError stops the run before a row is written from a failed formula. The stepped
// summary is added up from the finished cells, so the rows must be written first.
double R15(double x) { return Round_Value(x, 0); }
double R2(double x) { return Round_Value(x, 2); }
double dv(double a, double b) { return checkedDivide(a, b); }
double pw(double base, double exponent) { return checkedPow(base, exponent); }

// The eight cells of a row, in the order of the ResultTable columns.
using Row = std::array<std::string, 8>;

// Every column anew, rows 0 to upper, all empty.
void createResultTable(int upper) {
    // The columns are separate arrays, so they get the same upper bound and one row number fits
    // them all.
    ResultTableRecord& t = ModMain().ResultTable;
    for (auto* column : {&t.gRptNo, &t.gRptBalance, &t.gRptRate, &t.gRptTerm, &t.gRptInterest, &t.gRptDiscAPY,
                         &t.gRptCalcAPY, &t.gRptResult})
        column->redim(upper);
}

void writeRow(int row, const Row& cells) {
    ResultTableRecord& t = ModMain().ResultTable;
    // This order gives each position of a Row its meaning. All cells are strings, so a swapped
    // pair would compile and land in the wrong columns.
    DynamicArray<std::string>* columns[] = {&t.gRptNo,       &t.gRptBalance, &t.gRptRate,    &t.gRptTerm,
                                            &t.gRptInterest, &t.gRptDiscAPY, &t.gRptCalcAPY, &t.gRptResult};
    (void)t.gRptNo[row];  // a row outside the table raises before any cell is written
    for (size_t i = 0; i < cells.size(); ++i) (*columns[i])[row] = cells[i];
}

// The "$" goes in front of the formatted number, where cellNumber strips it again when the rows
// are summed.
std::string money(double value, const char* pattern) { return "$" + formatNumber(value, pattern); }
std::string percent(double value, const char* pattern) { return formatNumber(value, pattern) + "%"; }

void showRuntimeError(const RuntimeError& e) {
    showMessage(std::to_string(e.number()) + " " + e.description(), Msg::OkOnly);
}

// The text of a cell as a number, a leading "$" allowed; false when it is none.
bool cellNumber(const std::string& cell, double& value) {
    // A view into the caller's string, not a copy: "$12.50" is tested and converted as "12.50".
    // When the text is no number, value stays untouched.
    const std::string_view text = !cell.empty() && cell[0] == '$' ? std::string_view(cell).substr(1) : cell;
    if (!isNumber(text)) return false;
    value = numericValue(text);
    return true;
}

}  // namespace

// Handles one period per press. cmdNext_Click must have set mRowNo, and Get_Entry_Values the rate,
// principal, term and denominator. It ends in one of three ways: a failed period is taken back,
// the window is made ready for the next period, or the summary row is written and shown.
void frmAcctRegularStepped::Calc_Stepped_Period() {
    auto& u = ui();
    ModMainState& s = ModMain();
    const AccountOptionsRecord& o = s.AccountOptions;
    EntryCursorRecord& c = s.EntryCursor;
    StepScheduleRecord& st = s.StepSchedule;
    CalcResultsRecord& r = s.CalcResults;
    EntryValuesRecord& e = s.EntryValues;
    const double n = valueOf(u.txtTierPerNum);
    // Kept from before step 1 changes it, so that step 3 can put it back.
    const int16_t stepBefore = st.gStepPeriodNo;
    const bool first = c.gFirstCalc;

    // 1
    if (first) {
        // One row per period and one for the summary, with row 0 unused: three periods give an
        // upper bound of 4, and the summary goes to row 4.
        createResultTable(toInt16(static_cast<double>(toInt16(n)) + 1));
        mInterest = 0;
        st.gStepPeriodNo = 1;
        st.gStepPeriodTerm[1] = toInt16(valueOf(u.txtTerm));
        r.gTotInterest = 0;
        st.gTotTerm = 0;
        r.gInterest = 0;
        mPeriodNo = 0;
        c.gPeriodsDone = 0;
        e.gPrincipal = valueOf(u.txtBal);
    } else {
        st.gStepPeriodNo = toInt16(static_cast<double>(st.gStepPeriodNo) + 1);
    }

    // 2. The period's interest.
    const double rate = mRate;
    const double den = mDRFDenominator;
    const double k = compoundingInterval();
    if (o.gCompNone) {
        const double T = valueOf(u.txtTerm);
        // Simple interest; the 100 is there because the rate is a percentage. A rate of 5 over 365
        // on 10000 for 73 days gives 100.
        mInterest = R15(dv(rate, den) * mPrincipal * T / 100);
    } else if (o.gCompDays) {
        // The term box of a stepped period holds days.
        if (o.gReqWdDays) {
            // The engine counts k-day periods and hands back days.
            double periods = dv(mTerm, k);
            Calc_Interest_Days_RIDays(rate, den, mBalance, periods, mInterest);
            // The days handed back replace the term only when there is at least one withdrawal
            // period; otherwise the entered term stands.
            if (e.gWdPeriods >= 1) mTerm = periods;
            // Read from the box again, so later steps start from the entered balance whatever the
            // call left in mBalance.
            mBalance = valueOf(u.txtBal);
        } else if (o.gReqWdMonths) {
            const double d = R15(dv(rate / 100, den));
            mCalcError = false;
            Calc_Interest_Days_RIMonths(d, mBalance, mTerm, mInterest, mPeriodNo, mCalcError);
        } else {
            // Daily compounding with the term in days as exponent: 10000 at 3.65 over 365 for 10
            // days earns 10.0045, rounded to 10.00.
            mInterest = R2(mPrincipal * (pw(1 + dv(rate / 100, den), mTerm) - 1));
        }
    } else if (o.gCompMonths) {
        const double T = valueOf(u.txtTerm);
        const double perYear = periodsPerYear(k);
        st.gStepPeriodTerm[st.gStepPeriodNo] = toInt16(T);
        // A later period starts on the day the one before ended, so there is no gap. This relies
        // on step 1 having already advanced gStepPeriodNo.
        const DayNumber start = first ? dateFromYmd(e.gBeginYear, e.gBeginMonth, 1)
                                      : st.gStepEnd[st.gStepPeriodNo - 1];
        // The term box counts intervals of k months here: a term of 2 with k at 3 ends six months
        // after the start.
        const DayNumber end = addMonths(start, toInt16(k * T));
        st.gStepDate = start;
        st.gStepEnd[st.gStepPeriodNo] = end;
        // From here mTerm is in days, no longer in intervals. January 1 to April 1, 2024 is 91
        // days, before the leap day deduction below.
        mTerm = static_cast<double>(end - start);
        if (!o.gCountFeb29) mTerm = mTerm - CountLeapDays(start, end);
        if (!first) {
            mBalance = numericValue(u.txtBal->text().trimmed().toStdString());
            // Must follow the line above, which it overrides: with required monthly withdrawals
            // every later period starts from the original balance.
            if (o.gReqWdMonths) mBalance = e.gBalOriginal;
        }
        // The enabled state of the withdrawal box chooses the formula, so whatever enables or
        // disables that box also decides how interest is computed.
        if (u.txtWdrwlPeriods->isEnabled()) {
            const double d = R15(dv(rate / 100, den));
            mInterest = 0;
            mCalcError = false;
            Calc_Interest_Months_RIMonths(d, mBalance, mTerm, mInterest, mCalcError);
            mInterest = R2(mInterest);
        } else {
            e.gPrincipal = mBalance;
            // The exponent is the number of compounding periods in the actual days. With 365 days
            // over 365 and 4 periods a year it is 4, so 10000 at 5 earns 509.45.
            mInterest = R2(e.gPrincipal * (pw(1 + dv(rate * 0.01, perYear), dv(mTerm, den) * perYear) - 1));
        }
    } else if (o.gCompYears) {
        Calc_Interest_Years(rate, den, mBalance, mInterest);
    }

    // 3. A failed withdrawal cycle: the period is not done, so it is counted again at the next press.
    if (mCalcError) {
        // Takes back the step cmdNext_Click made before calling. gPeriodsDone is raised further
        // down, so it needs no correction here.
        c.gEntryIndex = toInt16(static_cast<double>(c.gEntryIndex) - 1);
        st.gStepPeriodNo = stepBefore;
        return;
    }

    // 4 and 5
    r.gInterest = R15(mInterest);
    r.gRowTerm = mTerm;
    c.gPeriodsDone = toInt16(static_cast<double>(c.gPeriodsDone) + 1);
    mPeriodNo = c.gPeriodsDone;
    r.gTotInterest = R15(r.gTotInterest + mInterest);
    // The APY columns read N/A because the APY is worked out for the whole term, in step 7.
    writeRow(mRowNo, {numberText(mRowNo), "", percent(valueOf(u.txtIntRateA), "#.00"), numberText(r.gRowTerm),
                      money(r.gInterest, "0.00"), "N/A", "N/A", ""});

    // 6. The next period.
    if (n > mPeriodNo) {
        const int16_t next = toInt16(static_cast<double>(mPeriodNo) + 1);
        u.txtIntRateA->clear();
        for (QLineEdit* box : {u.txtTierPerNum, u.txtDiscAPY, u.txtBal}) box->setEnabled(false);
        if (o.gCompMonths || o.gCompDays) {
            u.txtBeginMonth->setEnabled(false);
            u.txtBeginYear->setEnabled(false);
        }
        u.lblPeriodNumber->setText(QString("Period No. %1").arg(next));
        u.txtIntRateA->setFocus();
        c.gFirstCalc = false;
        // Interest joins the principal only when it is compounded and no withdrawal is required:
        // 10000 with 509.45 earned opens the next period at 10509.45. Otherwise the principal
        // stays as it was.
        if ((o.gCompDays || o.gCompMonths || o.gCompYears) && !o.gReqWdDays && !o.gReqWdMonths) {
            mPrincipal = R2(mPrincipal + mInterest);
            u.txtBal->setText(QString::fromStdString(numberText(mPrincipal)));
            // Stored before Load_Back_Data is called for that same period below.
            s.PeriodEntries.gPerBalance[next] = mPrincipal;
        }
        Set_Field_Colors();
        Load_Back_Data(next);
        return;
    }

    // 7. The summary of the whole term.
    if (o.gCompMonths) {
        mBalance = e.gBalOriginal;
        // Has to be set before Sum_Report_Columns, which adds each positive interest to it; a
        // monthly summary thus shows the original balance plus interest.
        st.gStepSummaryBalance = e.gBalOriginal;
    }
    st.gTotTerm = 0;
    double total = 0;
    Sum_Report_Columns(total, mRowNo);
    // Replaces the running total with the sum of the cells as printed, so the summary agrees with
    // the rows above it to the cent.
    r.gTotInterest = R15(total);
    Calc_APY_From_Interest(mDiscAPY, mBalance, mRate, mDRFText);
    const double summaryBalance = o.gCompMonths ? st.gStepSummaryBalance : valueOf(u.txtBal);
    writeRow(mRowNo + 1, {"", money(summaryBalance, "#,##0.00"), "", "", money(r.gTotInterest, "#,##0.00"),
                          percent(valueOf(u.txtDiscAPY), "#,##0.00"), percent(r.gCalcAPY, "#,##0.00"),
                          r.gToleranceResult});
    showDisclosureSummary();
}

// Adds onto what total, gTotTerm and gStepSummaryBalance already hold, so the caller sets their
// starting values. Cells of "$12.50" and "$12.75" add 25.25. A run-time error is shown here and
// goes no further; the sums reached so far remain.
void frmAcctRegularStepped::Sum_Report_Columns(double& total, int16_t rowCount) {
    ModMainState& s = ModMain();
    const bool months = s.AccountOptions.gCompMonths;
    const ResultTableRecord& t = s.ResultTable;
    StepScheduleRecord& st = s.StepSchedule;
    try {
        for (int i = 1; i <= rowCount; ++i) {
            double interest = 0;
            if (cellNumber(t.gRptInterest[i], interest) && interest > 0) {
                total = total + interest;
                if (months) st.gStepSummaryBalance = st.gStepSummaryBalance + interest;
            }
            st.gTotTerm = st.gTotTerm + numericValue(t.gRptTerm[i]);
        }
    } catch (const RuntimeError& e) {
        showRuntimeError(e);
    }
}

// Computes one tier from its stored entry, since the boxes hold just the last one typed.
// runTierRows keeps looping after a failure, so the test at the top turns the remaining calls into
// no-ops, and the caller then closes the window.
void frmAcctRegularStepped::Calc_Tier_MethodA(int16_t& tier) {
    if (mCalcError) return;
    auto& u = ui();
    ModMainState& s = ModMain();
    EntryCursorRecord& c = s.EntryCursor;
    const PeriodEntriesRecord& p = s.PeriodEntries;
    CalcResultsRecord& r = s.CalcResults;
    EntryValuesRecord& e = s.EntryValues;

    if (c.gFirstCalc) {
        // One row per tier and no summary row, unlike the stepped table.
        createResultTable(toInt16(valueOf(u.txtTierPerNum)));
        mTierRow = 0;
    } else {
        // One less than the tier, because it is raised again after the formula succeeds; tier 3
        // sets 2 here and prints 3.
        mTierRow = toInt16(static_cast<double>(tier) - 1);
    }

    e.gBeginMonth = p.gPerBeginMonth[tier];
    e.gBeginYear = p.gPerBeginYear[tier];
    mDiscAPY = p.gPerDiscAPY[tier];
    e.gDiscAPY = mDiscAPY;
    mBalance = p.gPerBalance[tier];
    mRate = p.gPerRate[tier];
    mDRFText = p.gPerDRF[tier];
    mTerm = p.gPerTerm[tier];
    e.gWdPeriods = p.gPerWdPeriods[tier];
    e.gWdInterval = p.gPerWdInterval[tier];

    // A tier row is no stepped period: no day-count test, whatever a stepped run left behind.
    const int16_t periodNo = 0;
    Calc_Account_APY(mDiscAPY, mRate, mBalance, mTerm, mDRFText, periodNo, mCalcError);
    if (mCalcError) return;

    e.gPrincipal = mBalance;
    mTierRow = toInt16(static_cast<double>(mTierRow) + 1);
    // runTierRows sets this to 0 before the loop, so the first tier is written to row 1.
    c.gCurTier = toInt16(static_cast<double>(c.gCurTier) + 1);
    writeRow(c.gCurTier, {numberText(mTierRow), money(e.gPrincipal, "#,##0.00"), percent(mRate, "#.00"),
                          numberText(r.gRowTerm), money(r.gInterest, "0.00"), percent(e.gDiscAPY, "#.00"),
                          percent(r.gCalcAPY, "##,##0.00"), r.gToleranceResult});

    if (mTierRow < s.TierSchedule.gTierCount) {
        c.gFirstCalc = false;
        return;
    }
    showDisclosureSummary();
}

// Computes one end of a tier. Row 1 is figured like a single account; each later row adds up
// interest from tier 1 to its own tier and derives the APY from that sum.
void frmAcctRegularStepped::Calc_Tier_MethodB(int16_t& row) {
    // A failed first row ends the run as a failed Method A tier does: no further rows, no summary.
    if (mCalcError) return;
    auto& u = ui();
    ModMainState& s = ModMain();
    EntryCursorRecord& c = s.EntryCursor;
    PeriodEntriesRecord& p = s.PeriodEntries;
    CalcResultsRecord& r = s.CalcResults;
    EntryValuesRecord& e = s.EntryValues;

    if (c.gFirstCalc) {
        // The first tier has one row and the others two: three tiers give 5 rows, labelled 1 Low,
        // 2 Low, 2 High, 3 Low and 3 High.
        createResultTable(toInt16(2 * static_cast<double>(toInt16(valueOf(u.txtTierPerNum))) - 1));
        mInterest = 0;
    }
    // Whole-number division: rows 1 to 5 belong to tiers 1, 2, 2, 3 and 3.
    c.gCurTier = static_cast<int16_t>(row / 2 + 1);

    const int16_t month = toInt16(valueOf(u.txtBeginMonth));
    const int16_t year = toInt16(valueOf(u.txtBeginYear));
    const double wdPeriods = valueOf(u.txtWdrwlPeriods);
    const double wdInterval = valueOf(u.txtBtwnReqIntWdrwl);
    // Unlike Method A, the start date and withdrawal figures come from the boxes and overwrite
    // those stored for the row.
    p.gPerBeginMonth[row] = month;
    p.gPerBeginYear[row] = year;
    mDiscAPY = p.gPerDiscAPY[row];
    e.gDiscAPY = mDiscAPY;
    mBalance = p.gPerBalance[row];
    mRate = p.gPerRate[row];
    // Row 1 prints its rate from this box, so the box must hold the stored rate first.
    u.txtIntRateA->setText(QString::fromStdString(numberText(mRate)));
    mDRFText = p.gPerDRF[row];
    mTerm = p.gPerTerm[row];
    p.gPerWdPeriods[row] = wdPeriods;
    e.gWdPeriods = wdPeriods;
    p.gPerWdInterval[row] = wdInterval;
    e.gWdInterval = wdInterval;

    // Reads gTierEnd when called, so a row must be written before gTierEnd is set for the next
    // one.
    auto label = [&c] { return numberText(c.gCurTier) + (c.gTierEnd == 1 ? " Low" : " High"); };
    if (row == 1) {
        const int16_t periodNo = 0;
        Calc_Account_APY(mDiscAPY, mRate, mBalance, mTerm, mDRFText, periodNo, mCalcError);
        if (mCalcError) return;
        e.gPrincipal = mBalance;
        r.gRateText = numberText(mRate);
        mRowKind = 1;
        writeRow(row, {label(), money(e.gPrincipal, "#,##0.00"), percent(valueOf(u.txtIntRateA), "#.00"),
                       numberText(r.gRowTerm), money(r.gInterest, "0.00"), percent(e.gDiscAPY, "#.00"),
                       percent(r.gCalcAPY, "##,##0.00"), r.gToleranceResult});
        // Row 2 is the low end of tier 2, so the switching between ends starts from 1.
        c.gTierEnd = 1;
        c.gFirstCalc = false;
    } else {
        r.gRateText.clear();
        // Cleared for each row, because the loop below starts over from tier 1 instead of
        // continuing the previous row's sums.
        e.gPrincipal = 0;
        r.gTotInterest = 0;
        r.gInterest = 0;
        // mRate carries the running interest of the pass.
        for (int16_t t = 1; t <= c.gCurTier; ++t) {
            if (c.gTierEnd == 1) Calc_Tier_Interest_Low(t, mDiscAPY, mRate, mBalance, mTerm, mDRFText);
            else Calc_Tier_Interest_High(t, row, mDiscAPY, mRate, mBalance, mTerm, mDRFText);
        }
        Shorten_Rate_Range();
        // mRate now carries interest into Calc_Tiered_APY and back into gInterest. It is no rate
        // again until the next row loads gPerRate.
        mRate = r.gInterest;
        Calc_Tiered_APY(mRate, e.gPrincipal, mTerm, mDiscAPY);
        mRowKind = 2;
        r.gInterest = mRate;
        writeRow(row, {label(), money(e.gPrincipal, "#,##0.00"), r.gRateText + "%", numberText(r.gRowTerm),
                       money(r.gInterest, "0.00"), percent(e.gDiscAPY, "#.00"), percent(r.gCalcAPY, "##,##0.00"),
                       r.gToleranceResult});
        c.gTierEnd = c.gTierEnd == 1 ? 2 : 1;
    }

    // gEntryIndex is also the loop bound in runTierRows, so the summary opens on the final pass.
    if (row < c.gEntryIndex) {
        c.gFirstCalc = false;
        c.gRowCount = toInt16(static_cast<double>(c.gRowCount) + 1);
        return;
    }
    showDisclosureSummary();
}
