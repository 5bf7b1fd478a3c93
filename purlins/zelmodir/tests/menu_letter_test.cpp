// The menu's letter A: the real MENU starts ZELMODIR, a whole calculation
// writes its report, ZELMODIR hands back to the menu and "S" ends the suite.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MenuLetterA, StartsZelmodirAndComesBackAfterTheReport) {
    calculator_test::MenuRoad road;
    std::string keys = "A\n" "NAVE 1\n5\n";
    const char* inputs[][2] = {{"L", "20"}, {"AL", "15"}, {"H", "6"},    {"PMC", "10"}, {"SEP", "3"}, {"SMC", "1.5"},
                               {"FY", "2530"}, {"PC", "5"}, {"PE", "100"}, {"HN", "0.3"}, {"VV", "100"}};
    for (const auto& [name, value] : inputs) keys += std::string(name) + "\n" + value + "\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    const auto outcome = road.run(keys);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(road.report("CORREAS.TXT"), calculator_test::readFile(ZELMODIR_GOLDEN_REPORT));
    EXPECT_EQ(road.screenAt("ZELMODIR", 6, 15, 31), "PERFIL SELECCIONADO: 80x40x15x2");
    EXPECT_EQ(road.screenAt("MENU", 25, 1, 25), "Press any key to continue");
}

} // namespace
