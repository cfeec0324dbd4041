#pragma once
// Copies, moves, renames and deletes groups of files and folders through the shell file
// operation, with its progress and its questions. The lists keep their paths between
// operations; only the Clear methods empty them.
#include <QString>
#include <QStringList>

#include "utilities/core/FileOperation.h"

class QWidget;

class clsFileOperations {
public:
    void ClearSourceFiles();
    void AddSourceFile(const QString& path);
    void ClearDestFiles();
    void AddDestFile(const QString& path);

    bool Copy();
    // Removes the items for good.
    bool Delete();
    // Moves the items to the Trash; any failure gives False.
    bool DeleteToRecycleBin();
    bool Move();
    bool Rename();

    void ConfirmMakeDir(bool value) { settings_.confirmMakeDir = value; }
    void CustomText(const QString& value) { progressTitle_ = value; }
    void IncludeDirectories(bool value) { settings_.includeDirectories = value; }
    void ParentHandle(QWidget* owner) { owner_ = owner; }
    void RenameOnCollision(bool value) { settings_.renameOnCollision = value; }
    void ShowConfirmation(bool value) { settings_.showConfirmation = value; }
    void SilentMode(bool value) { settings_.silent = value; }

private:
    int Build_Flags() const;
    bool Run_Operation(int operation, int flags);

    QStringList sources_;
    QStringList destinations_;
    FileOperationSettings settings_;  // its progress title is progressTitle_
    QString progressTitle_;
    QWidget* owner_ = nullptr;
};
