/*
 * Builds temporary folders and drives for a test, then runs programs against them as child
 * processes. runWithKeys, Child and capture share one route: environmentWith merges the variables,
 * spawn forks and execs, and the parent polls for the end so that a time limit can apply. A child
 * that outlasts its limit in runWithKeys or capture goes to killAndReap, while Child leaves that
 * to its destructor. VirtualDisplay is a Child whose server reports its display number over a
 * pipe.
 */
#include "platform/testing/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace program_test {

namespace fs = std::filesystem;

// mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
// canonical then resolves symbolic links, and path() stays the real location even where the
// temporary folder is a link.
ScratchDir::ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "program-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = fs::canonical(pattern);
}

// The error_code overload keeps a failed removal from throwing out of the destructor, which would
// end the test process.
ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path buildDir() {
    const char* build = std::getenv("QUELTARO_BUILD");
    if (!build) throw std::runtime_error("QUELTARO_BUILD is not set");
    return build;
}

fs::path builtProgram(const std::string& fileName) { return buildDir() / "C" / "QUELTARO" / (fileName + ".exe"); }

void layStartupDrive(const fs::path& drive) {
    fs::create_directories(drive / "QUELTARO");
    fs::create_directories(drive / "KORVEN");
    for (const char* name : {"QUELTARO", "VEDU", "MENU"})
        fs::copy_file(builtProgram(name), drive / "QUELTARO" / (std::string(name) + ".exe"),
                      fs::copy_options::overwrite_existing);
}

void layStandIn(const fs::path& drive, const std::string& fileName) {
    const fs::path file = drive / "QUELTARO" / (fileName + ".exe");
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before it becomes executable.
    std::ofstream(file) << "#!/bin/sh\nbasename \"$0\" .exe > \"$QUELTARO_SCREEN/started.txt\"\n";
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

namespace {

// Inherited entries named in `env` are dropped first and the non-empty ones appended afterwards,
// so no overridden name appears twice. An empty map passes the current environment on unchanged,
// as capture does.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& env) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!env.count(name)) result.push_back(text);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) result.push_back(name + "=" + value);
    return result;
}

// The result ends with the null pointer execve expects. It points into `texts`, which must outlive
// it and stay unmodified.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Returns the command itself when it has a slash, else the first executable match on PATH, or ""
// for none. With "/usr/bin:/bin" the pieces are 0 to 8 and 9 to 13; `at` then becomes 14, past the
// size of 13, and the loop ends. Empty PATH entries are skipped.
std::string which(const std::string& command) {
    if (command.find('/') != std::string::npos) return command;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(at, end - at)) / command;
        if (!dirs.substr(at, end - at).empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        at = end + 1;
    }
    return {};
}

// Forks and execs `argv` (its command looked up on PATH) in a process group
// of its own; the child's standard input is `stdinFd` (or /dev/null), its
// output goes to `stdoutFd` (or /dev/null), and `extraFd` becomes its
// descriptor 3.
int spawn(std::vector<std::string> argv, std::vector<std::string> env, int stdinFd, int stdoutFd,
          int extraFd) {
    // The lookup and both pointer arrays are finished before fork, so the child makes only plain
    // system calls and allocates nothing, which matters if the parent has other threads.
    argv[0] = which(argv[0]);
    std::vector<char*> args = pointers(argv), envp = pointers(env);
    const int pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // A group of its own lets the parent signal the child together with the processes it
        // starts.
        setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(stdinFd >= 0 ? stdinFd : null, 0);
        dup2(stdoutFd >= 0 ? stdoutFd : null, 1);
        dup2(null, 2);
        if (extraFd >= 0) {
            if (extraFd != 3) {
                dup2(extraFd, 3);
                close(extraFd);
            } else {
                // dup2 clears close-on-exec on the copy it makes, but copying 3 onto itself would
                // change nothing, so here the flag is cleared by hand.
                fcntl(3, F_SETFD, 0);
            }
        }
        execve(args[0], args.data(), envp.data());
        // Reached only when execve fails. _exit skips the parent's exit handlers and buffered
        // output, which the child has inherited.
        _exit(127);
    }
    return pid;
}

