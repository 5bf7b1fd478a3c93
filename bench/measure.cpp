// Measures a program of the suite against a bare SDL 1.2 program under a
// private Xvfb, and prints each figure as a ratio to its target:
//   start-up to the first frame       <= 1.1 x the bare program
//   resident memory                   <= 1.2 x the bare program
//   CPU while waiting for a key, 10 s <= 0.2 % of a core
//   key event to the frame showing it <= 5 ms
// Frames are seen from outside: the root window's pixels are polled where
// the program draws (no window manager runs, so windows sit at 0,0).
//
//   bench_measure BARE PROGRAM
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Forks and returns the child's pid to the parent at once, before the program has started. The
// child never returns from here: execv replaces it, or it ends with 127. execv does not search
// PATH, so argv[0] has to be a usable path. An empty display leaves DISPLAY as inherited.
pid_t start(const std::vector<std::string>& argv, const std::string& display, int extraFd = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Gives the pipe a fixed number in the child, the 3 that startXvfb names after -displayfd.
        if (extraFd >= 0) dup2(extraFd, 3);
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QUELTARO_HEADLESS");
        unsetenv("QUELTARO_SCREEN");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> args;
        // execv wants non-const pointers and a null at the end. The pointers refer to the strings
        // in argv, which outlive the call.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // _exit, not exit, so the child does not flush stdio buffers or run exit handlers copied
        // from the parent.
        _exit(127);
    }
    return pid;
}

// Blocks until the child has ended and is reaped, so no finished process lingers between runs.
void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Xvfb on a display of its own choosing, black root window.
std::string startXvfb(pid_t& server) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    server = start({"/usr/bin/Xvfb", "-displayfd", "3", "-br", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x600x24"}, "",
                   fds[1]);
    // With the parent's write end closed, the server's exit shows up as end of file and ends the
    // loop below early instead of using up the 10 s.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    const auto until = Clock::now() + 10s;
    // The number may arrive in pieces; only the newline proves it complete. The 100 ms poll lets
    // the deadline be checked again while nothing comes.
    while (Clock::now() < until && number.find('\n') == std::string::npos) {
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    // No newline means a timeout or a server that ended, reported as an empty string. Otherwise
    // "99\n" becomes ":99".
    if (number.find('\n') == std::string::npos) return "";
    return ":" + number.substr(0, number.find('\n'));
}

// Whether any pixel of the root window's rectangle is lit.
bool lit(Display* dpy, int x, int y, int w, int h) {
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool any = false;
    // Both loops stop at the first lit pixel. The mask keeps the 24 colour bits, so a set top byte
    // does not count as light.
    for (int j = 0; j < h && !any; ++j)
        for (int i = 0; i < w && !any; ++i) any = (XGetPixel(image, i, j) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

// Polls until the rectangle is lit or dark, as want asks; false means the limit passed. The 200 us
// pause and the time of one image read bound how late a change is noticed, which is small beside
// the 5 ms key target.
bool waitLit(Display* dpy, int x, int y, int w, int h, bool want, Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        if (lit(dpy, x, y, w, h) == want) return true;
        std::this_thread::sleep_for(200us);
    }
    return false;
}

// Looks only at direct children of the given window, which is enough while no window manager puts
// frames around them. Returns 0 when no title matches exactly.
Window findWindow(Display* dpy, Window under, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The value follows the six characters of "VmRSS:"; atol skips the blanks and stops before the
    // unit. -1 stands for a process or line that is not there.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// CPU time of every thread of the process, in seconds.
double cpuSeconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            // The first field of schedstat is the time spent on a CPU in nanoseconds. A thread
            // that ends before its file is read adds nothing.
            unsigned long long ns = 0;
            if (stat >> ns) total += ns / 1e9;
        }
        closedir(dir);
    }
    return total;
}

// Takes a copy, so the caller's order survives the sort. An even count gives the upper of the two
// middle values: 30 values give index 15, the 16th smallest.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct StartUp {
    double ms = 0;
    long kb = 0;
};

// From fork to the first lit pixel of the top text row; memory once shown.
StartUp startUp(Display* dpy, const std::string& display, const std::string& program) {
    StartUp result;
    // Taken before the fork, so process creation and loading count as start-up.
    const auto t0 = Clock::now();
    const pid_t pid = start({program}, display);
    if (!waitLit(dpy, 0, 0, 640, 16, true, 10s)) {
        stop(pid);
        // A negative time marks a window that never showed; main tests for it.
        return {-1, -1};
    }
    result.ms = ms(Clock::now() - t0);
    std::this_thread::sleep_for(300ms);
    result.kb = residentKb(pid);
    stop(pid);
    // The strip must be black again before the next run, or leftover pixels would pass for its
    // first frame and give a time near zero.
    waitLit(dpy, 0, 0, 640, 16, false, 5s);
    return result;
}

