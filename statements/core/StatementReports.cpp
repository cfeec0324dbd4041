/*
 * Fills the tags and builds the HTML table rows of the statement summary and the ADB detail
 * report. Each report hands its writer a ReportContent holding two callbacks, one from tag to
 * value and one from marker to rows. The set-up functions have to fill the StatementReportTexts
 * before it is copied into the report's data, since the tags read that copy. Tag lookups pass
 * through shared helpers first, then the report's own tags.
 */
#include "statements/core/StatementReports.h"

#include <algorithm>

#include "shared/core/TextRules.h"

const char* const kStatementSummaryRowMarker = "^datarow^";
const char* const kStatementAdbRowMarker = "^datarow2^";

namespace {

const char* const kRowStart = "<TR align=center>";
const char* const kSummaryEmptyCell = "<TD>&nbsp;</TD>";
const char* const kDetailEmptyCell = "<TD> &nbsp; </TD>";

std::string cell(const std::string& value) { return "<TD>" + value + "</TD>"; }

// A box's text as the report prints it: trimmed, through the pattern, escaped.
std::string boxText(const std::string& box) { return htmlEscaped(trimBlanks(box)); }
// The pattern has to see the raw text, so escaping comes last; the other way round, entities would
// reach the formatter.
std::string boxMoney(const std::string& box) { return htmlEscaped("$" + formatText(trimBlanks(box), "###,##0.00")); }

std::optional<std::string> headerTag(const AccountHeaderRecord& h, const std::string& tag) {
    if (tag == "^instname^") return htmlEscaped(h.gInstitutionName);
    if (tag == "^depname^") return htmlEscaped(h.gAccountType);
    if (tag == "^acctuser^") return htmlEscaped(h.gAccountHolder);
    if (tag == "^acctnum^") return htmlEscaped(h.gAccountNumber);
    return std::nullopt;
}

// The tags both statement reports share.
std::optional<std::string> optionTag(const StatementReportTexts& t, double daysInYear, const std::string& runDate,
                                     const std::string& tag) {
    if (tag == "^Rpt_Type^") return t.mRptType;
    if (tag == "^rundate^") return trimBlanks(runDate);
    if (tag == "^intcalc^") return t.mIntCalc;
    if (tag == "^intcmpd^") return t.mIntCmpd;
    if (tag == "^addapy^") return t.mAddApy;
    if (tag == "^cmpdterm^") return t.mCmpdTerm;
    if (tag == "^drf^") return numberText(daysInYear);
    return std::nullopt;
}

std::string adbCells(const std::string& days, const std::string& adb) {
    // The two tests differ: a negative day count leaves its cell empty, while a negative ADB is
    // still printed.
    std::string cells = numericValue(days) > 0 ? cell(boxText(days)) : std::string(kSummaryEmptyCell);
    cells += numericValue(adb) != 0 ? cell(boxMoney(adb)) : std::string(kSummaryEmptyCell);
    return cells;
}

}  // namespace

void setStatementReportTexts(StatementReportTexts& t, const AccountOptionsRecord& o, bool methodADB, bool formulaYes) {
    t.mIntCalc = methodADB ? "ADB" : "Daily Balance";
    t.mCmpdTerm = o.gCompNone ? std::string() : numberText(o.gCompPeriodLen);
    t.mAddApy = formulaYes ? "Additional APY" : "No Additional APY";
    // With neither None nor Days set, mIntCmpd keeps the text it had, so a reused object can still
    // show an earlier one.
    if (o.gCompNone) t.mIntCmpd = "None";
    else if (o.gCompDays) t.mIntCmpd = "Days";
}

void setSummaryReportType(StatementReportTexts& t, const AccountOptionsRecord& o) {
    if (o.gAcctRegular) t.mRptType = "REGULAR RATE";
    else if (o.gAcctStepped) t.mRptType = "STEPPED RATE";
    else if (o.gAcctTierA) t.mRptType = "TIERING Method A";
    else if (o.gAcctTierB) t.mRptType = "TIERING Method B";
}

// ---- the statement summary ----

std::optional<std::string> statementSummaryTag(const StatementSummaryData& d, const std::string& tag) {
    // The first helper that knows the tag wins. A known tag with an empty text still counts as
    // found, so ^intwd^ yields an empty string and not nullopt.
    if (auto value = headerTag(d.header, tag)) return value;
    if (auto value = optionTag(d.texts, d.daysInYear, d.runDate, tag)) return value;
    if (tag == "^minadb^") return boxMoney(d.calculator.txtMinADB);
    if (tag == "^mindbal^") return boxMoney(d.calculator.txtMinDBal);
    if (tag == "^intwd^") return d.texts.mIntWd;
    if (tag == "^PerTier^") return std::string("Line No.");
    return std::nullopt;
}

