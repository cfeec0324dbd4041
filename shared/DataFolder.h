#pragma once
// The data folder: CorvaneWin21 in the user's documents folder, where every report is written.
#include <QString>

// True when a file or folder of that name exists.
bool Path_Exists(const QString& path);

// Finds or creates the data folder and stores it in gDataPath. On failure says so
// ("Error Number: ...") and leaves gDataPath empty; the program goes on.
void Setup_Data_Folder();
