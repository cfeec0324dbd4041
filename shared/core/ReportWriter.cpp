/*
 * Turns a template's lines into report lines and puts the result on disk. writeReportFile reads
 * the template and hands its lines to fillReportTemplate, which swaps a marker line for the
 * report's rows and sends the other lines through replaceTags. The values and rows come from the
 * callbacks in ReportContent. A file that cannot be opened or written comes back as a number and
 * text in ReportFile.
 */
#include "shared/core/ReportWriter.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "shared/core/AtomicFile.h"
#include "shared/core/MessageService.h"
#include "shared/core/RuntimeError.h"

namespace {

// Carets pair up from the left, and a closing caret does not open the next tag. For "Name:
// ^instname^ ok^", p is 6 and q is 15, the tag is "^instname^", and the search goes on at 16; the
// last caret has no partner, so " ok^" is copied as it is.
std::string replaceTags(const std::string& line, const ReportContent& content) {
    std::string out;
    std::string appended;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t p = line.find('^', pos);
        const size_t q = p == std::string::npos ? std::string::npos : line.find('^', p + 1);
        if (q == std::string::npos) {
            out.append(line, pos, std::string::npos);
            break;
        }
        out.append(line, pos, p - pos);
        const std::string tag = line.substr(p, q - p + 1);
        const std::optional<std::string> value = content.tagValue ? content.tagValue(tag) : std::nullopt;
        if (value) {
            out += *value;
            if (content.appendAfterTag) appended += content.appendAfterTag(tag);
        } else {
            showMessage("Unrecognized Tag String = " + tag + " from Horizontal Template File", Msg::OkOnly, "Error!");
            out += "?";
        }
        pos = q + 1;
    }
    return out + appended;
}

// The order of content.markers decides, not the place on the line. The pointer leads into content
// and is valid only as long as content is.
const std::string* markerIn(const std::string& line, const ReportContent& content) {
    for (const auto& marker : content.markers)
        if (line.find(marker) != std::string::npos) return &marker;
    return nullptr;
}

}  // namespace

std::string htmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::vector<std::string> fillReportTemplate(const std::vector<std::string>& templateLines, const ReportContent& content) {
    std::vector<std::string> out;
    for (size_t i = 0; i < templateLines.size(); ++i) {
        if (const std::string* marker = markerIn(templateLines[i], content)) {
            // The whole marker line is dropped, with any text beside the marker. The rows go out
            // as delivered, without tag replacement; with no rows callback the line just
            // disappears.
            if (content.rows)
                for (auto& row : content.rows(*marker)) out.push_back(std::move(row));
            // The line after a marker is taken at once, without looking for a marker in it.
            if (++i >= templateLines.size()) break;
        }
        out.push_back(replaceTags(templateLines[i], content));
    }
    return out;
}

ReportFile writeReportFile(const std::string& templatePath, const std::string& outputPath, const ReportContent& content) {
    ReportFile result;
    std::ifstream in(templatePath, std::ios::binary);
    if (!in) {
        result.errorNumber = 53;
        result.errorDescription = "File not found";
        return result;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    // The template is filled before the output folder is checked, so messages about unknown tags
    // appear even when the result is then "Path not found".
    const std::vector<std::string> output = fillReportTemplate(lines, content);

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(outputPath);
    // A bare file name has an empty parent path and is refused with 76 too.
    if (target.parent_path().empty() || !fs::is_directory(target.parent_path(), ec)) {
        result.errorNumber = 76;
        result.errorDescription = "Path not found";
        return result;
    }
    std::string text;
    for (const auto& line : output) text += line + "\r\n";
    if (!writeFileReplacing(outputPath, text)) {
        // errno must be read directly after the failed write, before another call can change it.
        const FileError error = fileErrorOf(errno);
        result.errorNumber = error.number;
        result.errorDescription = error.description;
        return result;
    }
    for (const auto& line : output) result.html += line;
    result.written = true;
    return result;
}

bool writeTextFile(const std::string& path, const std::string& text) { return writeFileReplacing(path, text + "\r\n"); }

// "/tmp/my.report.txt" becomes "/tmp/my.html" with changed set, while "/tmp/my" becomes
// "/tmp/my.html" with changed false.
SaveName reportSaveName(const std::string& chosenPath) {
    const size_t slash = chosenPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : chosenPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? chosenPath : chosenPath.substr(slash + 1);
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return {folder + name + ".html", false};
    if (name.find(".htm") == std::string::npos) return {folder + name.substr(0, dot) + ".html", true};
    return {chosenPath, false};
}
