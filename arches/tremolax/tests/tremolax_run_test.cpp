// TREMOLAX run headless on a scratch drive: from the name screen to the
// report and back to the menu, through its gate, its zero checks, each stop
// message with the values kept, and the hand-overs.
#include "common/testing/calculator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using calculator_test::readFile;

namespace {

const char* const reportName = "ARCO DE 2 CORDONES PERFILES.TXT";

// The worked arch: span 20 m, slope 30, the loads of the worked analysis.
struct Inputs {
    std::string HP = "45", LO = "60", FY = "2530";

    std::string keys() const {
        return "L\n20\nAL\n30\nH\n6\nPV\n20\nPMC\n10\nSEP\n5\nNV\n10\nLO\n" + LO + "\nHP\n" + HP + "\nFY\n" + FY +
               "\nPA\n15\nPE\n100\nHN\n.5\nVV\n100\n";
    }
};
Inputs girder(const char* HP, const char* LO, const char* FY = "2530") { return {HP, LO, FY}; }

const std::string opening = "ARCO 1\n3\n";

class TremolaxRun : public ::testing::Test, protected calculator_test::CalculatorRun {
protected:
    TremolaxRun() : CalculatorRun("TREMOLAX", reportName) {}

    std::string golden() const { return readFile(fs::path(GOLDEN_DIR) / "TREMOLAX.TXT"); }
};

TEST_F(TremolaxRun, FromTheNameScreenToTheReportAndTheMenu) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\n"), 0);
    EXPECT_TRUE(menuStarted());
    ASSERT_FALSE(golden().empty());
    EXPECT_EQ(report(), golden());
    EXPECT_EQ(reportAtMenu(), golden()) << "the whole report is on disk before the menu starts";
    // The results screen as the menu took over.
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenRow(4, 8), "PERALTE DEL ARCO:  45 cm");
    EXPECT_EQ(screenRow(5, 8), "SEPARACION DE PUNTOS SOLDADOS: 60 cm");
    EXPECT_EQ(screenRow(6, 8), "CORDON SUPERIOR PERFIL U 50x25x2");
    EXPECT_EQ(screenRow(7, 8), "CORDON INFERIOR PERFIL U 50x25x3");
    EXPECT_EQ(screenRow(8, 8), "RETICULADO PERFIL C      50x25x15x2");
    EXPECT_EQ(screenRow(9, 8), "ADOPTAR CORDONES DE:50x25x3");
    EXPECT_EQ(screenRow(10), "");
    EXPECT_EQ(screenRow(11, 8), "EL ARCO ESTA APOYADO EN COLUMNAS DE HoAo O METALICAS A CALCULAR");
    EXPECT_EQ(screenAt(19, 8, 26), "QUIERES REDIMENSIONAR? S/N");
    EXPECT_EQ(screenAt(20, 8, 21), "QUIERES IMPRIMIR? S/N");
}

TEST_F(TremolaxRun, TheDataEntryScreen) {
    EXPECT_EQ(run("ARCO\n1\n"), 3);
    const struct {
        int row;
        const char* text;
    } rows[] = {
        {2, "   DIMENSIONAMIENTO DE ARCOS DE SECCION CONSTANTE PERFILES U   LRFD   DATOS"},
        {4, "   DATOS GENERALES:           ARCHIVO: ARCO"},
        {5, "   LUZ DEL ARCO      ..............................(m)        L =    0"},
        {6, "   PENDIENTE DE LA CUBIERTA  (SIEMPRE 30º)  .......(grados)  AL =    0"},
        {10, "   SEPARACION ENTRE ARCOS  .......................(m)       SEP =    0"},
        {13, "   PERALTE DEL ARCO ENTRE L(cm)/60 Y L(cm)/40  ....(cm)      HP =    0"},
        {14, "   DATOS DEL MATERIAL:"},
        {17, "   PESO DEL ARCO INCLUYENDO ACCESORIOS ............(Kg/m2)   PA =    0"},
        {20, "   VELOCIDAD ESTADISTICA DE VIENTO  ...............(Km/hr)   VV =    0"},
        {22, "         ESCRIBA LA VARIABLE A MODIFICAR     (FINALIZA = OK)    =  ?"},
        {23, "         SOLO CERO NIEVE Y VIENTO            (S PARA SALIR )"},
    };
    for (const auto& r : rows) EXPECT_EQ(screenRow(r.row), r.text) << r.row;
}

