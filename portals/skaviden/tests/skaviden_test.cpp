#include "common/line_items.h"
#include "common/roundbar_table.h"
#include "common/stop.h"
#include "portals/skaviden/girder_forces.h"
#include "common/roundbar_member_design.h"
#include "portals/skaviden/report_lines.h"
#include "portals/skaviden/result_lines.h"
#include "portals/skaviden/skaviden.h"
#include "common/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace skaviden {
namespace {

// The worked case: L = 20, AL = 15, PV = 30, PMC = 10, SEP = 5, NV = 10,
// PP = 15, PE = 150, HN = 0.5, VV = 100, H = 6, LO = 40, HP = 60, FY = 2400.
void workedCase(Skaviden& v, float HP = 60)
{
    v.L = 20, v.AL = 15, v.H = 6, v.PV = 30, v.PMC = 10, v.SEP = 5, v.NV = 10;
    v.LO = 40, v.HP = HP, v.FY = 2400, v.PP = 15, v.PE = 150, v.HN = 0.5f, v.VV = 100;
    v.projectName = "NAVE 1";
    v.NARCOS = 3;
}

std::optional<common::StopMessage> pass(Skaviden& v)
{
    try {
        computationPass(v);
    } catch (const common::StopPass& stop) {
        return stop.message;
    }
    return std::nullopt;
}

// Blocks 400-410 halve the chord and lattice forces of the gable frame:
// MX2 = 7854.78223 and VMAX = 3467.93042 for the worked case.
//   ANR = atan(2*60/40) = 1.24904573 (72 degrees)
//   CO = 7854.78223/(2*60)*100 = 6545.65186
//   COR = 3467.93042/(2*sin(ANR)) = 1827.75989
//   TR = CO - 3467.93042/tan(ANR) = 5389.6748 (the shear term is whole)
//   LOR = sqrt(60^2 + 20^2) = 63.2455521
TEST(Skaviden, GirderForcesAreSharedByTwoChordsAndTwoLatticePlanes)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    EXPECT_EQ(v.MX2, 7854.78223f);
    EXPECT_EQ(v.VMAX, 3467.93042f);
    EXPECT_EQ(v.ANR, 1.24904573f);
    EXPECT_EQ(v.CO, 6545.65186f);
    EXPECT_EQ(v.COR, 1827.75989f);
    EXPECT_EQ(v.TR, 5389.6748f);
    EXPECT_EQ(v.LOR, 63.2455521f);
    EXPECT_EQ(v.XMAX, 1.73219466f);
    EXPECT_EQ(v.Y1, 1.23289359f);
    EXPECT_EQ(v.Y1A, 4.18669891f);
}

// Member design of the worked case, K = 12.5664, I = A^2/(4*PI):
//   top chords: P = 6545.65186, LON = 20, IMIN = 0.04*(6.54565186*1.69) =
//   0.442486078; row 6 (2.850, 0.646366477) fits; LA = 41.9964905; SADM =
//   1260.38257; computed 0.04*((1260.38257-592)/1260.38257*12.5664) +
//   6545.65186*1.71/2400 = 4.930336 falls short of P/SADM: ACS =
//   6545.65186/1260.38257 = 5.19338512, shown as 25.71 mm;
//   lattice: P = 1827.75989, LON = 63.2455521, IMIN = 1.23556566; row 7
//   (2.04310608); LA = 63.2455521/sqrt(2.04310608/5.067) = 99.6001434, a
//   short column; SADM = 598.476807; computed 1.35667706 and P/SADM
//   3.05401969 fall short of the bar: AR = 5.067, shown as 25.4 mm;
//   bottom chords: AT = 5389.6748/1403.50879 = 3.8401432, row 7, 5.067.
TEST(Skaviden, MembersCarryTheirForcesWithTheStiffnessFound)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    EXPECT_EQ(v.K, 12.5664f);
    EXPECT_EQ(v.ACS, 5.19338512f);
    EXPECT_EQ(v.SADMC, 1260.38257f);
    EXPECT_EQ(v.AR, 5.067f);
    EXPECT_EQ(v.LA, 99.6001434f); // the lattice was sized last of the two
    EXPECT_EQ(v.ACI, 5.067f);
    EXPECT_EQ(v.SADMT, 1403.50879f);
}

