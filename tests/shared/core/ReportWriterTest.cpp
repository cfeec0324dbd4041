/*
 * These tests fill report templates and write the results to disk. A ReportContent supplies
 * callbacks for tag values, for the rows that replace a marker line and for text to append;
 * fillReportTemplate turns template lines into output lines and shows a message for an unknown
 * tag. writeReportFile does this from file to file and returns failures as an error number. Two
 * promises matter throughout: inserted values are not searched for tags, and a failed write leaves
 * the earlier file whole. Messages land in the shared list behind recordedMessages, where the
 * tests count them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>

#include "shared/core/ReportWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessageService.h"

namespace {

ReportContent contentWith(std::map<std::string, std::string> tags, std::vector<std::string> rows = {"<TR>r1</TR>", "<TR>r2</TR>"}) {
    ReportContent content;
    // The map is captured by value, because the callback outlives this function's parameters. The
    // lookup is exact, so the case of a tag counts.
    content.tagValue = [tags](const std::string& tag) -> std::optional<std::string> {
        auto it = tags.find(tag);
        if (it == tags.end()) return std::nullopt;
        return it->second;
    };
    // The same rows are given for whatever marker is asked; markers itself keeps its default.
    content.rows = [rows](const std::string&) { return rows; };
    return content;
}

// Binary mode keeps CR LF visible to the comparisons.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReportFolder : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void writeTemplate(const std::string& text) {
        // Written in binary, so a template can mix LF and CR LF on purpose.
        std::ofstream out(dir_ / "t.txt", std::ios::binary);
        out << text;
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST(ReportTemplate, ReplacesEveryTagOfALineInOnePass) {
    const auto out = fillReportTemplate({"<b>^instname^</b> ^depname^ / ^instname^"},
                                        contentWith({{"^instname^", "First Bank"}, {"^depname^", "Savings"}}));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "<b>First Bank</b> Savings / First Bank");
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST(ReportTemplate, UnknownTagBecomesQuestionMarkWithOneMessageEach) {
    // ^InstName^ is unknown only because of its capitals. Carets pair up from left to right, so
    // the text between the two tags is not taken for a tag.
    const auto out = fillReportTemplate({"^InstName^ and ^nosuch^"}, contentWith({{"^instname^", "X"}}));
    EXPECT_EQ(out[0], "? and ?");
    ASSERT_EQ(recordedMessages().messages.size(), 2u);
    // The message quotes the tag as the template spells it.
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Unrecognized Tag String = ^InstName^ from Horizontal Template File");
    EXPECT_EQ(recordedMessages().messages[0].title, "Error!");
    EXPECT_EQ(recordedMessages().messages[0].style, Msg::OkOnly);
}

TEST(ReportTemplate, ValuesAreNeverScannedAgain) {
    // In the third case the carets pair as "^ 3 and ^", which is unknown and becomes "?"; the
    // rest, "holder^", has a single caret and stays, giving "5 ?holder^". In the first case a
    // second scan would find the tag again in its own value and never come to an end.
    struct Case {
        const char* line;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Holder: ^holder^", "^holder^", "Holder: ^holder^"},  // a value equal to its own tag
        {"Holder: ^holder^ end", "A^B", "Holder: A^B end"},   // a caret inside a value
        {"5 ^ 3 and ^holder^", "X", "5 ?holder^"},  // the template's first two carets make the tag
        {"rate 5^", "X", "rate 5^"},                           // an unpaired caret is plain text
    };
    for (const auto& c : cases) {
        recordedMessages().messages.clear();
        const auto out = fillReportTemplate({c.line}, contentWith({{"^holder^", c.value}}));
        EXPECT_EQ(out[0], c.expected) << c.line;
    }
}

TEST(ReportTemplate, MarkerLineIsReplacedByTheRowsAlone) {
    // The rows take the place of the whole line, so the words around the marker are lost.
    const auto out = fillReportTemplate({"<table>", "before ^datarow^ after", "</table>"}, contentWith({}));
    const std::vector<std::string> expected{"<table>", "<TR>r1</TR>", "<TR>r2</TR>", "</table>"};
    EXPECT_EQ(out, expected);
}

TEST(ReportTemplate, LineAfterAMarkerIsNotTestedForAMarker) {
    // The line after a marker goes straight to tag replacement, where ^datarow^ has no value and
    // ends as "?" with a message. Two blocks of rows in a template therefore need another line
    // between them.
    const auto out = fillReportTemplate({"^datarow^", "^datarow^", "x"}, contentWith({}, {"row"}));
    const std::vector<std::string> expected{"row", "?", "x"};
    EXPECT_EQ(out, expected);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Unrecognized Tag String = ^datarow^ from Horizontal Template File");
}

TEST(ReportTemplate, MarkerOnTheLastLineEndsTheReport) {
    // No line follows the marker here, and the output must end with the rows instead of gaining an
    // empty line.
    const auto out = fillReportTemplate({"top", "^datarow^"}, contentWith({}, {"row"}));
    const std::vector<std::string> expected{"top", "row"};
    EXPECT_EQ(out, expected);
}

TEST(ReportTemplate, SecondMarkerIsOnlyAMarkerWhereTheReportHasIt) {
    ReportContent two = contentWith({});
    // The markers found in this list are passed on to rows by name, so one callback can serve
    // several blocks.
    two.markers = {"^datarow^", "^datarow2^"};
    two.rows = [](const std::string& marker) { return std::vector<std::string>{"rows of " + marker}; };
    EXPECT_EQ(fillReportTemplate({"^datarow2^", "end"}, two), (std::vector<std::string>{"rows of ^datarow2^", "end"}));
    // Elsewhere it is a tag the report does not know.
    EXPECT_EQ(fillReportTemplate({"^datarow2^"}, contentWith({})), (std::vector<std::string>{"?"}));
}

TEST(ReportTemplate, AppendedTextGoesToTheEndOfTheLine) {
    ReportContent content = contentWith({{"^drf^", "1/365"}});
    // The callback is asked by tag, and an empty string means nothing to add. The extra text lands
    // behind "</p>", not next to the tag's value.
    content.appendAfterTag = [](const std::string& tag) { return tag == "^drf^" ? std::string("<br>extra") : std::string(); };
    EXPECT_EQ(fillReportTemplate({"Factor ^drf^ days</p>"}, content)[0], "Factor 1/365 days</p><br>extra");
}

TEST_F(ReportFolder, WritesCrLfLinesAndTheJoinedCopy) {
    // One line ends in LF, two in CR LF and the last in nothing; all four are written with CR LF,
    // while html holds the same lines joined without any line end.
    writeTemplate("<p>^a^</p>\n<hr>\r\n^datarow^\r\n</html>");
    const ReportFile r = writeReportFile((dir_ / "t.txt").string(), (dir_ / "out.html").string(),
                                         contentWith({{"^a^", "é & co"}}, {"<TR>1</TR>"}));
    ASSERT_TRUE(r.written);
    // The ampersand arrives unescaped: values go in as they are, so text that needs escaping has
    // to pass through htmlEscaped before it becomes a value.
    EXPECT_EQ(readAll(dir_ / "out.html"), "<p>é & co</p>\r\n<hr>\r\n<TR>1</TR>\r\n</html>\r\n");
    EXPECT_EQ(r.html, "<p>é & co</p><hr><TR>1</TR></html>");
}

TEST_F(ReportFolder, FailuresLeaveTheOldReportAndSaySo) {
    {
        // The block closes the stream, so the old contents are on disk before the report is
        // attempted.
        std::ofstream old(dir_ / "out.html");
        old << "old";
    }
    const ReportFile noTemplate =
        writeReportFile((dir_ / "missing.txt").string(), (dir_ / "out.html").string(), contentWith({}));
    EXPECT_FALSE(noTemplate.written);
    EXPECT_EQ(noTemplate.errorNumber, 53);
    EXPECT_EQ(readAll(dir_ / "out.html"), "old");

    // The template must exist now, so that the missing output folder is the only cause of failure.
    writeTemplate("x");
    const ReportFile noFolder =
        writeReportFile((dir_ / "t.txt").string(), (dir_ / "nofolder" / "out.html").string(), contentWith({}));
    EXPECT_FALSE(noFolder.written);
    EXPECT_EQ(noFolder.errorNumber, 76);
    // No joined copy is handed out for a report that was not saved, although the template could be
    // filled.
    EXPECT_TRUE(noFolder.html.empty());
}

TEST(ReportSaveName, RulesApplyToTheFileNameOnly) {
    // A name without a dot gets .html, and changed stays false because nothing was taken away.
    // Another extension is cut from the first dot on, so report.old.txt becomes report.html and
    // changed is true. A name with .htm before a further extension, such as a.htm.bak, is kept.
    // Dots in folder names play no part.
    struct Case {
        const char* chosen;
        const char* path;
        bool changed;
    } cases[] = {
        {"/d/report", "/d/report.html", false},
        {"/d/report.txt", "/d/report.html", true},
        {"/d/report.htm", "/d/report.htm", false},
        {"/d/report.html", "/d/report.html", false},
        {"/d/my.reports/report", "/d/my.reports/report.html", false},
        {"/d/my.reports/report.old.txt", "/d/my.reports/report.html", true},
        {"/d/a.htm.bak", "/d/a.htm.bak", false},
    };
    for (const auto& c : cases) {
        const SaveName n = reportSaveName(c.chosen);
        EXPECT_EQ(n.path, c.path) << c.chosen;
        EXPECT_EQ(n.changed, c.changed) << c.chosen;
    }
}

TEST_F(ReportFolder, SavedCopyIsOneLineWithCrLf) {
    // The line end is added by the call; the text passed in has none.
    ASSERT_TRUE(writeTextFile((dir_ / "copy.html").string(), "<p>a</p><p>b</p>"));
    EXPECT_EQ(readAll(dir_ / "copy.html"), "<p>a</p><p>b</p>\r\n");
    EXPECT_FALSE(writeTextFile((dir_ / "no" / "copy.html").string(), "x"));
}

TEST_F(ReportFolder, AWriteThatRunsOutOfRoomLeavesTheFileItWouldReplace) {
    writeTemplate("<p>^a^</p>\r\n^datarow^\r\n</html>");
    const std::string old = "<p>the report saved last week</p>";
    // Longer than the limit of 200 bytes below, so the new contents cannot fit, while the old
    // report does.
    const std::string longer(4096, 'x');
    struct Case {
        const char* what;
        std::function<bool(const std::string& path)> write;
    } cases[] = {
        {"a report", [&](const std::string& path) {
             const ReportFile r = writeReportFile((dir_ / "t.txt").string(), path, contentWith({{"^a^", longer}}));
             // These checks run inside the call, while the size limit is still in force.
             EXPECT_EQ(r.errorNumber, 61);
             EXPECT_EQ(r.errorDescription, "Disk full");
             return r.written;
         }},
        {"a saved copy", [&](const std::string& path) { return writeTextFile(path, longer); }},
    };
    for (const auto& c : cases) {
        {
            // The old file is written before the limit is set, and anew for each case, so one case
            // cannot spoil the next.
            std::ofstream keep(dir_ / "keep.html", std::ios::binary);
            keep << old;
        }
        {
            const FileSizeLimit full(200);
            EXPECT_FALSE(c.write((dir_ / "keep.html").string())) << c.what;
        }
        EXPECT_EQ(readAll(dir_ / "keep.html"), old) << c.what;
        // The partly written new contents must be cleared away too, not just kept from replacing
        // the old file.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "keep.html.part")) << c.what;
    }
}

TEST(ReportText, ExaminerTextIsEscaped) {
    // The ampersand must not be escaped after the others: "&lt;" would then turn into "&amp;lt;".
    EXPECT_EQ(htmlEscaped("A & B <Savings> \"Gold\""), "A &amp; B &lt;Savings&gt; &quot;Gold&quot;");
    // Carets are left alone, so escaping does not disturb text that looks like a tag.
    EXPECT_EQ(htmlEscaped("^acctnum^ plain"), "^acctnum^ plain");
}