// Until AL is exactly 30 only "S", "L" and "AL" are taken, "OK" included.
TEST_F(TremolaxRun, OnlyASlopeOfExactly30OpensTheOtherNames) {
    for (const char* AL : {"29.99", "30.01"}) {
        EXPECT_EQ(run(opening + "AL\n" + AL + "\nH\n6\nL\n20\n"), 3) << AL;
        EXPECT_EQ(screenAt(6, 69, 7), std::string("? ") + AL) << AL;
        EXPECT_EQ(screenAt(7, 69, 3), " 0 ") << AL;
        EXPECT_EQ(screenAt(5, 69, 4), "? 20") << AL;
    }
    EXPECT_EQ(run(opening + "AL\n30\nH\n6\n"), 3);
    EXPECT_EQ(screenAt(7, 69, 3), "? 6");
    // Every input set, then the slope changed: "OK" brings the prompt back.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "AL\n31\nOK\n"), 3);
    EXPECT_EQ(screenAt(22, 68, 2), "? ");
    EXPECT_EQ(screenRow(1).find("RESULTADOS"), std::string::npos);
}

TEST_F(TremolaxRun, ZeroChecksNamePaButLetSnowAndWindBeZero) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "PA\n0\nOK\n"), 3);
    EXPECT_EQ(screenAt(22, 68, 2), "? ");
    EXPECT_EQ(screenAt(17, 69, 3), "? 0");
    // "PP" is no input of this screen.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "PP\n"), 3);
    EXPECT_EQ(screenAt(22, 68, 2), "? ");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "PE\n0\nHN\n0\nVV\n0\nOK\n"), 3);
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
}

// After "redimension" the same inputs give the same pass.
TEST_F(TremolaxRun, EveryRedimensionAnswerButNGoesBackAndTheSamePassFollows) {
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nn\nOK\n\nOK\nS\nOK\nN\nS\n"), 0);
    EXPECT_EQ(report(), golden());
}

TEST_F(TremolaxRun, APrintAnswerOtherThanSLeavesWithoutAReport) {
    calculator_test::writeFile(reportPath(), "earlier report\r\n");
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\ns\n"), 0);
    EXPECT_TRUE(menuStarted());
    EXPECT_EQ(report(), "earlier report\r\n");
}

struct StopCase {
    const char* name;
    Inputs inputs;
    const char* text;
};