// Sends a press and a release straight to the window, so no keyboard focus is needed. The flush
// hands both to the server at once, within the time being measured.
void sendKey(Display* dpy, Window window, KeySym sym) {
    XKeyEvent key{};
    key.display = dpy;
    key.window = window;
    key.root = DefaultRootWindow(dpy);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(dpy, sym);
    key.type = KeyPress;
    XSendEvent(dpy, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(dpy, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(dpy);
}

// A value equal to its target still passes. For 1.05 against 1.1 the ratio prints as 0.95 with
// "ok".
void row(const char* what, double value, const char* unit, double target, const char* against) {
    std::printf("%-34s %9.3f %-3s target %8.3f %-3s  ratio %5.2f  %s  %s\n", what, value, unit, target, unit,
                value / target, value <= target ? "ok  " : "OVER", against);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BARE PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string bare = argv[1], program = argv[2];
    pid_t server = -1;
    const std::string display = startXvfb(server);
    if (display.empty()) {
        std::fprintf(stderr, "bench: Xvfb did not start\n");
        return 1;
    }
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        std::fprintf(stderr, "bench: cannot open %s\n", display.c_str());
        stop(server);
        return 1;
    }

    // (1) and (4): start-up and memory, alternating runs, medians.
    constexpr int runs = 15;
    std::vector<double> bareMs, programMs, bareKb, programKb;
    startUp(dpy, display, bare); // warms the file cache for both
    startUp(dpy, display, program);
    for (int run = 0; run < runs; ++run) {
        const StartUp b = startUp(dpy, display, bare), p = startUp(dpy, display, program);
        if (b.ms < 0 || p.ms < 0) {
            std::fprintf(stderr, "bench: a window did not show\n");
            // startUp has already stopped its own program on failure, so only the server is left
            // to end.
            stop(server);
            return 1;
        }
        bareMs.push_back(b.ms), programMs.push_back(p.ms);
        bareKb.push_back(static_cast<double>(b.kb)), programKb.push_back(static_cast<double>(p.kb));
    }

    // (3): key to frame, typed into the program's line input.
    const pid_t waiter = start({program}, display);
    waitLit(dpy, 0, 0, 640, 16, true, 10s);
    std::this_thread::sleep_for(300ms);
    const Window window = findWindow(dpy, DefaultRootWindow(dpy), "WAITER");
    std::vector<double> keyMs;
    // Without a window the loop is skipped and keyMs stays empty, which ends the run with status 1
    // after the other figures are printed.
    for (int i = 0; window && i < 30; ++i) {
        // Each key is watched in its own still black cell, 8 pixels further right: x is 16 for the
        // first and 248 for the thirtieth.
        const int x = 8 * (2 + i), y = 16; // row 2, after "? "
        const auto t0 = Clock::now();
        sendKey(dpy, window, XK_a);
        // A key that does not show within 2 s ends the series; the times gathered so far are kept.
        if (!waitLit(dpy, x, y, 8, 16, true, 2s)) break;
        keyMs.push_back(ms(Clock::now() - t0));
        std::this_thread::sleep_for(40ms);
    }

    // (2): CPU over 10 s of waiting, beside the bare program doing the same.
    const pid_t idleBare = start({bare}, display);
    // Keeps the bare program's start-up out of the CPU count.
    std::this_thread::sleep_for(1s);
    // Both counters are read on either side of the same 10 s, so the differences leave out what
    // start-up and the typed keys cost.
    const double program0 = cpuSeconds(waiter), bare0 = cpuSeconds(idleBare);
    std::this_thread::sleep_for(10s);
    const double programCpu = cpuSeconds(waiter) - program0, bareCpu = cpuSeconds(idleBare) - bare0;
    stop(idleBare);
    stop(waiter);
    // The connection is closed while the server still runs; Xlib ends the whole process by default
    // when it finds its server gone.
    XCloseDisplay(dpy);
    stop(server);

    const double bareStart = median(bareMs), programStart = median(programMs);
    const double bareMem = median(bareKb) / 1024, programMem = median(programKb) / 1024;
    std::printf("bench on %s: %s against %s\n\n", display.c_str(), program.c_str(), bare.c_str());
    std::printf("start-up to first frame: program %.1f ms, bare %.1f ms (medians of %d)\n", programStart, bareStart, runs);
    row("(1) start-up / bare", programStart / bareStart, "x", 1.1, "");
    std::printf("resident memory: program %.1f MB, bare %.1f MB\n", programMem, bareMem);
    row("(4) memory / bare", programMem / bareMem, "x", 1.2, "");
    std::printf("CPU over 10 s waiting for a key: program %.4f s, bare (SDL_WaitEvent) %.4f s\n", programCpu,
                bareCpu);
    // CPU seconds over the 10 s as a percentage: 0.02 s gives 0.2, exactly the target.
    row("(2) idle CPU, % of a core", programCpu / 10 * 100, "%", 0.2, "");
    if (keyMs.empty()) {
        std::printf("(3) key to frame: no key was seen on the screen\n");
        return 1;
    }
    std::printf("key to frame over %zu keys: median %.2f ms, worst %.2f ms\n", keyMs.size(), median(keyMs),
                *std::max_element(keyMs.begin(), keyMs.end()));
    // The median is judged; the worst key is only printed. A figure marked OVER does not change
    // the exit status.
    row("(3) key to frame (median)", median(keyMs), "ms", 5, "");
    return 0;
}
