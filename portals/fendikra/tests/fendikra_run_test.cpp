// FENDIKRA run headless on a scratch copy of the drive tree: from the name
// screen to the report, through its gate and its stop messages.
#include "startup/tests/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const char* const reportName = "PORTICO SECCION VARIABLE .TXT";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of a text dump, each split into its characters (UTF-8).
std::vector<std::vector<std::string>> dumpCells(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(readFile(file));
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < line.size();) {
            std::size_t n = 1;
            const unsigned char c = static_cast<unsigned char>(line[i]);
            if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
            cells.push_back(line.substr(i, n));
            i += n;
        }
        rows.push_back(cells);
    }
    return rows;
}

// The loads' worked case (span 20 m, slope 15) with columns of 6 m, welded
// points 40 cm apart and a girder 150 cm deep.
const std::string deepGirder =
    "L\n20\nAL\n15\nH\n6\nPV\n30\nPMC\n10\nSEP\n5\nNV\n10\nLO\n40\nHP\n150\n"
    "FY\n2400\nPP\n15\nPE\n150\nHN\n.5\nVV\n100\n";

class FendikraRun : public ::testing::Test {
protected:
    void SetUp() override {
        drive = scratch.path() / "C";
        screens = scratch.path() / "screens";
        fs::create_directories(drive / "QUELTARO");
        fs::create_directories(drive / "KORVEN");
        fs::create_directories(screens);
        fs::copy_file(startup_test::buildDir() / "C" / "QUELTARO" / "TABLAS.DAT", drive / "QUELTARO" / "TABLAS.DAT");
        // The menu stand-in notes that it ran and what the report held then.
        const fs::path menu = drive / "QUELTARO" / "MENU.exe";
        std::ofstream(menu) << "#!/bin/sh\nbasename \"$0\" .exe > \"$QUELTARO_SCREEN/started.txt\"\n"
                               "cp \"$QUELTARO_C/KORVEN/" << reportName
                            << "\" \"$QUELTARO_SCREEN/report-at-menu.txt\" 2>/dev/null\ntrue\n";
        fs::permissions(menu, fs::perms::owner_all);
    }

    // Runs FENDIKRA with `keys`; the status it ended with.
    int run(const std::string& keys) {
        auto env = startup_test::headless(drive, screens);
        env["QUELTARO_CLOCK"] = "03-07-2026 09:05:01";
        const auto outcome = startup_test::runWithKeys(startup_test::builtProgram("FENDIKRA"), env, keys, 20s);
        EXPECT_TRUE(outcome.finished) << "still running at the time limit";
        return outcome.status;
    }

    // `length` characters of the last screen from (row, column).
    std::string screenAt(int row, int column, int length) {
        const auto rows = dumpCells(screens / "FENDIKRA.txt");
        std::string text;
        for (int c = column; c < column + length; ++c) {
            const auto& cells = rows.at(static_cast<std::size_t>(row - 1));
            text += static_cast<std::size_t>(c - 1) < cells.size() ? cells[static_cast<std::size_t>(c - 1)] : " ";
        }
        return text;
    }

    std::string menuStarted() { return readFile(screens / "started.txt"); }
    std::string report() { return readFile(drive / "KORVEN" / reportName); }
    std::string reportAtMenu() { return readFile(screens / "report-at-menu.txt"); }
    std::string golden() {
        return readFile(fs::path(GOLDEN_DIR) / "FENDIKRA.TXT");
    }

    startup_test::ScratchDir scratch;
    fs::path drive, screens;
};

TEST_F(FendikraRun, FromTheNameScreenToTheReport) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + deepGirder + "OK\nN\nS\n"), 0);
    EXPECT_EQ(menuStarted(), "MENU\n");
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()) << "the whole report is on disk before the menu starts";
}