TEST(Skaviden, ResultLinesShowTheMembersByTheirDiameters)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    const common::ResultsScreen screen = resultsScreen(v);
    EXPECT_EQ(screen.questionRow, 20);
    EXPECT_EQ(screen.questionColumn, 8);
    const char* expected[] = {
        "PERALTE DEL PORTICO:  60 cm",
        "SEPARACION DE CORDONES SUPERIORES: 24 cm",
        "SEPARACION DE PUNTOS SOLDADOS: 40 cm",
        "CORDONES SUPERIORES DE: 25.71 mm",
        "CORDON INFERIOR DE: 25.4 mm",
        "RETICULADO DE: 25.4 mm",
        "INVERSION DE MOMENTOS ADOPTAR CORDONES DE: 25.71 mm",
        "HASTA : 1.73 m HORIZONTALES DE UNION COLUMNA DINTEL",
        "MISMOS CORDONES Y RETICULADO ADOPTAR H= 1.34 m",
        "PERPENDICULAR UNION COLUMNA DINTEL",
        "DATOS DE LAS COLUMNAS:",
        "COLUMNA DE 60 cm DE LADO TRANSVERSAL x 24 cm DE LADO LONGITUDINAL",
        "CORDONES DE: 25.71 mm",
        "RETICULADO DE: 25.4 mm SEPARADOS: 40 cm",
        "VACIADO DE HORMIGON 210 A Y1= 1.23 m DEL NIVEL RASANTE",
        "INICIO DE VARIACION DE SECCION A Y1A= 4.19 m DEL NIVEL RASANTE",
    };
    ASSERT_EQ(screen.lines.size(), std::size(expected));
    for (std::size_t k = 0; k < screen.lines.size(); ++k) {
        EXPECT_EQ(screen.lines[k].row, int(k) + 4);
        EXPECT_EQ(screen.lines[k].column, 8);
        EXPECT_EQ(common::lineText(screen.lines[k].items), expected[k]);
    }
    EXPECT_EQ(v.DS, 25.71f);
    EXPECT_EQ(v.DI, 25.4f);
    EXPECT_EQ(v.MAYOR, 25.71f);
}

// No member shown is undersized by the program's own criteria: each
// compressed member carries its force at its allowable stress SADM, has the
// inertia IMIN and a slenderness of its own within 150; the bottom chords
// carry theirs at SADMT.  The cases span the three bounds of the short-column
// area (the computed area alone fell short in every one): the worked case
// (P/SADM for the top chords, row 7 for the lattice), HP = 30 with LO = 60
// (row 7 for the top chords) and others from a grid of spans, depths and
// weld spacings whose members all stay below slenderness 100.
TEST(Skaviden, NoMemberShownIsUndersized)
{
    const struct {
        float L, HP, LO;
    } cases[] = {
        {20, 60, 40}, {25, 60, 40}, {10, 30, 20}, {10, 30, 60}, {15, 40, 40},
        {15, 50, 20}, {10, 50, 60}, {20, 60, 30},
    };
    // The stored area is P/SADM rounded to single precision: a stress within
    // a few units in the last place of SADM.
    const double rounding = 1 + 1e-6;
    for (const auto& c : cases) {
        Skaviden v;
        workedCase(v, c.HP);
        v.L = c.L, v.LO = c.LO;
        ASSERT_FALSE(pass(v)) << c.L << " " << c.HP << " " << c.LO;
        const struct {
            const char* what;
            void (*design)(Variables&);
            float shown;
        } members[] = {{"top chords", common::designRoundBarCompressedChords<Variables>, v.ACS},
                       {"lattice", common::designRoundBarLattice<Variables>, v.AR}};
        for (const auto& m : members) {
            Variables w = v; // the member's own IMIN, SADM and LON
            m.design(w);
            const float I = common::roundBarInertia(m.shown, v.PI);
            SCOPED_TRACE(::testing::Message() << m.what << ", L = " << c.L << ", HP = " << c.HP << ", LO = " << c.LO);
            EXPECT_LT(w.LA, 100);
            EXPECT_LE(double(w.P) / m.shown, double(w.SADM) * rounding);
            EXPECT_GE(I, w.IMIN);
            EXPECT_LE(double(w.LON) / std::sqrt(double(I) / m.shown), 150);
        }
        EXPECT_LE(double(v.TR) / v.ACI, v.SADMT) << c.L << " " << c.HP << " " << c.LO;
    }
}

// MAYOR is the larger chord diameter, the top one when it is thicker; the
// spacing of the top chords is HP*0.4 rounded to a whole, halves away.
TEST(Skaviden, LargerChordAndChordSpacing)
{
    const struct {
        float ACS, ACI, HP;
        float MAYOR;
        const char* spacing;
    } cases[] = {
        {5.067f, 5.067f, 60, 25.4f, "SEPARACION DE CORDONES SUPERIORES: 24 cm"},
        {5.067f, 2.850f, 65, 25.4f, "SEPARACION DE CORDONES SUPERIORES: 26 cm"},
        {1.267f, 2.850f, 61.25f, 19.05f, "SEPARACION DE CORDONES SUPERIORES: 25 cm"},
    };
    for (const auto& c : cases) {
        Skaviden v;
        v.PI = 3.1416f;
        v.ACS = c.ACS, v.ACI = c.ACI, v.AR = 1.267f, v.HP = c.HP, v.CO = 1;
        const common::ResultsScreen screen = resultsScreen(v);
        EXPECT_EQ(v.MAYOR, c.MAYOR) << c.ACS;
        EXPECT_EQ(common::lineText(screen.lines[1].items), c.spacing);
    }
}

