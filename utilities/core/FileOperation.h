#pragma once
// The shell file operation as clsFileOperations asks for it: operation codes, the flags of a
// request, and the name a copy gets when its target is taken.
#include <string>
#include <string_view>

enum FileOperationCode : int { FileMove = 1, FileCopy = 2, FileDelete = 3, FileRename = 4 };

namespace FileOpFlag {
enum : int {
    MultipleDestinations = 0x1,
    Silent = 0x4,             // no progress dialog, no error message
    RenameOnCollision = 0x8,  // "name (2).ext" instead of replacing
    NoConfirmation = 0x10,    // answers every question with Yes
    AllowUndo = 0x40,         // deleted items go to the Trash
    FilesOnly = 0x80,         // folders are left out
    SimpleProgress = 0x100,   // the progress shows the title, not the item
    NoConfirmMakeDir = 0x200, // a missing folder is created without asking
};
}

// What a clsFileOperations instance has been told before an operation.
struct FileOperationSettings {
    bool allowUndo = false;
    bool confirmMakeDir = true;
    bool showConfirmation = true;
    bool hasProgressTitle = false;
    bool includeDirectories = true;
    bool renameOnCollision = false;
    bool silent = false;
};

// The flags of the next operation, multiple destinations not included.
int fileOperationFlags(const FileOperationSettings& settings);

// "rates.txt", 2 -> "rates (2).txt"; "README", 3 -> "README (3)"; a leading dot starts no extension.
std::string numberedName(std::string_view fileName, int number);
