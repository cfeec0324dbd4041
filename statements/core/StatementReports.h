#pragma once
// The two reports of a statement check: the statement summary (the APY earned judged against the
// disclosed APY, and the ADB behind it) and the ADB detail report (every day's date, balance and
// rate, three days to a row in newspaper columns). Their tags and rows, from what the windows read
// when they load. Text the examiner typed is escaped after it has been formatted.
#include <optional>
#include <string>
#include <vector>

#include "shared/core/Arrays.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/core/ReportWriter.h"
#include "statements/core/StatementRules.h"

// The report texts a report window sets as it loads; they live as long as the window object.
struct StatementReportTexts {
    std::string mRptType;  // the summary's heading; the detail report never sets it
    std::string mIntCalc;
    std::string mIntCmpd;
    std::string mAddApy;
    std::string mCmpdTerm;
    std::string mIntWd;  // never set
};

// mIntCalc, mAddApy and mCmpdTerm; mIntCmpd only when the compounding is None or Days.
void setStatementReportTexts(StatementReportTexts& texts, const AccountOptionsRecord& options, bool methodADB,
                             bool formulaYes);
// The summary's heading by account type; left as it was when no type is set.
void setSummaryReportType(StatementReportTexts& texts, const AccountOptionsRecord& options);

// ---- the statement summary ----

struct StatementSummaryData {
    AccountHeaderRecord header;
    StatementReportTexts texts;
    StatementCalculatorView calculator;  // the boxes of the hidden calculator
    std::string txtDCompounding;         // of the hidden selection window
    bool acctRegular = false;
    double daysInYear = 0;
    double calcAPY = 0;
    std::string toleranceResult;
    std::string runDate;  // "mm-dd-yyyy"
};

extern const char* const kStatementSummaryRowMarker;  // "^datarow^"
extern const char* const kStatementAdbRowMarker;      // "^datarow2^"

// The value of a tag; nullopt for a tag this report does not know.
std::optional<std::string> statementSummaryTag(const StatementSummaryData& data, const std::string& tag);
// Rate, days between compoundings, interest, disclosed APY, APY earned, result; no row end.
std::string statementResultRow(const StatementSummaryData& data);
// Ledger days and ADB, collected days and ADB; a day count not above 0 or an ADB of 0 is an
// empty cell; no row end.
std::string statementAdbRow(const StatementSummaryData& data);
// Both markers, one row each.
ReportContent statementSummaryContent(const StatementSummaryData& data);

// ---- the ADB detail report ----

struct AdbDetailData {
    AccountHeaderRecord header;
    StatementReportTexts texts;
    bool ledgerPass = false;
    double daysInYear = 0;
    std::string runDate;  // "mm-dd-yyyy"
};

std::optional<std::string> adbDetailTag(const AdbDetailData& data, const std::string& tag);

// The days the report can show: the count, but no more than both arrays hold; 0 when either is
// not allocated or the count is below 1.
int adbDetailDays(int count, const DynamicArray<double>& balances, const DynamicArray<double>& rates);

struct AdbDetailRows {
    std::vector<std::string> rows;
    DayNumber workDate = kZeroDate;  // the running date: the last row's first day (the start without rows)
};

// The rows of the days from start, in three newspaper columns: column 1 holds the first
// ceil(N / 3) days, columns 2 and 3 the rest; a column without a day in the last row is a blank
// group. Each day: its date "mmm d", its balance "$#,###.00", its rate as plain number text and
// "%". The days come from the arrays of the pass (ledger or collected), the count bounded by
// adbDetailDays.
AdbDetailRows adbDetailRows(DayNumber start, int count, const DailyBalancesRecord& days, bool ledgerPass);

ReportContent adbDetailContent(const AdbDetailData& data, std::vector<std::string> rows);
