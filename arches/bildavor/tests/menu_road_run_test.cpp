// The menu's letter G starts BILDAVOR: a whole calculation with its report,
// the menu again, and the menu's "S".  One key script for the chain, on a
// copy of the built drive tree with the real MENU.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(BildavorFromTheMenu, LetterGToTheReportAndBackToTheMenu)
{
    calculator_test::MenuRoad road;
    std::string keys = "G\n" "ARCO 1\n3\n";
    keys += "L\n20\nAL\n30\nH\n6\nPV\n20\nPMC\n10\nSEP\n5\nNV\n10\nLO\n60\nHP\n45\nFY\n2530\n"
            "PA\n15\nPE\n100\nHN\n.5\nVV\n100\nOK\nN\nS\n";
    keys += "G\n" "ARCO 2\n1\n" "S\n"; // in and straight out by "S"
    keys += "S\nk";                    // the menu ends the suite
    const auto outcome = road.run(keys);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string golden = calculator_test::readFile(fs::path(BILDAVOR_GOLDEN_DIR) / "worked_arch_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(road.report("ARCO DE 4 CORDONES.TXT"), golden);
    EXPECT_EQ(road.screenAt("BILDAVOR", 4, 1, 45), "   DATOS GENERALES:           ARCHIVO: ARCO 2");
    EXPECT_EQ(road.screenAt("MENU", 25, 1, 25), "Press any key to continue");
}

} // namespace