std::string statementResultRow(const StatementSummaryData& d) {
    const StatementCalculatorView& c = d.calculator;
    std::string row = kRowStart;
    row += cell(d.acctRegular ? boxText(c.txtIntRate) + "%" : std::string("variable"));
    row += cell(boxText(d.txtDCompounding));
    row += cell(boxMoney(c.txtIntAmt));
    row += cell(boxText(c.txtDClApy) + "%");
    row += cell(formatNumber(d.calcAPY, "##,##0.00") + "%");
    // The match is exact: any other text, an empty one included, takes the red branch and is
    // escaped.
    if (d.toleranceResult == "OK") row += "<TD><Font Color=\"#000000\">OK</TD>";
    else row += "<TD><b><Font Color=\"#FF0000\">" + htmlEscaped(d.toleranceResult) + "</b></TD>";
    return row;
}

std::string statementAdbRow(const StatementSummaryData& d) {
    const StatementCalculatorView& c = d.calculator;
    return kRowStart + adbCells(c.txtLedgerdays, c.txtADBLedgerBalance) +
           adbCells(c.txtColDays, c.txtADBCollectedBalance);
}

ReportContent statementSummaryContent(const StatementSummaryData& data) {
    ReportContent content;
    content.markers = {kStatementSummaryRowMarker, kStatementAdbRowMarker};
    // Both callbacks capture a copy of the data, so the content stays usable after the caller's
    // object is gone.
    content.tagValue = [data](const std::string& tag) { return statementSummaryTag(data, tag); };
    content.rows = [data](const std::string& marker) {
        // Compares the characters, not the pointers, as marker is a std::string. A marker other
        // than the summary's gets the ADB row.
        return std::vector<std::string>{marker == kStatementSummaryRowMarker ? statementResultRow(data)
                                                                             : statementAdbRow(data)};
    };
    return content;
}

// ---- the ADB detail report ----

std::optional<std::string> adbDetailTag(const AdbDetailData& d, const std::string& tag) {
    if (auto value = headerTag(d.header, tag)) return value;
    if (auto value = optionTag(d.texts, d.daysInYear, d.runDate, tag)) return value;
    if (tag == "^reporttype^") return std::string(d.ledgerPass ? "Ledger" : "Collected");
    return std::nullopt;
}

int adbDetailDays(int count, const DynamicArray<double>& balances, const DynamicArray<double>& rates) {
    if (count < 1 || !balances.allocated() || !rates.allocated()) return 0;
    // The arrays count from 0, so an upper bound of 29 means 30 days: a count of 31 with bounds of
    // 95 and 29 gives 30. Allocation is checked first, before a bound is asked for.
    return std::min({count, balances.upperBound() + 1, rates.upperBound() + 1});
}

AdbDetailRows adbDetailRows(DayNumber start, int count, const DailyBalancesRecord& days, bool ledgerPass) {
    const DynamicArray<double>& balances = ledgerPass ? days.gLedgerDayBal : days.gCollectedDayBal;
    const DynamicArray<double>& rates = ledgerPass ? days.gLedgerDayRate : days.gCollectedDayRate;
    AdbDetailRows result;
    result.workDate = start;
    const int n = adbDetailDays(count, balances, rates);
    const int q = n / 3;
    const int s = n % 3;
    const int rowCount = s == 0 ? q : q + 1;
    // Days counted from 1; the first day of columns 2 and 3.
    const int column2 = s == 0 ? q + 1 : q + 2;
    // For 31 days q is 10 and s is 1: 11 rows, with columns starting at days 1, 12 and 22, and the
    // last row holds day 11 alone. For 32 days column 3 starts at 23, and the last row holds days
    // 11 and 22. For 30 days the columns start at 1, 11 and 21 and no group is blank.
    const int column3 = s == 0 ? 2 * q + 1 : (s == 1 ? 2 * q + 2 : 2 * q + 3);

    const auto group = [&](int day) {
        // Days count from 1 but the arrays and the date offset from 0, so day 1 prints the start
        // date itself.
        const int i = day - 1;
        return cell(formatDate(addDays(start, i), "mmm d")) + cell(formatNumber(balances[i], "$#,###.00")) +
               cell(numberText(rates[i]) + "%");
    };
    const std::string blankGroup = std::string(kDetailEmptyCell) + kDetailEmptyCell + kDetailEmptyCell;

    for (int i = 1; i <= rowCount; ++i) {
        const bool last = i == rowCount;
        std::string row = kRowStart + group(i);
        // Without the blanks the last row would repeat days: with 31 days, column 2 would show day
        // 22, which already opens column 3, and column 3 would ask for day 32, past the count.
        row += last && s == 1 ? blankGroup : group(column2 + i - 1);
        row += last && s != 0 ? blankGroup : group(column3 + i - 1);
        result.rows.push_back(std::move(row));
        // Only toward a row still to come: past the last one may lie beyond the last valid date.
        if (!last) result.workDate = addDays(result.workDate, 1);
    }
    return result;
}

ReportContent adbDetailContent(const AdbDetailData& data, std::vector<std::string> rows) {
    ReportContent content;
    content.tagValue = [data](const std::string& tag) { return adbDetailTag(data, tag); };
    // The rows are moved into the callback and each call returns a copy, whatever the marker, so
    // asking twice gives the same rows.
    content.rows = [rows = std::move(rows)](const std::string&) { return rows; };
    return content;
}
