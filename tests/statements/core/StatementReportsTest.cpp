// The statement summary's tags and two rows, and the ADB detail report's tags and its rows of
// three newspaper columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/core/ModMain.h"
#include "statements/core/StatementReports.h"
#include "tests/support/RecordingMessageService.h"

namespace {

// ---- the summary's rows ----

struct SummaryRowCase {
    const char* what;
    // When false, the rate cell reads "variable" and the text in the rate box is ignored, as the
    // second case shows with 4.75.
    bool regular;
    const char* rate;
    const char* compounding;
    const char* interest;
    const char* disclosed;
    // The one figure that arrives as a number, not as box text, so it is formatted here with two
    // decimals and thousands separators: 1234.5 becomes 1,234.50%.
    double apy;
    const char* result;
    const char* ledgerDays;
    const char* ledgerADB;
    const char* collectedDays;
    const char* collectedADB;
    const char* resultRow;
    const char* adbRow;
};

// Each cell is judged on its own: in the third case -3 days leave a blank cell while the ADB of
// -50 beside it is printed. Blanks around typed text are trimmed. Interest and ADB are reformatted
// as money, with a minus sign behind the dollar sign, but the disclosed APY keeps its digits as
// typed, so "4.8<" only has its bracket escaped.
const SummaryRowCase kSummaryRows[] = {
    {"regular, every day, OK in black", true, "3.125", "1", "26.40", "3.18", 3.18, "OK", "30", "10000.00", "", "",
     "<TR align=center><TD>3.125%</TD><TD>1</TD><TD>$26.40</TD><TD>3.18%</TD><TD>3.18%</TD>"
     "<TD><Font Color=\"#000000\">OK</TD>",
     "<TR align=center><TD>30</TD><TD>$10,000.00</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"},
    {"variable rate, a violation in bold red", false, "4.75", "0", "412.35", "4.90", 5.03, "APY VIOLATION", "31",
     "98765.43", "31", "97000.10",
     "<TR align=center><TD>variable</TD><TD>0</TD><TD>$412.35</TD><TD>4.90%</TD><TD>5.03%</TD>"
     "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>",
     "<TR align=center><TD>31</TD><TD>$98,765.43</TD><TD>31</TD><TD>$97,000.10</TD>"},
    {"a zero ADB and days below 1 are empty cells, a negative ADB is printed", true, " 5 ", " 7 ", " 1234567.8 ",
     " 5.10 ", 1234.5, "OK", "15", "0.00", "-3", "-50",
     "<TR align=center><TD>5%</TD><TD>7</TD><TD>$1,234,567.80</TD><TD>5.10%</TD><TD>1,234.50%</TD>"
     "<TD><Font Color=\"#000000\">OK</TD>",
     "<TR align=center><TD>15</TD><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>$-50.00</TD>"},
    {"collected side only; typed text is escaped", false, "", "1", "2.90", "4.8<", 4.86, "APY VIOLATION", "0", "",
     "10", "2227.8",
     "<TR align=center><TD>variable</TD><TD>1</TD><TD>$2.90</TD><TD>4.8&lt;%</TD><TD>4.86%</TD>"
     "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>",
     "<TR align=center><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>10</TD><TD>$2,227.80</TD>"},
};

TEST(StatementSummaryRows, AreBuiltCellForCellFromTheBoxesWithoutARowEnd) {
    for (const auto& c : kSummaryRows) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so a box left empty in one case can't show the text of the
        // case before.
        StatementSummaryData d;
        d.acctRegular = c.regular;
        d.calculator.txtIntRate = c.rate;
        d.txtDCompounding = c.compounding;
        d.calculator.txtIntAmt = c.interest;
        d.calculator.txtDClApy = c.disclosed;
        d.calcAPY = c.apy;
        d.toleranceResult = c.result;
        d.calculator.txtLedgerdays = c.ledgerDays;
        d.calculator.txtADBLedgerBalance = c.ledgerADB;
        d.calculator.txtColDays = c.collectedDays;
        d.calculator.txtADBCollectedBalance = c.collectedADB;
        EXPECT_EQ(statementResultRow(d), c.resultRow);
        EXPECT_EQ(statementAdbRow(d), c.adbRow);
    }
}

