// The road from the menu: the real MENU starts PRAVUSEL on the letter J, a
// whole calculation with its report, the menu again, and its "S".  One key
// script, one process chain.
#include "platform/testing/program_run.h"
#include "platform/testing/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace program_test;
using namespace std::chrono_literals;

TEST(PravuselMenuRoad, LetterJLeadsToTheReportAndBackToTheMenu)
{
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "C", screens = scratch.path() / "screens";
    fs::create_directories(drive / "QUELTARO");
    fs::create_directories(drive / "KORVEN");
    fs::create_directories(screens);
    for (const char* file : {"MENU.exe", "PRAVUSEL.exe", "TABLAS.DAT"})
        fs::copy_file(buildDir() / "C" / "QUELTARO" / file, drive / "QUELTARO" / file);

    std::string keys = "J\n" "NAVE 1\n2\n";
    keys += "L\n20\nAL\n15\nH\n6\nPV\n10\nPMC\n15\nSEP\n6\nNV\n10\n"
            "LO\n40\nHP\n40\nFY\n2400\nPP\n20\nPE\n400\nHN\n.3\nVV\n100\n";
    keys += "OK\nN\nS\n"; // the report, then the menu again
    keys += "S\nk";       // the menu ends the suite
    auto env = headless(drive, screens);
    env["QUELTARO_CLOCK"] = "12-21-2026 17:45:30";
    const Outcome outcome = runWithKeys(builtProgram("MENU"), env, keys, 60s);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.status, 0);
    const std::string golden = readFile(fs::path(PRAVUSEL_GOLDEN_DIR) / "worked_case_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(readFile(drive / "KORVEN" / "COLUMNA DE 4 CORDONES Y RETICULADO .TXT"), golden);
    EXPECT_EQ(TextDump(screens / "PRAVUSEL.txt").cells(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(TextDump(screens / "MENU.txt").cells(25, 1, 25), "Press any key to continue");
}

} // namespace
