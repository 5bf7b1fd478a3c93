// DORPELIN run headless from its name screen through the gates, the stop
// messages and the report, back to the menu (a stand-in that marks its start).
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;
using calculator_test::writeFile;

namespace {

const char* const reportName = "CORREAS DE ESCALERILLA Y UN RETICULADO .TXT";
const std::string opening = "NAVE 1\n3\n";

// The inputs of the worked purlin, typed in screen order (TP and TC first,
// as the gates want them).
struct Inputs {
    std::string L = "20", AL = "15", TP = "1", TC = "1", PMC = "10", SEP = "6", SMC = "1.5", LO = "30", HV = "30",
                FY = "2530", PC = "5", PE = "100", HN = ".3", VV = "100";
    std::string keys() const
    {
        std::string k;
        auto add = [&](const char* name, const std::string& value) { k += std::string(name) + "\n" + value + "\n"; };
        add("L", L), add("AL", AL), add("TP", TP), add("TC", TC), add("PMC", PMC), add("SEP", SEP), add("SMC", SMC);
        add("LO", LO), add("HV", HV), add("FY", FY), add("PC", PC), add("PE", PE), add("HN", HN), add("VV", VV);
        return k;
    }
};

Inputs angles()
{
    Inputs in;
    in.TC = "2";
    return in;
}

std::string golden(const char* name) { return readFile(fs::path(DORPELIN_GOLDEN_DIR) / name); }

class DorpelinRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    DorpelinRun() : CalculatorRun("DORPELIN", reportName) {}
};

const char* const title = "   DIMENSIONAMIENTO DE VIGUETAS DE ESCALERILLA Y RETICULADO   LRFD   DATOS   ";

