// The menu's letters B and C, as a user meets them: the real MENU starts
// DORPELIN, a calculation and its report lead back to the menu, which starts
// NOSTAREL for C; its report leads back again and the menu's "S" ends.  One
// key script, one process from start to end.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

std::string purlinInputs(const std::string& TC)
{
    return "L\n20\nAL\n15\nTP\n1\nTC\n" + TC +
           "\nPMC\n10\nSEP\n6\nSMC\n1.5\nLO\n30\nHV\n30\nFY\n2530\nPC\n5\nPE\n100\nHN\n.3\nVV\n100\n";
}

TEST(MenuLetters, BAndCLeadToTheLatticePurlinsAndBack)
{
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::copy(buildDir() / "C", drive, fs::copy_options::recursive);
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");

    std::string keys = "B\n" "NAVE 1\n3\n" + purlinInputs("1") + "OK\nN\nS\n"; // DORPELIN and its report
    keys += "C\n" "NAVE 1\n3\n" + purlinInputs("2") + "OK\nN\nS\n";            // NOSTAREL and its report
    keys += "S\nk";                                                             // the menu ends
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
    const Outcome outcome = runWithKeys(builtProgram("MENU"), env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string dorpelin = readFile(drive / "KORVEN" / "CORREAS DE ESCALERILLA Y UN RETICULADO .TXT");
    const std::string nostarel = readFile(drive / "KORVEN" / "CORREAS TRIANGULARES .TXT");
    ASSERT_FALSE(dorpelin.empty());
    ASSERT_FALSE(nostarel.empty());
    EXPECT_EQ(dorpelin, readFile(DORPELIN_GOLDEN_REPORT));
    EXPECT_EQ(nostarel, readFile(NOSTAREL_GOLDEN_REPORT));
    EXPECT_EQ(TextDump(screens / "NOSTAREL.txt").cells(9, 15, 34), "CORDONES SUPERIORES DE: 1.032  cm2");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
