// WENDIXAR run headless from its name screen to the report and the menu,
// through each stop message, the answers of the results screen, the
// command "S" and the platform's dialogs.  The menu is a stand-in that marks
// its start.
#include "common/testing/calculator_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using calculator_test::readFile;

// The worked column: span 20 m, slope 15, columns 6 m, HP = LO = 40 cm.
struct Inputs {
    const char* L = "20";
    const char* AL = "15";
    const char* H = "6";
    const char* PV = "10";
    const char* PMC = "15";
    const char* SEP = "6";
    const char* NV = "10";
    const char* LO = "40";
    const char* HP = "40";
    const char* FY = "2400";
    const char* PP = "20";
    const char* PE = "400";
    const char* HN = "0.3";
    const char* VV = "100";

    std::string keys() const {
        std::string k;
        auto add = [&k](const char* name, const char* value) { k += std::string(name) + "\n" + value + "\n"; };
        add("L", L), add("AL", AL), add("H", H), add("PV", PV), add("PMC", PMC), add("SEP", SEP);
        add("NV", NV), add("LO", LO), add("HP", HP), add("FY", FY), add("PP", PP), add("PE", PE);
        add("HN", HN), add("VV", VV);
        return k;
    }
};

const std::string opening = "NAVE 1\n10\n";
const std::string noMaterial = "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";

class WendixarRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    WendixarRun() : CalculatorRun("WENDIXAR", "COLUMNA DE 2 CORDONES PERFILES .TXT") {}

    std::string row(int r, int column = 1) const { return screenRow(r, column); }
    bool shown(const std::string& text) const {
        for (int r = 1; r <= 25; ++r)
            if (row(r).find(text) != std::string::npos) return true;
        return false;
    }
    std::string golden() const { return readFile(fs::path(GOLDEN_DIR) / "report.txt"); }
};

TEST_F(WendixarRun, FromTheNameScreenToTheReportAndTheMenu) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_EQ(started(), "MENU\n");
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()) << "the whole report is on disk before the menu starts";
    // The screen as the menu took over: the results and their questions.
    EXPECT_EQ(row(1).substr(31, 10), "RESULTADOS");
    const char* lines[] = {
        "LONGITUD TRANSVERSAL DE LA COLUMNA:  40 cm", "SEPARACION DE PUNTOS SOLDADOS: 40 cm",
        "CORDON EXTERIOR PERFIL U 100x50x2",          "CORDON INTERIOR PERFIL U 80x40x2",
        "RETICULADO PERFIL C      50x25x15x2",        "SE ACONSEJA ADOPTAR CORDONES U 100x50x2",
    };
    for (int r = 4; r <= 9; ++r) EXPECT_EQ(screenAt(r, 8, 45).substr(0, std::string(lines[r - 4]).size()), lines[r - 4]);
    EXPECT_EQ(screenAt(19, 8, 26), "QUIERES REDIMENSIONAR? S/N");
    EXPECT_EQ(screenAt(19, 45, 3), "? N");
    EXPECT_EQ(screenAt(20, 8, 21), "QUIERES IMPRIMIR? S/N");
    EXPECT_EQ(screenAt(20, 45, 3), "? S");
}

TEST_F(WendixarRun, TheNameScreenAsksForTheTrusses) {
    EXPECT_EQ(run("NAVE 1\n"), 3);
    EXPECT_EQ(row(1), "CUANTAS CERCHAS SE CONSTRUIRAN");
    EXPECT_EQ(row(2), "?");
}

TEST_F(WendixarRun, TheDataEntryScreenAndItsSlopeGate) {
    EXPECT_EQ(run(opening + "L\n20\nAL\n75\nH\n6\nOK\n"), 3);
    EXPECT_FALSE(menuStarted());
    EXPECT_EQ(row(2), "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFILES U RETICULADO C     LRFD   DATOS");
    EXPECT_EQ(row(4), "   DATOS GENERALES:           ARCHIVO: NAVE 1");
    EXPECT_EQ(row(8).substr(0, 65), "   PESO DE UNA VIGUETA O CORREA  ..................(kgf)     PV =");
    EXPECT_EQ(row(13).substr(0, 40), "   DIMENSION TRANSVERSAL DE LA COLUMNA  ");
    EXPECT_EQ(row(6, 69), "? 75");
    EXPECT_EQ(row(7, 69), " 0"); // H refused while AL is above 60
    EXPECT_EQ(row(22).substr(9, 31), "ESCRIBA LA VARIABLE A MODIFICAR");
}

