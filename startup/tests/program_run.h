// Starting the suite's programs from a test: a scratch drive, the
// environment of a run, the key script on standard input, a time limit.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace startup_test {

// A scratch folder, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path buildDir();      // QUELTARO_BUILD
std::filesystem::path builtProgram(const std::string& fileName); // build/C/QUELTARO/<fileName>.exe

// A drive with only the three start-up programs in C:\QUELTARO (so every
// calculator is missing) and an empty C:\KORVEN.
void layStartupDrive(const std::filesystem::path& drive);

// Puts a stand-in at C:\QUELTARO\<fileName>.exe that writes its own file
// name into QUELTARO_SCREEN/started.txt and ends.
void layStandIn(const std::filesystem::path& drive, const std::string& fileName);

struct Outcome {
    bool finished = false; // false: killed at the time limit
    int status = -1;       // exit status when finished
};

// Runs `program` with the current environment plus `env` (an empty value
// removes a variable), `keys` on standard input, killing it after `limit`.
Outcome runWithKeys(const std::filesystem::path& program, const std::map<std::string, std::string>& env,
                    const std::string& keys, std::chrono::milliseconds limit);

// The environment of a headless run on `drive` that dumps into `screens`.
std::map<std::string, std::string> headless(const std::filesystem::path& drive,
                                            const std::filesystem::path& screens);

// A started child process, for tests that drive it from outside.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          int extraFd = -1);
    ~Child(); // kills the process if it still runs
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int pid() const { return pid_; }
    // Waits up to `limit`; true and the status when it ended.
    bool wait(std::chrono::milliseconds limit, int& status);

private:
    int pid_ = -1;
    bool reaped_ = false;
};

// Runs a helper command to its end (at most `limit`), returning its
// standard output; `ok` is false when it failed or took too long.
std::string capture(const std::vector<std::string>& argv, std::chrono::milliseconds limit, bool& ok);

bool onPath(const std::string& command);

} // namespace startup_test
