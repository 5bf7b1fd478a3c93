// MIRAXOLD run headless from its name screen to the report and the menu,
// through each stop message, each answer of the results screen and the
// command "S".  The menu is a stub that marks its start.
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
    const char* PV = "30";
    const char* PMC = "10";
    const char* SEP = "5";
    const char* NV = "10";
    const char* LO = "40";
    const char* HP = "60";
    const char* FY = "2530";
    const char* PP = "15";
    const char* PE = "150";
    const char* HN = "0.5";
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

// Small light frames that reach each band of the compression sizing.
Inputs lightFrame(const char* L, const char* LO, const char* FY) {
    Inputs in;
    in.L = L, in.H = "4", in.PV = "5", in.PMC = "1", in.SEP = "4", in.NV = "4", in.LO = LO, in.HP = "20";
    in.FY = FY, in.PP = "5", in.PE = "0", in.HN = "0", in.VV = "0";
    return in;
}

const std::string opening = "NAVE 1\n3\n";

class MiraxoldHeadless : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    MiraxoldHeadless() : CalculatorRun("MIRAXOLD", "PORTICO DE SECCION CONSTANTE PERFILES .TXT") {}

    int run(const std::string& keys) { return CalculatorRun::run(keys, std::chrono::seconds(60)); }
    // Row r from column `column` on (cells, not bytes), trailing blanks cut.
    std::string row(int r, int column = 1) const { return screenRow(r, column); }
    // The golden report stands beside this file.
    std::string golden() const { return readFile(MIRAXOLD_GOLDEN_REPORT); }
};

TEST_F(MiraxoldHeadless, FromTheNameScreenToTheReportAndTheMenu) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    const std::string written = report();
    EXPECT_EQ(written, golden());
    int lines = 0;
    for (std::size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 52);
    // The screen as the menu took over: the results.
    EXPECT_EQ(row(1).substr(31, 10), "RESULTADOS");
    EXPECT_EQ(row(6).substr(7), "CORDON SUPERIOR PERFIL U 200x50x4");
    EXPECT_EQ(row(21).substr(7, 21), "QUIERES IMPRIMIR? S/N");
}

TEST_F(MiraxoldHeadless, TheDataEntryScreenShowsTheValuesAtColumn69) {
    EXPECT_EQ(run(opening + "L\n20\nAL\n75\nH\n6\nOK\n"), 3);
    EXPECT_FALSE(menuStarted());
    EXPECT_EQ(row(4), "   DATOS GENERALES:           ARCHIVO: NAVE 1");
    EXPECT_EQ(row(5, 69), "? 20"); // the answer as typed, not redrawn
    EXPECT_EQ(row(6, 69), "? 75");
    EXPECT_EQ(row(7, 69), " 0"); // H refused while AL is above 60
    EXPECT_EQ(row(22).substr(9, 31), "ESCRIBA LA VARIABLE A MODIFICAR");
}

struct StopCase {
    const char* name;
    Inputs inputs;
    const char* text;
};

TEST_F(MiraxoldHeadless, EachStopMessageReturnsToTheDataEntryWithTheValuesKept) {
    Inputs noProfile; // the top chord needs more area than 200x50x4 has
    noProfile.HP = "40";
    Inputs noInertia;
    noInertia.LO = "400";
    const StopCase cases[] = {
        {"no area", noProfile, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"},
        {"no inertia", noInertia, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"},
        {"buckling", lightFrame("6", "80", "400"), "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR"},
        {"slender", lightFrame("6", "120", "2530"), "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR"},
    };
    for (const StopCase& c : cases) {
        const std::string keys = opening + c.inputs.keys() + "OK\n";
        EXPECT_EQ(run(keys), 3) << c.name;
        EXPECT_EQ(row(5), std::string(14, ' ') + c.text) << c.name;
        EXPECT_EQ(row(6), "?") << c.name; // "? " and the answer awaited
        // Enter: the data-entry screen again, every value as typed.
        EXPECT_EQ(run(keys + "\n"), 3) << c.name;
        EXPECT_EQ(row(2).substr(0, 40), "   DIMENSIONAMIENTO DE PORTICOS DE SECCI") << c.name;
        EXPECT_EQ(row(12, 69), std::string(" ") + c.inputs.LO) << c.name;
        EXPECT_EQ(row(15, 69), std::string(" ") + c.inputs.FY) << c.name;
    }
}

TEST_F(MiraxoldHeadless, APassAfterStopMessagesGivesTheSameReport) {
    Inputs first;
    first.HP = "40";
    EXPECT_EQ(run(opening + first.keys() + "OK\n\nOK\nanswer\nOK\n\nHP\n60\nOK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), golden());
}

TEST_F(MiraxoldHeadless, EveryRedimensionAnswerButNGoesBackAndTheSamePassFollows) {
    const std::string again = "OK\n";
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn\n" + again + "\n" + again + "S\n" + again + "NO\n" + again +
                  "N\nS\n"),
              0);
    EXPECT_EQ(report(), golden());
}

TEST_F(MiraxoldHeadless, APrintAnswerOtherThanSLeavesWithoutAReport) {
    std::ofstream(reportPath(), std::ios::binary) << "earlier report\r\n";
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\ns\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), "earlier report\r\n");
}

TEST_F(MiraxoldHeadless, TheCommandSHandsOverAtOnce) {
    EXPECT_EQ(run("\n\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
}

TEST_F(MiraxoldHeadless, TheBucklingBandReadsTheTable) {
    // The top chord's slenderness is about 119: the pair of 118 decides.
    EXPECT_EQ(run(opening + lightFrame("10", "150", "2530").keys() + "OK\n"), 3);
    EXPECT_EQ(row(1).substr(31, 10), "RESULTADOS");
    EXPECT_EQ(row(6).substr(7), "CORDON SUPERIOR PERFIL U 80x40x2");
}

// A missing table: after Yes in its dialog the data-entry screen comes back
// (no stop screen, no made-up coefficient); the values are kept.
TEST_F(MiraxoldHeadless, AMissingBucklingTableGoesBackToTheDataEntry) {
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    EXPECT_EQ(run(opening + lightFrame("10", "150", "2530").keys() + "OK\ny"), 3);
    EXPECT_EQ(row(2).substr(0, 40), "   DIMENSIONAMIENTO DE PORTICOS DE SECCI");
    EXPECT_EQ(row(12, 69), " 150");
    EXPECT_FALSE(menuStarted());
}

TEST_F(MiraxoldHeadless, AMissingMenu) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    // At the prompt: Yes brings the prompt back, No ends the program.
    EXPECT_EQ(run(opening + "S\ny" + "S\nn"), 1);
    // After a declined report: the end-of-program prompt.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nX\ny" + "x"), 0);
    EXPECT_EQ(row(25).substr(0, 25), "Press any key to continue");
    // After the report: the report is whole on disk, then the same prompt.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(report(), golden());
}

} // namespace
