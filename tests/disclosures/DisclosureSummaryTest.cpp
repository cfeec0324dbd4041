// The disclosure summary window: the report it writes for each account type, and where its
// buttons and menus take the examiner.
#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctTieredAB.h"
#include "disclosures/frmDisplayResultsweb.h"
#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "platform/PrintService.h"
#include "shared/ReportView.h"
#include "tests/disclosures/DataEntryFixture.h"

namespace {

// The same name is used beside the test program, where the shipped copy is read, and in the
// program folder, where the report looks for it.
const char* const kTemplateName = "Disclosed_Report_template.txt";

using Cells = std::array<const char*, 8>;  // No, Balance, Rate, Term, Interest, DiscAPY, CalcAPY, Result

// The result table as the row procedures leave it: rows 1 to n, element 0 unused.
void fillResultTable(const std::vector<Cells>& rows, int upper) {
    ResultTableRecord& t = ModMain().ResultTable;
    // The pointers stand in the order of the Cells entries, so cell c of a row goes into column c.
    // Changing one order without the other would put values under the wrong heading.
    DynamicArray<std::string>* columns[] = {&t.gRptNo,       &t.gRptBalance, &t.gRptRate,    &t.gRptTerm,
                                            &t.gRptInterest, &t.gRptDiscAPY, &t.gRptCalcAPY, &t.gRptResult};
    for (auto* column : columns) column->redim(upper);
    // Row r of the list goes to element r + 1, so upper must be at least the number of rows given.
    // An empty list just sets the bounds.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < 8; ++c) (*columns[c])[static_cast<int>(r + 1)] = rows[r][c];
}

QByteArray readBytes(const QString& path) {
    // A file that cannot be opened gives an empty array, the same as an empty file. Callers that
    // need to tell the two apart check for existence or for content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test describes an account in ModMain and the entry boxes, opens the summary window, and
// then reads the report file that opening it wrote. The data folder is a temporary one, while the
// template lies in the shared program folder and has to be put back afterwards.
class DisclosureSummary : public DataEntryWindow {
protected:
    void SetUp() override {
        // The base set-up runs first; the data path is set after it, so that the value given here
        // is the one that stands.
        DataEntryWindow::SetUp();
        ASSERT_TRUE(root.isValid());
        data = root.filePath("CorvaneWin21");
        ASSERT_TRUE(QDir().mkpath(data));
        ModMain().SessionState.gDataPath = data.toStdString();
        shipped = readBytes(QCoreApplication::applicationDirPath() + "/" + kTemplateName);
        // A failed assertion here keeps the test body from running, so no test goes on with an
        // empty template.
        ASSERT_FALSE(shipped.isEmpty()) << "the build puts the template beside the test program";
        useTemplate(shipped);
        // The scripted services answer in place of real dialogs. Tests queue their answers through
        // these pointers and read the recorded requests afterwards.
        dialogs = &installScriptedFileDialogs();
        printer = &installScriptedPrinting();
    }
    void TearDown() override {
        DataEntryWindow::TearDown();
        // The scripted services are taken out again, so that answers queued in one test cannot
        // reach the next.
        installFileDialogService(nullptr);
        installPrintService(nullptr);
        // The program folder keeps the template the other suites write their reports with.
        useTemplate(shipped);
    }

    static QString templatePath() { return programFolder() + "/" + kTemplateName; }
    static void useTemplate(const QByteArray& text) {
        // The file is opened without text mode, so the CR LF pairs in the given bytes arrive
        // unchanged on each platform. The assertion leaves only this function if the file cannot
        // be opened; the calling test runs on.
        QFile file(templatePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QString reportPath() const { return data + "/Disclosed_APY_Summary.html"; }
    QByteArray shipped;

    // The summary as the calculation opens it; the lines of the report it wrote.
    std::vector<std::string> openSummary() {
        // Showing the form is what writes the report. Opening a form that is already loaded is a
        // different case, so tests that need a second report unload or reset the forms first.
        frmDisplayResultsweb().show();
        return reportLines();
    }
    std::vector<std::string> reportLines() const {
        // Splits at CR LF. For "a\r\nb\r\n" it gives two lines and start ends at 6, the size of
        // the text; an unfinished last line would leave start short and fail the check. A missing
        // file gives no lines and passes it.
        const std::string text = readBytes(reportPath()).toStdString();
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
        return lines;
    }
    // The result rows: the lines that open a row of data cells.
    std::vector<std::string> dataRows() const {
        std::vector<std::string> rows;
        // rfind with position 0 looks at the beginning of the line alone, so a match further along
        // does not count.
        for (const auto& line : reportLines())
            if (line.rfind("<TR align=center><TD>", 0) == 0) rows.push_back(line);
        return rows;
    }
    // Puts the text in without focus or key events, for tests where the content of the box matters
    // and not the typing.
    static void setBox(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
    static frmDisplayResultswebControls& summary() { return frmDisplayResultsweb().ui(); }

    // The temporary folder and the reports in it are deleted when the fixture object is destroyed.
    QTemporaryDir root;
    QString data;
    ScriptedFileDialogService* dialogs = nullptr;
    ScriptedPrintService* printer = nullptr;
};

// ---- the regular account's row ----

struct RegularRowCase {
    const char* name;
    const char* balance;
    const char* discAPY;
    // Interest, calculated APY and tolerance result are put into CalcResults by hand; balance,
    // rate, term and disclosed APY come from the entry boxes.
    double interest;
    double calcAPY;
    const char* tolerance;
    const char* row;
};

// The regular account has no row in the result table. Its single row is put together from the
// boxes and CalcResults, and it ends without a closing row tag, with the end of the table on the
// next line.
TEST_F(DisclosureSummary, RegularRowIsBuiltFromTheEntryBoxesWithoutARowEnd) {
    const RegularRowCase cases[] = {
        {"within tolerance", "1000", "5.10", 51.27, 5.13, "OK",
         "<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>5%</TD><TD>365</TD><TD>$51.27</TD><TD>5.10%</TD>"
         "<TD>5.13%</TD><TD><Font Color=\"#000000\">OK</TD>"},
        {"violation in red, not bold", "1000", "5.00", 51.27, 5.13, "APY VIOLATION",
         "<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>5%</TD><TD>365</TD><TD>$51.27</TD><TD>5.00%</TD>"
         "<TD>5.13%</TD><TD><Font Color=\"#FF0000\">APY VIOLATION</TD>"},
        {"balance trimmed and grouped", " 1234567.5 ", "5.13", 63296.97, 5.13, "OK",
         "<TR align=center><TD>1</TD><TD>$1,234,567.50</TD><TD>5%</TD><TD>365</TD><TD>$63,296.97</TD><TD>5.13%</TD>"
         "<TD>5.13%</TD><TD><Font Color=\"#000000\">OK</TD>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The forms are reset for each case, so that the summary loads again and writes a new
        // report.
        resetFormsForTests();
        describe(Account::Regular, Compounding::Days, Withdrawals::None);
        setUp();
        setBox(ui().txtBal, c.balance);
        // The rate is shown as typed, less the spaces: 5%, not 5.00% as in the rows of the result
        // table.
        setBox(ui().txtIntRateA, " 5 ");
        setBox(ui().txtTerm, "365");
        setBox(ui().txtDiscAPY, c.discAPY);
        auto& r = ModMain().CalcResults;
        r.gTotInterest = c.interest;
        r.gCalcAPY = c.calcAPY;
        // The result cell follows this text, so a violation can be set up without running the
        // calculation.
        r.gToleranceResult = c.tolerance;
        ModMain().EntryCursor.gEntryIndex = 1;

        const std::vector<std::string> lines = openSummary();
        // The whole line is compared, so an added row end would make the search fail.
        const auto row = std::find(lines.begin(), lines.end(), std::string(c.row));
        ASSERT_NE(row, lines.end());
        // Checked before the next line is read, because the row could be the last line of the
        // report.
        ASSERT_NE(row + 1, lines.end());
        EXPECT_EQ(*(row + 1), "</TABLE>");
        EXPECT_EQ(dataRows().size(), 1u);
        EXPECT_TRUE(recordedMessages().messages.empty());
    }
}

// Ties the hand-fed results above to the real calculation: 1000 at 5% compounded daily for 365
// days gives 51.27 and 5.13%, and the row is the same as in the first case there.
TEST_F(DisclosureSummary, RegularRowAfterTheDataEntryWindowCalculated) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    setUp();
    showAndActivate(window());
    setBox(ui().txtBal, "1000");
    setBox(ui().txtIntRateA, "5");
    setBox(ui().txtTerm, "365");
    setBox(ui().txtDiscAPY, "5.10");
    pressButton(ui().cmdNext);
    ASSERT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;

    frmDisplayResultsweb().show();  // what the calculation opens
    const std::vector<std::string> rows = dataRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              "<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>5%</TD><TD>365</TD><TD>$51.27</TD><TD>5.10%</TD>"
              "<TD>5.13%</TD><TD><Font Color=\"#000000\">OK</TD>");
}

// ---- stepped, Method A and Method B rows from the result table ----

TEST_F(DisclosureSummary, SteppedRowsShowEachPeriodAndTheSummaryRow) {
    // In the stepped summary row an OK is plain text without a font tag, and a violation is both
    // red and bold.
    struct Case {
        const char* summaryResult;
        const char* summaryCell;
    } cases[] = {
        {"OK", "<TD>OK</TD>"},
        {"APY VIOLATION", "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summaryResult);
        resetFormsForTests();
        describe(Account::Stepped, Compounding::Days, Withdrawals::None);
        // Three periods: rows 1 to 3 and the summary row 4; row 5 lies beyond the periods done.
        fillResultTable({{"1", "", "5.00%", "180", "$24.96", "N/A", "N/A", ""},
                         {"2", "", "6.00%", "90", "$15.51", "N/A", "N/A", ""},
                         {"3", "", "6.50%", "95", "$17.27", "N/A", "N/A", ""},
                         {"", "$1,024.96", "", "", "$57.74", "5.77%", "5.78%", c.summaryResult},
                         {"9", "$9.99", "", "", "", "", "", "OK"}},
                        5);
        // Three periods done means four rows printed. Row 5 is filled with values that would stand
        // out if the report went by the size of the table instead.
        ModMain().EntryCursor.gPeriodsDone = 3;

        openSummary();
        // Empty cells are treated in two ways: a period row fills them with a non-breaking space,
        // while the summary row leaves them empty.
        const std::vector<std::string> expected = {
            "<TR align=center><TD>1</TD><TD>&nbsp;</TD><TD>5.00%</TD><TD>180</TD><TD>$24.96</TD><TD>N/A</TD>"
            "<TD>N/A</TD><TD>&nbsp;</TD></TR>",
            "<TR align=center><TD>2</TD><TD>&nbsp;</TD><TD>6.00%</TD><TD>90</TD><TD>$15.51</TD><TD>N/A</TD>"
            "<TD>N/A</TD><TD>&nbsp;</TD></TR>",
            "<TR align=center><TD>3</TD><TD>&nbsp;</TD><TD>6.50%</TD><TD>95</TD><TD>$17.27</TD><TD>N/A</TD>"
            "<TD>N/A</TD><TD>&nbsp;</TD></TR>",
            std::string("<TR align=center><TD></TD><TD>$1,024.96</TD><TD></TD><TD></TD><TD>$57.74</TD><TD>5.77%</TD>"
                        "<TD>5.78%</TD>") +
                c.summaryCell + "</TR>",
        };
        EXPECT_EQ(dataRows(), expected);
    }
}

TEST_F(DisclosureSummary, MethodARowsOnePerTierWithBoldRedViolations) {
    describe(Account::MethodA, Compounding::Days, Withdrawals::None);
    // Three tiers against four filled rows: row 4 must not appear in the report.
    ModMain().TierSchedule.gTierCount = 3;
    fillResultTable({{"1", "$1,000.00", "1.00%", "365", "$10.05", "1.01%", "1.01%", "OK"},
                     {"2", "$2,000.00", "2.00%", "365", "$40.40", "2.10%", "2.02%", "APY VIOLATION"},
                     {"3", "$3,000.00", "3.00%", "365", "$91.36", "3.05%", "3.05%", "OK"},
                     {"4", "$4,000.00", "4.00%", "365", "$163.23", "4.08%", "4.08%", "OK"}},
                    4);
    ModMain().EntryCursor.gEntryIndex = 4;  // Method A counts by the tier table, not the cursor

    openSummary();
    // Unlike the stepped summary, an OK here has a black font tag. The violation in row 2 is bold,
    // which the regular account's violation is not.
    const std::vector<std::string> expected = {
        "<TR align=center><TD>1</TD><TD>$1,000.00</TD><TD>1.00%</TD><TD>365</TD><TD>$10.05</TD><TD>1.01%</TD>"
        "<TD>1.01%</TD><TD><Font Color=\"#000000\">OK</TD></TR>",
        "<TR align=center><TD>2</TD><TD>$2,000.00</TD><TD>2.00%</TD><TD>365</TD><TD>$40.40</TD><TD>2.10%</TD>"
        "<TD>2.02%</TD><TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD></TR>",
        "<TR align=center><TD>3</TD><TD>$3,000.00</TD><TD>3.00%</TD><TD>365</TD><TD>$91.36</TD><TD>3.05%</TD>"
        "<TD>3.05%</TD><TD><Font Color=\"#000000\">OK</TD></TR>",
    };
    EXPECT_EQ(dataRows(), expected);
}

TEST_F(DisclosureSummary, MethodBRowsOnePerPass) {
    describe(Account::MethodB, Compounding::Days, Withdrawals::None);
    // Three tiers make five rows, since tier 1 has just its low end and the other two have both: 2
    // x 3 - 1 = 5.
    ModMain().TierSchedule.gTierCount = 3;
    // The rate cells hold texts such as 1/2% and 1-3%, which are no single number and have to
    // reach the report unchanged.
    fillResultTable({{"1 Low", "$500.00", "1.00%", "365", "$5.03", "1.01%", "1.01%", "OK"},
                     {"2 Low", "$1,000.01", "1/2%", "365", "$10.05", "1.00%", "1.00%", "OK"},
                     {"2 High", "$2,000.00", "1/2%", "365", "$30.25", "1.51%", "1.51%", "OK"},
                     {"3 Low", "$2,000.01", "1-3%", "365", "$30.25", "1.60%", "1.51%", "APY VIOLATION"},
                     {"3 High", "$5,000.00", "1-3%", "365", "$121.59", "2.43%", "2.43%", "OK"}},
                    5);
    ModMain().EntryCursor.gEntryIndex = 5;

    openSummary();
    const std::vector<std::string> rows = dataRows();
    ASSERT_EQ(rows.size(), 5u);
    const char* labels[] = {"1 Low", "2 Low", "2 High", "3 Low", "3 High"};
    // The label is compared together with its closing cell tag, so a label with more text behind
    // it would not pass.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i].rfind(std::string("<TR align=center><TD>") + labels[i] + "</TD>", 0), 0u) << rows[i];
    // The two ends of tier 3 are judged apart: the low end is a violation while the high end is
    // OK.
    EXPECT_EQ(rows[3],
              "<TR align=center><TD>3 Low</TD><TD>$2,000.01</TD><TD>1-3%</TD><TD>365</TD><TD>$30.25</TD><TD>1.60%</TD>"
              "<TD>1.51%</TD><TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD></TR>");
    EXPECT_EQ(rows[4],
              "<TR align=center><TD>3 High</TD><TD>$5,000.00</TD><TD>1-3%</TD><TD>365</TD><TD>$121.59</TD><TD>2.43%</TD>"
              "<TD>2.43%</TD><TD><Font Color=\"#000000\">OK</TD></TR>");
}

// ---- tags ----

TEST_F(DisclosureSummary, TagValuesFollowTheAccountOptions) {
    struct Case {
        Account account;
        Compounding comp;
        Withdrawals wd;
        int16_t k;
        double daysInYear;
        const char* line;
    } cases[] = {
        {Account::Regular, Compounding::Days, Withdrawals::None, 1, 365, "REGULAR RATE|Days|1|Not Required|365|Line No."},
        {Account::Stepped, Compounding::None, Withdrawals::Days, 0, 365, "STEPPED RATE|None|None|Days|365|Line No."},
        {Account::MethodA, Compounding::Months, Withdrawals::Months, 3, 366,
         "TIERING Method A|Months|3|Months|366|Line No."},
        {Account::MethodB, Compounding::Years, Withdrawals::None, 2, 365,
         "TIERING Method B|Years|2|Not Required|365|Line No."},
    };
    // A template of bare tags shows each value on its own, and the bars between them expose an
    // empty or misplaced one. With no compounding, the term tag gives None and not 0.
    useTemplate("^MainHeading^|^intcmpd^|^cmpdterm^|^intwd^|^drf^|^PerTier^\r\n^rundate^\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(accountName(c.account));
        resetFormsForTests();
        describe(c.account, c.comp, c.wd, c.k);
        ModMain().AccountOptions.gDaysInYear = c.daysInYear;
        const std::vector<std::string> lines = openSummary();
        ASSERT_EQ(lines.size(), 2u);
        // The last tag gives Line No. for the four account types alike.
        EXPECT_EQ(lines[0], c.line);
        // The run date is written as month, day and year with hyphens, for example 03-07-2024.
        EXPECT_EQ(lines[1], QDate::currentDate().toString("MM-dd-yyyy").toStdString());
    }
    // Checked once after the loop, so it covers the tags of the four cases together.
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(DisclosureSummary, TheShippedTemplateHoldsOnlyTagsTheReportKnows) {
    for (Account account : {Account::Regular, Account::Stepped, Account::MethodA, Account::MethodB}) {
        SCOPED_TRACE(accountName(account));
        resetFormsForTests();
        describe(account, Compounding::Days, Withdrawals::None);
        // One row with a tier count and entry index of 1 is enough for the table-based accounts to
        // build their part of the page.
        fillResultTable({{"1", "$1.00", "1.00%", "1", "$0.00", "1.00%", "1.00%", "OK"}}, 1);
        ModMain().TierSchedule.gTierCount = 1;
        ModMain().EntryCursor.gEntryIndex = 1;
        openSummary();
        EXPECT_TRUE(recordedMessages().messages.empty());
        // The plain text of the browser is searched, which shows that the heading made it into the
        // displayed page and not just into the file.
        EXPECT_TRUE(summary().WebView->toPlainText().contains("Line No."));
    }
}

TEST_F(DisclosureSummary, WithdrawalLinesFollowTheDailyRateFactorAtTheEndOfItsLine) {
    const std::string periods = "<br><b>Required Interest Withdrawals: </b>";
    const std::string interval = "<br><b>Months Between Req'd Interest Withdrawals: </b>";
    // The periods box decides whether anything is added. With 0 periods an interval of 6 is
    // ignored, and with withdrawals by days the interval is left out even when its box is filled.
    struct Case {
        const char* name;
        Withdrawals wd;
        double daysInYear;
        const char* periodsBox;
        const char* intervalBox;
        std::string line;
    } cases[] = {
        {"by months, both", Withdrawals::Months, 365, "2", "6",
         "1/365 (Line No.)" + periods + "2" + interval + "6<br>"},
        {"by months, no interval", Withdrawals::Months, 365, "2", "0", "1/365 (Line No.)" + periods + "2<br>"},
        {"by days: a stale interval is not printed", Withdrawals::Days, 366, "3", "6",
         "1/366 (Line No.)" + periods + "3<br>"},
        {"no periods, nothing added", Withdrawals::Months, 365, "0", "6", "1/365 (Line No.)"},
        {"empty boxes", Withdrawals::None, 365, "", "", "1/365 (Line No.)"},
    };
    // The factor tag stands in the middle of the line with text after it. The withdrawal text has
    // to come after the closing bracket, not straight after the factor.
    useTemplate("1/^drf^ (^PerTier^)\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        describe(Account::MethodA, Compounding::Days, c.wd);
        ModMain().AccountOptions.gDaysInYear = c.daysInYear;
        // The report takes both values from the boxes of the entry window, so no stored entries
        // are needed here.
        setBox(ui().txtWdrwlPeriods, c.periodsBox);
        setBox(ui().txtBtwnReqIntWdrwl, c.intervalBox);
        const std::vector<std::string> lines = openSummary();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

TEST_F(DisclosureSummary, ExaminerTextIsEscapedAndNeverReadAsATag) {
    auto& h = ModMain().AccountHeader;
    h.gInstitutionName = "A & B <Savings>";
    // A value that looks like a tag is the hard case. If inserted text were searched again, this
    // one would be replaced by the account holder, and the holder's own text would lead back to
    // the same tag.
    h.gAccountType = "\"Gold\" ^acctnum^";
    h.gAccountHolder = "^acctnum^";
    describe(Account::Regular, Compounding::Days, Withdrawals::None);

    useTemplate("^instname^|^depname^|^acctnum^\r\n");
    const std::vector<std::string> lines = openSummary();
    ASSERT_EQ(lines.size(), 1u);
    // Each character is escaped once: a second pass over the ampersands would turn &lt; into
    // &amp;lt;. The tag-like texts stay as typed.
    EXPECT_EQ(lines[0], "A &amp; B &lt;Savings&gt;|&quot;Gold&quot; ^acctnum^|^acctnum^");
    EXPECT_TRUE(recordedMessages().messages.empty());

    // In the shipped page the browser shows the text as typed.
    QFile::remove(templatePath());
    useTemplate(readBytes(QCoreApplication::applicationDirPath() + "/" + kTemplateName));
    // The summary is still loaded from the first half, so the forms are reset before it is opened
    // with the shipped template.
    resetFormsForTests();
    openSummary();
    const QString shown = summary().WebView->toPlainText();
    EXPECT_TRUE(shown.contains("A & B <Savings>")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\"Gold\" ^acctnum^"));
}

// ---- writing, printing, saving ----

TEST_F(DisclosureSummary, EachOpeningWritesTheReportAnew) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    ModMain().AccountHeader.gAccountHolder = "First Holder";
    openSummary();
    EXPECT_TRUE(summary().WebView->toPlainText().contains("First Holder"));
    // The form keeps the report as one string without line ends, and the file holds the same text
    // broken into lines.
    EXPECT_EQ(frmDisplayResultsweb().mReportHtml(), readBytes(reportPath()).replace("\r\n", "").toStdString());

    // Unloading makes the next show load the form again, and with it write the report from the new
    // header.
    Unload_Form(frmDisplayResultsweb());
    ModMain().AccountHeader.gAccountHolder = "Second Holder";
    openSummary();
    EXPECT_TRUE(summary().WebView->toPlainText().contains("Second Holder"));
    // The old holder must be gone, not just joined by the new one.
    EXPECT_FALSE(summary().WebView->toPlainText().contains("First Holder"));
}

TEST_F(DisclosureSummary, AReportThatCannotBeWrittenSaysSoAndShowsNothing) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    // Without a template there is nothing to build the report from. TearDown puts the file back
    // for the other suites.
    QFile::remove(templatePath());
    openSummary();
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].title, "Error");
    // Only the closing sentence of the message is compared, so the wording before it is left open.
    EXPECT_NE(recordedMessages().messages[0].prompt.find("Contact your System Administrator."), std::string::npos);
    EXPECT_TRUE(summary().WebView->toPlainText().isEmpty());
    // A failure leaves no half-written report behind.
    EXPECT_FALSE(QFile::exists(reportPath()));
}

TEST_F(DisclosureSummary, CtrlPPrintsTheShownReport) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    openSummary();
    showAndActivate(frmDisplayResultsweb());
    // The focus is put in the browser, because the key has to work there as well as on the
    // buttons.
    summary().WebView->setFocus();
    const QString pdf = root.filePath("summary.pdf");
    // An answer with a path prints into that PDF file; an empty optional stands for a cancelled
    // dialog.
    printer->answers = {pdf};
    pressKey(summary().WebView, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printer->dialogsShown, 1);
    // A PDF file opens with these bytes, so the report was really printed and not just asked
    // about.
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF"));

    printer->answers = {std::nullopt};  // the Print button, cancelled
    pressButton(summary().cmdPrint);
    // The count runs on from the first print, so 2 means that the button opened one dialog of its
    // own.
    EXPECT_EQ(printer->dialogsShown, 2);
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(DisclosureSummary, CtrlSSavesTheReportUnderTheChosenName) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    openSummary();
    showAndActivate(frmDisplayResultsweb());
    summary().WebView->setFocus();
    // The chosen name has no extension, and the saved file is expected as copy.html.
    dialogs->answers = {data + "/copy"};
    pressKey(summary().WebView, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs->requests.size(), 1u);
    // The dialog offers the report's own name in the data folder.
    EXPECT_EQ(dialogs->requests[0].fileName, "Disclosed_APY_Summary.html");
    EXPECT_EQ(dialogs->requests[0].folder, data);
    EXPECT_EQ(dialogs->requests[0].filter, kReportSaveFilter);
    EXPECT_TRUE(dialogs->requests[0].confirmOverwrite);
    // The copy is written from the text held by the form as one line with a single CR LF, so it
    // differs from the report file in its line breaks.
    EXPECT_EQ(readBytes(data + "/copy.html").toStdString(), frmDisplayResultsweb().mReportHtml() + "\r\n");
}

// ---- Back ----

struct StoredEntry {
    double balance, rate, term, discAPY, wdPeriods, wdInterval;
    int16_t month, year;
};

// Entry i: balance 1000 i, rate i + 0.5, term 90 i, disclosed APY 5 + i / 10, withdrawals i + 1
// every 6 months, begun in month i of 2024.
void storeEntries(int count) {
    // The values differ from entry to entry, so a box filled from the wrong entry is noticed.
    // Entry 3 is balance 3000, rate 3.5, term 270 and disclosed APY 5.3. The count must stay
    // within the size of the entry arrays.
    PeriodEntriesRecord& p = ModMain().PeriodEntries;
    for (int i = 1; i <= count; ++i) {
        p.gPerBalance[i] = 1000.0 * i;
        p.gPerRate[i] = i + 0.5;
        p.gPerTerm[i] = 90.0 * i;
        p.gPerDiscAPY[i] = 5 + i / 10.0;
        p.gPerWdPeriods[i] = i + 1;
        p.gPerWdInterval[i] = 6;
        p.gPerBeginMonth[i] = static_cast<int16_t>(i);
        p.gPerBeginYear[i] = 2024;
        p.gPerDRF[i] = "1/365";
    }
    // Marks the entries as saved, which the tests for New Account and Main Menu later look for.
    ModMain().EntryCursor.gPeriodSaved = true;
}

struct BackCase {
    const char* name;
    Account account;
    Compounding comp;
    Withdrawals wd;
    int16_t entries;        // gEntryIndex as the last entry left it
    const char* caption;    // lblPeriodNumber, nullptr: not shown
    // Back steps the index down by one, so that the entry shown again is the next one to be
    // calculated: 3 entries leave 2.
    int16_t entryIndex;     // after Back
    const char* balance;
    const char* rate;
    const char* term;
    const char* discAPY;
    const char* wdPeriods;  // nullptr: not checked
    const char* wdInterval;
    const char* beginMonth;
};

// Each case builds the state after the last entry, opens the summary and presses Back. The boxes
// must then show the last entry and the counters must stand just before it, so that the next
// calculation replaces that entry instead of adding one.
TEST_F(DisclosureSummary, BackShowsTheLastEntryAgain) {
    const BackCase cases[] = {
        {"regular", Account::Regular, Compounding::Days, Withdrawals::None, 1, nullptr, 0, "1000.00", "1.5", "90",
         "5.1", nullptr, nullptr, nullptr},
        {"regular, withdrawals by months", Account::Regular, Compounding::Days, Withdrawals::Months, 1, nullptr, 0,
         "1000.00", "1.5", "90", "5.1", "2", "6", "01"},
        {"stepped, days", Account::Stepped, Compounding::Days, Withdrawals::None, 3, "Period No. 3", 2, "3000.00",
         "3.5", "270", "5.3", nullptr, nullptr, nullptr},
        {"stepped, no compounding: the principal", Account::Stepped, Compounding::None, Withdrawals::None, 3,
         "Period No. 3", 2, "777.25", "3.5", "270", "5.3", nullptr, nullptr, nullptr},
        {"stepped, days with withdrawals by days: balance kept", Account::Stepped, Compounding::Days,
         Withdrawals::Days, 3, "Period No. 3", 2, "1234.56", "3.5", "270", "5.3", "4", nullptr, nullptr},
        {"Method A", Account::MethodA, Compounding::Days, Withdrawals::None, 4, "Tier No. 4", 3, "4000.00", "4.5",
         "360", "5.4", nullptr, nullptr, nullptr},
        {"Method B: the high end of the top tier", Account::MethodB, Compounding::Days, Withdrawals::None, 5,
         "Tier No. 3", 4, "5000.00", "5.5", "450", "5.5", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        // ModMain is reset too, so no counter from the case before survives. That also clears the
        // rounding digits and the data path, which are set again before the report is written.
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        ModMain().SessionState.gDataPath = data.toStdString();
        describe(c.account, c.comp, c.wd);
        // Method B has three tiers because its five entries are the ends of three tiers; the
        // Method A case needs four tiers for its four entries.
        tierTable(c.account == Account::MethodB ? 3 : 4);
        storeEntries(c.entries);
        auto& cursor = ModMain().EntryCursor;
        cursor.gEntryIndex = c.entries;
        cursor.gPeriodsDone = c.account == Account::Stepped ? c.entries : 0;
        // Set beforehand so that the check after Back shows the flag being cleared.
        cursor.gPeriodEdited = true;
        ModMain().StepSchedule.gStepPeriodNo = c.entries;
        // The principal, the text in the balance box and the stored balances are different
        // amounts, so the balance shown after Back tells which of them was used.
        ModMain().EntryValues.gPrincipal = 777.25;
        // No rows are filled; the bounds alone give room for the longest case of five entries.
        fillResultTable({}, 10);
        setUp();
        window().hide();
        setBox(ui().txtBal, "1234.56");  // as the last period left it
        openSummary();

        pressButton(summary().cmdBack);

        // The summary has to be unloaded and not just hidden, since a later opening writes its
        // report on loading.
        EXPECT_FALSE(frmDisplayResultsweb().isLoaded());
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(cursor.gEntryIndex, c.entryIndex);
        EXPECT_FALSE(cursor.gPeriodEdited);
        if (c.caption) { EXPECT_EQ(ui().lblPeriodNumber->text().toStdString(), c.caption); }
        EXPECT_EQ(text(ui().txtBal), c.balance);
        EXPECT_EQ(text(ui().txtIntRateA), c.rate);
        EXPECT_EQ(text(ui().txtTerm), c.term);
        EXPECT_EQ(text(ui().txtDiscAPY), c.discAPY);
        if (c.wdPeriods) { EXPECT_EQ(text(ui().txtWdrwlPeriods), c.wdPeriods); }
        if (c.wdInterval) { EXPECT_EQ(text(ui().txtBtwnReqIntWdrwl), c.wdInterval); }
        if (c.beginMonth) { EXPECT_EQ(text(ui().txtBeginMonth), c.beginMonth); }
        switch (c.account) {
        case Account::Stepped:
            // For three stepped periods the row count stays at 3, the row shown again, while the
            // counts of finished periods go back to 2.
            EXPECT_EQ(cursor.gRowCount, c.entries);
            EXPECT_EQ(cursor.gPeriodCount, c.entries - 1);
            EXPECT_EQ(cursor.gPeriodsDone, c.entries - 1);
            EXPECT_EQ(ModMain().StepSchedule.gStepPeriodNo, c.entries - 1);
            break;
        case Account::MethodA:
            // Method A keeps its tier, period and row counts on the tier shown; the entry index
            // alone goes back.
            EXPECT_EQ(cursor.gCurTier, c.entries);
            EXPECT_EQ(cursor.gPeriodCount, c.entries);
            EXPECT_EQ(cursor.gRowCount, c.entries);
            break;
        case Account::MethodB:
            // Entry 5 is the high end of tier 3, so the end is 2 and the tier 3, although the
            // entry index is now 4.
            EXPECT_EQ(cursor.gTierEnd, 2);
            EXPECT_EQ(cursor.gCurTier, 3);
            EXPECT_EQ(cursor.gTierNoShown, 3);
            EXPECT_EQ(cursor.gPeriodCount, c.entries);
            break;
        case Account::Regular: break;
        }
        EXPECT_TRUE(recordedMessages().messages.empty());
    }
}

TEST_F(DisclosureSummary, BackToARegularAccountWithMonthsCompoundingLeavesTheRateOpen) {
    describe(Account::Regular, Compounding::Months, Withdrawals::None);
    storeEntries(1);
    ModMain().EntryCursor.gEntryIndex = 1;
    setUp();
    window().hide();
    openSummary();

    pressButton(summary().cmdBack);

    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    // With months compounding the start date is part of the entry, so it is open along with the
    // rate and filled from the stored entry, the month with two digits.
    EXPECT_TRUE(ui().txtIntRateA->isEnabled());
    EXPECT_TRUE(ui().txtBeginMonth->isEnabled());
    EXPECT_EQ(text(ui().txtBeginMonth), "01");
    EXPECT_EQ(text(ui().txtBeginYear), "2024");
}

TEST_F(DisclosureSummary, BackForASteppedAccountWithMonthsCompoundingKeepsTheBalance) {
    describe(Account::Stepped, Compounding::Months, Withdrawals::None);
    storeEntries(3);
    auto& p = ModMain().PeriodEntries;
    for (int i = 1; i <= 3; ++i) p.gPerTerm[i] = 6;  // an account-wide entry, copied into every period
    // The last stored term is made to differ from the step schedule's 6. The box must show 6,
    // which proves that the term comes from the schedule and not from the stored entry.
    p.gPerTerm[3] = 9;
    for (int i = 1; i <= 3; ++i) ModMain().StepSchedule.gStepPeriodTerm[i] = 6;
    ModMain().EntryCursor.gEntryIndex = 3;
    ModMain().EntryCursor.gPeriodsDone = 3;
    ModMain().StepSchedule.gStepPeriodNo = 3;
    // Four rows: three periods and their summary.
    fillResultTable({}, 4);
    setUp();
    window().hide();
    // Entry 3 has a stored balance of 3000, so 1000.00 after Back shows that the box was left as
    // it was.
    setBox(ui().txtBal, "1000.00");
    openSummary();

    pressButton(summary().cmdBack);

    EXPECT_EQ(text(ui().txtBal), "1000.00");
    EXPECT_EQ(text(ui().txtTerm), "6");
    EXPECT_EQ(text(ui().txtIntRateA), "3.5");
    EXPECT_EQ(ui().lblPeriodNumber->text(), "Period No. 3");
}

// ---- New Account and Main Menu ----

void describeHeader() {
    // The three header values return in separate boxes of the account window: the institution in
    // txtName, the account type in txtDepositInst and the holder in txtDepositorName.
    auto& h = ModMain().AccountHeader;
    h.gInstitutionName = "First Bank";
    h.gAccountType = "Gold Savings";
    h.gAccountHolder = "Ann Holder";
}

TEST_F(DisclosureSummary, NewAccountStartsAFreshAccountKeepingTheInstitution) {
    // One case uses the button and the other the menu, and both must leave the same state behind.
    struct Case {
        const char* name;
        Account account;
        bool byMenu;
    } cases[] = {
        {"regular, button", Account::Regular, false},
        {"Method B, menu", Account::MethodB, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetFormsForTests();
        describe(c.account, Compounding::Days, Withdrawals::None);
        describeHeader();
        storeEntries(1);
        // The flags, counters and options below are moved off their starting values first;
        // otherwise the checks that they are cleared would prove nothing.
        ModMain().TierSchedule.gTierTableSaved = true;
        ModMain().EntryCursor.gPeriodsDone = 1;
        ModMain().EntryCursor.gTierEnd = 2;
        ModMain().StatementOptions.gMethodDailyBalance = true;
        fillResultTable({{"1", "$1.00", "1.00%", "1", "$0.00", "1.00%", "1.00%", "OK"}}, 1);
        ModMain().EntryCursor.gEntryIndex = 1;
        ModMain().TierSchedule.gTierCount = 1;
        if (c.account == Account::MethodB) frmAcctTieredAB().hide();
        window().hide();
        openSummary();

        if (c.byMenu) summary().mnuNewAccount->trigger();
        else pressButton(summary().cmdAcct);

        const ModMainState& s = ModMain();
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "First Bank");
        // The account type and holder belong to the old account and are emptied, while the
        // institution stays for the next one.
        EXPECT_EQ(s.AccountHeader.gAccountType, "");
        EXPECT_EQ(s.AccountHeader.gAccountHolder, "");
        EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
        EXPECT_EQ(frmAcctAdvertAPY().ui().txtName->text(), "First Bank");
        EXPECT_EQ(frmAcctAdvertAPY().ui().txtDepositInst->text(), "");
        EXPECT_FALSE(frmDisplayResultsweb().isLoaded());
        // The entry window must be unloaded, not hidden, so that no box keeps text of the old
        // account.
        EXPECT_FALSE(window().isLoaded());
        EXPECT_FALSE(frmAcctTieredAB().isLoaded());
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
        EXPECT_EQ(s.EntryCursor.gPeriodsDone, 0);
        if (c.account == Account::MethodB) { EXPECT_EQ(s.EntryCursor.gTierEnd, 0); }
        EXPECT_EQ(s.PeriodEntries.gPerBalance[1], 0);  // the stored entries are emptied
        // The statement options go back to the average daily balance method, although the other
        // one was chosen above.
        EXPECT_TRUE(s.StatementOptions.gMethodADB);
        EXPECT_FALSE(s.StatementOptions.gMethodDailyBalance);
        EXPECT_TRUE(s.StatementOptions.gResetDailyData);
        // Events left waiting by the unloads are run before the count is read, so a late end of
        // the program would still be noticed.
        processEvents();
        EXPECT_EQ(ended, 0);
    }
}

// The button is the thorough way back: it unloads the account windows and empties the whole
// header, the institution included. The menu entry in the next test keeps both.
TEST_F(DisclosureSummary, MainMenuButtonClearsTheAccountAndTheHeader) {
    describe(Account::MethodA, Compounding::Days, Withdrawals::None);
    describeHeader();
    storeEntries(2);
    ModMain().TierSchedule.gTierTableSaved = true;
    ModMain().EntryCursor.gTierEnd = 1;
    fillResultTable({{"1", "$1.00", "1.00%", "1", "$0.00", "1.00%", "1.00%", "OK"}}, 1);
    ModMain().TierSchedule.gTierCount = 1;
    frmAcctAdvertAPY().hide();
    frmAcctTieredAB().hide();
    window().hide();
    openSummary();

    pressButton(summary().cmdExit);

    const ModMainState& s = ModMain();
    EXPECT_TRUE(frmMain().isVisible());
    // The name in the failure text tells which of the four forms was left loaded.
    for (Form* gone : std::initializer_list<Form*>{&frmDisplayResultsweb(), &window(), &frmAcctAdvertAPY(),
                                                   &frmAcctTieredAB()})
        EXPECT_FALSE(gone->isLoaded()) << gone->name().toStdString();
    EXPECT_EQ(s.AccountHeader.gInstitutionName, "");
    EXPECT_EQ(s.AccountHeader.gAccountHolder, "");
    EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
    EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
    EXPECT_EQ(s.EntryCursor.gTierEnd, 0);

    // Opening the account window again checks that its box is empty too, and not just the header
    // behind it.
    pressButton(frmMain().ui().cmdAcctAdv);
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtName->text(), "");
    processEvents();
    EXPECT_EQ(ended, 0);
}

TEST_F(DisclosureSummary, MainMenuMenuKeepsTheHeaderAndTheEntries) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    describeHeader();
    storeEntries(1);
    window().hide();
    openSummary();

    summary().mnuMain->trigger();

    const ModMainState& s = ModMain();
    EXPECT_TRUE(frmMain().isVisible());
    EXPECT_FALSE(frmDisplayResultsweb().isLoaded());
    // The entry window stays loaded but hidden, so its boxes keep their content while the main
    // window is shown.
    EXPECT_TRUE(window().isLoaded());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(frmAcctAdvertAPY().isLoaded());
    EXPECT_FALSE(frmAcctAdvertAPY().isVisible());
    EXPECT_TRUE(s.EntryCursor.gPeriodSaved);
    EXPECT_EQ(s.AccountHeader.gAccountHolder, "Ann Holder");

    // Coming back through the main window finds the header as it was left, with the three boxes
    // filled from it.
    pressButton(frmMain().ui().cmdAcctAdv);
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtName->text(), "First Bank");
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtDepositInst->text(), "Gold Savings");
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtDepositorName->text(), "Ann Holder");
    processEvents();
    EXPECT_EQ(ended, 0);
}

