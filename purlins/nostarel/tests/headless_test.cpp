// NOSTAREL run headless from its name screen to the report of either body,
// through its stop messages and back to the menu (a stand-in that marks its
// start).
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;
using calculator_test::writeFile;

namespace {

const char* const reportName = "CORREAS TRIANGULARES .TXT";
const std::string opening = "NAVE 1\n3\n";
const char* const title = "   DIMENSIONAMIENTO DE VIGUETAS DE TRES RETICULADOS           LRFD   DATOS   ";

// The inputs of the worked purlin in screen order, TP and TC first.
std::string inputs(const std::string& TC = "1", const std::string& LO = "30", const std::string& SEP = "6",
                   const std::string& HV = "30")
{
    return "L\n20\nAL\n15\nTP\n1\nTC\n" + TC + "\nPMC\n10\nSEP\n" + SEP + "\nSMC\n1.5\nLO\n" + LO + "\nHV\n" + HV +
           "\nFY\n2530\nPC\n5\nPE\n100\nHN\n.3\nVV\n100\n";
}

std::string golden(const char* name) { return readFile(fs::path(NOSTAREL_GOLDEN_DIR) / name); }

class NostarelRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    NostarelRun() : CalculatorRun("NOSTAREL", reportName) {}
};

// Both chord types from the name screen to the report, on disk and closed
// when the menu starts; the results rows 6 to 12, rows 13 and 14 empty, the
// questions on 15 and 16.
TEST_F(NostarelRun, BothChordTypesFromTheNameScreenToTheReport)
{
    const struct {
        const char* TC;
        const char* golden;
        const char* chords[3];
        const char* deflection;
    } cases[] = {
        {"1", "round_bar_chords.txt",
         {"CORDONES SUPERIORES DE: 9.53 mm", "CORDON INFERIOR DE: 9.53 mm", "RETICULADO DE: 9.53 mm"},
         "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 16"},
        {"2", "angle_chords.txt",
         {"CORDONES SUPERIORES DE: 1.032  cm2", "CORDON INFERIOR DE: 1.032 cm2", "RETICULADO DE: 9.53 mm"},
         "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 11"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(opening + inputs(c.TC) + "OK\nN\nS\n"), 0) << c.TC;
        EXPECT_TRUE(menuStarted());
        const std::string expected = golden(c.golden);
        ASSERT_FALSE(expected.empty()) << c.golden;
        EXPECT_EQ(report(), expected) << c.TC;
        EXPECT_EQ(reportAtMenu(), expected) << c.TC;
        EXPECT_EQ(screenRow(6, 15), "PERALTE DE LA VIGUETA:  30 cm");
        EXPECT_EQ(screenRow(7, 15), "SEPARACION DE CORDONES SUPERIORES: 18 cm");
        EXPECT_EQ(screenRow(8, 15), "SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR: 30 cm");
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(screenRow(9 + k, 15), c.chords[k]) << c.TC;
        EXPECT_EQ(screenRow(12, 15), c.deflection);
        EXPECT_EQ(screenRow(13, 15), "");
        EXPECT_EQ(screenRow(14, 15), "");
        EXPECT_EQ(screenRow(15, 15), "QUIERES REDIMENSIONAR? S/N    ? N");
        EXPECT_EQ(screenRow(16, 15), "QUIERES IMPRIMIR? S/N         ? S");
    }
}

// The data-entry screen's own title and label of LO, DORPELIN's gates.
TEST_F(NostarelRun, DataEntryScreenAndGates)
{
    EXPECT_EQ(run(opening + "LO\n30\n"), 3);
    EXPECT_EQ(screenAt(2, 1, 77), title);
    EXPECT_EQ(screenRow(12), "   SEPARACION DE PUNTOS SOLDADOS RET. SUPERIOR ....(cm)      LO =    0");
    EXPECT_EQ(run(opening + "TP\n1\nTC\n2\nLO\n30\n"), 3);
    EXPECT_EQ(screenAt(12, 69, 4), "? 30");
    EXPECT_EQ(screenAt(8, 69, 3), " 2 ");
}

// Stop messages: a slender bottom chord under uplift (LO = 60) and an
// angle bottom chord that no angle carries; Enter brings the screen back
// with the values kept.
TEST_F(NostarelRun, StopMessagesGoBackToTheDataEntryScreen)
{
    const struct {
        std::string keys, text;
        int row;
        const char* value;
    } cases[] = {
        {inputs("1", "60"), "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", 12, " 60 "},
        {inputs("2", "20", "14", "20"), "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 10, " 14 "},
        {inputs("1", "300"), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", 12, " 300 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(opening + c.keys + "OK\n"), 3) << c.text;
        EXPECT_EQ(screenAt(5, 15, c.text.size()), c.text);
        EXPECT_EQ(run(opening + c.keys + "OK\n\n"), 3) << c.text;
        EXPECT_EQ(screenAt(2, 1, 77), title);
        EXPECT_EQ(screenAt(c.row, 69, std::string(c.value).size()), c.value) << c.text;
        EXPECT_FALSE(fs::exists(reportPath()));
        EXPECT_FALSE(menuStarted());
    }
}

// The hand-overs: "S" at the prompt, a declined report, and without
// MENU.exe the end-of-program prompt after the report, with one body.
TEST_F(NostarelRun, HandOversAndAMissingMenu)
{
    writeFile(reportPath(), "earlier report\r\n");
    EXPECT_EQ(run(opening + "S\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(run(opening + inputs() + "OK\nN\nX\n"), 0);
    EXPECT_EQ(report(), "earlier report\r\n");

    fs::remove(drive / "QUELTARO" / "MENU.exe");
    EXPECT_EQ(run(opening + inputs("2") + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(screenAt(25, 1, 25), "Press any key to continue");
    EXPECT_EQ(report(), golden("angle_chords.txt"));
}

// A very strong steel over a long span, weld points 1 cm apart: every
// member is sized, but the actual deflection is no 16-bit whole number.  Its
// Overflow names the deflection row's block, with either kind of chord.
TEST_F(NostarelRun, AnOverflowOnTheResultsScreenNamesItsRow)
{
    for (const char* TC : {"1", "2"}) {
        const std::string keys = opening + inputs(TC, "1", "100") + "FY\n100000000\nOK\n";
        EXPECT_EQ(run(keys), 3) << TC;
        EXPECT_EQ(screenAt(10, 30, 20), "Unhandled Error #6  ") << TC;
        EXPECT_EQ(screenAt(12, 30, 20), "Line: 840           ") << TC;
        EXPECT_EQ(run(keys + "y"), 3) << TC;
        EXPECT_EQ(screenRow(12, 15), "FLECHA ADMITIDA (mm)  400 FLECHA ACTUAL:(mm) 0") << TC;
    }
}

// Without MENU.exe the hand-over after the report shows its dialog under
// DORPELIN's block of the body written: 4099 after round-bar chords, 4130
// after angle chords.
TEST_F(NostarelRun, TheHandOverAfterTheReportNamesItsBody)
{
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        const char* TC;
        const char* line;
    } cases[] = {{"1", "Line: 4099          "}, {"2", "Line: 4130          "}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(opening + inputs(c.TC) + "OK\nN\nS\n"), 3) << c.TC;
        EXPECT_EQ(screenAt(10, 30, 20), "Unhandled Error #53 ") << c.TC;
        EXPECT_EQ(screenAt(12, 30, 20), c.line);
    }
}

} // namespace
