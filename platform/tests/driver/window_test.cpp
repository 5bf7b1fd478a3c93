// The tiny program in a real window under Xvfb, typed into with xdotool:
// characters, Enter, a mode change that resizes the window, the end.
#include "tiny_drive.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <thread>

#ifdef RUNTIME_TEST_X11
#include <X11/Xlib.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using runtime_test::TinyDrive;
using namespace std::chrono_literals;

class WindowRun : public testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool") || access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "Xvfb or xdotool missing";
        display = std::make_unique<VirtualDisplay>();
        if (display->name().empty()) GTEST_SKIP() << "no free display for Xvfb";
    }

    std::unique_ptr<Child> start() {
        return std::make_unique<Child>(std::vector<std::string>{drive.program("TINYTEST").string()},
                                       std::map<std::string, std::string>{{"DISPLAY", display->name()},
                                                                          {"QUELTARO_HEADLESS", ""},
                                                                          {"QUELTARO_SCREEN", ""},
                                                                          {"SDL_AUDIODRIVER", "dummy"},
                                                                          {"QUELTARO_C", drive.drive().string()}});
    }

    std::string xdotool(std::vector<std::string> args, bool& ok) {
        args.insert(args.begin(), "xdotool");
        std::vector<std::string> argv{"/usr/bin/env", "DISPLAY=" + display->name()};
        argv.insert(argv.end(), args.begin(), args.end());
        return capture(argv, 10s, ok);
    }

    std::string findWindow() {
        for (int attempt = 0; attempt < 200; ++attempt) {
            bool ok = false;
            std::string id = xdotool({"search", "--onlyvisible", "--name", "^TINYTEST$"}, ok);
            if (ok && !id.empty()) {
                std::this_thread::sleep_for(300ms); // until the window takes input
                return id.substr(0, id.find('\n'));
            }
            std::this_thread::sleep_for(50ms);
        }
        return "";
    }

    void keys(const std::string& window, std::vector<std::string> names, bool last = false) {
        std::vector<std::string> args{"key", "--window", window, "--delay", "20"};
        args.insert(args.end(), names.begin(), names.end());
        bool ok = false;
        const std::string out = xdotool(args, ok);
        // A key that ends the program leaves xdotool no window for its release.
        if (!last) {
            EXPECT_TRUE(ok) << out;
        }
    }

    // Waits until `file` holds `content`.
    std::string waitForFile(const fs::path& file, const std::string& content) {
        std::string found;
        for (int attempt = 0; attempt < 200 && found != content; ++attempt) {
            std::this_thread::sleep_for(25ms);
            found = readFile(file);
        }
        return found;
    }

    std::unique_ptr<VirtualDisplay> display;
    TinyDrive drive;
};

TEST_F(WindowRun, TypedKeysReachTheProgramAndQEndsIt) {
    auto child = start();
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window on " << display->name();

    bool ok = false;
    const std::string geometry = xdotool({"getwindowgeometry", window}, ok);
    EXPECT_NE(geometry.find("640x400"), std::string::npos) << geometry;

    // A line of text through the window's key path, written by "w".
    keys(window, {"t", "H", "o", "l", "a", "comma", "space", "x", "BackSpace", "y", "Return", "w"});
    EXPECT_EQ(waitForFile(drive.drive() / "KORVEN" / "TINY.TXT", "Hola y\r\n"), "Hola y\r\n");

    // The graphics screen resizes the window from the main thread.
    keys(window, {"g"});
    std::string resized;
    for (int attempt = 0; attempt < 100 && resized.find("640x350") == std::string::npos; ++attempt) {
        std::this_thread::sleep_for(20ms);
        resized = xdotool({"getwindowgeometry", window}, ok);
    }
    EXPECT_NE(resized.find("640x350"), std::string::npos) << resized;

    // A beep loads the sound on the way (a dummy device here); the program
    // goes on taking keys after it.
    keys(window, {"b", "t", "z", "Return", "w"});
    EXPECT_EQ(waitForFile(drive.drive() / "KORVEN" / "TINY.TXT", "z\r\n"), "z\r\n");

    // A number typed after the change, then the end.
    keys(window, {"n", "minus", "2", "period", "5", "Return", "w"});
    EXPECT_EQ(waitForFile(drive.drive() / "KORVEN" / "TINY.TXT", "=-2.5\r\n"), "=-2.5\r\n");
    keys(window, {"q"}, true);
    int status = -1;
    ASSERT_TRUE(child->wait(5s, status));
    EXPECT_EQ(status, 0);
}

TEST_F(WindowRun, EndPromptTakesAnyKey) {
    auto child = start();
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window on " << display->name();
    keys(window, {"e"});
    std::this_thread::sleep_for(200ms);
    int status = -1;
    EXPECT_FALSE(child->wait(0ms, status)); // waits for the key
    keys(window, {"F5"}, true);
    ASSERT_TRUE(child->wait(5s, status));
    EXPECT_EQ(status, 0);
}

// The first hand-over of a windowed chain is made from the program's own
// thread, which runs with every signal blocked.
TEST_F(WindowRun, StartedProgramKeepsTheSignalsOfTheFirstAndEndsOnATerm) {
    auto child = start();
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window on " << display->name();
    const std::string blocked = runtime_test::processStatus(child->pid(), "SigBlk");
    const std::string ignored = runtime_test::processStatus(child->pid(), "SigIgn");
    keys(window, {"s", "c", "colon", "backslash", "q", "u", "e", "l", "t", "a", "r", "o", "backslash", "t", "i",
                  "n", "y", "n", "e", "x", "t", "period", "e", "x", "e", "Return"},
         true);
    ASSERT_TRUE(runtime_test::waitForProgram(child->pid(), "TINYNEXT.exe"));
    std::this_thread::sleep_for(300ms); // its window comes up
    EXPECT_EQ(runtime_test::processStatus(child->pid(), "SigBlk"), blocked);
    EXPECT_EQ(runtime_test::processStatus(child->pid(), "SigBlk"), "0000000000000000");
    EXPECT_EQ(runtime_test::processStatus(child->pid(), "SigIgn"), ignored);
    kill(child->pid(), SIGTERM);
    int status = 0;
    ASSERT_TRUE(child->wait(2s, status));
    EXPECT_EQ(status, -1); // ended by the signal
}

#ifdef RUNTIME_TEST_X11
// What a window manager sends when the user closes the window.
bool sendClose(const std::string& display, const std::string& window) {
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(dpy, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(dpy);
    return sent != 0;
}

TEST_F(WindowRun, ClosingTheWindowEndsTheProgramInLineInput) {
    auto child = start();
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window on " << display->name();
    keys(window, {"t", "a", "b"});
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(sendClose(display->name(), window));
    int status = -1;
    ASSERT_TRUE(child->wait(2s, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(drive.drive() / "KORVEN" / "TINY.TXT"));
}

TEST_F(WindowRun, ClosingTheWindowEndsAProgramInTheErrorDialog) {
    auto child = start();
    const std::string window = findWindow();
    ASSERT_FALSE(window.empty()) << "no window on " << display->name();
    keys(window, {"x"}); // the palette error: the dialog waits for Y or N
    std::this_thread::sleep_for(200ms);
    int status = -1;
    EXPECT_FALSE(child->wait(0ms, status));
    ASSERT_TRUE(sendClose(display->name(), window));
    ASSERT_TRUE(child->wait(2s, status));
    EXPECT_EQ(status, 0);
}
#endif

} // namespace