// ---- keys and menus ----

TEST_F(DisclosureSummary, F1ShowsTopic15AndCtrlXOnAButtonEndsTheProgram) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    openSummary();
    showAndActivate(frmDisplayResultsweb());
    summary().cmdBack->setFocus();

    // The key is pressed on a button and not in a text box, and still has to reach the form.
    pressKey(summary().cmdBack, Qt::Key_F1);
    ASSERT_EQ(HelpService::openViewers().size(), 1);
    EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), 15);
    // The help viewer is closed and the summary activated again before the next key, because the
    // viewer may hold the focus.
    HelpService::closeAll();

    showAndActivate(frmDisplayResultsweb());
    summary().cmdBack->setFocus();
    pressKey(summary().cmdBack, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);
    // Ending the program empties the header as well, which is why the institution was filled in at
    // the start.
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "");
}

TEST_F(DisclosureSummary, AboutIsModal) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    openSummary();
    bool modal = false;
    // Triggering the menu does not return while the modal window is open, so the test cannot act
    // after it. The timer fires inside the modal loop and presses OK from there.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Polls until the window is up, as the first ticks can come before it is shown.
        if (!frmAbout().isShownModal()) return;
        modal = true;
        poll.stop();
        pressButton(frmAbout().ui().cmdOK);
    });
    // Started before the trigger; afterwards would be too late, as nothing would close the window.
    poll.start(10);
    summary().mnuHelpAbout->trigger();
    EXPECT_TRUE(modal);
    // Closing the About window leaves the summary open behind it.
    EXPECT_TRUE(frmDisplayResultsweb().isVisible());
}

TEST_F(DisclosureSummary, CloseBoxEndsTheProgramAfterAWindowWasClosedByCode) {
    describe(Account::Regular, Compounding::Days, Withdrawals::None);
    openSummary();
    // Sets the flag directly to stand for the state after a window was closed by code.
    ModMain().SessionState.gEndOnClose = true;
    // Closing the top-level widget goes the way of the close box and not through one of the form's
    // buttons.
    frmDisplayResultsweb().window()->close();
    EXPECT_EQ(ended, 1);
}

}  // namespace
