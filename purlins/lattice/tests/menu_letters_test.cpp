// The menu's letters B and C, as a user meets them: the real MENU starts
// DORPELIN, a calculation and its report lead back to the menu, which starts
// NOSTAREL for C; its report leads back again and the menu's "S" ends.  One
// key script, one process from start to end.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calculator_test::readFile;

std::string purlinInputs(const std::string& TC)
{
    return "L\n20\nAL\n15\nTP\n1\nTC\n" + TC +
           "\nPMC\n10\nSEP\n6\nSMC\n1.5\nLO\n30\nHV\n30\nFY\n2530\nPC\n5\nPE\n100\nHN\n.3\nVV\n100\n";
}

TEST(MenuLetters, BAndCLeadToTheLatticePurlinsAndBack)
{
    calculator_test::MenuRoad road;
    std::string keys = "B\n" "NAVE 1\n3\n" + purlinInputs("1") + "OK\nN\nS\n"; // DORPELIN and its report
    keys += "C\n" "NAVE 1\n3\n" + purlinInputs("2") + "OK\nN\nS\n";            // NOSTAREL and its report
    keys += "S\nk";                                                             // the menu ends
    const auto outcome = road.run(keys);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string dorpelin = road.report("CORREAS DE ESCALERILLA Y UN RETICULADO .TXT");
    const std::string nostarel = road.report("CORREAS TRIANGULARES .TXT");
    ASSERT_FALSE(dorpelin.empty());
    ASSERT_FALSE(nostarel.empty());
    EXPECT_EQ(dorpelin, readFile(DORPELIN_GOLDEN_REPORT));
    EXPECT_EQ(nostarel, readFile(NOSTAREL_GOLDEN_REPORT));
    EXPECT_EQ(road.screenAt("NOSTAREL", 9, 15, 34), "CORDONES SUPERIORES DE: 1.032  cm2");
    EXPECT_EQ(road.screenAt("MENU", 25, 1, 25), "Press any key to continue");
}

} // namespace