struct StopCase {
    const char* name;
    Inputs inputs;
    std::string text;
};

Inputs with(void (*change)(Inputs&)) {
    Inputs in;
    change(in);
    return in;
}

TEST_F(WendixarRun, EachStopMessageReturnsToTheDataEntryWithTheValuesKept) {
    const StopCase cases[] = {
        {"exterior chord: no inertia", with([](Inputs& in) { in.LO = "400"; }), noMaterial},
        {"exterior chord: no area", with([](Inputs& in) { in.H = "8", in.LO = "30", in.HP = "20", in.VV = "200"; }),
         noMaterial},
        {"exterior chord: buckling", with([](Inputs& in) { in.LO = "100", in.FY = "400", in.VV = "35"; }),
         "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR"},
        {"exterior chord: slender", with([](Inputs& in) { in.LO = "150", in.VV = "10"; }),
         "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR"},
        // A negative LO tilts the lattice the other way: the tension force
        // exceeds the compression force and needs more than 200x50x4.
        {"interior chord: no area", with([](Inputs& in) { in.LO = "-40", in.VV = "190"; }), noMaterial},
        // No dead load and no snow: the amplification has no number.
        {"no axial load", with([](Inputs& in) { in.PP = "-20", in.PE = "0"; }), noMaterial},
    };
    for (const StopCase& c : cases) {
        const std::string keys = opening + c.inputs.keys() + "OK\n";
        EXPECT_EQ(run(keys), 3) << c.name;
        EXPECT_EQ(row(5), std::string(14, ' ') + c.text) << c.name;
        EXPECT_EQ(row(6), "?") << c.name;
        // Enter: the data-entry screen again, every value as typed.
        EXPECT_EQ(run(keys + "\n"), 3) << c.name;
        EXPECT_EQ(row(2).substr(0, 40), "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFIL") << c.name;
        EXPECT_EQ(row(12, 69), std::string(c.inputs.LO[0] == '-' ? "" : " ") + c.inputs.LO) << c.name;
        EXPECT_EQ(row(15, 69), std::string(" ") + c.inputs.FY) << c.name;
        EXPECT_EQ(row(17, 69), std::string(c.inputs.PP[0] == '-' ? "" : " ") + c.inputs.PP) << c.name;
        EXPECT_EQ(row(20, 69), std::string(" ") + c.inputs.VV) << c.name;
        EXPECT_FALSE(menuStarted()) << c.name;
    }
}