TEST(StatementSummaryRows, EachMarkerLineBecomesItsOneRow) {
    StatementSummaryData d;
    d.acctRegular = true;
    d.calculator.txtIntRate = "2";
    d.calculator.txtLedgerdays = "9";
    d.toleranceResult = "OK";
    // A marker replaces its whole line: the x and y around ^datarow2^ vanish, and lines without a
    // marker pass through unchanged. The rows follow the template's order, here the ADB row before
    // the result row.
    const std::vector<std::string> lines =
        fillReportTemplate({"<TABLE>", "x ^datarow2^ y", "after", "^datarow^", "</TABLE>"}, statementSummaryContent(d));
    // The expected rows come from the same builders, so this checks where the rows land; their
    // cells are covered by the table of cases above.
    const std::vector<std::string> expected = {"<TABLE>", statementAdbRow(d), "after", statementResultRow(d),
                                               "</TABLE>"};
    EXPECT_EQ(lines, expected);
}

// ---- tags ----

struct TagCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture anything; whatever a
    // case changes must come in through these four references.
    void (*setUp)(AccountOptionsRecord&, StatementSummaryData&, bool& methodADB, bool& formulaYes);
    const char* tag;
    const char* value;
};

// Several tags share one template line, separated by bars, so an empty value is visible as nothing
// between or after them. The case that sets both the stepped and the Method A flag fixes the order
// of choice: stepped wins.
const TagCase kSummaryTags[] = {
    {"a Method B account", [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) { o.gAcctTierB = true; },
     "^Rpt_Type^", "TIERING Method B"},
    {"a regular account", [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) { o.gAcctRegular = true; },
     "^Rpt_Type^", "REGULAR RATE"},
    {"a variable rate before Method A",
     [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) { o.gAcctStepped = o.gAcctTierA = true; },
     "^Rpt_Type^", "STEPPED RATE"},
    {"a Method A account", [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) { o.gAcctTierA = true; },
     "^Rpt_Type^", "TIERING Method A"},
    {"compounding every 7 days",
     [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) {
         o.gCompDays = true;
         o.gCompPeriodLen = 7;
     },
     "^intcmpd^|^cmpdterm^", "Days|7"},
    {"no compounding: no term",
     [](AccountOptionsRecord& o, StatementSummaryData&, bool&, bool&) {
         // The period length is set to 7 all the same, so the empty term shows that choosing no
         // compounding suppresses it.
         o.gCompNone = true;
         o.gCompPeriodLen = 7;
     },
     "^intcmpd^|^cmpdterm^", "None|"},
    {"the factor 1/360", [](AccountOptionsRecord&, StatementSummaryData& d, bool&, bool&) { d.daysInYear = 360; },
     "^drf^", "360"},
    {"the additional formula, by ADB",
     [](AccountOptionsRecord&, StatementSummaryData&, bool& adb, bool& formula) { adb = formula = true; },
     "^addapy^|^intcalc^", "Additional APY|ADB"},
    {"no additional formula, daily balance",
     [](AccountOptionsRecord&, StatementSummaryData&, bool& adb, bool& formula) { adb = formula = false; },
     "^addapy^|^intcalc^", "No Additional APY|Daily Balance"},
    {"the minimums as money",
     [](AccountOptionsRecord&, StatementSummaryData& d, bool&, bool&) {
         // A minimum of 0 is printed as $0.00, unlike a zero ADB in the summary's rows, which
         // leaves its cell blank.
         d.calculator.txtMinADB = " 1500.00 ";
         d.calculator.txtMinDBal = "0";
     },
     "^minadb^|^mindbal^", "$1,500.00|$0.00"},
    {"line numbers and no withdrawals", [](AccountOptionsRecord&, StatementSummaryData&, bool&, bool&) {},
     "^PerTier^|^intwd^", "Line No.|"},
    {"the header, escaped; the number is the account number",
     [](AccountOptionsRecord&, StatementSummaryData& d, bool&, bool&) {
         // The four texts are given in the order institution, deposit name, user, account number,
         // and the tags below must return them in that order with markup characters escaped.
         d.header = {"Harbor & Main Savings", "<Gold>", "\"Ann\"", "0047-2291"};
     },
     "^instname^|^depname^|^acctuser^|^acctnum^", "Harbor &amp; Main Savings|&lt;Gold&gt;|&quot;Ann&quot;|0047-2291"},
    {"today's date", [](AccountOptionsRecord&, StatementSummaryData& d, bool&, bool&) { d.runDate = "03-14-2025"; },
     "^rundate^", "03-14-2025"},
};

