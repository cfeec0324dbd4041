#pragma once
// The Save As dialog as a service: the program shows a QFileDialog, tests install a scripted one
// that answers from a list and records what it was asked.
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

struct SaveDialogRequest {
    QString title;            // empty: "Save As"
    QString folder;           // where the dialog starts
    QString filter;           // "HTML Files|*.htm; *.html": description and patterns, in pairs
    QString fileName;         // proposed name (a bare name or a whole path)
    bool confirmOverwrite = true;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The path chosen, or nullopt when the user cancelled.
    virtual std::optional<QString> getSaveFileName(QWidget* parent, const SaveDialogRequest& request) = 0;
};

// The filter as a QFileDialog takes it: "HTML Files|*.htm; *.html" → "HTML Files (*.htm *.html)";
// several pairs are joined with ";;".
QString qtNameFilters(const QString& filter);

class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> getSaveFileName(QWidget* parent, const SaveDialogRequest& request) override;
};

// Answers from `answers` in order (a path, or nullopt for Cancel); an empty list cancels.
class ScriptedFileDialogService : public FileDialogService {
public:
    std::optional<QString> getSaveFileName(QWidget* parent, const SaveDialogRequest& request) override;

    std::deque<std::optional<QString>> answers;
    std::vector<SaveDialogRequest> requests;
};

// Installs the service the program uses; nullptr goes back to the Qt dialog.
void installFileDialogService(std::unique_ptr<FileDialogService> service);
FileDialogService& fileDialogService();
// Installs a fresh scripted service and returns it.
ScriptedFileDialogService& installScriptedFileDialogs();