TEST_F(WendixarRun, APassAfterAStopMessageGivesTheSameReport) {
    const Inputs wide = with([](Inputs& in) { in.H = "8", in.LO = "30", in.HP = "20", in.VV = "200"; });
    EXPECT_EQ(run(opening + wide.keys() + "OK\n\n" + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(WendixarRun, EveryRedimensionAnswerButNGoesBack) {
    const std::string again = "OK\n";
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn\n" + again + "\n" + again + "S\n" + again + "N\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(WendixarRun, APrintAnswerOtherThanSLeavesWithoutAReport) {
    std::ofstream(reportPath(), std::ios::binary) << "earlier report\r\n";
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\ns\n"), 0);
    EXPECT_EQ(started(), "MENU\n");
    EXPECT_EQ(report(), "earlier report\r\n");
}

TEST_F(WendixarRun, TheCommandSHandsOverAtOnce) {
    EXPECT_EQ(run("\n\nS\n"), 0);
    EXPECT_EQ(started(), "MENU\n");
}

// The exterior chord's slenderness is about 128.6: the buckling band reads
// the table.  Without the table, or without the pair of 128, Yes in the
// dialog brings the data-entry screen back with the values kept, once.
TEST_F(WendixarRun, TheBucklingTableMissingOrIncomplete) {
    const Inputs band = with([](Inputs& in) { in.LO = "100", in.VV = "35"; });
    EXPECT_EQ(run(opening + band.keys() + "OK\n"), 3);
    EXPECT_EQ(row(6, 8), "CORDON EXTERIOR PERFIL U 80x40x2");

    std::string tablas = readFile(drive / "QUELTARO" / "TABLAS.DAT");
    tablas.erase(tablas.find("128,"), tablas.find("129,") - tablas.find("128,"));
    calculator_test::writeFile(drive / "QUELTARO" / "TABLAS.DAT", tablas);
    EXPECT_EQ(run(opening + band.keys() + "OK\ny"), 3);
    EXPECT_EQ(row(2).substr(0, 40), "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFIL");
    EXPECT_EQ(row(12, 69), " 100");

    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(opening + band.keys() + "OK\ny"), 3);
    EXPECT_EQ(row(2).substr(0, 40), "   DIMENSIONAMIENTO DE COLUMNAS 2 PERFIL");
    EXPECT_EQ(row(20, 69), " 35");
    EXPECT_FALSE(menuStarted());
}

// A yield stress so large that the allowable stresses cannot be rounded to
// a whole number: each raises the Overflow dialog; after Yes the line keeps
// its texts without the number and the report goes on to its end.
TEST_F(WendixarRun, AnOverflowingStressLeavesItsNumberOut) {
    const Inputs strong = with([](Inputs& in) { in.FY = "1E8"; });
    EXPECT_EQ(run(opening + strong.keys() + "OK\nN\nS\nyy"), 0);
    EXPECT_EQ(started(), "MENU\n");
    const std::string written = report();
    EXPECT_NE(written.find("\r\n   TENSION ADMISIBLE EN COMPRESION : Kgf/cm2\r\n"
                           "   TENSION ADMISIBLE EN TRACCION : Kgf/cm2\r\n\r\n   DATOS GEOMETRICOS\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("ENCARGADO O RESPONSABLE\r\n"), std::string::npos);
    // No ends the program there: the lines before it are on disk, no menu.
    fs::remove(screens / "started.txt");
    EXPECT_EQ(run(opening + strong.keys() + "OK\nN\nS\nn"), 1);
    EXPECT_FALSE(menuStarted());
    EXPECT_NE(report().find("   TENSION DE FLUENCIA DEL MATERIAL:  1E+08  Kgf / cm2\r\n"), std::string::npos);
}

TEST_F(WendixarRun, AMissingMenu) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    // At the prompt: Yes brings the prompt back, No ends the program.
    EXPECT_EQ(run(opening + "S\ny" + "S\nn"), 1);
    // After a declined report: the end-of-program prompt, no report.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nX\ny" + "x"), 0);
    EXPECT_EQ(row(25).substr(0, 25), "Press any key to continue");
    EXPECT_FALSE(fs::exists(reportPath()));
    // After the report: the report is whole on disk, once, then the same prompt.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(row(25).substr(0, 25), "Press any key to continue");
}

// Without the menu, the dialog of each hand-over names its block.
TEST_F(WendixarRun, EachHandOverNamesItsBlock) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        std::string keys;
        const char* block;
    } ways[] = {
        {"S\n", "Line: 63 "},
        {Inputs{}.keys() + "OK\nN\nX\n", "Line: 890 "},
        {Inputs{}.keys() + "OK\nN\nS\n", "Line: 4099 "},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(run(opening + way.keys + "n"), 1) << way.block;
        EXPECT_TRUE(shown(way.block)) << way.block;
    }
}

// Without C:\KORVEN each dialog of the report names its own block: the
// opening, the first line and the signature, where the answers run out;
// after Yes to all 39 the menu takes over.
TEST_F(WendixarRun, WithoutTheReportDirectoryEachDialogNamesItsLine) {
    fs::remove(drive / "KORVEN");
    const std::string print = opening + Inputs{}.keys() + "OK\nN\nS\n";
    const struct {
        int yes;
        const char* block;
    } cases[] = {{0, "Line: 3502 "}, {1, "Line: 3510 "}, {38, "Line: 4098 "}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(print + std::string(c.yes, 'y')), 3) << c.block;
        EXPECT_TRUE(shown(c.block)) << c.block;
    }
    EXPECT_EQ(run(print + std::string(39, 'y')), 0);
    EXPECT_EQ(started(), "MENU\n");
}

} // namespace