TEST(StatementSummaryTags, FollowTheAccountTheOptionsAndTheBoxes) {
    for (const auto& c : kSummaryTags) {
        SCOPED_TRACE(c.what);
        AccountOptionsRecord options;
        StatementSummaryData d;
        // The starting values are the ADB method and no additional formula; a case overwrites them
        // only if its tags depend on them.
        bool methodADB = true;
        bool formulaYes = false;
        // The case must run before the two setters, because they derive the report texts from the
        // options as they are at that moment. The report type has its own setter, which the detail
        // report does not use.
        c.setUp(options, d, methodADB, formulaYes);
        setStatementReportTexts(d.texts, options, methodADB, formulaYes);
        setSummaryReportType(d.texts, options);
        const std::vector<std::string> lines = fillReportTemplate({c.tag}, statementSummaryContent(d));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.value);
    }
    // An unknown tag would leave a message, so an empty record confirms that each tag in the table
    // was recognised.
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST(StatementSummaryTags, TextsOfNoneOfTheirCasesStayAsTheyWere) {
    StatementReportTexts texts;
    // Texts are preset because a default options record selects no account type and no
    // compounding. Neither setter then has a case to write, and the old texts must survive instead
    // of being blanked.
    texts.mRptType = "REGULAR RATE";
    texts.mIntCmpd = "Days";
    setStatementReportTexts(texts, AccountOptionsRecord{}, true, false);
    setSummaryReportType(texts, AccountOptionsRecord{});
    EXPECT_EQ(texts.mRptType, "REGULAR RATE");
    EXPECT_EQ(texts.mIntCmpd, "Days");
    EXPECT_EQ(texts.mCmpdTerm, "0");
}