// After "redimension" the catalogue loads again from its first item, so the
// same inputs give the same report.
TEST_F(FendikraRun, RedimensionRepeatsTheSameComputation) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + deepGirder + "OK\n\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(FendikraRun, ResultsScreen) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + deepGirder + "OK\n"), 3);
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenAt(4, 8, 65), "PERALTE DEL PORTICO: 150 cm A: 8.68 m HORIZONTALES UNION VIGA-COL");
    EXPECT_EQ(screenAt(10, 8, 59), "ADOPTAR 1.55 m HORIZONTAL A 1.5  m DEBAJO DE UNION COL-VIGA");
    EXPECT_EQ(screenAt(15, 8, 31), "RETICULADO PERFIL C 100x50x15x4");
    EXPECT_EQ(screenAt(19, 8, 26), "QUIERES REDIMENSIONAR? S/N");
    EXPECT_EQ(screenAt(19, 45, 2), "? ");
}

TEST_F(FendikraRun, ScreenCarriesItsTitleAndTheDepthRow) {
    EXPECT_EQ(run("NAVE\n1\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   DIMENSIONAMIENTO DE PORTICOS DE SECCION VARIABLE PERFILES   LRFD  DATOS   ");
    EXPECT_EQ(screenAt(13, 1, 30), "   PERALTE DEL PORTICO ENTRE L");
    EXPECT_EQ(screenAt(13, 69, 3), " 0 ");
    EXPECT_EQ(screenAt(22, 10, 56), "ESCRIBA LA VARIABLE A MODIFICAR     (FINALIZA = OK)    =");
    EXPECT_EQ(screenAt(23, 10, 51), "SOLO CERO NIEVE Y VIENTO            (S PARA SALIR )");
}

// Above 60 degrees only "S", "L" and "AL" act.
TEST_F(FendikraRun, SlopeGate) {
    EXPECT_EQ(run("NAVE\n1\nAL\n75\nH\n6\n"), 3);
    EXPECT_EQ(screenAt(6, 69, 4), "? 75");
    EXPECT_EQ(screenAt(7, 69, 3), " 0 ");
    EXPECT_EQ(run("NAVE\n1\nAL\n60\nH\n6\n"), 3);
    EXPECT_EQ(screenAt(7, 69, 3), "? 6");
}

// The loads' worked case on a girder of 40 cm needs a top chord of about 26
// cm2: stop message 1, then the data-entry screen with every value kept.
TEST_F(FendikraRun, NoMaterialStopsAndComesBackWithTheValues) {
    const std::string shallow = "NAVE\n1\n" + deepGirder + "HP\n40\nOK\n";
    EXPECT_EQ(run(shallow), 3);
    EXPECT_EQ(screenAt(5, 15, 57), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(screenAt(6, 1, 2), "? ");
    EXPECT_EQ(run(shallow + "\n"), 3);
    EXPECT_EQ(screenAt(13, 69, 4), " 40 ");
    EXPECT_EQ(screenAt(12, 69, 4), " 40 ");
    EXPECT_EQ(screenAt(6, 69, 4), " 15 ");
    EXPECT_EQ(run("NAVE NORTE\n2\n" + deepGirder + "HP\n40\nOK\n\nHP\n150\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

// Slenderness above 150 on FENDIKRA: the shared text with "HV", at row 5.
TEST_F(FendikraRun, TooSlenderStandsOnRow5) {
    EXPECT_EQ(run("NAVE\n1\nL\n20\nAL\n15\nH\n6\nPV\n1\nPMC\n1\nSEP\n.2\nNV\n10\nLO\n210\nHP\n40\n"
                  "FY\n2400\nPP\n1\nOK\n"), 3);
    EXPECT_EQ(screenAt(5, 15, 64), "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR");
    EXPECT_EQ(screenAt(6, 1, 2), "? ");
}

TEST_F(FendikraRun, SHandsOver) {
    EXPECT_EQ(run("NAVE\n1\nS\n"), 0);
    EXPECT_EQ(menuStarted(), "MENU\n");
}

} // namespace
