// Sequential text files in code page 437 with CR LF line ends, named by the
// programs' own drive paths ("C:\\KORVEN\\X.TXT").  Failures raise the error
// dialog; after Yes the file is left in its failed state and every later
// operation on it raises "Bad file name or number" (52) again.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opening raises 53 "File not found", 76 "Path not found", 70
    // "Permission denied" or 75 "Path/File access error".  Returns ok().
    bool openForReading(const std::string& dosPath);
    bool openForWriting(const std::string& dosPath); // created or truncated
    void close();
    bool ok() const { return file_ != nullptr; }

    // Writing: every item reaches the file system at once; a failed write
    // raises the dialog (61 "Disk full", 70 "Permission denied").
    void writeText(std::string_view utf8);
    void writeNumber(float value);      // number text form and one blank
    void writeWhole(double value);      // whole rounding, then its text form and one blank
    void endLine();                     // CR LF
    void writeLine(std::string_view utf8) { writeText(utf8); endLine(); }

    // Reading a number skips blanks, stops at a comma, blank or line end;
    // past the end raises 62 "Input past end of file".  Returns false when an
    // error was raised and the user went on.
    bool readNumber(float& value);
    bool atEnd();

private:
    bool usable(bool forReading); // raises 52 or 54 when not
    void writeBytes(const std::string& bytes);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool reading_ = false;
};

// Resolves a drive path to a host path under the drive root: letters, folder
// and file names match without regard to case; nothing resolves outside the
// root.  Returns "" when the path is not on drive C: or escapes the root.
// `missing` tells which part was not found (file or folder).
enum class PathProblem { None, FileMissing, FolderMissing, Invalid };
std::string resolveDosPath(const std::string& dosPath, PathProblem* problem = nullptr);
std::string driveRoot();

// Closes every open TextFile (end of program, hand-over).
void closeAllFiles();

} // namespace platform
