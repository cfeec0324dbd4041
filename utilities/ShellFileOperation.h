#pragma once
// Copies, moves, renames and deletes groups of files and folders, asking and showing progress
// as the flags say (utilities/core/FileOperation.h). Paths are taken literally: no pattern is
// expanded, and an empty path or one holding a NUL fails before anything is touched.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct ShellFileRequest {
    int operation = 0;  // FileOperationCode
    int flags = 0;
    QStringList sources;
    QStringList destinations;
    QString title;             // the progress title under SimpleProgress
    QWidget* owner = nullptr;  // the progress dialog belongs to it
};

struct ShellFileResult {
    int result = 0;        // 0 when every item was done or skipped as answered
    bool aborted = false;  // a question answered No or Cancel, or the progress cancelled
};

ShellFileResult runShellFileOperation(const ShellFileRequest& request);

// Tests: an operation that replaces the real one; an empty function restores the real one.
using ShellFileOperation = std::function<ShellFileResult(const ShellFileRequest&)>;
void setShellFileOperationOverride(ShellFileOperation operation);
