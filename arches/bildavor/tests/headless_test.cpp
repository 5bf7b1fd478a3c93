// BILDAVOR run headless on a scratch drive: from the name screen to the
// report and back to the menu, through its gate and zero checks, each stop
// message with the values kept, and the hand-overs.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;
using calculator_test::writeFile;

namespace {

const char* const reportName = "ARCO DE 4 CORDONES.TXT";
const std::string title = "   DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE 4 CORDONES   LRFD   DATOS  ";

// The worked arch: span 20 m, slope 30, the loads of the worked analysis.
struct Inputs {
    std::string HP = "45", LO = "60", FY = "2530", PE = "100", HN = ".5", VV = "100";

    std::string keys() const
    {
        return "L\n20\nAL\n30\nH\n6\nPV\n20\nPMC\n10\nSEP\n5\nNV\n10\nLO\n" + LO + "\nHP\n" + HP + "\nFY\n" + FY +
               "\nPA\n15\nPE\n" + PE + "\nHN\n" + HN + "\nVV\n" + VV + "\n";
    }
};
Inputs girder(const char* HP, const char* LO) { return {HP, LO}; }

const std::string opening = "ARCO 1\n3\n";

class BildavorRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    BildavorRun() : CalculatorRun("BILDAVOR", reportName) {}

    std::string golden() const { return readFile(fs::path(BILDAVOR_GOLDEN_DIR) / "worked_arch_report.txt"); }
    bool shown(const std::string& text) const
    {
        for (int row = 1; row <= 25; ++row)
            if (screenRow(row).find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BildavorRun, WorkedArchFromTheNameScreenToTheReportAndTheMenu)
{
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    ASSERT_FALSE(golden().empty());
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()) << "the whole report is on disk before the menu starts";
    // The results screen as the menu took over.
    const struct {
        int row;
        const char* text;
    } rows[] = {
        {4, "PERALTE DEL ARCO:  45 cm"},
        {5, "SEPARACION DE CORDONES SUPERIORES: 18 cm"},
        {6, "SEPARACION DE PUNTOS SOLDADOS: 60 cm"},
        {7, "CORDONES SUPERIORES DE: 9.53 mm"},
        {8, "CORDON INFERIOR DE: 15.87 mm"},
        {9, "RETICULADO DE: 15.87 mm"},
        {10, "ADOPTAR CORDONES DE: 15.87 mm"},
        {12, "EL ARCO ESTA APOYADO EN COLUMNAS DE HoAo O METALICAS A CALCULAR"},
        {19, "QUIERES REDIMENSIONAR? S/N           ? N"},
        {20, "QUIERES IMPRIMIR? S/N                ? S"},
    };
    for (const auto& r : rows) EXPECT_EQ(screenRow(r.row, 8), r.text) << r.row;
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenRow(11), "");
}

// Only "S" writes the report; only "N" goes on to the print question.
TEST_F(BildavorRun, TheQuestions)
{
    writeFile(reportPath(), "earlier report\r\n");
    const struct {
        const char* answers;
        int status;
        bool menu;
    } cases[] = {
        {"N\ns\n", 0, true},  // no report, the menu
        {"N\n\n", 0, true},   // the same
        {"s\n", 3, false},    // back to the data-entry screen
        {"\n", 3, false},     // the same
    };
    for (const auto& c : cases) {
        fs::remove(screens / "started.txt");
        EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\n" + c.answers), c.status) << c.answers;
        EXPECT_EQ(menuStarted(), c.menu) << c.answers;
        EXPECT_EQ(report(), "earlier report\r\n") << c.answers;
        if (!c.menu) {
            EXPECT_EQ(screenRow(2), title.substr(0, title.find_last_not_of(' ') + 1));
            EXPECT_EQ(screenRow(13, 69), " 45");
        }
    }
}

