#include "platform/textfile.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

std::string canonical(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return "";
    std::string result = resolved;
    std::free(resolved);
    return result;
}

bool isUnder(const std::string& path, const std::string& root) {
    if (root == "/") return !path.empty() && path[0] == '/';
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           path[root.size()] == '/';
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The entry of `folder` named `name` without regard to case: the exact name
// when it exists, else the smallest of the names that match.
std::string findEntry(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return "";
    std::string found;
    while (dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..") continue;
        if (candidate == name) {
            found = candidate;
            break;
        }
        if (sameIgnoringCase(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    closedir(dir);
    return found;
}

std::string withProblem(PathProblem* problem, PathProblem value, std::string result = "") {
    if (problem) *problem = value;
    return result;
}

} // namespace

std::string driveRoot() {
    if (const char* env = std::getenv("QUELTARO_C"); env && *env) return env;
    // The folder that holds the programs stands in the drive root.
    const std::string exe = canonical("/proc/self/exe");
    if (exe.empty()) return ".";
    std::string folder = exe.substr(0, exe.rfind('/'));
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return folder.substr(0, slash);
}

// Only drive C: exists.  "." and ".." are refused rather than interpreted,
// and every step is checked to stay under the canonical root, so neither a
// path text nor a symbolic link inside the drive reaches outside it.
std::string resolveDosPath(const std::string& dosPath, PathProblem* problem) {
    if (dosPath.find('\0') != std::string::npos) return withProblem(problem, PathProblem::Invalid);
    std::string rest = dosPath;
    if (rest.size() >= 2 && rest[1] == ':') {
        if (rest[0] != 'C' && rest[0] != 'c') return withProblem(problem, PathProblem::Invalid);
        rest = rest.substr(2);
    }
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '\\' || rest[i] == '/') {
            if (part == "." || part == "..") return withProblem(problem, PathProblem::Invalid);
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += rest[i];
        }
    }

    const std::string root = canonical(driveRoot());
    if (root.empty()) return withProblem(problem, PathProblem::FolderMissing);
    std::string folder = root;
    for (std::size_t k = 0; k + 1 < parts.size(); ++k) {
        const std::string entry = findEntry(folder, parts[k]);
        if (entry.empty()) return withProblem(problem, PathProblem::FolderMissing);
        const std::string next = canonical(folder + "/" + entry);
        struct stat info{};
        if (next.empty() || stat(next.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return withProblem(problem, PathProblem::FolderMissing);
        if (!isUnder(next, root)) return withProblem(problem, PathProblem::Invalid);
        folder = next;
    }
    if (parts.empty()) return withProblem(problem, PathProblem::None, root);

    const std::string& name = parts.back();
    const std::string entry = findEntry(folder, name);
    if (entry.empty()) return withProblem(problem, PathProblem::FileMissing, folder + "/" + name);
    const std::string full = folder + "/" + entry;
    const std::string target = canonical(full);
    if (target.empty()) {
        // A dangling link: writing through it would create its target,
        // wherever that is.
        return withProblem(problem, PathProblem::Invalid);
    }
    if (!isUnder(target, root)) return withProblem(problem, PathProblem::Invalid);
    return withProblem(problem, PathProblem::None, target);
}

} // namespace platform
