// The report templates as printed: every figure and verdict of a results table stays on one
// line, the tables stay inside the page in portrait A4 and Letter, and a PDF is titled as the
// report. Each template is filled with the longest values its boxes let through.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AppPaths.h"
#include "platform/PrintService.h"
#include "shared/core/ReportWriter.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_fonts_offered.h"

namespace {

// A row as the reports write it; the statement reports leave the row end out.
std::string row(const std::vector<std::string>& cells, bool rowEnd = true) {
    std::string out = "<TR align=center>";
    // A cell that already begins with "<TD" goes in as it is, so it can bring its own markup, and
    // other text is wrapped: "OK" becomes "<TD>OK</TD>". rfind with position 0 looks at the start
    // of the string only.
    for (const auto& c : cells) out += c.rfind("<TD", 0) == 0 ? c : "<TD>" + c + "</TD>";
    return rowEnd ? out + "</TR>" : out;
}

const std::string kViolation = "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD>";
const std::string kBlackOk = "<TD><Font Color=\"#000000\">OK</TD>";

// One test parameter: a template's file name, the text for each tag, and the finished table rows
// for each row marker.
struct FilledTemplate {
    const char* name;
    std::map<std::string, std::string> tags;
    std::map<std::string, std::vector<std::string>> rows;
};

// Must stay above kTemplates: objects at namespace scope in one source file are constructed in the
// order of their definitions, and withHeader reads this map while kTemplates is being built.
const std::map<std::string, std::string> kHeader{
    {"^instname^", "First Federal Savings &amp; Loan Association of the Greater Metropolitan Area"},
    {"^depname^", "Tiered Money Market Premium Investment Account"},
    {"^acctnum^", "00123456789012345678"},
    {"^acctuser^", "Jane Q. Examiner-Longname"},
    {"^rundate^", "12-31-2024"},
    {"^intcmpd^", "Months"},
    {"^cmpdterm^", "12"},
    {"^drf^", "366"},
};

// insert leaves a key alone that is already there, so a value given for one template wins over the
// shared one.
std::map<std::string, std::string> withHeader(std::map<std::string, std::string> tags) {
    tags.insert(kHeader.begin(), kHeader.end());
    return tags;
}

// Method B over ten tiers: the first tier's low end, then both ends of every other.
std::vector<std::string> methodBRows() {
    // Makes 1 + 9 * 2 = 19 rows, from "1 Low" to "10 High". The odd tiers 3 to 9 end in kViolation
    // and the others in OK, so both verdicts get laid out.
    std::vector<std::string> rows{row({"1 Low", "$0.01", "12.375%", "1826", "$123,456,789.01", "12.34%", "12.34%", "OK"})};
    for (int tier = 2; tier <= 10; ++tier)
        for (const char* end : {" Low", " High"})
            rows.push_back(row({std::to_string(tier) + end, "$999,999,999.99", "12.375%", "1826", "$123,456,789.01",
                                "12.34%", "13.17%", tier % 2 ? kViolation : "OK"}));
    return rows;
}

// A 31-day period, three days to a row, the last row with one blank group.
std::vector<std::string> dailyRows() {
    const std::string blank = "<TD> &nbsp; </TD>";
    std::vector<std::string> rows;
    // Days run down the columns: the first row holds Sep 1, Sep 12 and Sep 23, each with a balance
    // and a rate.
    for (int day = 1; day <= 11; ++day) {
        std::vector<std::string> cells;
        for (int column = 0; column < 3; ++column) {
            // The last row holds Sep 11 and Sep 22. Three blank cells then bring it to nine, as
            // many as the rows above have.
            if (day == 11 && column == 2) {
                cells.insert(cells.end(), 3, blank);
                continue;
            }
            cells.insert(cells.end(), {"Sep " + std::to_string(day + 11 * column), "$999,999,999.99", "12.375%"});
        }
        rows.push_back(row(cells, false));
    }
    return rows;
}

const FilledTemplate kTemplates[] = {
    {"Disclosed_Report_template.txt",
     withHeader({{"^MainHeading^", "TIERING Method B"}, {"^intwd^", "Required"}, {"^PerTier^", "Tier"}}),
     {{"^datarow^", methodBRows()}}},
    {"Interest_Report_template.txt",
     withHeader({{"^Rpt_Type^", ""}, {"^reporttype^", "Collected"}, {"^intcalc^", "Average Daily Balance"},
                 {"^addapy^", "Yes"}}),
     {{"^datarow^", dailyRows()}}},
    {"Periodic_Statement_Report_template.txt",
     withHeader({{"^Rpt_Type^", "Tiered Average Daily Balance"}, {"^intcalc^", "Average Daily Balance"}, {"^addapy^", "Yes"},
                 {"^minadb^", "$999,999,999.99"}, {"^mindbal^", "$999,999,999.99"},
                 {"^intwd^", "<BR><B>Interest Withdrawals:</B> Required"}}),
     {{"^datarow^", {row({"variable", "365", "$123,456,789.01", "12.34%", "13.17%", kViolation}, false)}},
      {"^datarow2^", {row({"31", "$999,999,999.99", "31", "$999,999,999.99"}, false)}}}},
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// FilledTemplate. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const FilledTemplate& t, std::ostream* os) { *os << t.name; }

// For each test, fills one template into a temporary folder and loads the result into browser,
// whose document the tests then lay out or print.
class ReportPrint : public testing::TestWithParam<FilledTemplate> {
protected:
    void SetUp() override {
        const FilledTemplate& t = GetParam();
        ReportContent content;
        content.markers = {"^datarow^", "^datarow2^"};
        // An unknown tag gives nullopt, which differs from a tag whose value is empty, such as
        // ^Rpt_Type^ in the interest report.
        content.tagValue = [&t](const std::string& tag) -> std::optional<std::string> {
            const auto found = t.tags.find(tag);
            if (found == t.tags.end()) return std::nullopt;
            return found->second;
        };
        // Both markers are listed for all the templates, but only the periodic statement has rows
        // for ^datarow2^. For the others this returns an empty list.
        content.rows = [&t](const std::string& marker) {
            const auto found = t.rows.find(marker);
            return found == t.rows.end() ? std::vector<std::string>{} : found->second;
        };
        const QString html = dir.filePath("report.html");
        const ReportFile file =
            writeReportFile(QDir(programFolder()).filePath(t.name).toStdString(), html.toStdString(), content);
        ASSERT_TRUE(file.written) << file.errorNumber;
        // The streamed text is evaluated only when the assertion fails, and then the list has at
        // least one message, so the index is valid.
        ASSERT_TRUE(recordedMessages().messages.empty()) << recordedMessages().messages[0].prompt;
        // Shown as the report windows show it.
        browser.setSource(QUrl::fromLocalFile(html));
    }

    // Declared before browser and so destroyed after it: the folder is still there as long as the
    // browser shows a file from it.
    QTemporaryDir dir;
    QTextBrowser browser;
};

// Changes the caller's printer and returns its address, since a QPrinter cannot be copied. The
// printer must outlive the returned pointer.
QPrinter* pdfPrinter(QPrinter& printer, const QString& file, QPageSize::PageSizeId paper) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    return &printer;
}

// The width is in the layout's own units. Multiply it by layout.scale before comparing it with the
// printer's width.
double laidOutWidth(const PrintedLayout& layout) {
    return layout.document->documentLayout()->frameBoundingRect(layout.document->rootFrame()).width();
}

TEST_P(ReportPrint, FiguresAndVerdictsStayOnOneLineInsideThePage) {
    for (const auto& [paper, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath("unused.pdf"), size);
        const PrintedLayout layout = printedLayout(*browser.document(), printer);
        // Refers to the document that layout holds, so layout has to live as long as copy is used.
        const QTextDocument& copy = *layout.document;

        int cells = 0;
        for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
            // currentTable is null for a block outside any table, such as a heading or a plain
            // paragraph.
            QTextTable* table = QTextCursor(block).currentTable();
            if (!table) continue;
            // The header row may wrap its words; the account boxes are a single row of text.
            const QTextTableCell cell = table->cellAt(QTextCursor(block));
            if (table->rows() < 2 || cell.row() == 0 || block.text().isEmpty()) continue;
            ++cells;
            // Each block is one paragraph, so a verdict broken between "APY" and "VIOLATION" would
            // count two lines.
            EXPECT_EQ(block.layout()->lineCount(), 1) << paper << ": \"" << block.text().toStdString() << "\" wraps";
        }
        // A table too wide for the page widens the page's frame past the paper.
        EXPECT_LE(laidOutWidth(layout) * layout.scale, printer.width() + 0.5)
            << paper << ": a table runs past the page (scale " << layout.scale << ")";
        // Without this check a template with no matching table would pass, as nothing would have
        // been compared.
        EXPECT_GT(cells, 0) << paper << ": no results table found";
    }
}

