#pragma once
// Creates a text file (UTF-8, lines ending in CR LF), writes lines to it and closes it; finds the
// temporary-files folder and deletes files by a pattern. A failure says so in a message box
// (exclamation, OK) and gives False.
#include <QString>

class clsTextFile {
public:
    clsTextFile() = default;
    clsTextFile(const clsTextFile&) = delete;
    clsTextFile& operator=(const clsTextFile&) = delete;
    ~clsTextFile();

    // Deletes the files and links in the pattern's folder whose names match its last part
    // ("*" and "?", utilities/core/Wildcard.h); folders stay. False when nothing matched or a
    // deletion failed (the others are still tried).
    bool DeleteWithWildCard(const QString& pattern);
    QString FileName() const { return fileName_; }
    // The temporary-files folder, ending in "/".
    QString LocalTempPath() const;
    bool FileClose();
    // Closes a file still open, then opens the path as a new empty file.
    bool FileCreate(const QString& path);
    // The text and CR LF, on disk before it returns.
    bool WriteLine(const QString& text);

private:
    QString Get_Temp_Path() const;
    bool Kill_Files(const QString& pattern);
    bool Create_File(const QString& path);
    bool Close_File();
    bool Write_Line(const QString& text);
    static QString Cut_At_Nul(const QString& text);
    void showFailure(int systemError, const QString& title, const QString& after);

    int fileNumber_ = -1;  // the descriptor of the open file
    QString fileName_;
};
