// SKAVIDEN run headless from the name screen to the report and through each
// stop message, on a temporary copy of the drive tree.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;
using calculator_test::writeFile;

namespace {

const char* const reportName = "PORTICOS SECCION CONSTANTE 4 CORDONES.TXT";

// The name screen, then every input of the worked case but HP and LO.
std::string nameAndInputs(const std::string& HP = "60", const std::string& LO = "40")
{
    return "NAVE 1\n3\n"
           "L\n20\nAL\n15\nH\n6\nPV\n30\nPMC\n10\nSEP\n5\nNV\n10\n"
           "LO\n" + LO + "\nHP\n" + HP + "\nFY\n2400\nPP\n15\nPE\n150\nHN\n.5\nVV\n100\n";
}

// Inputs light enough for the top chord to fall in the buckling band.
std::string lightInputs(const std::string& LO)
{
    return "NAVE 2\n1\n"
           "L\n20\nAL\n15\nH\n6\nPV\n1\nPMC\n1\nSEP\n1\nNV\n10\n"
           "LO\n" + LO + "\nHP\n60\nFY\n2400\nPP\n1\n";
}

class SkavidenRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    SkavidenRun() : CalculatorRun("SKAVIDEN", reportName, "12-21-2026 17:45:30") {}

    fs::path report() { return reportPath(); }
};

// Name screen, inputs, OK, results, "N", "S": the report byte for byte and
// the hand-over to the menu.
TEST_F(SkavidenRun, WorkedCaseFromTheNameScreenToTheReport)
{
    EXPECT_EQ(run(nameAndInputs() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    const std::string golden = readFile(fs::path(SKAVIDEN_GOLDEN_DIR) / "worked_case_report.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(readFile(report()), golden);

    // The results screen stays as it was while the report is written.
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenAt(4, 8, 27), "PERALTE DEL PORTICO:  60 cm");
    EXPECT_EQ(screenAt(7, 8, 32), "CORDONES SUPERIORES DE: 25.71 mm");
    EXPECT_EQ(screenAt(9, 8, 22), "RETICULADO DE: 25.4 mm");
    EXPECT_EQ(screenAt(10, 8, 51), "INVERSION DE MOMENTOS ADOPTAR CORDONES DE: 25.71 mm");
    EXPECT_EQ(screenAt(20, 8, 26), "QUIERES REDIMENSIONAR? S/N");
    EXPECT_EQ(screenAt(21, 8, 21), "QUIERES IMPRIMIR? S/N");
}

// Anything but "S" at the print question leaves without touching the report.
TEST_F(SkavidenRun, DeclinedReportLeavesTheFileAlone)
{
    writeFile(report(), "earlier report\r\n");
    EXPECT_EQ(run(nameAndInputs() + "OK\nN\nn\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(readFile(report()), "earlier report\r\n");
}

// "S" at the redimension question goes back to the data-entry screen with
// the values kept; the next "OK" loads the table again from its start.
TEST_F(SkavidenRun, RedimensionComesBackWithTheValuesKept)
{
    EXPECT_EQ(run(nameAndInputs() + "OK\nS\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA 4 CORDONES   LRFD   DATOS   ");
    EXPECT_EQ(screenAt(13, 69, 4), " 60 ");
    EXPECT_EQ(run(nameAndInputs() + "OK\nS\nOK\nN\nS\n"), 0);
    EXPECT_TRUE(fs::exists(report()));
}

// Each stop message at row 5, column 15; after Enter the data-entry screen
// with every value kept, and no report.
TEST_F(SkavidenRun, StopMessagesGoBackToTheDataEntryScreen)
{
    const struct {
        const char* what;
        std::string inputs;
        std::string tablas; // "" keeps the installed TABLAS.DAT
        std::string text;
        int row;
        const char* value; // at row `row`, column 69, after Enter
    } cases[] = {
        {"no bar stiff enough", nameAndInputs("60", "200"), "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 12, " 200 "},
        {"no bar for the tension", nameAndInputs("40"), "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 13, " 40 "},
        {"too slender", lightInputs("100"), "", "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR",
         12, " 100 "},
        {"area short in the buckling band", lightInputs("40"), "125,20\r\n",
         "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 12, " 40 "},
    };
    for (const auto& c : cases) {
        if (!c.tablas.empty())
            writeFile(drive / "QUELTARO" / "TABLAS.DAT", c.tablas);
        EXPECT_EQ(run(c.inputs + "OK\n"), 3) << c.what;
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text) << c.what;
        EXPECT_EQ(screenAt(6, 1, 2), "? ") << c.what;

        EXPECT_EQ(run(c.inputs + "OK\n\n"), 3) << c.what;
        EXPECT_EQ(screenAt(4, 40, 6), c.inputs.substr(0, 6)) << c.what;
        EXPECT_EQ(screenAt(c.row, 69, std::string(c.value).size()), c.value) << c.what;
        EXPECT_FALSE(fs::exists(report())) << c.what;
        EXPECT_FALSE(menuStarted()) << c.what;
        layTablas();
    }
}

// Without TABLAS.DAT the lookup raises "File not found"; after Yes the pass
// is abandoned and the data-entry screen comes back, once.
TEST_F(SkavidenRun, MissingBucklingTableAbandonsThePass)
{
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(lightInputs("40") + "OK\nY"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), "   DIMENSIONAMIENTO DE PORTICOS DE SECCION RECTA 4 CORDONES   LRFD   DATOS   ");
    EXPECT_EQ(screenAt(12, 69, 4), " 40 ");
    EXPECT_EQ(run(lightInputs("40") + "OK\nN"), 1);
}

} // namespace
