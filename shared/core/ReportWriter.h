#pragma once
// Fills a report template into an HTML file. Caret tags ("^instname^") are replaced in one
// pass over the template's own text: a value is never scanned again, and a caret without a
// partner is plain text. A line holding a data-row marker is replaced by the report's rows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ReportContent {
    // Data-row markers in the order they are looked for on a line.
    std::vector<std::string> markers{"^datarow^"};
    // The value of a tag, caret to caret; nullopt for a tag the report does not know.
    std::function<std::optional<std::string>(const std::string& tag)> tagValue;
    // The rows written in place of a marker line, one output line each.
    std::function<std::vector<std::string>(const std::string& marker)> rows;
    // Text appended at the end of a line after one of its tags was replaced (may be empty).
    std::function<std::string(const std::string& tag)> appendAfterTag;
};

// The output lines of a template, without line ends. Unknown tags become "?" after the
// "Unrecognized Tag String = " message.
std::vector<std::string> fillReportTemplate(const std::vector<std::string>& templateLines, const ReportContent& content);

// Text typed by the examiner, made safe for a report: & < > " become entities.
std::string htmlEscaped(const std::string& text);

struct ReportFile {
    bool written = false;
    int errorNumber = 0;
    std::string errorDescription;
    std::string html;  // every output line, joined without a separator
};

// Reads the template (UTF-8, CR LF or LF), writes the output file anew with CR LF after
// every line. The output is replaced only when the whole report could be written.
ReportFile writeReportFile(const std::string& templatePath, const std::string& outputPath, const ReportContent& content);

// Writes text followed by CR LF, replacing the file; false when it could not be written, and
// then the old file is as it was.
bool writeTextFile(const std::string& path, const std::string& text);

struct SaveName {
    std::string path;
    bool changed;  // the extension was corrected: the user confirms the new name
};

// The name a report is saved under: the rules apply to the file name, not to its folders.
// No "." → ".html" added; a "." without ".htm" → the part before the first "." and ".html";
// ".htm" anywhere in the name → kept.
SaveName reportSaveName(const std::string& chosenPath);