// Name screen, inputs, OK, results, "N", "S": the report byte for byte, on
// disk and closed when the menu starts; the results as they stood.
TEST_F(DorpelinRun, RoundBarChordsFromTheNameScreenToTheReport)
{
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    const std::string expected = golden("round_bar_chords.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(report(), expected);
    EXPECT_EQ(reportAtMenu(), expected);

    const char* rows[] = {
        "PERALTE DE LA VIGUETA:  30 cm",
        "SEPARACION DE CORDONES SUPERIORES: 18 cm",
        "SEPARACION DE MONTANTES(TRAVESAÑOS): 30 cm",
        "CORDONES SUPERIORES DE: 12.7 mm",
        "CORDON INFERIOR DE: 9.53 mm",
        "RETICULADO DE: 12.7 mm",
        "DIAMETRO DE TRAVESAÑOS: 12.23 mm",
        "RIGIDIZADORES CADA 60 CM DE: 12.7 mm",
        "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 10",
    };
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(screenRow(6 + k, 15), rows[k]) << 6 + k;
    EXPECT_EQ(screenRow(15, 15), "QUIERES REDIMENSIONAR? S/N    ? N");
    EXPECT_EQ(screenRow(16, 15), "QUIERES IMPRIMIR? S/N         ? S");
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
}

TEST_F(DorpelinRun, AngleChordsReport)
{
    EXPECT_EQ(run(opening + angles().keys() + "OK\nN\nS\n"), 0);
    const std::string expected = golden("angle_chords.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(report(), expected);
    EXPECT_EQ(screenRow(9, 15), "CORDONES SUPERIORES DE: 1.032  cm2");
    EXPECT_EQ(screenRow(10, 15), "CORDON INFERIOR DE: 1.032 cm2");
    EXPECT_EQ(screenRow(11, 15), "RETICULADO DE: 12.7 mm");
    EXPECT_EQ(screenRow(14, 15), "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 11");
}

// At the start TP and TC are 0: nothing below them is taken and "OK" is
// ignored.  A TP of 3 stays shown as typed and keeps them closed; 1 opens
// them and is reprinted at every pass; a slope above 60 closes all but S,
// L and AL.
TEST_F(DorpelinRun, RoofAndChordTypeGates)
{
    const struct {
        const char* what;
        std::string keys;
        int row;
        const char* shown; // at column 69
    } cases[] = {
        {"PMC before TP", "PMC\n10\n", 9, " 0 "},
        {"OK before TP", "OK\n", 5, " 0 "},
        {"TP of 3", "TP\n3\nTC\n1\nPMC\n10\n", 7, "? 3"},
        {"closed by TP of 3", "TP\n3\nTC\n1\nPMC\n10\n", 9, " 0 "},
        {"TP of 1, reprinted", "TP\n1\n", 7, " 1 "},
        {"TC still 0", "TP\n1\nPMC\n10\n", 9, " 0 "},
        {"both open", "TP\n1\nTC\n2\nPMC\n10\n", 9, "? 10"},
        {"TC reprinted", "TP\n1\nTC\n2\nPMC\n10\n", 8, " 2 "},
        {"TP back to 0", "TP\n1\nTC\n2\nTP\n0\nPMC\n10\n", 9, " 0 "},
        {"AL of 60.5", "TP\n1\nTC\n1\nAL\n60.5\nPMC\n10\nL\n7\n", 9, " 0 "},
        {"L still taken", "TP\n1\nTC\n1\nAL\n60.5\nPMC\n10\nL\n7\n", 5, "? 7"},
        {"AL of 60", "TP\n1\nTC\n1\nAL\n60\nPMC\n10\n", 9, "? 10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(opening + c.keys), 3) << c.what;
        EXPECT_EQ(screenAt(c.row, 69, std::string(c.shown).size()), c.shown) << c.what;
        EXPECT_EQ(screenAt(2, 1, 77), title) << c.what;
    }
    // "OK" with AL, PE, HN and VV at 0 computes; with SMC at 0 it does not.
    Inputs calm;
    calm.AL = calm.PE = calm.HN = calm.VV = "0";
    EXPECT_EQ(run(opening + calm.keys() + "OK\n"), 3);
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "SMC\n0\nOK\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), title);
}

// Each stop message at row 5, column 15; Enter brings the data-entry screen
// back with every value kept; no report, no menu.
TEST_F(DorpelinRun, StopMessagesGoBackToTheDataEntryScreen)
{
    auto with = [](Inputs in, std::string Inputs::*field, const char* value) {
        in.*field = value;
        return in;
    };
    Inputs longSpan = with(with(with(Inputs{}, &Inputs::SEP, "14"), &Inputs::HV, "20"), &Inputs::LO, "20");
    const struct {
        const char* what;
        Inputs inputs;
        std::string tablas; // "" keeps the installed TABLAS.DAT
        std::string text;
        int row;
        const char* value; // at row `row`, column 69, after Enter
    } cases[] = {
        {"no bar stiff enough", with(Inputs{}, &Inputs::LO, "200"), "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 12, " 200 "},
        {"no angle stiff enough", with(angles(), &Inputs::LO, "200"), "",
         "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 12, " 200 "},
        {"no bar with the area", Inputs{}, "40",
         "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR", 8, " 1 "},
        {"too slender", with(Inputs{}, &Inputs::LO, "60"), "",
         "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", 12, " 60 "},
        {"no bar for the tension", longSpan, "",
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 10, " 14 "},
        {"no angle for the tension", with(longSpan, &Inputs::TC, "2"), "",
         "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 8, " 2 "},
    };
    for (const auto& c : cases) {
        if (!c.tablas.empty()) {
            std::string table;
            for (int s = 100; s <= 150; ++s)
                table += std::to_string(s) + "," + c.tablas + "\r\n";
            writeFile(drive / "QUELTARO" / "TABLAS.DAT", table);
        }
        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\n"), 3) << c.what;
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text) << c.what;
        EXPECT_EQ(screenAt(6, 1, 2), "? ") << c.what;

        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\n\n"), 3) << c.what;
        EXPECT_EQ(screenAt(2, 1, 77), title) << c.what;
        EXPECT_EQ(screenAt(4, 40, 6), "NAVE 1") << c.what;
        EXPECT_EQ(screenAt(c.row, 69, std::string(c.value).size()), c.value) << c.what;
        EXPECT_FALSE(fs::exists(reportPath())) << c.what;
        EXPECT_FALSE(menuStarted()) << c.what;
        layTablas();
    }
}

// A stop in the lattice's sizing (SEP = 12, HV = 150: no bar has the
// inertia) leaves the lattice's switch to round bars set; the next pass
// still sizes the angle chords as angles.
TEST_F(DorpelinRun, AngleChordsStayAnglesAfterAStopInTheLattice)
{
    Inputs deep = angles();
    deep.SEP = "12", deep.HV = "150";
    const std::string keys = opening + deep.keys() + "OK\n";
    EXPECT_EQ(run(keys), 3);
    EXPECT_EQ(screenRow(5, 15), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(run(keys + "\nSEP\n6\nHV\n30\nOK\n"), 3);
    EXPECT_EQ(screenRow(9, 15), "CORDONES SUPERIORES DE: 1.032  cm2");
    EXPECT_EQ(screenRow(10, 15), "CORDON INFERIOR DE: 1.032 cm2");
}

// "S" (or anything but "N") at the first question goes back with the values
// kept; the next "OK" gives the same results and report.
TEST_F(DorpelinRun, RedimensionComesBackWithTheValuesKept)
{
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), title);
    EXPECT_EQ(screenAt(13, 69, 4), " 30 ");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nS\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden("round_bar_chords.txt"));
}

// "S" at the prompt and a declined report hand over at once; the file of an
// earlier report stays as it was.
TEST_F(DorpelinRun, LeavingWithoutAReport)
{
    writeFile(reportPath(), "earlier report\r\n");
    EXPECT_EQ(run(opening + "S\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nN\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), "earlier report\r\n");
}

// Without MENU.exe: after a declined report, Yes in the dialog ends the
// program with its prompt and writes nothing; after the report, the file
// holds one body, whole.
TEST_F(DorpelinRun, AMissingMenuNeverWritesASecondBody)
{
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nN\ny" + "x"), 0);
    EXPECT_EQ(screenAt(25, 1, 25), "Press any key to continue");
    EXPECT_FALSE(fs::exists(reportPath()));
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(screenAt(25, 1, 25), "Press any key to continue");
    EXPECT_EQ(report(), golden("round_bar_chords.txt"));
}

// Without TABLAS.DAT the lattice's lookup raises "File not found"; after
// Yes the pass is abandoned and the data-entry screen comes back.
TEST_F(DorpelinRun, AMissingBucklingTableAbandonsThePass)
{
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\ny"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), title);
    EXPECT_EQ(screenAt(12, 69, 4), " 30 ");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn"), 1);
    EXPECT_FALSE(menuStarted());
}

} // namespace

namespace {

// Negative weights with no snow or wind leave a negative end shear: the cube
// root of the rungs' diameter raises "Illegal function call", named by the
// block that works it out.
TEST_F(DorpelinRun, ANegativeRungBaseNamesItsBlock)
{
    Inputs in;
    in.PC = "-200", in.PE = "0", in.HN = "0", in.VV = "0";
    EXPECT_EQ(run(opening + in.keys() + "OK\nn"), 1);
    const std::string shown = readFile(screens / "DORPELIN.txt");
    EXPECT_NE(shown.find("Unhandled Error #5"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Line: 225"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Illegal function call"), std::string::npos) << shown;
    EXPECT_FALSE(menuStarted());
}

// A very strong steel over a long span, rungs 1 cm apart: every member is
// sized, but the actual deflection is no 16-bit whole number.  Its Overflow
// names the deflection row's block, not the rungs' 225 before it.
TEST_F(DorpelinRun, AnOverflowOnTheResultsScreenNamesItsRow)
{
    Inputs in;
    in.SEP = "100", in.FY = "100000000", in.LO = "1";
    const std::string keys = opening + in.keys() + "OK\n";
    EXPECT_EQ(run(keys), 3);
    EXPECT_EQ(screenAt(10, 30, 20), "Unhandled Error #6  ");
    EXPECT_EQ(screenAt(12, 30, 20), "Line: 840           ");
    EXPECT_EQ(run(keys + "y"), 3);
    EXPECT_EQ(screenRow(14, 15), "FLECHA ADMITIDA (mm)  400 FLECHA ACTUAL:(mm) 0");
}

// Without MENU.exe the hand-over after the report shows its dialog under
// the block of the body written: 4099 after round-bar chords, 4130 after
// angle chords.
TEST_F(DorpelinRun, TheHandOverAfterTheReportNamesItsBody)
{
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        Inputs inputs;
        const char* line;
    } cases[] = {{Inputs{}, "Line: 4099          "}, {angles(), "Line: 4130          "}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(opening + c.inputs.keys() + "OK\nN\nS\n"), 3) << c.line;
        EXPECT_EQ(screenAt(10, 30, 20), "Unhandled Error #53 ") << c.line;
        EXPECT_EQ(screenAt(12, 30, 20), c.line);
    }
}

} // namespace
