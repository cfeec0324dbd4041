// Writing the largest disclosure report (Method B, 10 tiers: 19 result rows) and the largest ADB
// detail report (96 days: 32 rows of nine cells) from their installed templates into the data
// folder and showing each in a browser, as the report windows do. Target: under 20 ms each. Run: build with -DAPY_BUILD_BENCH=ON, then bin/report_bench.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTextBrowser>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/QtBenchMain.h"
#include "shared/ReportView.h"
#include "shared/core/ModMain.h"

namespace {

// Odd passes give a tier's Low row and even passes its High row: pass 1 is "1 Low", pass 2 "1
// High" and pass 19 "10 Low", so the tenth tier has no High row. Pass 7, "4 Low", is the one row
// with the violation cell, so the report holds both kinds of last cell.
std::vector<std::string> methodBRows() {
    std::vector<std::string> rows;
    for (int pass = 1; pass <= 19; ++pass) {
        const int tier = (pass + 1) / 2;
        const std::string end = pass % 2 ? " Low" : " High";
        rows.push_back("<TR align=center><TD>" + std::to_string(tier) + end + "</TD><TD>$" + std::to_string(tier) +
                       ",000.00</TD><TD>5%</TD><TD>365</TD><TD>$51.27</TD><TD>5.10%</TD><TD>5.13%</TD>" +
                       (pass == 7 ? "<TD><b><Font Color=\"#FF0000\">APY VIOLATION</b></TD></TR>"
                                  : "<TD><Font Color=\"#000000\">OK</TD></TR>"));
    }
    return rows;
}

ReportContent disclosureContent() {
    ReportContent content;
    content.tagValue = [](const std::string& tag) -> std::optional<std::string> {
        // Being static, the table is built on the first call and reused, so later writes in the
        // timed loop do not pay for it again.
        static const std::vector<std::pair<std::string, std::string>> values{
            {"^MainHeading^", "TIERING Method B"}, {"^instname^", "First Federal Savings &amp; Loan"},
            {"^depname^", "Tiered Money Market"},  {"^acctnum^", "Jane Q. Examiner"},
            {"^rundate^", "03-14-2024"},           {"^intcmpd^", "Days"},
            {"^intwd^", "Not Required"},           {"^cmpdterm^", "1"},
            {"^drf^", "365"},                      {"^PerTier^", "Line No."}};
        for (const auto& [name, value] : values)
            if (name == tag) return value;
        // Tells the caller that the tag is not in the table.
        return std::nullopt;
    };
    const std::vector<std::string> rows = methodBRows();
    // The rows are copied into the lambda because the local vector is gone once this function
    // returns. The argument is ignored, so each call gives the same rows.
    content.rows = [rows](const std::string&) { return rows; };
    return content;
}

void BM_WriteAndShowLargestDisclosureReport(benchmark::State& state) {
    // The folder is deleted with this object, along with the reports written to it, which is why
    // each benchmark makes its own and sets gDataPath anew.
    QTemporaryDir data;
    ModMain().SessionState.gDataPath = data.path().toStdString();
    QTextBrowser browser;
    // At 15 twips to the pixel this is 773 by 454.
    browser.resize(11595 / 15, 6810 / 15);
    browser.show();
    ReportView view({"Disclosed_Report_template.txt", "Disclosed_APY_Summary.html", "Disclosed_APY_Summary.html", {}});
    view.attach(&browser);
    // Built outside the loop, so that preparing the rows is not timed.
    const ReportContent content = disclosureContent();
    for (auto _ : state) {
        if (!view.writeAndShow(content)) {
            state.SkipWithError("the report was not written");
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            break;
        }
        browser.viewport()->repaint();  // laid out and painted, as on screen
    }
    // "10 Low" comes from pass 19 alone, so finding it shows that the rows were written down to
    // the last.
    if (!browser.toPlainText().contains("10 Low")) state.SkipWithError("the report shows no 19th row");
}
BENCHMARK(BM_WriteAndShowLargestDisclosureReport)->Unit(benchmark::kMillisecond);

// 96 days from 12-01-2024 in three columns of 32: days d, d + 32 and d + 64 in row d.
std::vector<std::string> detailRows() {
    static const char* const months[] = {"Dec", "Jan", "Feb", "Mar"};
    // Finds the last month starting on or before the day, then counts from that start: day 32 is
    // Jan 1, and day 96 is Mar 6 (96 - 91 + 1). It holds for days 1 to 121; the last entry, 122,
    // only ends the search, and a later day would run past the array.
    const auto date = [](int day) {  // day 1 is Dec 1; 2025 has no February 29
        const int starts[] = {1, 32, 63, 91, 122};
        int m = 0;
        while (day >= starts[m + 1]) ++m;
        return std::string(months[m]) + " " + std::to_string(day - starts[m] + 1);
    };
    std::vector<std::string> rows;
    for (int d = 1; d <= 32; ++d) {
        std::string row = "<TR align=center>";
        // Row 1 takes days 1, 33 and 65, that is Dec 1, Jan 2 and Feb 3. The number 500 + day
        // stays between 501 and 596, so it always fills the three digits of the amount, as in
        // $1,234,596.89 for day 96.
        for (int day : {d, d + 32, d + 64})
            row += "<TD>" + date(day) + "</TD><TD>$1,234," + std::to_string(500 + day) + ".89</TD><TD>" +
                   (day % 2 ? "4.75" : "0.0125") + "%</TD>";
        rows.push_back(row);
    }
    return rows;
}

ReportContent detailContent() {
    ReportContent content;
    content.tagValue = [](const std::string& tag) -> std::optional<std::string> {
        static const std::vector<std::pair<std::string, std::string>> values{
            {"^Rpt_Type^", ""},          {"^reporttype^", "Ledger"},
            {"^instname^", "Harbor &amp; Main Savings"}, {"^depname^", "Money Market"},
            {"^acctuser^", "Ann Holder"}, {"^acctnum^", "0047-2291"},
            {"^rundate^", "03-14-2025"},  {"^intcalc^", "Daily Balance"},
            {"^intcmpd^", "Days"},        {"^cmpdterm^", "1"},
            {"^drf^", "365"},             {"^addapy^", "No Additional APY"}};
        for (const auto& [name, value] : values)
            if (name == tag) return value;
        return std::nullopt;
    };
    const std::vector<std::string> rows = detailRows();
    // Captured by value for the same reason as in disclosureContent: the lambda outlives the local
    // vector.
    content.rows = [rows](const std::string&) { return rows; };
    return content;
}

void BM_WriteAndShowNinetySixDayDetailReport(benchmark::State& state) {
    QTemporaryDir data;
    ModMain().SessionState.gDataPath = data.path().toStdString();
    QTextBrowser browser;
    // 732 by 430 pixels, again at 15 twips to the pixel.
    browser.resize(10980 / 15, 6450 / 15);
    browser.show();
    ReportView view({"Interest_Report_template.txt", "Interest_Report.html", "Interest_Report.html", {}});
    view.attach(&browser);
    const ReportContent content = detailContent();
    for (auto _ : state) {
        if (!view.writeAndShow(content)) {
            state.SkipWithError("the report was not written");
            break;
        }
        // repaint draws at once, inside the timed loop, where update would only queue the
        // painting.
        browser.viewport()->repaint();
    }
    // Day 96 is the only one dated Mar 6 and stands in the last cells of row 32, so this checks
    // the end of the table.
    if (!browser.toPlainText().contains("Mar 6")) state.SkipWithError("the report shows no 96th day");
}
BENCHMARK(BM_WriteAndShowNinetySixDayDetailReport)->Unit(benchmark::kMillisecond);

}  // namespace

// Both templates are named here, so if either is missing the run returns 1 before anything is
// timed.
int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv, {"Disclosed_Report_template.txt", "Interest_Report_template.txt"});
}
