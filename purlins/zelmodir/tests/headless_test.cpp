// ZELMODIR run headless from its name screen to the report and the menu,
// through the slope gate, the zero checks, the stop message, each answer of
// its two questions and the command "S".  The menu is a stand-in that marks
// its start and keeps a copy of the report as it stood then.
#include "common/testing/calculator_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using calculator_test::readFile;

struct Inputs {
    const char* L = "20";
    const char* AL = "15";
    const char* H = "6";
    const char* PMC = "10";
    const char* SEP = "3";
    const char* SMC = "1.5";
    const char* FY = "2530";
    const char* PC = "5";
    const char* PE = "100";
    const char* HN = "0.3";
    const char* VV = "100";

    std::string keys() const {
        std::string k;
        auto add = [&k](const char* name, const char* value) { k += std::string(name) + "\n" + value + "\n"; };
        add("L", L), add("AL", AL), add("H", H), add("PMC", PMC), add("SEP", SEP), add("SMC", SMC);
        add("FY", FY), add("PC", PC), add("PE", PE), add("HN", HN), add("VV", VV);
        return k;
    }
};

// The first `count` cells of a UTF-8 text.
std::string firstCells(const std::string& text, int count) {
    std::size_t at = 0;
    for (int cell = 0; cell < count && at < text.size(); ++cell)
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return text.substr(0, at);
}

const std::string opening = "NAVE 1\n5\n";
const std::string title = "   DIMENSIONAMIENTO DE VIGUETAS DE PERFIL C   METODO LRFD            DATOS";

class ZelmodirHeadless : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    ZelmodirHeadless() : CalculatorRun("ZELMODIR", "CORREAS.TXT") {}

    std::string row(int r, int column = 1) const { return screenRow(r, column); }
    std::string golden() const { return readFile(ZELMODIR_GOLDEN_REPORT); }
    bool onDataEntry() const { return row(2) == title; }
    bool onResults() const { return row(1).substr(31, 10) == "RESULTADOS"; }
};

TEST_F(ZelmodirHeadless, FromTheNameScreenToTheReportAndTheMenu) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()); // whole and closed before the hand-over
    // The results as the menu took over, from column 15.
    EXPECT_TRUE(onResults());
    EXPECT_EQ(row(6, 15), "PERFIL SELECCIONADO: 80x40x15x2 LAMIRSTEN RECOMENDADO");
    EXPECT_EQ(row(7, 15), "EL PESO DEL PERFIL ES:    2.78 Kg/m");
    EXPECT_EQ(row(9, 15), "FLECHA MAXIMA : 12 mm FLECHA ACTUAL: 6 mm");
    EXPECT_EQ(row(19, 15), "QUIERES REDIMENSIONAR?   S/N  ? N");
    EXPECT_EQ(row(20, 15), "QUIERES IMPRIMIR?        S/N  ? S");
}

TEST_F(ZelmodirHeadless, TheNameScreenAndTheDataEntryScreen) {
    EXPECT_EQ(run("NAVE 1\n"), 3);
    EXPECT_EQ(row(1), "CUANTAS CERCHAS O PORTICOS SE CONSTRUIRAN");
    EXPECT_EQ(run(opening + "PC\n5\n"), 3);
    // Headings as they stand; an input's label up to column 68 and its value from 69.
    struct Row {
        int row;
        const char* text;
        const char* value;
    } rows[] = {
        {1, "   --------------------------------------------------------------------------", nullptr},
        {4, "   DATOS GENERALES:           ARCHIVO: NAVE 1", nullptr},
        {5, "   ----------------", nullptr},
        {6, "   LUZ DEL GALPON  ................................(m)        L =        ", " 0"},
        {7, "   PENDIENTE DE LA CUBIERTA  (DE 0 A 60º)..........(grados)  AL =        ", " 0"},
        {8, "   ALTURA DE COLUMNAS  ............................(m)        H =        ", " 0"},
        {9, "   PESO DEL MATERIAL DE CUBRICION  ................(Kg/m2)  PMC =        ", " 0"},
        {10, "   SEPARACION ENTRE PORTICOS  .....................(m)      SEP =        ", " 0"},
        {11, "   SEPARACION DE CORREAS DE ACUERDO A MANUAL  .....(m)      SMC =        ", " 0"},
        {12, "   DATOS DEL MATERIAL:", nullptr},
        {13, "   -------------------", nullptr},
        {14, "   LIMITE DE FLUENCIA DEL MATERIAL  ...............(Kgf/cm2) FY =       ", " 0"},
        {15, "   CARGAS:", nullptr},
        {16, "   -------", nullptr},
        {17, "   PESO DE LA CORREA INCLUYENDO ACCESORIOS ........(Kg/m2)   PC =       ", "? 5"},
        {18, "   PESO ESPECIFICO DE LA NIEVE (entre 80 y 600) ...(Kgf/m3)  PE =      ", " 0"},
        {19, "   ALTURA ACUMULADA DE NIEVE SOBRE TECHO  .........(m)       HN =      ", " 0"},
        {20, "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =      ", " 0"},
        {21, "   ---------------------------------------------------------------------------", nullptr},
    };
    EXPECT_EQ(row(2), title);
    for (const Row& r : rows) {
        if (!r.value) {
            EXPECT_EQ(row(r.row), r.text) << r.row;
            continue;
        }
        EXPECT_EQ(screenAt(r.row, 1, 68), firstCells(r.text, 68)) << r.row; // the cells before the value
        EXPECT_EQ(row(r.row, 69), r.value) << r.row;
    }
}

