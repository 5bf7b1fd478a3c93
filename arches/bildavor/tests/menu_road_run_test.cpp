// The menu's letter G starts BILDAVOR: a whole calculation with its report,
// the menu again, and the menu's "S".  One key script for the chain, on a
// copy of the built drive tree with the real MENU.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

TEST(BildavorFromTheMenu, LetterGToTheReportAndBackToTheMenu)
{
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::copy(buildDir() / "C", drive, fs::copy_options::recursive);
    fs::remove_all(drive / "KORVEN");
    fs::create_directories(drive / "KORVEN");

    std::string keys = "G\n" "ARCO 1\n3\n";
    keys += "L\n20\nAL\n30\nH\n6\nPV\n20\nPMC\n10\nSEP\n5\nNV\n10\nLO\n60\nHP\n45\nFY\n2530\n"
            "PA\n15\nPE\n100\nHN\n.5\nVV\n100\nOK\nN\nS\n";
    keys += "G\n" "ARCO 2\n1\n" "S\n"; // in and straight out by "S"
    keys += "S\nk";                    // the menu ends the suite
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
    const Outcome outcome = runWithKeys(builtProgram("MENU"), env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string golden = readFile(fs::path(BILDAVOR_GOLDEN_DIR) / "worked_arch_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(readFile(drive / "KORVEN" / "ARCO DE 4 CORDONES.TXT"), golden);
    EXPECT_EQ(TextDump(screens / "BILDAVOR.txt").cells(4, 1, 45), "   DATOS GENERALES:           ARCHIVO: ARCO 2");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