// Polls every 5 ms, at least once even with a zero limit. False leaves the child running and
// unreaped, so the caller still has to end it; `status` is then untouched.
bool waitFor(int pid, std::chrono::milliseconds limit, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int raw = 0;
        const int done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The second kill covers a child that has not yet reached setpgid, when no group with its number
// exists. The blocking waitpid then leaves no zombie.
void killAndReap(int pid) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int raw = 0;
    waitpid(pid, &raw, 0);
}

} // namespace

// Meant to be passed as `env`, where these three values replace inherited ones.
std::map<std::string, std::string> headless(const fs::path& drive, const fs::path& screens) {
    return {{"QUELTARO_HEADLESS", "1"}, {"QUELTARO_C", drive.string()}, {"QUELTARO_SCREEN", screens.string()}};
}

Outcome runWithKeys(const fs::path& program, const std::map<std::string, std::string>& env,
                    const std::string& keys, std::chrono::milliseconds limit) {
    // The keys go through a file, so the whole script waits on standard input
    // from the start and passes on, unread, to each program the chain execs.
    std::string keyFile = (fs::temp_directory_path() / "program-keys-XXXXXX").string();
    const int fd = mkstemp(keyFile.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    // The open descriptor keeps the unlinked file alive, so nothing remains on disk after the run,
    // even when it is killed.
    unlink(keyFile.c_str());
    if (write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        close(fd);
        throw std::runtime_error("write failed");
    }
    // Parent and child share one file offset; without the rewind the program would start reading
    // at the end of the keys.
    lseek(fd, 0, SEEK_SET);
    const int pid = spawn({program.string()}, environmentWith(env), fd, -1, -1);
    close(fd);
    Outcome outcome;
    outcome.finished = waitFor(pid, limit, outcome.status);
    if (!outcome.finished) killAndReap(pid);
    return outcome;
}

Child::Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const fs::path& stdinFile, int extraFd) {
    const int in = stdinFile.empty() ? -1 : open(stdinFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (!stdinFile.empty() && in < 0) throw std::runtime_error("cannot open " + stdinFile.string());
    pid_ = spawn(argv, environmentWith(env), in, -1, extraFd);
    if (in >= 0) close(in);
}

Child::~Child() {
    // After reaping, the number may belong to another process, so no signal may be sent to it.
    if (pid_ <= 0 || reaped_) return;
    // Xvfb removes its socket and lock on SIGTERM.
    kill(-pid_, SIGTERM);
    kill(pid_, SIGTERM);
    int status = 0;
    if (!wait(std::chrono::seconds(2), status)) killAndReap(pid_);
}

// A second call after success returns false without touching `status`; after a timeout, waiting
// again is allowed.
bool Child::wait(std::chrono::milliseconds limit, int& status) {
    if (reaped_) return false;
    reaped_ = waitFor(pid_, limit, status);
    return reaped_;
}

std::string capture(const std::vector<std::string>& argv, std::chrono::milliseconds limit, bool& ok) {
    int pipeFds[2];
    ok = false;
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return "";
    const int pid = spawn(argv, environmentWith({}), -1, pipeFds[1], -1);
    close(pipeFds[1]);
    // A blocking read on a silent child would hold the loop past its deadline.
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    std::string output;
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        char buffer[256];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            ended = true;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            // Output written between the last read and the exit is still in the pipe, so it is
            // drained before leaving.
            for (ssize_t more; (more = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
                output.append(buffer, static_cast<std::size_t>(more));
        } else if (got <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    close(pipeFds[0]);
    if (!ended) killAndReap(pid);
    ok = ended && status == 0;
    return output;
}

bool onPath(const std::string& command) { return !which(command).empty(); }

VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    server_ = std::make_unique<Child>(
        // -noreset: without it the server resets whenever its last client
        // leaves, and a program connecting at that moment finds no display.
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
                                 "800x600x24"},
        std::map<std::string, std::string>{}, fs::path{}, fds[1]);
    // With the parent's write end closed, a server that dies early shows up as end of file below
    // instead of a ten-second wait.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until && number.find('\n') == std::string::npos) {
        // The 100 ms timeout lets the loop look at its deadline again while the server is silent.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    // The newline proves that the number arrived whole; "12\n" becomes ":12".
    if (number.find('\n') != std::string::npos) name_ = ":" + number.substr(0, number.find('\n'));
}

} // namespace program_test
