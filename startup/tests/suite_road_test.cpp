// The main road of the suite, as a user meets it: the splash, the welcome
// screen, the menu's letter E, a whole MIRAXOLD calculation with its report,
// the menu again, MIRAXOLD left by "S", and the menu's "S".  One key script,
// one process from start to end.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string miraxoldInputs() {
    const char* inputs[][2] = {{"L", "20"},  {"AL", "15"},  {"H", "6"},    {"PV", "30"}, {"PMC", "10"},
                               {"SEP", "5"}, {"NV", "10"},  {"LO", "40"},  {"HP", "60"}, {"FY", "2530"},
                               {"PP", "15"}, {"PE", "150"}, {"HN", "0.5"}, {"VV", "100"}};
    std::string keys;
    for (const auto& [name, value] : inputs) keys += std::string(name) + "\n" + value + "\n";
    return keys;
}

TEST(SuiteRoad, FromTheSplashThroughACalculationBackToTheMenuAndOut) {
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::copy(buildDir() / "C", drive, fs::copy_options::recursive);
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");

    std::string keys = "x{Esc}\nx";                                   // splash, welcome
    keys += "E\n" "NAVE 1\n3\n" + miraxoldInputs() + "OK\nN\nS\n";   // a calculation and its report
    keys += "E\n" "NAVE 2\n1\n" "S\n";                                 // in and straight out
    keys += "S\nk";                                                    // the menu ends the suite
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
    const Outcome outcome = runWithKeys(builtProgram("QUELTARO"), env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(readAll(drive / "KORVEN" / "PORTICO DE SECCION CONSTANTE PERFILES .TXT"),
              readAll(MIRAXOLD_GOLDEN_REPORT));
    // MIRAXOLD's last screen is the data-entry screen of its second visit.
    EXPECT_EQ(TextDump(screens / "MIRAXOLD.txt").cells(4, 1, 45), "   DATOS GENERALES:           ARCHIVO: NAVE 2");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