TEST_F(ZelmodirHeadless, AboveSixtyDegreesOnlyTheSpanAndTheSlopeAreTaken) {
    Inputs in;
    in.AL = "61";
    // H, FY and OK are ignored; L still takes its value.
    EXPECT_EQ(run(opening + in.keys() + "H\n7\nFY\n3000\nL\n30\nOK\n"), 3);
    EXPECT_TRUE(onDataEntry());
    EXPECT_EQ(row(8, 69), " 0");
    EXPECT_EQ(row(14, 69), " 0");
    EXPECT_EQ(row(6, 69), "? 30");
    // Sixty passes: the remaining values are typed and OK computes.
    in.AL = "60";
    EXPECT_EQ(run(opening + Inputs{.AL = "61"}.keys() + "AL\n60\n" + in.keys() + "OK\n"), 3);
    EXPECT_TRUE(onResults());
}

TEST_F(ZelmodirHeadless, OkNeedsEveryRequiredInputButTakesNoSnowNoWindAndAFlatRoof) {
    struct Case {
        const char* name;
        bool computes;
    } cases[] = {{"L", false},  {"H", false},  {"PMC", false}, {"SEP", false}, {"SMC", false}, {"FY", false},
                 {"PC", false}, {"AL", true},  {"PE", true},   {"HN", true},   {"VV", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(run(opening + Inputs{}.keys() + c.name + "\n0\nOK\n"), 3) << c.name;
        EXPECT_EQ(onResults(), c.computes) << c.name;
        EXPECT_EQ(onDataEntry(), !c.computes) << c.name;
    }
}

TEST_F(ZelmodirHeadless, NoProfileStopsAndTheNextPassGivesTheSameReport) {
    Inputs tooLong;
    tooLong.SEP = "12";
    const std::string keys = opening + tooLong.keys() + "OK\n";
    EXPECT_EQ(run(keys), 3);
    EXPECT_EQ(row(5), std::string(14, ' ') + "NO EXISTE PERFIL ADECUADO REVISA ENTER PARA SEGUIR");
    EXPECT_EQ(row(6), "?");
    EXPECT_EQ(run(keys + "any answer\n"), 3);
    EXPECT_TRUE(onDataEntry());
    EXPECT_EQ(row(10, 69), " 12");
    EXPECT_EQ(row(14, 69), " 2530");
    EXPECT_EQ(run(keys + "\nSEP\n3\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(ZelmodirHeadless, EveryFirstAnswerButNGoesBackAndEverySecondButNPrints) {
    const std::string pass = opening + Inputs{}.keys() + "OK\n";
    EXPECT_EQ(run(pass + "n\nOK\n\nOK\nS\nOK\nN\n\n"), 0);
    EXPECT_EQ(report(), golden());
    for (const char* answer : {"n", "S", "X"}) {
        fs::remove(reportPath());
        EXPECT_EQ(run(pass + "N\n" + answer + "\n"), 0) << answer;
        EXPECT_EQ(report(), golden()) << answer;
    }
    std::ofstream(reportPath(), std::ios::binary) << "earlier report\r\n";
    EXPECT_EQ(run(pass + "N\nN\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), "earlier report\r\n");
}

TEST_F(ZelmodirHeadless, ADeflectionBeyondAWholeNumberRaisesOverflow) {
    Inputs huge; // a very strong steel over a long span: row 0 passes, its deflection does not fit
    huge.SEP = "100";
    huge.FY = "100000000";
    const std::string keys = opening + huge.keys() + "OK\n";
    EXPECT_EQ(run(keys), 3);
    EXPECT_EQ(screenAt(10, 30, 20), "Unhandled Error #6  ");
    EXPECT_EQ(screenAt(12, 30, 20), "Line: 856           ");
    EXPECT_EQ(screenAt(13, 30, 20), "Overflow            ");
    EXPECT_EQ(run(keys + "n"), 1);
    EXPECT_EQ(run(keys + "y"), 3);
    EXPECT_EQ(row(9, 15), "FLECHA MAXIMA : 400 mm FLECHA ACTUAL: 0 mm");
}

TEST_F(ZelmodirHeadless, TheCommandSHandsOverAtOnce) {
    EXPECT_EQ(run("\n\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
}

TEST_F(ZelmodirHeadless, AMissingMenu) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const std::string pass = opening + Inputs{}.keys() + "OK\nN\n";
    // At the prompt: Yes brings the prompt back, No ends the program.
    EXPECT_EQ(run(opening + "S\ny" + "S\nn"), 1);
    // After a declined report: the end-of-program prompt, and no report.
    EXPECT_EQ(run(pass + "N\ny" + "x"), 0);
    EXPECT_EQ(row(25).substr(0, 25), "Press any key to continue");
    EXPECT_FALSE(fs::exists(reportPath()));
    // After the report: the report once, whole, then the same prompt.
    EXPECT_EQ(run(pass + "S\ny" + "x"), 0);
    EXPECT_EQ(row(25).substr(0, 25), "Press any key to continue");
    EXPECT_EQ(report(), golden());
}

} // namespace
