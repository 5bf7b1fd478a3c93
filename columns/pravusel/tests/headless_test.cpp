// PRAVUSEL run headless from the name screen to the report and through each
// stop message, on a scratch drive with a stand-in MENU.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;
using calculator_test::writeFile;

namespace {

const char* const reportName = "COLUMNA DE 4 CORDONES Y RETICULADO .TXT";
const char* const entryTitle = "   DIMENSIONAMIENTO DE COLUMNAS 4 CORDONES Y RETICULADOS      LRFD   DATOS   ";

struct Inputs {
    std::string LO = "40", HP = "40", VV = "100", FY = "2400", PP = "20", HN = ".3";
    // The name screen (two trusses), then every input in screen order.
    std::string keys() const
    {
        return "NAVE 1\n2\n"
               "L\n20\nAL\n15\nH\n6\nPV\n10\nPMC\n15\nSEP\n6\nNV\n10\n"
               "LO\n" + LO + "\nHP\n" + HP + "\nFY\n" + FY + "\nPP\n" + PP + "\nPE\n400\nHN\n" + HN +
               "\nVV\n" + VV + "\n";
    }
};

std::string golden() { return readFile(fs::path(PRAVUSEL_GOLDEN_DIR) / "worked_case_report.txt"); }

class PravuselRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    PravuselRun() : CalculatorRun("PRAVUSEL", reportName, "12-21-2026 17:45:30") {}

    bool shown(const std::string& text) const
    {
        for (int row = 1; row <= 25; ++row)
            if (screenRow(row).find(text) != std::string::npos) return true;
        return false;
    }
};

// Name screen, inputs, OK, results, "N", "S": the report byte for byte, all
// of it on disk when the menu starts.
TEST_F(PravuselRun, WorkedCaseFromTheNameScreenToTheReport)
{
    ASSERT_FALSE(golden().empty());
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden());

    // The results screen stays as it was while the report is written.
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    const struct {
        int row;
        std::string text;
    } lines[] = {
        {4, "SEPARACION TRANSVERSAL DE CORDONES:  40 cm"},
        {5, "SEPARACION LONGITUDINAL DE CORDONES : 16 cm"},
        {6, "SEPARACION DE PUNTOS SOLDADOS: 40 cm"},
        {7, "CORDONES EXTERIORES DE: 20.92 mm"},
        {8, "CORDONES INTERIORES DE: 19.05 mm"},
        {9, "RETICULADO DE: 19.05 mm"},
        {10, "SE ACONSEJA ADOPTAR CORDONES DE: 20.92 mm"},
        {20, "QUIERES REDIMENSIONAR? S/N"},
        {21, "QUIERES IMPRIMIR? S/N"},
    };
    for (const auto& line : lines) EXPECT_EQ(screenAt(line.row, 8, line.text.size()), line.text) << line.row;
    EXPECT_EQ(screenAt(20, 45, 2), "? ");
}

// The name screen asks for the trusses; the data-entry screen, drawn again
// after a pass, carries the column's title and labels and the values at
// column 69.
TEST_F(PravuselRun, NameScreenAndDataEntryScreen)
{
    EXPECT_EQ(run("NAVE 1\n"), 3);
    EXPECT_EQ(screenRow(1), "CUANTOS CERCHAS SE CONSTRUIRAN");
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nS\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), entryTitle);
    EXPECT_EQ(screenRow(4), "   DATOS GENERALES:           ARCHIVO: NAVE 1");
    const struct {
        int row;
        const char* label;
        const char* value;
    } rows[] = {
        {8, "   PESO DE UNA VIGUETA O CORREA  ..................(kgf/m)   PV =        ", " 10 "},
        {10, "   SEPARACION ENTRE PORTICOS O CERCHAS  ..........(m)       SEP =        ", " 6 "},
        {12, "   LONGITUD LIBRE DE CORDON DE LA COLUMNA .........(cm)      LO =        ", " 40 "},
        {13, "   DIMENSION TRANSVERSAL DE LA COLUMNA  ...........(cm)      HP =        ", " 40 "},
        {19, "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ", " .3 "},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(screenAt(r.row, 1, 68), std::string(r.label).substr(0, 68)) << r.row;
        EXPECT_EQ(screenAt(r.row, 69, std::string(r.value).size()), r.value) << r.row;
    }
}

// Anything but "S" at the print question leaves without touching the report.
TEST_F(PravuselRun, DeclinedReportLeavesTheFileAlone)
{
    writeFile(reportPath(), "earlier report\r\n");
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nN\ns\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), "earlier report\r\n");
}

// Any answer but "N" at the redimension question goes back with the values
// kept; the next "OK" makes the same pass and the same report.
TEST_F(PravuselRun, RedimensionComesBackWithTheValuesKept)
{
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nn\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), entryTitle);
    EXPECT_EQ(screenAt(13, 69, 4), " 40 ");
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nS\nOK\n\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