TEST_F(TremolaxRun, EachStopMessageReturnsToTheDataEntryWithTheValuesKept) {
    const StopCase cases[] = {
        // The lower chord needs 13.5 cm2, more than 200x50x4 has.
        {"no area", girder("5", "60"), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"},
        {"no inertia", girder("45", "400"), "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"},
        {"buckling", girder("200", "100", "400"), "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR"},
        {"slender", girder("400", "150"), "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR"},
    };
    for (const StopCase& c : cases) {
        const std::string keys = opening + c.inputs.keys() + "OK\n";
        EXPECT_EQ(run(keys), 3) << c.name;
        EXPECT_EQ(screenRow(5), std::string(14, ' ') + c.text) << c.name;
        EXPECT_EQ(screenRow(6), "?") << c.name;
        EXPECT_FALSE(fs::exists(reportPath())) << c.name;
        // Enter: the data-entry screen again, every value as typed.
        EXPECT_EQ(run(keys + "\n"), 3) << c.name;
        EXPECT_EQ(screenAt(2, 1, 40), "   DIMENSIONAMIENTO DE ARCOS DE SECCION ") << c.name;
        EXPECT_EQ(screenAt(4, 40, 6), "ARCO 1") << c.name;
        EXPECT_EQ(screenRow(12, 69), " " + c.inputs.LO) << c.name;
        EXPECT_EQ(screenRow(13, 69), " " + c.inputs.HP) << c.name;
        EXPECT_EQ(screenRow(15, 69), " " + c.inputs.FY) << c.name;
        EXPECT_EQ(screenRow(17, 69), " 15") << c.name;
        // Back at the worked girder the next pass gives the worked report.
        EXPECT_EQ(run(keys + "\nHP\n45\nLO\n60\nFY\n2530\nOK\nN\nS\n"), 0) << c.name;
        EXPECT_EQ(report(), golden()) << c.name;
        fs::remove(reportPath());
    }
}

// A deep girder with a short panel puts the lower chord and the lattice in
// the buckling band: each keeps the row its inertia found.
TEST_F(TremolaxRun, TheBucklingBandKeepsTheInertiaRows) {
    EXPECT_EQ(run(opening + girder("200", "100").keys() + "OK\n"), 3);
    EXPECT_EQ(screenAt(1, 32, 10), "RESULTADOS");
    EXPECT_EQ(screenRow(7, 8), "CORDON INFERIOR PERFIL U 50x25x2");
    EXPECT_EQ(screenRow(8, 8), "RETICULADO PERFIL C      80x40x15x2");
}

// A missing table: after Yes in its dialog the data-entry screen comes back
// with the values kept; no stop screen, no made-up coefficient.
TEST_F(TremolaxRun, AMissingBucklingTableGoesBackToTheDataEntry) {
    fs::remove(drive / "QUELTARO" / "TABLAS.DAT");
    const std::string band = opening + girder("200", "100").keys() + "OK\n";
    EXPECT_EQ(run(band + "n"), 1);
    EXPECT_EQ(run(band + "y"), 3);
    EXPECT_EQ(screenAt(2, 1, 40), "   DIMENSIONAMIENTO DE ARCOS DE SECCION ");
    EXPECT_EQ(screenRow(13, 69), " 200");
    EXPECT_EQ(screenAt(22, 68, 2), "? ");
    EXPECT_FALSE(menuStarted());
}

// "S" names the menu with a capital drive letter, the other hand-overs with
// a small one: both find it, whatever the case of its file name.
TEST_F(TremolaxRun, EveryHandOverFindsTheMenu) {
    fs::rename(drive / "QUELTARO" / "MENU.exe", drive / "QUELTARO" / "menu.EXE");
    const std::string ways[] = {"S\n", Inputs{}.keys() + "OK\nN\nX\n", Inputs{}.keys() + "OK\nN\nS\n"};
    for (const std::string& way : ways) {
        fs::remove(screens / "started.txt");
        EXPECT_EQ(run(opening + way), 0) << way;
        EXPECT_EQ(started(), "menu.EXE\n") << way;
    }
    EXPECT_EQ(report(), golden());
}

// Without the menu: the dialog names the block of each hand-over; after the
// report the report is whole on disk and written once.
TEST_F(TremolaxRun, AMissingMenu) {
    fs::remove(drive / "QUELTARO" / "MENU.exe");
    const struct {
        std::string keys;
        const char* block;
    } ways[] = {
        {"S\n", "Line: 63 "},
        {Inputs{}.keys() + "OK\nN\nX\n", "Line: 1170 "},
        {Inputs{}.keys() + "OK\nN\nS\n", "Line: 4099 "},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(run(opening + way.keys + "n"), 1) << way.block;
        bool shown = false;
        for (int row = 1; row <= 25; ++row) shown = shown || screenRow(row).find(way.block) != std::string::npos;
        EXPECT_TRUE(shown) << way.block;
    }
    // At the prompt Yes brings the prompt back.
    EXPECT_EQ(run(opening + "S\ny" + "S\nn"), 1);
    // After the report Yes ends the program: no second body.
    EXPECT_EQ(run(opening + Inputs{}.keys() + "OK\nN\nS\ny" + "x"), 0);
    EXPECT_EQ(screenAt(25, 1, 25), "Press any key to continue");
    EXPECT_EQ(report(), golden());
}

} // namespace
