// Running the tiny programs from a test: a scratch drive holding them, a
// child process with its own environment and standard input, a time limit.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace runtime_test {

// A scratch folder with C\QUELTARO\TINYTEST.exe and TINYNEXT.exe, an empty
// C\KORVEN and a folder for the screen dumps; removed at the end.
class TinyDrive {
public:
    TinyDrive();
    ~TinyDrive();
    TinyDrive(const TinyDrive&) = delete;
    TinyDrive& operator=(const TinyDrive&) = delete;
    std::filesystem::path drive() const { return root_ / "C"; }
    std::filesystem::path screens() const { return root_ / "screens"; }
    std::filesystem::path program(const std::string& name) const {
        return drive() / "QUELTARO" / (name + ".exe");
    }

private:
    std::filesystem::path root_;
};

std::string readFile(const std::filesystem::path& file);

// A child process: `argv` run with the current environment changed by `env`
// (an empty value removes the variable), `stdinFile` as its standard input
// (none: /dev/null); `extraFd` becomes its descriptor 3.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::filesystem::path& stdinFile = {}, int extraFd = -1);
    ~Child(); // ends it when it still runs (SIGTERM, then SIGKILL)
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int pid() const { return pid_; }
    // True with the exit status when it ended within `limit` (-1 when killed
    // by a signal).
    bool wait(std::chrono::milliseconds limit, int& status);

private:
    int pid_ = -1;
    bool reaped_ = false;
};

// Runs a helper command to its end (at most `limit`) and returns its output.
std::string capture(const std::vector<std::string>& argv, std::chrono::milliseconds limit, bool& ok);
bool onPath(const std::string& command);

} // namespace runtime_test