TEST(StatementSummaryTags, OnlyTheExactFormIsKnown) {
    StatementSummaryData d;
    // Tags are matched by case, so ^InstName^ is not ^instname^, and ^reporttype^ belongs to the
    // detail report. Each unknown tag turns into a question mark and posts a message of its own,
    // in the order of the line.
    const std::vector<std::string> lines = fillReportTemplate({"^InstName^ ^reporttype^"}, statementSummaryContent(d));
    EXPECT_EQ(lines, std::vector<std::string>{"? ?"});
    // Fatal, since the messages are indexed next. The exact count also depends on the recorder
    // being empty when the test starts.
    ASSERT_EQ(recordedMessages().messages.size(), 2u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Unrecognized Tag String = ^InstName^ from Horizontal Template File");
    EXPECT_EQ(recordedMessages().messages[1].title, "Error!");
}

TEST(AdbDetailTags, CarryThePassTheHeaderAndTheOptions) {
    AdbDetailData d;
    d.header = {"Harbor & Main Savings", "Money Market", "Ann", "0047-2291"};
    AccountOptionsRecord o;
    o.gCompDays = true;
    o.gCompPeriodLen = 1;
    o.gAcctRegular = true;
    // Only the shared setter is called, not the one for the report type. That is why ^Rpt_Type^
    // comes out empty below although the account is regular: the tag is known, it just has no
    // text, so no question mark appears.
    setStatementReportTexts(d.texts, o, false, true);
    d.daysInYear = 365;
    d.runDate = "12-31-2024";
    d.ledgerPass = true;
    const ReportContent content = adbDetailContent(d, {});
    EXPECT_EQ(fillReportTemplate({"^Rpt_Type^ ^reporttype^|^instname^|^depname^|^acctuser^|^acctnum^"}, content)[0],
              " Ledger|Harbor &amp; Main Savings|Money Market|Ann|0047-2291");
    EXPECT_EQ(fillReportTemplate({"^intcalc^|^intcmpd^|^cmpdterm^|^addapy^|1/^drf^|^rundate^"}, content)[0],
              "Daily Balance|Days|1|Additional APY|1/365|12-31-2024");
    EXPECT_TRUE(recordedMessages().messages.empty());

    // The content is built again after the switch, so the new pass is read from the record and not
    // from the content made earlier.
    d.ledgerPass = false;
    EXPECT_EQ(fillReportTemplate({"^reporttype^"}, adbDetailContent(d, {}))[0], "Collected");
}

TEST(AdbDetailTags, TheSummarysOwnTagsAreUnknownHere) {
    // Default data is enough, as being unknown depends on the tag alone. Four tags on one line
    // must give four question marks and four messages.
    const std::vector<std::string> lines =
        fillReportTemplate({"^minadb^|^mindbal^|^intwd^|^PerTier^"}, adbDetailContent(AdbDetailData{}, {}));
    EXPECT_EQ(lines, std::vector<std::string>{"?|?|?|?"});
    ASSERT_EQ(recordedMessages().messages.size(), 4u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Unrecognized Tag String = ^minadb^ from Horizontal Template File");
}

// ---- the detail report's rows ----

DayNumber date(int y, int m, int d) { return dateFromYmd(y, m, d); }

void fill(DynamicArray<double>& array, const std::vector<double>& values) {
    // The array is sized by its highest index, not by its length: eight values need redim(7) and
    // fill the indexes 0 to 7.
    array.redim(static_cast<int>(values.size()) - 1);
    for (size_t i = 0; i < values.size(); ++i) array[static_cast<int>(i)] = values[i];
}

// Both passes' balances and rates number the days: day k holds k.
DailyBalancesRecord numberedDays(int count) {
    // All four arrays get the same numbers, so the record serves either pass. Day 1 sits at index
    // 0, which makes a shift by one visible as a wrong number in the report.
    DailyBalancesRecord days;
    std::vector<double> numbers;
    for (int k = 1; k <= count; ++k) numbers.push_back(k);
    for (DynamicArray<double>* a :
         {&days.gLedgerDayBal, &days.gLedgerDayRate, &days.gCollectedDayBal, &days.gCollectedDayRate})
        fill(*a, numbers);
    return days;
}

// The blanks around the entity are part of the expected text, and the layout helper below
// recognises an empty group by them.
const std::string kBlankGroup = "<TD> &nbsp; </TD><TD> &nbsp; </TD><TD> &nbsp; </TD>";

TEST(AdbDetailRows, EightLedgerDaysInThreeColumns) {
    DailyBalancesRecord days;
    // Eight days fill the columns downwards with 3, 3 and 2, so the last row ends in a blank
    // group. The period crosses Feb 29 of a leap year exactly at the top of the second column.
    // Amounts below one have no leading zero, $.50 and $.00, while rates keep just the decimals
    // they have, down to 0.0125%.
    fill(days.gLedgerDayBal, {2345.67, 0, 1000000, 0.5, 999.99, 1234.5, 12, 7.89});
    fill(days.gLedgerDayRate, {2.5, 2.5, 3.125, 0, 4, 4, 10, 0.0125});
    // The collected arrays hold a single day, so rows cut to one day would reveal that the ledger
    // pass had consulted them.
    fill(days.gCollectedDayBal, {1});
    fill(days.gCollectedDayRate, {1});
    const std::vector<std::string> expected = {
        "<TR align=center><TD>Feb 26</TD><TD>$2,345.67</TD><TD>2.5%</TD><TD>Feb 29</TD><TD>$.50</TD><TD>0%</TD>"
        "<TD>Mar 3</TD><TD>$12.00</TD><TD>10%</TD>",
        "<TR align=center><TD>Feb 27</TD><TD>$.00</TD><TD>2.5%</TD><TD>Mar 1</TD><TD>$999.99</TD><TD>4%</TD>"
        "<TD>Mar 4</TD><TD>$7.89</TD><TD>0.0125%</TD>",
        "<TR align=center><TD>Feb 28</TD><TD>$1,000,000.00</TD><TD>3.125%</TD><TD>Mar 2</TD><TD>$1,234.50</TD>"
        "<TD>4%</TD>" + kBlankGroup,
    };
    // A count beyond the arrays shows the days they hold.
    for (int count : {8, 12}) {
        SCOPED_TRACE(count);
        const AdbDetailRows rows = adbDetailRows(date(2024, 2, 26), count, days, true);
        EXPECT_EQ(rows.rows, expected);
        EXPECT_EQ(rows.workDate, date(2024, 2, 28));  // one day on per row after the first
    }
}

TEST(AdbDetailRows, TheCollectedPassReadsTheCollectedArrays) {
    DailyBalancesRecord days;
    // The nines fill the array that must not be read; any $9.00 in the rows would come from the
    // wrong pass.
    fill(days.gLedgerDayBal, {9, 9, 9, 9, 9, 9});
    fill(days.gLedgerDayRate, {9, 9, 9, 9, 9, 9});
    // Six days make two rows, so the first row holds days 1, 3 and 5. Day 3 is negative, and this
    // report puts the minus sign before the dollar sign: -$12.50.
    fill(days.gCollectedDayBal, {100, 200, -12.5, 400, 500, 600});
    fill(days.gCollectedDayRate, {1, 1, 1.5, 1, 1, 1});
    const AdbDetailRows rows = adbDetailRows(date(2025, 3, 30), 6, days, false);
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0],
              "<TR align=center><TD>Mar 30</TD><TD>$100.00</TD><TD>1%</TD><TD>Apr 1</TD><TD>-$12.50</TD><TD>1.5%</TD>"
              "<TD>Apr 3</TD><TD>$500.00</TD><TD>1%</TD>");
}