// A redimensioning keeps every value; the next pass computes afresh (no
// snow and no wind: 1.4 D governs) and loads the bar table from its start.
// The lighter forces need a shallower girder with shorter panels: on the
// worked girder the lattice's first stiff enough bar would be too slender.
TEST_F(BildavorRun, RedimensionKeepsTheValuesAndComputesAfresh)
{
    const std::string lighter = "PE\n0\nHN\n0\nVV\n0\nHP\n15\nLO\n30\n";
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nS\n"), 3);
    EXPECT_EQ(screenRow(13, 69), " 45");
    EXPECT_EQ(screenRow(20, 69), " 100");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nS\n" + lighter + "OK\nN\nS\n"), 0);
    const std::string r = report();
    const char* lines[] = {
        "   CARGA DE NIEVE MAXIMA: 0  Kg/m2\r\n",
        "   PERALTE DEL ARCO: 15  cm\r\n",
        "   CARGA SOPORTADA POR UNA COLUMNA: 95.81165 Kgf\r\n",
        "   MOMENTO SOBRE LA COLUMNA:-126.54 Kgf m\r\n",
        "   CORDONES SUPERIORES DE: 6.35  mm\r\n",
        "   CORDON INFERIOR DE: 7.94  mm\r\n",
        "   RETICULADO DE: 6.35  mm\r\n",
    };
    for (const char* line : lines) EXPECT_NE(r.find(line), std::string::npos) << line << r;
}

