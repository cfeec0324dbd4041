/*
 * Takes a report from its template to a file in the data folder, and from there to the browser,
 * the printer or a saved copy. A successful write sets written_ and keeps the HTML in memory;
 * show, print and save all depend on that flag. The browser loads the file from disk, while save
 * writes the text in memory and needs no browser. A failed write keeps its error, which print and
 * save then show again.
 */
#include "shared/ReportView.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <cerrno>
#include <filesystem>

#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/PrintService.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"

const char* const kReportSaveFilter = "HTML Files|*.htm; *.html";

namespace {
constexpr int kFileNotFound = 53;
constexpr int kPathNotFound = 76;
constexpr int kPrinterError = 482;

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}
}  // namespace

// The save name is read from files_, not from the parameter, which has been moved from by then;
// files_ must therefore stay declared before saveFileName_.
ReportView::ReportView(ReportFiles files)
    : files_(std::move(files)), saveFileName_(QString::fromStdString(files_.saveFileName)) {}

void ReportView::attach(QTextBrowser* browser) {
    browser_ = browser;
    // A scroll bar that comes and goes narrows the page and lays a long report out twice.
    if (browser_) browser_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A report window may grow: the page gets the room.
    if (browser_) Form::growWithWindow(browser_);
    // The new browser holds no page yet, so the report must be written and shown again after each
    // load.
    written_ = false;
    saveFileName_ = QString::fromStdString(files_.saveFileName);
}

std::string ReportView::templatePath() const { return joinPath(programFolder().toStdString(), files_.templateName); }

std::string ReportView::outputPath() const {
    const std::string& data = ModMain().SessionState.gDataPath;
    // The empty case is kept apart because joinPath would return the bare file name, which would
    // land in the current directory.
    return data.empty() ? std::string() : joinPath(data, files_.outputName);
}

bool ReportView::write(const ReportContent& content) {
    reportHtml_.clear();
    written_ = false;
    if (browser_) browser_->clear();
    ReportFile file;
    if (outputPath().empty()) {
        file.errorNumber = kPathNotFound;
        file.errorDescription = "Path not found";
    } else {
        file = writeReportFile(templatePath(), outputPath(), content);
    }
    if (!file.written) {
        errorNumber_ = file.errorNumber;
        errorDescription_ = file.errorDescription;
        showWriteFailure();
        return false;
    }
    reportHtml_ = std::move(file.html);
    written_ = true;
    return true;
}

// Does nothing after a failed write, whose error has already been shown, so a caller may run it
// without checking the result of write.
void ReportView::show() {
    if (!browser_ || !written_) return;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(outputPath()));
    // The same source again would only scroll: reload reads the new file.
    if (browser_->source() == url) browser_->reload();
    else browser_->setSource(url);
    // An earlier report is no page to go back to.
    browser_->clearHistory();
}

bool ReportView::writeAndShow(const ReportContent& content) {
    if (!write(content)) return false;
    show();
    return true;
}

void ReportView::showWriteFailure() const {
    // The number is still 0 when no write has failed, as when print or save comes before the first
    // write.
    if (errorNumber_ == 0) showAdministratorError(kFileNotFound, "File not found");
    else showAdministratorError(errorNumber_, errorDescription_);
}

QWidget* ReportView::dialogParent() const { return browser_ ? browser_->window() : nullptr; }

void ReportView::print() {
    if (!written_ || !browser_) {
        showWriteFailure();
        return;
    }
    // Prints the document the browser holds, not the file: write empties the browser, so show must
    // have run since.
    const PrintOutcome outcome = printService().print(*browser_->document(), dialogParent());
    if (outcome == PrintOutcome::Failed) showAdministratorError(kPrinterError, "Printer error");
}

// Asks until the name needs no further confirmation. If "abc" becomes "abc.html" and that file
// exists, the dialog opens again proposing "abc.html"; accepted unchanged, it is returned, the
// dialog itself having asked about overwriting.
std::optional<std::string> ReportView::askSaveName() {
    QString proposal = saveFileName_;
    for (;;) {
        SaveDialogRequest request;
        request.title = files_.saveDialogTitle;
        request.folder = QString::fromStdString(ModMain().SessionState.gDataPath);
        request.filter = kReportSaveFilter;
        request.fileName = proposal;
        request.confirmOverwrite = true;
        const std::optional<QString> answer = fileDialogService().getSaveFileName(dialogParent(), request);
        if (!answer) return std::nullopt;
        const SaveName name = reportSaveName(answer->toStdString());
        const QString corrected = QString::fromStdString(name.path);
        // Stored before the confirmation, so a cancel in the second dialog still leaves the
        // corrected name as the next proposal.
        saveFileName_ = corrected;
        // The dialog asked about the name typed, not the one written: show that one too when it
        // was corrected, or when the added ".html" names a file the dialog did not warn about.
        const bool confirm = name.changed || (corrected != *answer && QFileInfo::exists(corrected));
        if (!confirm) return name.path;
        proposal = corrected;
    }
}

void ReportView::save() {
    if (!written_) {
        showWriteFailure();
        return;
    }
    const std::optional<std::string> target = askSaveName();
    if (!target) return;
    if (writeTextFile(*target, reportHtml_)) return;
    // errno is read straight after the failed write, before another call can change it.
    const FileError error = fileErrorOf(errno);
    showAdministratorError(error.number, error.description);
}
