#pragma once
// Where the program finds its own files and where the user's documents live.
// Tests point both at a temporary folder.
#include <QString>

// The folder of the executable (settings file, templates, help pages).
QString programFolder();
// The user's documents folder.
QString documentsFolder();

void setProgramFolderOverride(const QString& folder);
void setDocumentsFolderOverride(const QString& folder);
