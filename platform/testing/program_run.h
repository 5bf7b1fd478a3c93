// Starting programs from a test: a scratch folder, the environment of a run,
// the key script on standard input, a time limit, child processes driven
// from outside, and an Xvfb display for runs in a real window.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace program_test {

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

std::string readFile(const std::filesystem::path& file); // "" when missing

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
    int status = -1;       // exit status when finished (-1: ended by a signal)
};

// Runs `program` with the current environment plus `env` (an empty value
// removes a variable), `keys` on standard input, killing it after `limit`.
Outcome runWithKeys(const std::filesystem::path& program, const std::map<std::string, std::string>& env,
                    const std::string& keys, std::chrono::milliseconds limit);

// The environment of a headless run on `drive` that dumps into `screens`.
std::map<std::string, std::string> headless(const std::filesystem::path& drive,
                                            const std::filesystem::path& screens);

// A started child process, for tests that drive it from outside: `argv` (the
// command looked up on PATH when it has no slash) with the current
// environment changed by `env`, `stdinFile` as its standard input (none:
// /dev/null); `extraFd` becomes its descriptor 3.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
          const std::filesystem::path& stdinFile = {}, int extraFd = -1);
    ~Child(); // ends it when it still runs (SIGTERM, then SIGKILL)
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int pid() const { return pid_; }
    // Waits up to `limit`; true and the exit status (-1: ended by a signal)
    // when it ended.
    bool wait(std::chrono::milliseconds limit, int& status);

private:
    int pid_ = -1;
    bool reaped_ = false;
};

// Runs a helper command to its end (at most `limit`), returning its
// standard output; `ok` is false when it failed or took too long.
std::string capture(const std::vector<std::string>& argv, std::chrono::milliseconds limit, bool& ok);

bool onPath(const std::string& command);

// An Xvfb server on a display it picks itself (-displayfd), ended with the
// object; name() is "" when it did not come up.
class VirtualDisplay {
public:
    VirtualDisplay();
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<Child> server_;
    std::string name_;
};

} // namespace program_test
