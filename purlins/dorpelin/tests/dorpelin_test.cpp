#include "purlins/dorpelin/dorpelin.h"

#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dorpelin {
namespace {

std::string text(const common::LineItems& items) { return common::lineText(items); }

// The lines' items once the variables hold the given chords: the member
// design's own values, set by hand.
Dorpelin designed(float TC, float ACS, float ACI, float AR)
{
    Dorpelin v;
    v.PI = 3.1416f, v.TC = TC, v.ACS = ACS, v.ACI = ACI, v.AR = AR;
    v.HV = 30, v.SMV = 18.3f, v.LO = 30, v.DM = 1.320403f, v.SEP = 6, v.MAY = 117.3879f, v.IX = 1015.425f;
    return v;
}

// Round-bar chords show diameters (1.267 cm2 as 12.7, 0.317 as 6.35, 5.067
// as 25.4, a short column's computed area as its own diameter); angle
// chords their areas as stored, " cm2" after the top chords, "cm2" after the
// bottom one; the lattice, rungs and stiffeners are round bars in both.
TEST(DorpelinResults, ChordsByTheirType)
{
    const struct {
        float TC, ACS, ACI, AR;
        const char *top, *bottom, *lattice;
    } cases[] = {
        {1, 1.267f, 0.317f, 5.067f, "CORDONES SUPERIORES DE: 12.7 mm", "CORDON INFERIOR DE: 6.35 mm",
         "RETICULADO DE: 25.4 mm"},
        {1, 3.9670496f, 2.850f, 1.267f, "CORDONES SUPERIORES DE: 22.47 mm", "CORDON INFERIOR DE: 19.05 mm",
         "RETICULADO DE: 12.7 mm"},
        {2, 2.194f, 1.935f, 0.713f, "CORDONES SUPERIORES DE: 2.194  cm2", "CORDON INFERIOR DE: 1.935 cm2",
         "RETICULADO DE: 9.53 mm"},
        {2, 1.46708715f, 1.032f, 0.317f, "CORDONES SUPERIORES DE: 1.467087  cm2", "CORDON INFERIOR DE: 1.032 cm2",
         "RETICULADO DE: 6.35 mm"},
    };
    for (const auto& c : cases) {
        const common::ResultsScreen screen = resultsScreen(designed(c.TC, c.ACS, c.ACI, c.AR));
        ASSERT_EQ(screen.lines.size(), 9u);
        for (std::size_t k = 0; k < screen.lines.size(); ++k) {
            EXPECT_EQ(screen.lines[k].row, int(k) + 6);
            EXPECT_EQ(screen.lines[k].column, 15);
        }
        EXPECT_EQ(text(screen.lines[3].items), c.top) << c.ACS;
        EXPECT_EQ(text(screen.lines[4].items), c.bottom) << c.ACS;
        EXPECT_EQ(text(screen.lines[5].items), c.lattice) << c.ACS;
        EXPECT_EQ(text(screen.lines[7].items), std::string("RIGIDIZADORES CADA 60 CM DE:") + (c.lattice + 14));
        EXPECT_EQ(screen.questionRow, 15);
        EXPECT_EQ(screen.questionColumn, 15);
    }
}

// The worked forces' rows: the depth, the whole chord spacing, the rung
// spacing, the rung diameter DM*10 to hundredths, the deflection (SEP^4:
// 1296*62.004*0.1173879/1015.425 = 9.29, shown as 9).
TEST(DorpelinResults, TheOtherRows)
{
    const common::ResultsScreen screen = resultsScreen(designed(1, 1.267f, 1.979f, 1.267f));
    EXPECT_EQ(text(screen.lines[0].items), "PERALTE DE LA VIGUETA:  30 cm");
    EXPECT_EQ(text(screen.lines[1].items), "SEPARACION DE CORDONES SUPERIORES: 18 cm");
    EXPECT_EQ(text(screen.lines[2].items), "SEPARACION DE MONTANTES(TRAVESAÑOS): 30 cm");
    EXPECT_EQ(text(screen.lines[6].items), "DIAMETRO DE TRAVESAÑOS: 13.2 mm");
    EXPECT_EQ(text(screen.lines[8].items), "FLECHA ADMITIDA (mm)  24 FLECHA ACTUAL:(mm) 9 ");
}

// The report's own lines: the totals by NC*(NARCOS-1), negative with no
// frame, 0 with one; the deflection as on the screen; the signature after
// 44 blanks (round bars) or 45 (angles).
TEST(DorpelinReport, BodiesAndTotals)
{
    const struct {
        float TC, NARCOS;
        const char *purlins, *top, *bottom, *lattice;
        std::size_t signature;
    } cases[] = {
        {1, 3, "   NUMERO DE VIGUETAS TOTALES: 16 ", "   LONGITUD TOTAL DE CORDONES SUPERIORES: 192 m",
         "   LONGITUD TOTAL DE CORDON INFERIOR: 96 m", "   LONGITUD TOTAL DE RETICULADO: 278.4 m", 44},
        {2, 1, "   NUMERO DE VIGUETAS TOTALES: 0 ", "   LONGITUD TOTAL DE CORDONES SUPERIORES: 0 m",
         "   LONGITUD TOTAL DE CORDON INFERIOR: 0 m", "   LONGITUD TOTAL DE RETICULADO: 0 m", 45},
        {1, 0, "   NUMERO DE VIGUETAS TOTALES:-8 ", "   LONGITUD TOTAL DE CORDONES SUPERIORES:-96 m",
         "   LONGITUD TOTAL DE CORDON INFERIOR:-48 m", "   LONGITUD TOTAL DE RETICULADO:-139.2 m", 44},
    };
    for (const auto& c : cases) {
        Dorpelin v = designed(c.TC, 1.267f, 1.979f, 1.267f);
        v.NC = 8, v.NARCOS = c.NARCOS, v.CN = 28.978f, v.PE = 100, v.HN = 0.3f, v.VV = 100, v.FY = 2530;
        v.ANR = 1.10714877f, v.SADMC = 686.9f, v.sizing.SADMT = 2108.33325f;
        const common::Report r = report(v);
        EXPECT_EQ(r.path, "C:\\KORVEN\\CORREAS DE ESCALERILLA Y UN RETICULADO .TXT");
        ASSERT_EQ(r.lines.size(), 40u);
        auto line = [&](int n) { return text(r.lines[n - 1]); };
        for (int n : {1, 2, 3, 4, 6, 9, 11, 16, 18, 36, 37, 38, 39})
            EXPECT_EQ(line(n), "") << n;
        EXPECT_EQ(line(5), " DIMENSIONAMIENTO DE VIGUETAS ESCALERILLA Y RETICULADO");
        EXPECT_EQ(line(7), "   PROYECTO:");
        EXPECT_EQ(line(12), "   CARGA DE NIEVE MAXIMA: 28.98  Kg/m2");
        EXPECT_EQ(line(19), "   LONGITUD DE VIGUETA: 6  m");
        EXPECT_EQ(line(22), "   SEPARACION DE ESCALERILLAS: 30  cm.");
        EXPECT_EQ(line(23), "   ANGULO DE RETICULADO: 63  Grados");
        EXPECT_EQ(line(24), c.TC == 2 ? "   CORDONES SUPERIORES DE: 1.267  cm2" : "   CORDONES SUPERIORES DE: 12.7  mm");
        EXPECT_EQ(line(25), c.TC == 2 ? "   CORDON INFERIOR DE: 1.979 cm2" : "   CORDON INFERIOR DE: 15.87  mm");
        EXPECT_EQ(line(26), "   RETICULADO DE: 12.7  mm");
        EXPECT_EQ(line(27), "   NUMERO DE VIGUETAS POR VANO: 8 ");
        EXPECT_EQ(line(29), "   TENSION ADMISIBLE EN COMPRESION :  687 Kgf/cm2");
        EXPECT_EQ(line(31), "   FLECHA ACTUAL: 9 mm");
        EXPECT_EQ(line(32), c.purlins);
        EXPECT_EQ(line(33), c.top);
        EXPECT_EQ(line(34), c.bottom);
        EXPECT_EQ(line(35), c.lattice);
        EXPECT_EQ(line(40), std::string(c.signature, ' ') + "ENCARGADO O RESPONSABLE");
    }
}

std::vector<int> joined(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Without C:\KORVEN: the opening's "Path not found", then one "Bad file name
// or number" per line, each naming the block that writes its line; each
// body hands over at its own block.
TEST(DorpelinReport, EachDialogNamesTheBlockOfItsLine)
{
    const std::vector<int> opening = {3502, 3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, 3550, 3560, 3560,
                                      3570, 3575, 3580, 3590, 3590, 4000, 4000, 4010, 4020, 4030, 4040, 4050};
    const struct {
        float TC;
        std::vector<int> body;
        int handOver;
    } cases[] = {
        {1, {4060, 4070, 4080, 4081, 4082, 4084, 4086, 4087, 4088, 4089, 4090, 4091, 4091, 4092, 4093, 4094, 4095},
         4099},
        {2, {4100, 4105, 4110, 4111, 4112, 4114, 4116, 4117, 4118, 4119, 4120, 4121, 4121, 4122, 4123, 4124, 4125},
         4130},
    };
    for (const auto& c : cases) {
        const common::Report r = report(designed(c.TC, 1.267f, 1.979f, 1.267f));
        testing_support::TempDrive drive;
        std::filesystem::remove(drive.root() / "KORVEN");
        testing_support::DialogRecorder dialogs;
        common::writeReport(r);
        EXPECT_EQ(dialogs.statements(), joined(opening, c.body)) << c.TC;
        EXPECT_EQ(dialogs.dialogs.front().code, 76);
        EXPECT_EQ(dialogs.dialogs.back().code, 52);
        EXPECT_EQ(r.handOverBlock, c.handOver) << c.TC;
    }
}

// Whole numbers out of range: the chord spacing and the deflection on the
// screen, the same and the two allowable stresses in the report, each
// Overflow named by its own row or line.
TEST(DorpelinOverflow, EachNamesItsRowOrLine)
{
    const struct {
        float TC;
        std::vector<int> lines;
    } cases[] = {{1, {4030, 4084, 4086, 4087}}, {2, {4030, 4114, 4116, 4117}}};
    for (const auto& c : cases) {
        Dorpelin v = designed(c.TC, 1.267f, 1.979f, 1.267f);
        v.SMV = 1e6f, v.SADMC = 1e6f, v.sizing.SADMT = 1e6f, v.IX = 1e-6f;
        testing_support::TempDrive drive;
        testing_support::DialogRecorder dialogs;
        platform::setStatement(225); // the rungs' block, the last of the pass
        const common::ResultsScreen screen = resultsScreen(v);
        common::printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
        EXPECT_EQ(dialogs.statements(), (std::vector<int>{805, 840})) << c.TC;
        dialogs.dialogs.clear();
        common::writeReport(report(v));
        EXPECT_EQ(dialogs.statements(), c.lines) << c.TC;
        for (const auto& d : dialogs.dialogs)
            EXPECT_EQ(d.message, "Overflow");
    }
}

// A pass of the worked purlin from the loads to the section inertia; a
// tension member that no row carries stops the pass before any area of it
// is kept.
TEST(DorpelinPass, FromTheLoadsToTheSectionInertia)
{
    const char* build = std::getenv("QUELTARO_BUILD");
    ASSERT_TRUE(build);
    setenv("QUELTARO_C", (std::string(build) + "/C").c_str(), 1);
    Dorpelin v;
    v.L = 20, v.AL = 15, v.TP = 1, v.TC = 1, v.PMC = 10, v.SEP = 6, v.SMC = 1.5f, v.LO = 30, v.HV = 30;
    v.FY = 2530, v.PC = 5, v.PE = 100, v.HN = 0.3f, v.VV = 100;
    computationPass(v);
    EXPECT_EQ(v.table.position(), 19u);
    EXPECT_EQ(v.ACS, 1.267f);
    EXPECT_EQ(v.AR, 1.267f);
    EXPECT_EQ(v.ACI, 0.713f);
    EXPECT_EQ(v.IX, static_cast<float>(225.0 * 2 * 1.267f + 225.0 * 0.713f));
    EXPECT_EQ(v.sizing.LON, v.LO); // the uplift check was sized last, over LO

    Dorpelin w = v;
    w.table.restore();
    w.SEP = 14, w.HV = 20, w.LO = 20;
    try {
        computationPass(w);
        ADD_FAILURE() << "no stop";
    } catch (const common::StopPass& stop) {
        EXPECT_EQ(stop.message.text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    }
    EXPECT_EQ(w.ACI, v.ACI); // the previous pass's, never shown: no report follows a stop
    unsetenv("QUELTARO_C");
}

} // namespace
} // namespace dorpelin
