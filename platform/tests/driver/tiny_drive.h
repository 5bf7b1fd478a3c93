// A scratch drive for the tiny programs: C\QUELTARO\TINYTEST.exe and
// TINYNEXT.exe, an empty C\KORVEN and a folder for the screen dumps.
#pragma once

#include "platform/testing/program_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace runtime_test {

class TinyDrive {
public:
    TinyDrive() {
        std::filesystem::create_directories(drive() / "QUELTARO");
        std::filesystem::create_directories(drive() / "KORVEN");
        std::filesystem::create_directories(screens());
        for (const char* name : {"TINYTEST", "TINYNEXT"})
            std::filesystem::copy_file(std::filesystem::path(TINY_DIR) / (std::string(name) + ".exe"), program(name));
    }
    std::filesystem::path drive() const { return scratch_.path() / "C"; }
    std::filesystem::path screens() const { return scratch_.path() / "screens"; }
    std::filesystem::path program(const std::string& name) const {
        return drive() / "QUELTARO" / (name + ".exe");
    }

private:
    program_test::ScratchDir scratch_;
};

// A key script that stays open while the test writes to it: the program
// waits for its next key instead of running out of keys.
class KeyPipe {
public:
    explicit KeyPipe(const std::filesystem::path& path) : path_(path) {
        mkfifo(path.c_str(), 0600);
        fd_ = open(path.c_str(), O_RDWR | O_CLOEXEC); // a FIFO opened both ways never blocks
    }
    ~KeyPipe() {
        if (fd_ >= 0) close(fd_);
    }
    KeyPipe(const KeyPipe&) = delete;
    KeyPipe& operator=(const KeyPipe&) = delete;
    const std::filesystem::path& path() const { return path_; }
    bool type(const std::string& keys) const {
        return fd_ >= 0 && write(fd_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// A field of /proc/PID/status ("SigBlk", "SigIgn"), "" when unreadable.
inline std::string processStatus(int pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) {
            const auto value = line.find_first_not_of(" \t", field.size() + 1);
            return value == std::string::npos ? "" : line.substr(value);
        }
    return "";
}

// Waits until process `pid` runs the program file `fileName` (a hand-over
// keeps the process id).
inline bool waitForProgram(int pid, const std::string& fileName) {
    const std::filesystem::path exe = "/proc/" + std::to_string(pid) + "/exe";
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::error_code error;
        if (std::filesystem::read_symlink(exe, error).filename() == fileName) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace runtime_test
