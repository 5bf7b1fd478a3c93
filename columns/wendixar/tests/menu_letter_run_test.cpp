// The menu's letter K starts WENDIXAR: the real MENU.exe on a copy of the
// built drive, a whole calculation with its report, the menu again and out.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(MenuLetterK, StartsWendixarWhoseReportLeadsBackToTheMenu) {
    calculator_test::MenuRoad road;
    std::string keys = "K\n" "NAVE 1\n10\n";
    const char* inputs[][2] = {{"L", "20"},  {"AL", "15"},  {"H", "6"},    {"PV", "10"}, {"PMC", "15"},
                               {"SEP", "6"}, {"NV", "10"},  {"LO", "40"},  {"HP", "40"}, {"FY", "2400"},
                               {"PP", "20"}, {"PE", "400"}, {"HN", "0.3"}, {"VV", "100"}};
    for (const auto& [name, value] : inputs) keys += std::string(name) + "\n" + value + "\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    const auto outcome = road.run(keys);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(road.report("COLUMNA DE 2 CORDONES PERFILES .TXT"),
              calculator_test::readFile(fs::path(GOLDEN_DIR) / "report.txt"));
    EXPECT_EQ(road.screenAt("WENDIXAR", 6, 8, 33), "CORDON EXTERIOR PERFIL U 100x50x2");
    EXPECT_EQ(road.screenAt("MENU", 25, 1, 25), "Press any key to continue");
}

} // namespace