// Each stop message at row 5, column 15; after Enter the data-entry screen
// with every value kept, and neither report nor menu.
TEST_F(PravuselRun, StopMessagesGoBackToTheDataEntryScreen)
{
    const std::string noFit = "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";
    Inputs longPanels, shortPanels, noWind, band, noLoad;
    longPanels.LO = "120";
    shortPanels.LO = "20", shortPanels.HP = "20";
    noWind.VV = "0";
    band.LO = "80", band.VV = "50";
    noLoad.PP = "-20", noLoad.HN = "0";
    const struct {
        const char* what;
        Inputs inputs;
        std::string tablas; // "" keeps the installed TABLAS.DAT
        std::string text;
        int row;
        std::string value; // at row `row`, column 69, after Enter
    } cases[] = {
        {"no bar stiff enough for the exterior chords", longPanels, "", noFit, 12, " 120 "},
        {"no bar for the interior chords' tension", shortPanels, "", noFit, 13, " 20 "},
        {"lattice too slender without wind", noWind, "", "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR",
         20, " 0 "},
        {"area short in the buckling band", band, "100,20\r\n", "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 12,
         " 80 "},
        {"no axial load", noLoad, "", noFit, 17, "-20 "},
    };
    for (const auto& c : cases) {
        if (!c.tablas.empty()) writeFile(drive / "QUELTARO" / "TABLAS.DAT", c.tablas);
        const std::string keys = c.inputs.keys() + "OK\n";
        EXPECT_EQ(run(keys), 3) << c.what;
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text) << c.what;
        EXPECT_EQ(screenAt(6, 1, 2), "? ") << c.what;

        EXPECT_EQ(run(keys + "\n"), 3) << c.what;
        EXPECT_EQ(screenAt(2, 1, 77), entryTitle) << c.what;
        EXPECT_EQ(screenAt(c.row, 69, c.value.size()), c.value) << c.what;
        EXPECT_FALSE(fs::exists(reportPath())) << c.what;
        EXPECT_FALSE(menuStarted()) << c.what;
        layTablas();
    }
}

// Members in the buckling band read their coefficients from the table.
TEST_F(PravuselRun, TheBucklingBandReadsTheTable)
{
    Inputs band;
    band.LO = "80", band.VV = "50";
    EXPECT_EQ(run(band.keys() + "OK\n"), 3);
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenRow(7, 8), "CORDONES EXTERIORES DE: 15.87 mm");
    EXPECT_EQ(screenRow(9, 8), "RETICULADO DE: 15.87 mm");
}

// A missing table, or one without the pair asked for: after Yes in the
// dialog the pass is abandoned, once, and the data-entry screen comes back
// with the values kept; No ends the program.
TEST_F(PravuselRun, BucklingLookupFailuresAbandonThePass)
{
    Inputs band;
    band.LO = "80", band.VV = "50";
    const struct {
        const char* what;
        std::string tablas; // "" removes the file
    } cases[] = {{"missing table", ""}, {"no pair for the slenderness", "125,20\r\n"}};
    for (const auto& c : cases) {
        if (c.tablas.empty())
            fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
        else
            writeFile(drive / "QUELTARO" / "TABLAS.DAT", c.tablas);
        EXPECT_EQ(run(band.keys() + "OK\ny"), 3) << c.what;
        EXPECT_EQ(screenAt(2, 1, 77), entryTitle) << c.what;
        EXPECT_EQ(screenAt(12, 69, 4), " 80 ") << c.what;
        EXPECT_EQ(run(band.keys() + "OK\nn"), 1) << c.what;
        EXPECT_FALSE(menuStarted()) << c.what;
        layTablas();
    }
}

// Allowable stresses beyond a whole number: after Yes in each Overflow
// dialog the line shows no number and the report goes on to its end.
TEST_F(PravuselRun, ReportLinesAfterAnOverflowShowNoNumber)
{
    Inputs strong;
    strong.FY = "100000";
    EXPECT_EQ(run(strong.keys() + "OK\nN\nS\nyy"), 0);
    EXPECT_TRUE(menuStarted());
    const std::string text = report();
    EXPECT_NE(text.find("\r\n   TENSION ADMISIBLE EN COMPRESION : Kgf/cm2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n   TENSION ADMISIBLE EN TRACCION : Kgf/cm2\r\n"), std::string::npos);
    EXPECT_NE(text.find("ENCARGADO O RESPONSABLE\r\n"), std::string::npos);
}

// "S" at the prompt hands over at once; a menu that cannot be started never
// costs a report or writes one twice.
TEST_F(PravuselRun, HandOverToTheMenu)
{
    EXPECT_EQ(run("NAVE 1\n2\nS\n"), 0);
    EXPECT_TRUE(menuStarted());

    fs::remove(drive / "QUELTARO" / "MENU.exe");
    // At the prompt: Yes brings the prompt back, No ends the program.
    EXPECT_EQ(run("NAVE 1\n2\nS\ny" "S\nn"), 1);
    // After a declined report: no report, the end-of-program prompt.
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nN\nX\ny" "x"), 0);
    EXPECT_FALSE(fs::exists(reportPath()));
    EXPECT_EQ(screenRow(25).substr(0, 25), "Press any key to continue");
    // After the report: the report once, whole, then the same prompt.
    EXPECT_EQ(run(Inputs{}.keys() + "OK\nN\nS\ny" "x"), 0);
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(screenRow(25).substr(0, 25), "Press any key to continue");
}

// Without the menu, the dialog of each hand-over names its block.
TEST_F(PravuselRun, EachHandOverNamesItsBlock)
{
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        std::string keys;
        const char* block;
    } ways[] = {
        {"NAVE 1\n2\nS\n", "Line: 63 "},
        {Inputs{}.keys() + "OK\nN\nX\n", "Line: 890 "},
        {Inputs{}.keys() + "OK\nN\nS\n", "Line: 4099 "},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(run(way.keys + "n"), 1) << way.block;
        EXPECT_TRUE(shown(way.block)) << way.block;
    }
}

} // namespace
