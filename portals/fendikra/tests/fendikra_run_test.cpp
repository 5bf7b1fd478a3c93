// FENDIKRA run headless on a scratch copy of the drive tree: from the name
// screen to the report, through its gate and its stop messages.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;

namespace {

const char* const reportName = "PORTICO SECCION VARIABLE .TXT";

// The loads' worked case (span 20 m, slope 15) with columns of 6 m, welded
// points 40 cm apart and a girder 150 cm deep.
const std::string deepGirder =
    "L\n20\nAL\n15\nH\n6\nPV\n30\nPMC\n10\nSEP\n5\nNV\n10\nLO\n40\nHP\n150\n"
    "FY\n2400\nPP\n15\nPE\n150\nHN\n.5\nVV\n100\n";

class FendikraRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    FendikraRun() : CalculatorRun("FENDIKRA", reportName) {}

    std::string menuStarted() { return started(); }
    std::string golden() {
        return readFile(fs::path(GOLDEN_DIR) / "FENDIKRA.TXT");
    }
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

// Without the menu the dialog names the block of each hand-over: the
// command "S", a declined report and the end of the report, at 4199.
TEST_F(FendikraRun, AMissingMenuNamesEachHandOver) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        std::string keys;
        const char* line;
    } ways[] = {
        {"S\n", "Line: 63 "},
        {deepGirder + "OK\nN\nX\n", "Line: 890 "},
        {deepGirder + "OK\nN\nS\n", "Line: 4199 "},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(run("NAVE\n1\n" + way.keys + "n"), 1) << way.line;
        bool shown = false;
        for (int row = 1; row <= 25; ++row) shown = shown || screenRow(row).find(way.line) != std::string::npos;
        EXPECT_TRUE(shown) << way.line;
    }
}

} // namespace