// The day of each group of each row (0: a blank group), read back from balances that number the days.
std::vector<std::vector<int>> layout(const std::vector<std::string>& rows) {
    std::vector<std::vector<int>> days;
    for (const std::string& row : rows) {
        std::vector<std::string> cells;
        // Each search starts one character after the last match to move on to the next cell, and 4
        // is the length of the opening tag. The row's own opening tag doesn't match, so the cells
        // start with the first date.
        for (size_t at = row.find("<TD>"); at != std::string::npos; at = row.find("<TD>", at + 1))
            cells.push_back(row.substr(at + 4, row.find("</TD>", at) - at - 4));
        std::vector<int> groups;
        // Three cells make a group, and its second one is the balance, which equals the day
        // number: "$96.00" loses its dollar sign and the conversion stops at the point, giving 96.
        // That works for day numbers below 1,000, where no comma interrupts the digits.
        for (size_t g = 0; g + 2 < cells.size(); g += 3)
            groups.push_back(cells[g] == " &nbsp; " ? 0 : std::stoi(cells[g + 1].substr(1)));
        days.push_back(groups);
    }
    return days;
}

TEST(AdbDetailRows, NewspaperColumnsForEveryRemainder) {
    // The days left over after dividing by three go to the columns from the left, one each. Four
    // days split 2, 1, 1, so the first row reads 1, 3, 4; five split 2, 2, 1 and seven 3, 2, 2.
    struct Case {
        int days;
        std::vector<std::vector<int>> rows;
    } cases[] = {
        {1, {{1, 0, 0}}},
        {2, {{1, 2, 0}}},
        {3, {{1, 2, 3}}},
        {4, {{1, 3, 4}, {2, 0, 0}}},
        {5, {{1, 3, 5}, {2, 4, 0}}},
        {6, {{1, 3, 5}, {2, 4, 6}}},
        {7, {{1, 4, 6}, {2, 5, 7}, {3, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(layout(adbDetailRows(date(2024, 1, 1), c.days, numberedDays(c.days), true).rows), c.rows);
    }
}

TEST(AdbDetailRows, NinetySixDaysMakeThirtyTwoFullRows) {
    const AdbDetailRows rows = adbDetailRows(date(2024, 12, 1), 96, numberedDays(96), true);
    const std::vector<std::vector<int>> groups = layout(rows.rows);
    ASSERT_EQ(groups.size(), 32u);
    // With 32 days in each column, row i starts at day i + 1 and steps by 32 to the right: the
    // first row holds 1, 33 and 65, the last 32, 64 and 96.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(groups[i], (std::vector<int>{i + 1, i + 33, i + 65}));
    // Finding the text at position 0 means the row begins with it. Row 31 is 31 days after Dec 1,
    // so the dates must cross into the new year; its last group is 95 days on, Mar 6.
    EXPECT_EQ(rows.rows[31].rfind("<TR align=center><TD>Jan 1</TD>", 0), 0u);
    EXPECT_NE(rows.rows[31].find("<TD>Mar 6</TD><TD>$96.00</TD><TD>96%</TD>"), std::string::npos);
    EXPECT_EQ(rows.workDate, date(2025, 1, 1));
}

TEST(AdbDetailRows, DaysAreBoundedByWhatBothArraysHold) {
    // The days shown are the smallest of the count and the two array lengths, and never below 0.
    // Rates for 5 days therefore limit a report of 8 days to 5, even though all the balances are
    // there.
    struct Case {
        const char* what;
        int count;
        int balances;  // -1: not allocated
        int rates;
        int shown;
    } cases[] = {
        {"count within both", 4, 8, 8, 4},
        {"count beyond both", 12, 8, 8, 8},
        {"rates shorter", 8, 8, 5, 5},
        {"balances shorter", 8, 2, 8, 2},
        {"count 0", 0, 8, 8, 0},
        {"count below 0", -3, 8, 8, 0},
        {"balances not allocated", 8, -1, 8, 0},
        {"rates not allocated", 8, 8, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DailyBalancesRecord days;
        // A case of -1 skips the sizing altogether, so the array stays as constructed. It must
        // count as holding no days instead of making the report fail.
        if (c.balances >= 0) days.gLedgerDayBal.redim(c.balances - 1);
        if (c.rates >= 0) days.gLedgerDayRate.redim(c.rates - 1);
        EXPECT_EQ(adbDetailDays(c.count, days.gLedgerDayBal, days.gLedgerDayRate), c.shown);
        const AdbDetailRows rows = adbDetailRows(date(2024, 5, 1), c.count, days, true);
        // Adding 2 before dividing rounds up to full rows: 8 days need 3 rows, 4 need 2, and 0
        // need none.
        EXPECT_EQ(rows.rows.size(), static_cast<size_t>((c.shown + 2) / 3));
        // The date moves once per row after the first, so one row and no rows both leave it at the
        // start; the maximum keeps the empty report from expecting the day before.
        EXPECT_EQ(rows.workDate, date(2024, 5, 1) + std::max(0, static_cast<int>(rows.rows.size()) - 1));
    }
}

// A period may end on the last valid date: the running date stops at the last row.
TEST(AdbDetailRows, APeriodEndingOnTheLastValidDateShowsEveryDay) {
    const struct {
        int days;
        const char* lastCells;  // the group of 12-31-9999
        int lastRowStart;       // days from the start to the last row's first day
    } cases[] = {
        {1, "<TD>Dec 31</TD><TD>$1.00</TD><TD>1%</TD>", 0},
        {2, "<TD>Dec 31</TD><TD>$2.00</TD><TD>2%</TD>", 0},
        {4, "<TD>Dec 31</TD><TD>$4.00</TD><TD>4%</TD>", 1},
        {96, "<TD>Dec 31</TD><TD>$96.00</TD><TD>96%</TD>", 31},
    };
    const DayNumber last = date(9999, 12, 31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Counted back so that day number c.days falls exactly on the last valid date: for 4 days
        // the period starts on 12-28-9999.
        const DayNumber start = last - (c.days - 1);
        // Declared before the check because the macro runs its statement in a block of its own,
        // and the rows are needed after it.
        AdbDetailRows rows;
        // The single-day case is the sharpest: moving the running date once more after its only
        // row would already leave the valid range.
        ASSERT_NO_THROW(rows = adbDetailRows(start, c.days, numberedDays(c.days), false));
        ASSERT_EQ(rows.rows.size(), static_cast<size_t>((c.days + 2) / 3));
        size_t found = 0;
        // Each row that contains the group adds 1, so the total shows that the last day appears in
        // exactly one row, neither lost nor repeated.
        for (const std::string& row : rows.rows) found += row.find(c.lastCells) != std::string::npos;
        EXPECT_EQ(found, 1u);
        EXPECT_EQ(rows.workDate, start + c.lastRowStart);
    }
}

}  // namespace
