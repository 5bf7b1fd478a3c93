// The road from the menu: the real MENU starts PRAVUSEL on the letter J, a
// whole calculation with its report, the menu again, and its "S".  One key
// script, one process chain.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PravuselMenuRoad, LetterJLeadsToTheReportAndBackToTheMenu)
{
    calculator_test::MenuRoad road("12-21-2026 17:45:30");
    std::string keys = "J\n" "NAVE 1\n2\n";
    keys += "L\n20\nAL\n15\nH\n6\nPV\n10\nPMC\n15\nSEP\n6\nNV\n10\n"
            "LO\n40\nHP\n40\nFY\n2400\nPP\n20\nPE\n400\nHN\n.3\nVV\n100\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    const auto outcome = road.run(keys);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string golden = calculator_test::readFile(fs::path(PRAVUSEL_GOLDEN_DIR) / "worked_case_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(road.report("COLUMNA DE 4 CORDONES Y RETICULADO .TXT"), golden);
    EXPECT_EQ(road.screenAt("PRAVUSEL", 1, 32, 10), "RESULTADOS");
    EXPECT_EQ(road.screenAt("MENU", 25, 1, 25), "Press any key to continue");
}

} // namespace