// HP = 40 gives TR = 8084.5127, which needs 5.76021528 cm2, more than the
// largest bar: no member fits, so the pass stops with message 1 rather
// than write a report of an earlier pass.
TEST(Skaviden, BottomChordWithoutAFittingBarStopsThePass)
{
    Skaviden v;
    workedCase(v, 40);
    const auto stop = pass(v);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(stop->beeps, common::Beeps::BeforeCursor);
    EXPECT_EQ(v.AT, 5.76021528f);
}

// A second pass after a stop message (the frame restores the reading
// position) loads the same table and gives the same design.
TEST(Skaviden, APassAfterAStopLoadsTheSameTable)
{
    Skaviden v;
    workedCase(v, 40);
    ASSERT_TRUE(pass(v));
    v.table.restore();
    v.HP = 60;
    ASSERT_FALSE(pass(v));
    EXPECT_EQ(v.table.position(), 19u);
    EXPECT_EQ(v.bars.A[7], 5.067f);
    EXPECT_EQ(v.ACS, 5.19338512f);
    EXPECT_EQ(v.ACI, 5.067f);
}

TEST(Skaviden, ReportHasItsOwnPathTitleAndBody)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    resultsScreen(v); // sets MAYOR
    const common::Report r = report(v);
    EXPECT_EQ(r.path, "C:\\KORVEN\\PORTICOS SECCION CONSTANTE 4 CORDONES.TXT");
    ASSERT_EQ(r.lines.size(), 54u);
    auto line = [&](int n) { return common::lineText(r.lines[n - 1]); };
    EXPECT_EQ(line(5), " DIMENSIONAMIENTO DE PORTICO DE 4 CORDONES Y RETICULADO");
    EXPECT_EQ(line(21), "   SEPARACION DE CORDONES SUPERIORES: 24 cm");
    EXPECT_EQ(line(23), "   ANGULO DE RETICULADO: 72  Grados");
    EXPECT_EQ(line(24), "   CORDONES SUPERIORES DE: 25.71  mm");
    EXPECT_EQ(line(28), "   HASTA : 1.73 m  DE UNION COLUMNA DINTEL");
    EXPECT_EQ(line(40), "   TENSION ADMISIBLE EN TRACCION :  1404 Kgf/cm2");
    EXPECT_EQ(line(41), "");
    EXPECT_EQ(line(42), "   MOMENTO MAXIMO EN LA BASE: 14411.82 Kgf m");
    EXPECT_EQ(line(54), std::string(50, ' ') + "ENCARGADO O RESPONSABLE");
}

// Without C:\KORVEN the opening fails and every line raises a dialog of
// its own: each names the block of its line in the report's table.
TEST(Skaviden, EachReportDialogNamesTheBlockOfItsLine)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    const common::Calculator c = calculator(v);
    c.results();
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(c.report());
    const std::vector<int> blocks = {
        3502,                                           // the opening
        3510, 3510, 3510, 3510, 3520, 3520, 3540, 3542, // lines 1-8
        3550, 3560, 3560, 3570, 3575, 3580, 3590, 3590, // 9-16
        4000, 4000, 4010, 4020, 4030, 4040, 4050, 4060, // 17-24
        4070, 4071, 4072, 4073, 4074, 4075, 4075, 4076, // 25-32
        4077, 4078, 4079, 4080, 4081, 4082, 4083, 4084, // 33-40
        4084, 4090, 4091, 4092, 4092, 4093, 4094, 4095, // 41-48
        4096, 4096, 4096, 4096, 4097, 4098,             // 49-54
    };
    EXPECT_EQ(dialogs.statements(), blocks);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
}

// A chord spacing HP*0.4 past a whole number's range overflows on result
// rows 5 and 15 and on report lines 21 and 33; each Overflow names the block
// of its row or line, not the last step of the pass.  A depth that large
// leaves the lattice too slender for a pass to reach the results, so it is
// set after the pass.
TEST(Skaviden, AnOverflowingChordSpacingNamesItsRowAndItsLine)
{
    Skaviden v;
    workedCase(v);
    ASSERT_FALSE(pass(v));
    v.HP = 100000;
    const common::Calculator c = calculator(v);
    testing_support::TempDrive drive;
    testing_support::DialogRecorder dialogs;
    const common::ResultsScreen screen = c.results();
    common::printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
    common::writeReport(c.report());
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{810, 848, 4030, 4077}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.code, 6);
}

} // namespace
} // namespace skaviden