// The gate on AL = 30 and the zero checks with PA: whether OK computes.
TEST_F(BildavorRun, TheDataEntryScreenGateAndZeroChecks)
{
    EXPECT_EQ(run("ARCO\n1\n"), 3);
    EXPECT_EQ(screenRow(2), title.substr(0, title.find_last_not_of(' ') + 1));
    EXPECT_EQ(screenRow(4), "   DATOS GENERALES:           ARCHIVO: ARCO");
    EXPECT_EQ(screenRow(17).substr(0, 65), "   PESO DEL ARCO INCLUYENDO ACCESORIOS ............(Kg/m2)   PA =");
    EXPECT_EQ(screenAt(17, 69, 3), " 0 ");
    EXPECT_EQ(screenRow(22, 10).substr(0, 56), "ESCRIBA LA VARIABLE A MODIFICAR     (FINALIZA = OK)    =");
    EXPECT_EQ(screenAt(22, 68, 2), "? ");

    const std::string all = Inputs{}.keys();
    const struct {
        const char* what;
        std::string keys;
        bool computes;
    } cases[] = {
        {"all the inputs", all + "OK\n", true},
        // While AL is 0 only L and AL are taken: H stays 0.
        {"the inputs before AL", "H\n6\n" + all.substr(all.find("PV")) + "L\n20\nAL\n30\nOK\n", false},
        {"AL 30.5", all + "AL\n30.5\nOK\n", false},
        {"AL 29.99", all + "AL\n29.99\nOK\n", false},
        {"AL 30 again", all + "AL\n30.5\nH\n0\nAL\n30\nOK\n", true},
        {"lower case ok", all + "ok\n", false},
        {"OK with H = 0", all + "H\n0\nOK\n", false},
        {"OK with PA = 0", all + "PA\n0\nOK\n", false},
        {"OK with FY no number", all + "FY\nX\nOK\n", false},
        {"no snow and no wind on short panels", Inputs{"15", "30", "2530", "0", "0", "0"}.keys() + "OK\n", true},
    };
    for (const auto& c : cases) {
        fs::remove(screens / "BILDAVOR.txt");
        EXPECT_EQ(run("ARCO\n1\n" + c.keys), 3) << c.what;
        EXPECT_EQ(screenAt(1, 32, 10) == "RESULTADOS", c.computes) << c.what;
    }
    // "S" leaves at any time, also while AL is not 30; "s" is no command.
    EXPECT_EQ(run("ARCO\n1\nAL\n12\ns\n"), 3);
    EXPECT_FALSE(menuStarted());
    EXPECT_EQ(run("ARCO\n1\nAL\n12\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
}

// Each stop message at row 5, column 15; after Enter the data-entry screen
// with every value kept, no report and no menu.
TEST_F(BildavorRun, StopMessagesGoBackToTheDataEntryScreen)
{
    const std::string noMaterial = "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";
    const struct {
        const char* what;
        Inputs inputs;
        std::string tablas; // "" keeps the installed TABLAS.DAT
        std::string text;
    } cases[] = {
        // Chords 125 cm free need IMIN 2.94 cm4, above the 1 inch bar.
        {"no bar stiff enough", girder("45", "250"), "", noMaterial},
        // A 6 cm girder: 7887 kgf of tension need 5.33 cm2.
        {"no bar for the tension", girder("6", "10"), "", noMaterial},
        // A 60 cm girder: the lattice bar, 67 cm long, is 169 slender.
        {"too slender", girder("60", "60"), "", "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR"},
        // The lattice of the worked arch at slenderness 136, coefficient 20.
        {"area short in the buckling band", Inputs{}, "136,20\r\n", "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(reportPath());
        fs::remove(screens / "started.txt");
        if (!c.tablas.empty()) writeFile(drive / "QUELTARO" / "TABLAS.DAT", c.tablas);
        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\n"), 3);
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text);
        EXPECT_EQ(screenAt(6, 1, 2), "? ");

        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\n\n"), 3);
        EXPECT_EQ(screenRow(2), title.substr(0, title.find_last_not_of(' ') + 1));
        EXPECT_EQ(screenRow(4, 40), "ARCO 1");
        EXPECT_EQ(screenRow(12, 69), " " + c.inputs.LO);
        EXPECT_EQ(screenRow(13, 69), " " + c.inputs.HP);
        EXPECT_EQ(screenRow(20, 69), " 100");
        EXPECT_FALSE(fs::exists(reportPath()));
        EXPECT_FALSE(menuStarted());
        // The values kept give the worked arch once the data are mended.
        layTablas();
        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\n\n" + "HP\n45\nLO\n60\n" + "OK\nN\nS\n"), 0);
        EXPECT_EQ(report(), golden());
    }
}

// Without TABLAS.DAT the lattice's lookup raises "File not found"; after Yes
// the pass is abandoned and the data-entry screen comes back, once.
TEST_F(BildavorRun, MissingBucklingTableAbandonsThePass)
{
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\ny"), 3);
    EXPECT_EQ(screenRow(2), title.substr(0, title.find_last_not_of(' ') + 1));
    EXPECT_EQ(screenRow(13, 69), " 45");
    EXPECT_EQ(screenAt(22, 68, 2), "? ");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn"), 1);
    EXPECT_FALSE(fs::exists(reportPath()));
}

// Without the menu: the dialog names the block of each hand-over; after the
// report the report is whole on disk and written once.
TEST_F(BildavorRun, AMissingMenu)
{
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        std::string keys;
        const char* block;
    } ways[] = {
        {"S\n", "Line: 63 "},
        {Inputs{}.keys() + "OK\nN\nX\n", "Line: 1070 "},
        {Inputs{}.keys() + "OK\nN\nS\n", "Line: 4099 "},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(run(opening + way.keys + "n"), 1) << way.block;
        EXPECT_TRUE(shown(way.block)) << way.block;
    }
    // At the prompt Yes brings the prompt back.
    EXPECT_EQ(run(opening + "S\ny" + "S\nn"), 1);
    // After the report Yes ends the program: no second body.
    fs::remove(reportPath());
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(screenAt(25, 1, 25), "Press any key to continue");
    EXPECT_EQ(report(), golden());
}

// "S" and the end of the report name the menu with "C:", the declined
// report with "c:": every one finds it, whatever the case of its name.
TEST_F(BildavorRun, EveryHandOverFindsTheMenu)
{
    fs::rename(drive / "QUELTARO" / "MENU.exe", drive / "QUELTARO" / "menu.EXE");
    const std::string ways[] = {"S\n", Inputs{}.keys() + "OK\nN\nX\n", Inputs{}.keys() + "OK\nN\nS\n"};
    for (const std::string& way : ways) {
        fs::remove(screens / "started.txt");
        EXPECT_EQ(run(opening + way), 0) << way;
        EXPECT_EQ(started(), "menu.EXE\n") << way;
    }
    EXPECT_EQ(report(), golden());
}

} // namespace
