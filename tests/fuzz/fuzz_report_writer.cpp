// A template and tag values cut from the input, through fillReportTemplate and writeReportFile.
// Every output line is a template line with its tags replaced left to right (a value is never
// scanned again), rows stand where a marker line was, an unknown tag gives "?" and one message,
// and an examiner's text reaches the file only escaped.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "shared/core/ReportWriter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const std::string& tempFolder() {
    // Made once per process and reused by later inputs. mkdtemp writes the final name over the X
    // characters, so name has to be a writable array.
    static const std::string folder = [] {
        char name[] = "/tmp/apy-fuzz-report-XXXXXX";
        fuzzCheck(mkdtemp(name) != nullptr, "temporary folder");
        return std::string(name);
    }();
    return folder;
}

std::string readAll(const std::string& path) {
    // Binary mode keeps CR LF as it is on disk, which the comparison of line ends depends on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The template's lines as a reader of LF or CR LF files sees them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Takes off one CR at most, so "a\r\r\n" gives "a\r". A line end at the very end of the
        // text adds no empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Tags are found on the template text alone: the caret pairs, left to right.
struct Expected {
    std::vector<std::string> lines;
    // Counts occurrences, not names: the same unknown tag twice in a line counts as 2.
    int unknownTags = 0;
};

Expected expectedOutput(const std::vector<std::string>& lines, const std::vector<std::string>& markers,
                        const std::map<std::string, std::string>& values, const std::vector<std::string>& rows,
                        const std::string& appended) {
    Expected e;
    // A second, simpler implementation of the replacement, used as the yardstick for
    // fillReportTemplate. It captures e by reference because it also counts the unknown tags.
    auto replaced = [&](const std::string& line) {
        std::string out;
        std::string tail;
        size_t pos = 0;
        for (;;) {
            const size_t p = line.find('^', pos);
            const size_t q = p == std::string::npos ? p : line.find('^', p + 1);
            // Without a closing caret the search ends, and the rest of the line, a lone caret
            // included, is copied unchanged.
            if (q == std::string::npos) break;
            out += line.substr(pos, p - pos);
            // The tag keeps both carets, as the map's keys do. With ^x^ known as 1 and ^y^
            // unknown, "a^x^b^y^" becomes "a1b?".
            const std::string tag = line.substr(p, q - p + 1);
            const auto v = values.find(tag);
            if (v == values.end()) {
                out += "?";
                ++e.unknownTags;
            } else {
                out += v->second;
                // Gathered for the end of the line, not placed beside the value: two known tags in
                // a line put two copies after its last character. Unknown tags add none.
                tail += appended;
            }
            // The search goes on in the template after the closing caret, so a caret inside a
            // value cannot open a tag.
            pos = q + 1;
        }
        return out + line.substr(pos) + tail;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        bool marker = false;
        for (const auto& m : markers) marker = marker || lines[i].find(m) != std::string::npos;
        if (marker) {
            // The rows take the marker line's place, once even if several markers match. The lines
            // A, ^datarow^, B with rows r1 and r2 give A, r1, r2, B.
            e.lines.insert(e.lines.end(), rows.begin(), rows.end());
            // The line after a marker is written without a marker test of its own, so a second
            // marker directly below is treated as ordinary text. A marker on the last line gives
            // just the rows.
            if (++i >= lines.size()) break;
        }
        e.lines.push_back(replaced(lines[i]));
    }
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    CountingMessageService& messages = fuzzMessages();

    // Tag names and the examiner's raw texts; the report shows them escaped, as the windows do.
    std::map<std::string, std::string> raw;
    const int tagCount = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < tagCount; ++i) {
        std::string name = in.ConsumeRandomLengthString(12);
        // A caret in the name would change how the pairs are matched, and a line break could never
        // occur within one template line. An empty name is kept and gives the tag ^^.
        if (name.find('^') != std::string::npos || name.find('\n') != std::string::npos) continue;
        raw["^" + name + "^"] = in.ConsumeRandomLengthString(40);
    }
    std::map<std::string, std::string> escaped;
    for (const auto& [tag, value] : raw) escaped[tag] = htmlEscaped(value);

    std::vector<std::string> markers{"^datarow^"};
    if (in.ConsumeBool()) {
        std::string m = in.ConsumeRandomLengthString(10);
        // An empty marker would be found in every line, and one with a line break in none.
        if (!m.empty() && m.find('\n') == std::string::npos) markers.push_back(m);
    }
    std::vector<std::string> rows;
    const int rowCount = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < rowCount; ++i) rows.push_back(htmlEscaped(in.ConsumeRandomLengthString(30)));
    const std::string appended = in.ConsumeBool() ? std::string("&nbsp;") : std::string();
    // Takes all the input that is left, so every other draw must come before it.
    const std::string templateText = in.ConsumeRemainingBytesAsString();

    for (const auto& [tag, value] : escaped) {
        fuzzCheck(value.find_first_of("<>\"") == std::string::npos, "escaped value holds markup");
        // Each & must start one of the four entities, so "a&b" has to come out as "a&amp;b".
        for (size_t p = value.find('&'); p != std::string::npos; p = value.find('&', p + 1)) {
            const std::string rest = value.substr(p);
            fuzzCheck(rest.rfind("&amp;", 0) == 0 || rest.rfind("&lt;", 0) == 0 || rest.rfind("&gt;", 0) == 0 ||
                          rest.rfind("&quot;", 0) == 0,
                      "bare & in an escaped value");
        }
    }

    ReportContent content;
    content.markers = markers;
    // No value means an unknown tag; an empty string is a known tag that prints nothing.
    content.tagValue = [&](const std::string& tag) -> std::optional<std::string> {
        const auto v = escaped.find(tag);
        if (v == escaped.end()) return std::nullopt;
        return v->second;
    };
    content.rows = [&](const std::string&) { return rows; };
    content.appendAfterTag = [&](const std::string&) { return appended; };

    const std::vector<std::string> lines = linesOf(templateText);
    const Expected expected = expectedOutput(lines, markers, escaped, rows, appended);
    const std::vector<std::string> out = fillReportTemplate(lines, content);
    fuzzCheck(out == expected.lines, "output lines are not the template lines with tags replaced");
    // Checked before writeReportFile, which fills the same template again and can raise the count.
    fuzzCheck(messages.count == expected.unknownTags, "one message per unknown tag");

    // The file: the same lines, each ended by CR LF, under the temporary folder.
    const std::string folder = tempFolder();
    const std::string templatePath = folder + "/template.txt";
    const std::string outputPath = folder + "/report.html";
    {
        // The inner scope closes the stream, so the whole template is on disk before
        // writeReportFile reads it.
        std::ofstream t(templatePath, std::ios::binary | std::ios::trunc);
        t << templateText;
    }
    messages.count = 0;
    const ReportFile file = writeReportFile(templatePath, outputPath, content);
    fuzzCheck(file.written, "report not written: " + file.errorDescription);
    std::string joined;
    std::string html;
    // Every line gets CR LF whatever the template used, the last one included: "a\nb" gives
    // "a\r\nb\r\n" in the file and "ab" in html.
    for (const auto& line : expected.lines) {
        joined += line + "\r\n";
        html += line;
    }
    fuzzCheck(readAll(outputPath) == joined, "file is not the output lines ended by CR LF");
    fuzzCheck(file.html == html, "html is not the output lines joined");
    return 0;
}
