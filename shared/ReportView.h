#pragma once
// What the report windows share: writing the report from its template into the data folder,
// showing the written file in the window's browser, printing it and saving a copy of it.
// Each report window owns one ReportView as a member (it survives unloads, like the window's own
// variables) and hands it its browser at every load:
//
//     void createControls(...) { ui.WebView = addControl<QTextBrowser>(...); report.attach(ui.WebView); ... }
//     void Create_Web_Report() { report.write(content()); }
//     void Form_Load() { ...; Create_Web_Report(); report.show(); }
//     void cmdPrint_Click() { report.print(); }
//     void mnuPrint_Click() { pressButton(ui().cmdPrint); }
//     void mnuSave_Click() { report.save(); }
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <optional>
#include <string>

#include "shared/core/ReportWriter.h"

class QWidget;

// The filter of the Save As dialog.
extern const char* const kReportSaveFilter;

struct ReportFiles {
    std::string templateName;  // in the program folder
    std::string outputName;    // in the data folder
    std::string saveFileName;  // the name the Save As dialog proposes first
    QString saveDialogTitle;   // empty: the dialog's own title
};

class ReportView {
public:
    explicit ReportView(ReportFiles files);

    // The browser of a new load; in a resizable window it grows with the window, and the controls
    // below it stay below it. The Save dialog proposes the design file name again: the last
    // chosen name is kept only while the window stays loaded.
    void attach(QTextBrowser* browser);
    QTextBrowser* browser() const { return browser_; }

    std::string templatePath() const;
    std::string outputPath() const;  // empty when there is no data folder

    // Writes the report anew and keeps its text. When it cannot be written (no data folder, no
    // template, an output that cannot be replaced) the error is shown ("Error Number: ..."), the
    // browser is left empty and the report counts as not there: no old report passes as this one.
    bool write(const ReportContent& content);
    // Shows the written file, read from disk again (never a copy cached from an earlier write).
    void show();
    bool writeAndShow(const ReportContent& content);

    bool reportWritten() const { return written_; }
    // Every output line of the last report written, joined without separators; what Save writes.
    const std::string& mReportHtml() const { return reportHtml_; }

    // Print: the print dialog, then the shown report is printed.
    void print();
    // Save: the Save As dialog (overwrite prompt, data folder, HTML filter, proposed name); the
    // name rules apply to the file name only; a corrected name is shown to the user again before
    // it is written, as is an added ".html" that names an existing file. Cancel writes nothing.
    void save();
    // The name the next Save proposes.
    const QString& saveFileName() const { return saveFileName_; }

private:
    std::optional<std::string> askSaveName();
    void showWriteFailure() const;
    QWidget* dialogParent() const;

    ReportFiles files_;
    QPointer<QTextBrowser> browser_;  // gone with the window's controls
    QString saveFileName_;
    std::string reportHtml_;
    bool written_ = false;
    int errorNumber_ = 0;
    std::string errorDescription_;
};
