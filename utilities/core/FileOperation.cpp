#include "utilities/core/FileOperation.h"

int fileOperationFlags(const FileOperationSettings& s) {
    int flags = 0;
    if (s.allowUndo) flags |= FileOpFlag::AllowUndo;
    if (s.silent) flags |= FileOpFlag::Silent;
    if (s.renameOnCollision) flags |= FileOpFlag::RenameOnCollision;
    if (!s.showConfirmation) flags |= FileOpFlag::NoConfirmation;
    if (!s.confirmMakeDir) flags |= FileOpFlag::NoConfirmMakeDir;
    if (!s.includeDirectories) flags |= FileOpFlag::FilesOnly;
    if (s.hasProgressTitle) flags |= FileOpFlag::SimpleProgress;
    return flags;
}

std::string numberedName(std::string_view fileName, int number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(fileName) + suffix;
    return std::string(fileName.substr(0, dot)) + suffix + std::string(fileName.substr(dot));
}
