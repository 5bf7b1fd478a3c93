/*
 * Prepares a small drive with two test programs and runs child processes with a time limit. Child
 * and capture both go through environmentWith and spawn, then poll waitpid without blocking. Child
 * keeps the process running for the test and ends it in its destructor, whereas capture stays with
 * it, collecting output until it exits or is killed.
 */
#include "child_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace runtime_test {

namespace fs = std::filesystem;

// Each object gets a folder of its own, so tests do not see each other's files; the destructor
// removes it.
TinyDrive::TinyDrive() {
    std::string pattern = (fs::temp_directory_path() / "runtime-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = fs::canonical(pattern);
    fs::create_directories(drive() / "QUELTARO");
    fs::create_directories(drive() / "KORVEN");
    fs::create_directories(screens());
    for (const char* name : {"TINYTEST", "TINYNEXT"})
        fs::copy_file(fs::path(TINY_DIR) / (std::string(name) + ".exe"), program(name));
}

TinyDrive::~TinyDrive() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

namespace {

// Names in `env` win over inherited ones, and an empty value leaves the variable out altogether.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& env) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!env.count(text.substr(0, text.find('=')))) result.push_back(text);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) result.push_back(name + "=" + value);
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// `in` and `out` must be open descriptors, and argv[0] a usable path, because execve does not
// search PATH. `extra` becomes descriptor 3 when it is not negative. The caller keeps its own
// descriptors and closes them itself.
int spawn(std::vector<std::string> argv, std::vector<std::string> env, int in, int out, int extra = -1) {
    auto args = pointers(argv);
    auto vars = pointers(env);
    const int pid = fork();
    if (pid == 0) {
        dup2(in, 0);
        dup2(out, 1);
        if (extra >= 0) dup2(extra, 3);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2);
        execve(args[0], args.data(), vars.data());
        // A failed execve must not return into a copy of the test; the parent sees exit status
        // 127.
        _exit(127);
    }
    return pid;
}

} // namespace

Child::Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const fs::path& stdinFile, int extraFd) {
    // Close-on-exec drops the original descriptors in the new program, while the copies dup2 puts
    // on 0 and 1 stay open.
    const int in = open(stdinFile.empty() ? "/dev/null" : stdinFile.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0) throw std::runtime_error("cannot open the child's input");
    pid_ = spawn(argv, environmentWith(env), in, out, extraFd);
    close(in);
    close(out);
    if (pid_ < 0) throw std::runtime_error("fork failed");
}

Child::~Child() {
    // A reaped process number may be in use again, so it is not signalled.
    if (pid_ <= 0 || reaped_) return;
    kill(pid_, SIGTERM); // Xvfb removes its socket and lock on SIGTERM
    int status = 0;
    // The child gets two seconds to stop by itself before SIGKILL; the waitpid after that collects
    // it.
    if (!wait(std::chrono::seconds(2), status)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// Looks at the child before the clock, so a zero limit still notices one that has already ended.
// After a timeout the child runs on and may be waited for again.
bool Child::wait(std::chrono::milliseconds limit, int& status) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int raw = 0;
        const int done = waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string capture(const std::vector<std::string>& argv, std::chrono::milliseconds limit, bool& ok) {
    int fds[2];
    ok = false;
    if (pipe2(fds, O_CLOEXEC) != 0) return "";
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int pid = spawn(argv, environmentWith({}), in, fds[1]);
    close(in);
    // While the parent held a write end, the pipe could never report end of file.
    close(fds[1]);
    std::string output;
    // Reads must return at once when the pipe is empty, or the time limit would not be checked.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    const auto until = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    bool ended = false;
    for (;;) {
        char buffer[256];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
        // Leaves only after one more read following the exit, which picks up what the child wrote
        // last.
        if (ended) break;
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            ended = true;
            continue; // read what is left
        }
        if (std::chrono::steady_clock::now() >= until) {
            // On a timeout the output so far is returned, with `ok` still false.
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            close(fds[0]);
            return output;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(fds[0]);
    // A child ended by a signal counts as failed, whatever it printed.
    ok = WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
    return output;
}

// Tries the folders in order and skips empty entries; without PATH nothing is found.
bool onPath(const std::string& command) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + command).c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace runtime_test
