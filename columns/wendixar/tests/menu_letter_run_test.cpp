// The menu's letter K starts WENDIXAR: the real MENU.exe on a copy of the
// built drive, a whole calculation with its report, the menu again and out.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

TEST(MenuLetterK, StartsWendixarWhoseReportLeadsBackToTheMenu) {
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::copy(buildDir() / "C", drive, fs::copy_options::recursive);
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");

    std::string keys = "K\n" "NAVE 1\n10\n";
    const char* inputs[][2] = {{"L", "20"},  {"AL", "15"},  {"H", "6"},    {"PV", "10"}, {"PMC", "15"},
                               {"SEP", "6"}, {"NV", "10"},  {"LO", "40"},  {"HP", "40"}, {"FY", "2400"},
                               {"PP", "20"}, {"PE", "400"}, {"HN", "0.3"}, {"VV", "100"}};
    for (const auto& [name, value] : inputs) keys += std::string(name) + "\n" + value + "\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
    const Outcome outcome = runWithKeys(drive / "QUELTARO" / "MENU.exe", env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(readFile(drive / "KORVEN" / "COLUMNA DE 2 CORDONES PERFILES .TXT"),
              readFile(fs::path(GOLDEN_DIR) / "report.txt"));
    EXPECT_EQ(TextDump(screens / "WENDIXAR.txt").cells(6, 8, 33), "CORDON EXTERIOR PERFIL U 100x50x2");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
