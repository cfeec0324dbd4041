/*
 * Collects source paths, destination paths and settings on the object, then hands them over as one
 * request to the shell file operation. Each public operation passes the flags from Build_Flags to
 * Run_Operation, which fills the request and reduces the answer to a bool.
 */
#include "utilities/clsFileOperations.h"

#include "utilities/ShellFileOperation.h"

void clsFileOperations::ClearSourceFiles() { sources_.clear(); }
void clsFileOperations::AddSourceFile(const QString& path) { sources_.append(path); }
void clsFileOperations::ClearDestFiles() { destinations_.clear(); }
void clsFileOperations::AddDestFile(const QString& path) { destinations_.append(path); }

bool clsFileOperations::Copy() { return Run_Operation(FileCopy, Build_Flags()); }

bool clsFileOperations::Delete() {
    settings_.allowUndo = false;
    return Run_Operation(FileDelete, Build_Flags());
}

bool clsFileOperations::DeleteToRecycleBin() {
    settings_.allowUndo = true;
    bool done = false;
    // An exception becomes false here so that the reset below is still reached; otherwise a later
    // Copy or Move would inherit the undo setting.
    try {
        done = Run_Operation(FileDelete, Build_Flags());
    } catch (...) {
        done = false;
    }
    settings_.allowUndo = false;
    return done;
}

bool clsFileOperations::Move() { return Run_Operation(FileMove, Build_Flags()); }
bool clsFileOperations::Rename() { return Run_Operation(FileRename, Build_Flags()); }

int clsFileOperations::Build_Flags() const {
    FileOperationSettings settings = settings_;
    // Set on a copy, so the stored settings stay as the caller left them.
    settings.hasProgressTitle = !progressTitle_.isEmpty();
    return fileOperationFlags(settings);
}

bool clsFileOperations::Run_Operation(int operation, int flags) {
    if (sources_.isEmpty()) return false;
    if (destinations_.size() > 1) flags |= FileOpFlag::MultipleDestinations;
    ShellFileRequest request;
    request.operation = operation;
    request.flags = flags;
    request.sources = sources_;
    request.destinations = destinations_;
    request.title = progressTitle_;
    request.owner = owner_;
    const ShellFileResult result = runShellFileOperation(request);
    // An item answered No can come with a zero result, so the abort flag is checked as well.
    return result.result == 0 && !result.aborted;
}
