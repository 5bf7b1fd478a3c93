// The chain in a real window under Xvfb: typed into from outside, it goes
// from the splash through the welcome screen to the menu and ends on "S" as
// one process.
#include "platform/testing/program_run.h"

#include <gtest/gtest.h>


#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

class XdoTool {
public:
    explicit XdoTool(std::string display) : display_(std::move(display)) {}

    // The id of the window titled `title`, waiting for it to appear.
    std::string window(const std::string& title) {
        bool ok = false;
        std::string out = run({"xdotool", "search", "--sync", "--name", "^" + title + "$"}, 15s, ok);
        if (!ok) return "";
        return out.substr(0, out.find('\n'));
    }
    // Its status is not looked at: a key that ends a program closes the
    // window before xdotool has sent the key's release, which it reports as
    // a failure.
    void key(const std::string& window, const std::string& keysym) {
        bool ok = false;
        run({"xdotool", "key", "--window", window, keysym}, 5s, ok);
        std::this_thread::sleep_for(100ms);
    }

private:
    std::string run(std::vector<std::string> argv, std::chrono::milliseconds limit, bool& ok) {
        argv.insert(argv.begin(), {"env", "DISPLAY=" + display_});
        return capture(argv, limit, ok);
    }
    std::string display_;
};

TEST(StartupWindow, KeysTypedIntoTheWindowsLeadThroughTheChainToTheEnd) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is missing";
    VirtualDisplay server;
    const std::string display = server.name();
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    ScratchDir scratch;
    layStartupDrive(scratch.path() / "C");
    Child suite({(scratch.path() / "C" / "QUELTARO" / "QUELTARO.exe").string()},
                {{"DISPLAY", display}, {"QUELTARO_HEADLESS", ""}, {"QUELTARO_SCREEN", ""},
                 {"QUELTARO_C", (scratch.path() / "C").string()}, {"SDL_AUDIODRIVER", "dummy"}});
    XdoTool xdo(display);

    const std::string splash = xdo.window("QUELTARO");
    ASSERT_FALSE(splash.empty()) << "no QUELTARO window";
    std::this_thread::sleep_for(300ms);
    xdo.key(splash, "space");

    const std::string welcome = xdo.window("VEDU");
    ASSERT_FALSE(welcome.empty()) << "no VEDU window";
    std::this_thread::sleep_for(300ms);
    for (const char* key : {"Left", "Return", "x", "Escape", "Return", "x"})
        xdo.key(welcome, key);

    const std::string menu = xdo.window("MENU");
    ASSERT_FALSE(menu.empty()) << "no MENU window";
    std::this_thread::sleep_for(300ms);
    for (const char* key : {"S", "Return"})
        xdo.key(menu, key);
    std::this_thread::sleep_for(300ms);
    xdo.key(menu, "x");

    int status = -1;
    ASSERT_TRUE(suite.wait(15s, status)) << "the chain did not end";
    EXPECT_EQ(status, 0);
}

} // namespace
