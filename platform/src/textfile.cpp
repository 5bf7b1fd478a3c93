/*
 * Reads and writes sequential text files named by DOS paths, one stream per object and in one
 * direction at a time. Opening resolves the path, refuses folders and registers the object;
 * close() removes it again, so closeAllFiles() can find what is still open. Output items pass
 * through writeBytes(), while reading goes character by character and stops at the end of the file
 * or at byte 0x1A. Trouble is reported through errorDialog(), and the call then gives up.
 */
#include "platform/textfile.h"

#include "numbers.h"
#include "platform/cp437.h"
#include "platform/screen.h"

#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <set>

namespace platform {
namespace {

// Every open file, so the end of a program can close them all.
std::mutex registryMutex;
// Built on first use, so it does not depend on the order of static initialisation. Callers hold
// registryMutex.
std::set<TextFile*>& registry() {
    static std::set<TextFile*> files;
    return files;
}

void enrol(TextFile* file) {
    std::lock_guard lock(registryMutex);
    registry().insert(file);
}

void leave(TextFile* file) {
    std::lock_guard lock(registryMutex);
    registry().erase(file);
}

void badFile() { errorDialog(52, "Bad file name or number"); }

// The dialog for an opening that the system refused.
void openingFailed(int error) {
    switch (error) {
    case ENOENT: errorDialog(53, "File not found"); break;
    case ENOTDIR: errorDialog(76, "Path not found"); break;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: errorDialog(70, "Permission denied"); break;
    case ENOSPC:
    case EDQUOT: errorDialog(61, "Disk full"); break;
    default: errorDialog(75, "Path/File access error"); break;
    }
}

// A path that stat() cannot reach counts as no folder; fopen() then reports the real error. The
// check matters for reading, since opening a directory with "rb" can succeed on Linux and fail
// only at the first read.
bool isFolder(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

constexpr int endOfFileMark = 0x1A; // ends a text file as the end itself does

} // namespace

TextFile::~TextFile() { close(); }

bool TextFile::openForReading(const std::string& dosPath) {
    close();
    // Stays true on each early return below; cleared once the stream is open.
    failed_ = true;
    PathProblem problem = PathProblem::None;
    const std::string path = resolveDosPath(dosPath, &problem);
    switch (problem) {
    case PathProblem::FileMissing: errorDialog(53, "File not found"); return false;
    case PathProblem::FolderMissing:
    case PathProblem::Invalid: errorDialog(76, "Path not found"); return false;
    case PathProblem::None: break;
    }
    if (isFolder(path)) {
        errorDialog(75, "Path/File access error");
        return false;
    }
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        openingFailed(errno);
        return false;
    }
    failed_ = false;
    reading_ = true;
    enrol(this);
    return true;
}

bool TextFile::openForWriting(const std::string& dosPath) {
    close();
    failed_ = true;
    PathProblem problem = PathProblem::None;
    const std::string path = resolveDosPath(dosPath, &problem);
    // FileMissing is no obstacle here, because "wb" creates the file.
    if (problem == PathProblem::FolderMissing || problem == PathProblem::Invalid) {
        errorDialog(76, "Path not found");
        return false;
    }
    if (isFolder(path)) {
        errorDialog(75, "Path/File access error");
        return false;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        const int error = errno;
        if (error == ENOENT) errorDialog(76, "Path not found"); // the folder went away
        else openingFailed(error);
        return false;
    }
    failed_ = false;
    reading_ = false;
    enrol(this);
    return true;
}

void TextFile::close() {
    if (!file_) return;
    leave(this);
    std::fclose(file_);
    file_ = nullptr;
}

bool TextFile::usable(bool forReading) {
    if (!file_) {
        badFile();
        return false;
    }
    if (reading_ != forReading) {
        errorDialog(54, "Bad file mode");
        return false;
    }
    return true;
}

void TextFile::writeBytes(const std::string& bytes) {
    if (!usable(false)) return;
    // A short write that sets no errno must reach the default case below, not be judged by a stale
    // value.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    // Flushing after each item makes a full disk show up at the item that hit it, and leaves
    // nothing in the stdio buffer to be lost when the process ends through _Exit().
    const bool flushed = std::fflush(file_) == 0;
    if (written && flushed) return;
    const int error = errno;
    std::clearerr(file_);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: errorDialog(61, "Disk full"); break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBADF: errorDialog(70, "Permission denied"); break;
    default: errorDialog(57, "Device I/O error"); break;
    }
}

void TextFile::writeText(std::string_view utf8) { writeBytes(toCp437(utf8)); }

void TextFile::writeNumber(float value) { writeBytes(numberText(value) + " "); }

void TextFile::writeWhole(double value) {
    // The rounding comes first: an Overflow skips the item, as it skips the
    // rest of a print statement.
    if (!detail::wholeInRange(value)) {
        errorDialog(6, "Overflow");
        return;
    }
    writeBytes(numberText(static_cast<float>(wholeRound(value))) + " ");
}

void TextFile::endLine() { writeBytes("\r\n"); }

// Takes one item and its separator, leaving value untouched on failure. With "12 , 7" the first
// call reads "12" and swallows the blank and the comma; the next skips the blank and reads "7".
// With "12 7" the character 7 is read too far and put back.
bool TextFile::readNumber(float& value) {
    if (!usable(true)) return false;
    int c = std::getc(file_);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = std::getc(file_);
    if (c == EOF || c == endOfFileMark) {
        // The mark goes back so that atEnd() and later reads still meet it.
        if (c != EOF) std::ungetc(c, file_);
        errorDialog(62, "Input past end of file");
        return false;
    }
    std::string item;
    while (c != EOF && c != endOfFileMark && c != ',' && c != ' ' && c != '\t' && c != '\r' &&
           c != '\n') {
        item += static_cast<char>(c);
        c = std::getc(file_);
    }
    // The separator goes with the item: blanks after it, then one comma or
    // one line end.
    while (c == ' ' || c == '\t') c = std::getc(file_);
    if (c == '\r') {
        c = std::getc(file_);
        if (c != '\n' && c != EOF) std::ungetc(c, file_);
    } else if (c != ',' && c != '\n' && c != EOF) {
        std::ungetc(c, file_);
    }
    value = detail::toSingle(numberFromText(item));
    return true;
}

bool TextFile::atEnd() {
    // True on misuse too, so a loop that reads until the end stops.
    if (!usable(true)) return true;
    const int c = std::getc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return c == endOfFileMark;
}

void closeAllFiles() {
    // Works on a copy: close() calls leave(), which locks the same non-recursive mutex and erases
    // from the set being walked.
    std::set<TextFile*> open;
    {
        std::lock_guard lock(registryMutex);
        open = registry();
    }
    for (TextFile* file : open) file->close();
}

} // namespace platform
