// HULVRAKE run headless on a scratch copy of the drive tree: from the name
// screen to the report, through its gates and its stop messages.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;

namespace {

const char* const reportName = "PORTICOS DE DOS CAIDAS .TXT";

// The worked case: span 20 m, slope 30, columns 6 m, welded points 40 cm.
const std::string workedInputs =
    "L\n20\nAL\n30\nH\n6\nPV\n30\nPMC\n10\nSEP\n5\nNV\n10\nLO\n40\n"
    "FY\n2400\nPP\n15\nPE\n150\nHN\n.5\nVV\n100\n";

class HulvrakeRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    HulvrakeRun() : CalculatorRun("HULVRAKE", reportName) {}

    std::string menuStarted() { return started(); }
    std::string golden() {
        return readFile(fs::path(GOLDEN_DIR) / "HULVRAKE.TXT");
    }
};

TEST_F(HulvrakeRun, FromTheNameScreenToTheReport) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + workedInputs + "OK\nN\nS\n"), 0);
    EXPECT_EQ(menuStarted(), "MENU\n");
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()) << "the whole report is on disk before the menu starts";
}

// After "redimension" the reading position is back at the first item, so
// the same inputs give the same report.
TEST_F(HulvrakeRun, RedimensionRepeatsTheSameComputation) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + workedInputs + "OK\nS\nOK\nn\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(HulvrakeRun, DeclinedReportHandsOverWithoutWriting) {
    EXPECT_EQ(run("NAVE NORTE\n2\n" + workedInputs + "OK\nN\ns\n"), 0);
    EXPECT_EQ(menuStarted(), "MENU\n");
    EXPECT_FALSE(fs::exists(drive / "KORVEN" / reportName));
}

TEST_F(HulvrakeRun, ScreenHasNoDepthRowAndThePromptOnRow21) {
    EXPECT_EQ(run("NAVE\n1\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   PORTICOS DE DOBLE CAIDA Y ARCO DE DIRECTRIZ CIRCULAR      LRFD    DATOS   ");
    EXPECT_EQ(screenAt(4, 31, 13), "ARCHIVO: NAVE");
    EXPECT_EQ(screenAt(12, 1, 30), "   LONGITUD LIBRE DE CORDON ..");
    EXPECT_EQ(screenAt(13, 1, 22), "   DATOS DEL MATERIAL:");
    EXPECT_EQ(screenAt(14, 52, 12), "(Kgf/cm2) FY");
    EXPECT_EQ(screenAt(19, 1, 35), "   VELOCIDAD ESTADISTICA DE VIENTO ");
    EXPECT_EQ(screenAt(20, 4, 3), "---");
    EXPECT_EQ(screenAt(21, 10, 56), "ESCRIBA LA VARIABLE A MODIFICAR     (FINALIZA = OK)    =");
    EXPECT_EQ(screenAt(21, 68, 2), "? ");
    EXPECT_EQ(screenAt(22, 10, 51), "SOLO CERO NIEVE Y VIENTO            (S PARA SALIR )");
}

// Above 60 m only "S" and "L" act: "AL" brings the prompt back.
TEST_F(HulvrakeRun, SpanGateHoldsEverythingButSAndL) {
    EXPECT_EQ(run("NAVE\n1\nL\n70\nAL\n30\nHP\n5\nOK\n"), 3);
    EXPECT_EQ(screenAt(5, 69, 4), "? 70");
    EXPECT_EQ(screenAt(6, 69, 3), " 0 ");
}

// With L at most 60, only AL = 30 opens the other names.
TEST_F(HulvrakeRun, SlopeGateTakesOnly30) {
    EXPECT_EQ(run("NAVE\n1\nL\n60\nAL\n29\nH\n6\n"), 3);
    EXPECT_EQ(screenAt(6, 69, 4), "? 29");
    EXPECT_EQ(screenAt(7, 69, 3), " 0 ");
    EXPECT_EQ(run("NAVE\n1\nL\n60\nAL\n30\nH\n6\n"), 3);
    EXPECT_EQ(screenAt(7, 69, 3), "? 6");
}

TEST_F(HulvrakeRun, SWhileTheGateHoldsHandsOver) {
    EXPECT_EQ(run("NAVE\n1\nL\n70\nS\n"), 0);
    EXPECT_EQ(menuStarted(), "MENU\n");
}

// A top chord beyond the heaviest U row: stop message 1, then the
// data-entry screen with every value kept.
TEST_F(HulvrakeRun, NoMaterialStopsAndComesBackWithTheValues) {
    const std::string heavy = "NAVE\n1\n" + workedInputs + "SEP\n12\nOK\n";
    EXPECT_EQ(run(heavy), 3);
    EXPECT_EQ(screenAt(5, 15, 57), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(screenAt(6, 1, 2), "? ");
    EXPECT_EQ(run(heavy + "\n"), 3);
    EXPECT_EQ(screenAt(10, 69, 4), " 12 ");
    EXPECT_EQ(screenAt(5, 69, 4), " 20 ");
    EXPECT_EQ(screenAt(4, 40, 4), "NAVE");
    // Values kept: back at the worked case, the next pass gives the report.
    EXPECT_EQ(run("NAVE NORTE\n2\n" + workedInputs + "SEP\n12\nOK\n\nSEP\n5\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

// Slenderness above 150: its message stands at row 3.
TEST_F(HulvrakeRun, TooSlenderStandsOnRow3) {
    EXPECT_EQ(run("NAVE\n1\nL\n20\nAL\n30\nH\n6\nPV\n1\nPMC\n1\nSEP\n.2\nNV\n10\nLO\n210\n"
                  "FY\n2400\nPP\n1\nOK\n"), 3);
    EXPECT_EQ(screenAt(3, 15, 64), "LA PIEZA ES DEMASIADO ESBELTA, REVISA HP Y LO, ENTER PARA SEGUIR");
    EXPECT_EQ(screenAt(4, 1, 2), "? ");
}

// The buckling band with too little area for the coefficient.
TEST_F(HulvrakeRun, BucklingAreaShortNamesHp) {
    EXPECT_EQ(run("NAVE\n1\nL\n20\nAL\n30\nH\n6\nPV\n30\nPMC\n10\nSEP\n1\nNV\n10\nLO\n150\n"
                  "FY\n500\nPP\n15\nOK\n"), 3);
    EXPECT_EQ(screenAt(5, 15, 47), "REVISA EN DATOS HP , LO o FY, ENTER PARA SEGUIR");
}

// A top chord in the buckling band needs the coefficient table.  Without it
// the error dialog comes; No ends the program, Yes abandons the pass and
// brings back the data-entry screen (the lookup never reads on).
TEST_F(HulvrakeRun, MissingBucklingTableAbandonsThePass) {
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    const std::string band = "NAVE\n1\nL\n20\nAL\n30\nH\n6\nPV\n30\nPMC\n10\nSEP\n1\nNV\n10\nLO\n150\n"
                             "FY\n2400\nPP\n15\nOK\n";
    EXPECT_EQ(run(band + "N"), 1);
    EXPECT_EQ(run(band + "Y"), 3);
    EXPECT_EQ(screenAt(2, 1, 20), "   PORTICOS DE DOBLE");
    EXPECT_EQ(screenAt(12, 69, 5), " 150 ");
    EXPECT_EQ(screenAt(21, 68, 2), "? ");
}

} // namespace