// A table of figures that cannot break, cells columns wide and rows long.
QString figureTable(int columns, int rows) {
    QString html = "<table border=1 cellpadding=3 cellspacing=0>";
    for (int r = 0; r < rows; ++r) {
        html += "<tr>";
        for (int c = 0; c < columns; ++c) html += "<td>$999,999,999.99</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

// Counts page objects by searching the raw bytes. The character after "/Page" is part of each
// pattern so that "/Type /Pages", the node of the page tree, is not counted. A file that cannot be
// opened gives -1, which no real page count equals.
int pdfPages(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = pdf.readAll();
    return int(text.count("/Type /Page\n") + text.count("/Type /Page\r") + text.count("/Type /Page/") +
               text.count("/Type /Page "));
}

TEST(ReportPrintScale, AWideDocumentShrinksJustEnoughAndOneThatFitsKeepsItsSize) {
    // Columns set the width and rows the length: 12 columns are too wide for either paper, and 200
    // rows add page breaks to that.
    const struct {
        const char* name;
        int columns, rows;
        bool shrinks;
    } cases[] = {
        {"two narrow columns", 2, 3, false},
        {"one wide row", 12, 1, true},
        {"a wide table over several pages", 12, 200, true},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        for (const auto& [paper, size] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + paper);
            QTextDocument document;
            document.setHtml(figureTable(c.columns, c.rows));
            QPrinter printer(QPrinter::HighResolution);
            // The case and the paper are both in the name, as in "one wide row-A4.pdf", so the six
            // files in the shared folder do not overwrite each other.
            const QString pdf = dir.filePath(QString("%1-%2.pdf").arg(c.name, paper));
            pdfPrinter(printer, pdf, size);
            const PrintedLayout layout = printedLayout(document, printer);
            const double printedWidth = laidOutWidth(layout) * layout.scale;
            EXPECT_LE(printedWidth, printer.width() + 0.5);
            if (c.shrinks) {
                EXPECT_LT(layout.scale, 1);
                // No smaller than the widest line needs: the table spans the page between its margins.
                EXPECT_GT(printedWidth, 0.99 * printer.width());
            } else {
                // Compared exactly: a document that fits must not be scaled at all, not even
                // slightly.
                EXPECT_EQ(layout.scale, 1);
                EXPECT_EQ(layout.page, QSizeF(printer.width(), printer.height()));
            }
            // Every page of the layout is printed, and no more.
            ASSERT_EQ(printDocument(document, printer), PrintOutcome::Printed);
            // printDocument is given the document and not this layout, so equal counts show that
            // the printed file breaks into as many pages as the layout measured here.
            EXPECT_EQ(pdfPages(pdf), layout.document->pageCount());
        }
    }
}

// Only the DejaVu fonts, wider than the Arial the templates ask for: the tables above still hold.
TEST(ReportPrintFonts, TheLayoutHoldsWithOnlyDejaVuInstalled) {
    // Keeps a run that already has only DejaVu from starting another one.
    if (inFontsOfferedRun()) GTEST_SKIP() << "this is the run with only DejaVu";
    // The filter is built from the instantiation prefix and the fixture name, so renaming either
    // at the end of the file means changing it here and in the text searched for below.
    const FontsOfferedRun run = runWithOnlyDejaVu("Templates/ReportPrint.*");
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // GoogleTest can also exit with 0 when a filter matches no test, so the output must show that
    // the layout test ran and passed.
    EXPECT_TRUE(run.output.contains("[       OK ] Templates/ReportPrint.FiguresAndVerdictsStayOnOneLine"))
        << run.output.toStdString();
}

TEST_P(ReportPrint, APdfIsTitledAsTheReport) {
    const QString title = browser.document()->metaInformation(QTextDocument::DocumentTitle);
    // With an empty title the search below would look for nothing but the byte order mark.
    ASSERT_FALSE(title.isEmpty());
    ScriptedPrintService& printer = installScriptedPrinting();
    const QString pdf = dir.filePath("report.pdf");
    printer.answers = {pdf};
    ASSERT_EQ(printService().print(*browser.document(), &browser), PrintOutcome::Printed);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF text string in UTF-16 starts with the bytes FE FF and has the high byte of each unit
    // first, so "R" (U+0052) becomes 00 52. Parentheses and backslashes are escaped in such a
    // string, so this plain comparison suits titles without them.
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : title) utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xFF));
    EXPECT_TRUE(file.readAll().contains("/Title (" + utf16 + ")")) << title.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Templates, ReportPrint, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<FilledTemplate>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the part with the dot is cut off:
                             // "Disclosed_Report_template.txt" gives "Disclosed_Report". A
                             // template's file name therefore needs "_template" in it, and the
                             // part before that must be unique.
                             const std::string name = info.param.name;
                             return name.substr(0, name.find("_template"));
                         });

}  // namespace
