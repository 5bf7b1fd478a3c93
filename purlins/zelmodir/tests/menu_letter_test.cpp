// The menu's letter A: the real MENU starts ZELMODIR, a whole calculation
// writes its report, ZELMODIR hands back to the menu and "S" ends the suite.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

TEST(MenuLetterA, StartsZelmodirAndComesBackAfterTheReport) {
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::copy(buildDir() / "C", drive, fs::copy_options::recursive);
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");

    std::string keys = "A\n" "NAVE 1\n5\n";
    const char* inputs[][2] = {{"L", "20"}, {"AL", "15"}, {"H", "6"},    {"PMC", "10"}, {"SEP", "3"}, {"SMC", "1.5"},
                               {"FY", "2530"}, {"PC", "5"}, {"PE", "100"}, {"HN", "0.3"}, {"VV", "100"}};
    for (const auto& [name, value] : inputs) keys += std::string(name) + "\n" + value + "\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
    const Outcome outcome = runWithKeys(builtProgram("MENU"), env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(readFile(drive / "KORVEN" / "CORREAS.TXT"), readFile(ZELMODIR_GOLDEN_REPORT));
    EXPECT_EQ(TextDump(screens / "ZELMODIR.txt").cells(6, 15, 31), "PERFIL SELECCIONADO: 80x40x15x2");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
