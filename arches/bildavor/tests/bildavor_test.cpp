// BILDAVOR's member design, result lines and report lines on the worked
// arch and on the cases that decide each branch.
#include "arches/bildavor/bildavor.h"
#include "arches/bildavor/member_design.h"
#include "arches/bildavor/report_lines.h"
#include "arches/bildavor/result_lines.h"
#include "common/line_items.h"
#include "common/stop.h"
#include "common/tests/fixtures.h"

#include "platform/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bildavor {
namespace {

using D = double;

// The built drive tree holds the TABLAS.DAT of the suite (read only).
class Bildavor_ : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* build = std::getenv("QUELTARO_BUILD");
        ASSERT_NE(build, nullptr);
        setenv("QUELTARO_C", (std::string(build) + "/C").c_str(), 1);
    }
};
using BildavorDesign = Bildavor_;
using BildavorLines = Bildavor_;

// The worked arch: 20 m every 5 m, the loads of the worked analysis, a
// girder 45 cm deep with welded points every 60 cm, FY = 2530.
void workedInputs(Bildavor& v)
{
    v.L = 20, v.AL = 30, v.H = 6, v.PV = 20, v.PMC = 10, v.SEP = 5, v.NV = 10;
    v.LO = 60, v.HP = 45, v.FY = 2530, v.PA = 15, v.PE = 100, v.HN = 0.5f, v.VV = 100;
    v.projectName = "ARCO 1";
    v.NARCOS = 3;
}

// The member design alone, on given design values.
std::optional<std::string> design(Bildavor& v, float FCDIS, float MFDIS)
{
    v.PI = 3.1416f;
    v.FCDIS = FCDIS;
    v.MFDIS = MFDIS;
    v.table.restore();
    common::loadRoundBarTable(v.bars, v.table, common::RoundBarContent::BarsOnly);
    try {
        designMembers(v);
    } catch (const common::StopPass& stop) {
        return std::string(stop.message.text);
    }
    return std::nullopt;
}

// The chained run gives FCDIS = 562.6607 and MFDIS = -1002.766 (shown to
// five digits as -1002.8): the bottom chords are compressed.  A bar of
// area A has the inertia A^2/(4*PI):
//   ANR = atan(2*45/60) = 0.98279375, LOR = sqrt(45^2 + 30^2) = 54.083271
//   bottom chords: P = 1002.766/(2*45)*100 = 1114.1846, LON = 30,
//     IMIN = 0.3^2*(1.1141846*1.69) = 0.16946748; the first bar that reaches
//     it is 1.979 (I = 0.31165975), LA = 30/sqrt(I/1.979) = 75.596863,
//     SADM = 1479.5321 - 0.088753216*LA^2 = 972.31769; the short-column area
//     0.09*((972.32-592)/972.32*12.5664) + 1114.18*1.71/2530 = 1.1954 and
//     P/SADM = 1.1459 fall short of the bar the search needed: ACI = 1.979
//   lattice: P = 562.6607/(2*sin ANR) = 338.117, LON = LOR, IMIN = 0.16713969,
//     again 1.979, LA = 136.28420 (the buckling band): OM(136) = 3.12,
//     SADM = 2530/1.2, 3.12*338.117/2108.33 = 0.5004 <= 1.979: AR = 1.979
//   top chords: T = 1114.1846 - 562.6607/1.5 = 739.07745, AT = T/1479.5321
//     = 0.49954, the first bar above it: ACS = 0.713
TEST_F(BildavorDesign, WorkedArchBottomChordsCompressed)
{
    Bildavor v;
    workedInputs(v);
    computationPass(v);
    EXPECT_EQ(v.FCDIS, 562.660706f);
    EXPECT_EQ(v.MFDIS, -1002.76611f);
    EXPECT_EQ(v.ANR, 0.982793748f);
    EXPECT_EQ(v.LOR, 54.083271f);

    Bildavor w;
    workedInputs(w);
    ASSERT_FALSE(design(w, v.FCDIS, v.MFDIS));
    struct Step {
        const char* member;
        float (*size)(Bildavor&);
        float P, LON, IMIN, X, LA, SADM, area;
    };
    const Step steps[] = {
        {"bottom chords",
         [](Bildavor& b) {
             designCompressedChords(b, std::abs(D(b.MFDIS)) / (2 * D(b.HP)) * 100, b.ACI);
             return b.ACI;
         },
         1114.18457f, 30, 0.169467479f, 5, 75.5968628f, 972.317688f, 1.979f},
        {"lattice", [](Bildavor& b) { designLattice(b); return b.AR; }, 338.117004f, 54.083271f, 0.167139694f, 5,
         136.284195f, 2108.33325f, 1.979f},
    };
    Bildavor s;
    workedInputs(s);
    ASSERT_FALSE(design(s, v.FCDIS, v.MFDIS));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.member);
        EXPECT_EQ(step.size(s), step.area);
        EXPECT_EQ(s.P, step.P);
        EXPECT_EQ(s.LON, step.LON);
        EXPECT_EQ(s.IMIN, step.IMIN);
        EXPECT_EQ(s.X, step.X);
        EXPECT_EQ(s.LA, step.LA);
        EXPECT_EQ(s.SADM, step.SADM);
    }
    EXPECT_EQ(s.OM, 3.12f);

    struct Result {
        const char* name;
        float value, expected;
    };
    const Result results[] = {
        {"ACS", w.ACS, 0.713f},         {"ACI", w.ACI, 1.979f},          {"AR", w.AR, 1.979f},
        {"SADMC", w.SADMC, 972.317688f}, {"SADMT", w.SADMT, 1479.5321f}, {"T", w.T, 739.077454f},
        {"ACS of the pass", v.ACS, 0.713f}, {"ACI of the pass", v.ACI, 1.979f},
    };
    for (const Result& r : results) EXPECT_EQ(r.value, r.expected) << r.name;
}

// The sign of MFDIS decides which pair is compressed (0 takes the top
// chords); the same magnitude with the other sign exchanges the chords.
TEST_F(BildavorDesign, TheSignOfTheMomentChoosesTheCompressedChords)
{
    struct Case {
        const char* what;
        float LO, FCDIS, MFDIS;
        float ACS, ACI, AR, SADMC;
    };
    const Case cases[] = {
        {"negative", 60, 562.660706f, -1002.76611f, 0.713f, 1.979f, 1.979f, 972.317688f},
        {"positive", 60, 562.660706f, 1002.76611f, 1.979f, 0.713f, 1.979f, 972.317688f},
        // No chord force: the first bar passes the inertia test and keeps
        // its area; the tension -FCDIS/tan(ANR) takes the first bar too.
        // The lattice, 46 cm long, needs the 1/2 inch bar (slenderness 145).
        {"zero, short panels", 20, 300, 0, 0.317f, 0.317f, 1.267f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bildavor v;
        workedInputs(v);
        v.LO = c.LO;
        ASSERT_FALSE(design(v, c.FCDIS, c.MFDIS));
        EXPECT_EQ(v.ACS, c.ACS);
        EXPECT_EQ(v.ACI, c.ACI);
        EXPECT_EQ(v.AR, c.AR);
        if (c.SADMC) {
            EXPECT_EQ(v.SADMC, c.SADMC);
        }
        if (c.MFDIS == 0) {
            EXPECT_EQ(v.P, static_cast<float>(D(c.FCDIS) / (2 * std::sin(D(v.ANR)))));
            EXPECT_LT(v.T, 0.0f);
        }
    }
}

// A member without a bar stops the pass with its message, the tensioned
// chords included (no report from stale values).
TEST_F(BildavorDesign, AMemberWithoutABarStopsThePass)
{
    const std::string noMaterial = "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR";
    struct Case {
        const char* what;
        float LO, FCDIS, MFDIS;
        std::string message;
        bool inTension; // the compressed members sized, the tension sizing reached
    };
    const Case cases[] = {
        // P = 22222 kgf needs IMIN = 3.38 cm4, above the 1 inch bar's 2.04.
        {"no bar stiff enough", 60, 562, -20000, noMaterial, false},
        // The chords carry 10000 kgf in compression on short panels; in
        // tension they need 6.7 cm2, above the 1 inch bar's 5.067.
        {"no bar for the tension", 20, 300, -9000, noMaterial, true},
        {"no bar for the tension, top chords", 20, 300, 9000, noMaterial, true},
        // No chord force on 60 cm panels: the first bar is 189 slender.
        {"too slender", 60, 100, 0, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR", false},
    };
    for (const Case& c : cases) {
        Bildavor v;
        workedInputs(v);
        v.LO = c.LO;
        EXPECT_EQ(design(v, c.FCDIS, c.MFDIS), c.message) << c.what;
        EXPECT_EQ(v.T != 0, c.inTension) << c.what;
        if (c.inTension) {
            EXPECT_GT(v.AT, 5.067f) << c.what;
        }
    }
    // The worked loads on a 6 cm girder with 10 cm panels (a headless case):
    // 7887 kgf of tension need 5.33 cm2.
    Bildavor v;
    workedInputs(v);
    v.HP = 6, v.LO = 10;
    EXPECT_THROW(computationPass(v), common::StopPass);
    EXPECT_EQ(static_cast<int>(v.T), 7887);
    EXPECT_EQ(v.ACS, 0.0f) << "no tensioned chord is taken";
}

// Blocks 1051-1053: MAYOR is DS unless DI is strictly greater.
TEST_F(BildavorLines, TheLargerChordDiameter)
{
    struct Case {
        float ACS, ACI, DS, DI, MAYOR;
    };
    const Case cases[] = {
        {0.713f, 1.979f, 9.53f, 15.87f, 15.87f},
        {1.979f, 0.713f, 15.87f, 9.53f, 15.87f},
        {1.267f, 1.267f, 12.7f, 12.7f, 12.7f},
        {1.19545f, 0.317f, 12.34f, 6.35f, 12.34f},
    };
    for (const Case& c : cases) {
        Bildavor v;
        v.PI = 3.1416f;
        v.ACS = c.ACS, v.ACI = c.ACI;
        chordDiameters(v);
        EXPECT_EQ(v.DS, c.DS) << c.ACS;
        EXPECT_EQ(v.DI, c.DI) << c.ACI;
        EXPECT_EQ(v.MAYOR, c.MAYOR) << c.ACS << " " << c.ACI;
    }
}

// Row 5 and report line 19: the top chords 0.4 of the depth apart, rounded.
TEST_F(BildavorLines, TopChordSpacingIsRounded)
{
    const struct {
        float HP;
        const char* row5;
    } cases[] = {{45, "SEPARACION DE CORDONES SUPERIORES: 18 cm"}, {47, "SEPARACION DE CORDONES SUPERIORES: 19 cm"}};
    for (const auto& c : cases) {
        Bildavor v;
        v.PI = 3.1416f, v.HP = c.HP, v.ACS = v.ACI = v.AR = 0.317f;
        const auto screen = resultsScreen(v);
        EXPECT_EQ(screen.questionRow, 19);
        EXPECT_EQ(screen.lines.at(1).row, 5);
        EXPECT_EQ(common::lineText(screen.lines.at(1).items), c.row5);
        EXPECT_EQ(common::lineText(reportLines(v).at(18)), std::string("   ") + c.row5);
    }
}

// The lengths to cut: the arc PI/3*L of every arch, two chords of each
// pair, the bottom ones at 0.95, the lattices at 2.9 and 1.8; the project
// name as typed; the design moment with its sign.
TEST_F(BildavorLines, ReportTotalsNameAndMoment)
{
    const struct {
        float NARCOS;
        std::string name;
        float MFDIS;
        const char *line1, *line29, *line35, *line36, *line37, *line38;
    } cases[] = {
        {3, "ARCO 1", -1002.76611f, "PROYECTO:ARCO 1", "   MOMENTO SOBRE LA COLUMNA:-1002.77 Kgf m",
         "   LONGITUD TOTAL DE CORDONES SUPERIORES : 125.664 m", "   LONGITUD TOTAL DE CORDONES INFERIROES : 119.3808 m",
         "   LONGITUD TOTAL RETICULADO LATERAL: 364.4256 m",
         "   LONGITUD TOTAL RETICULADO SUPERIOR E INFERIOR: 226.1952 m"},
        {0, "", 1002.76611f, "PROYECTO:", "   MOMENTO SOBRE LA COLUMNA: 1002.77 Kgf m",
         "   LONGITUD TOTAL DE CORDONES SUPERIORES : 0 m", "   LONGITUD TOTAL DE CORDONES INFERIROES : 0 m",
         "   LONGITUD TOTAL RETICULADO LATERAL: 0 m", "   LONGITUD TOTAL RETICULADO SUPERIOR E INFERIOR: 0 m"},
    };
    for (const auto& c : cases) {
        Bildavor v;
        v.PI = 3.1416f, v.L = 20, v.NARCOS = c.NARCOS, v.projectName = c.name, v.MFDIS = c.MFDIS, v.SEP = 5;
        v.ACS = v.ACI = v.AR = 0.317f;
        const auto lines = reportLines(v);
        ASSERT_EQ(lines.size(), 42u);
        EXPECT_EQ(common::lineText(lines[0]), c.line1);
        EXPECT_EQ(common::lineText(lines[28]), c.line29);
        EXPECT_EQ(common::lineText(lines[34]), c.line35);
        EXPECT_EQ(common::lineText(lines[35]), c.line36);
        EXPECT_EQ(common::lineText(lines[36]), c.line37);
        EXPECT_EQ(common::lineText(lines[37]), c.line38);
    }
}

// An arch as the results screen leaves it, for the dialogs of its lines.
Bildavor shownArch()
{
    Bildavor v;
    v.PI = 3.1416f, v.L = 20, v.SEP = 5, v.HP = 45, v.LO = 60, v.FY = 2530, v.NARCOS = 3;
    v.ACS = v.ACI = v.AR = 0.317f;
    chordDiameters(v);
    return v;
}

// Without C:\KORVEN the opening and then every line raise a dialog, each
// naming the block that writes the line.
TEST(BildavorDialogs, WithoutTheReportDirectoryEachLineNamesItsBlock)
{
    testing_support::TempDrive drive;
    std::filesystem::remove(drive.root() / "KORVEN");
    testing_support::DialogRecorder dialogs;
    common::writeReport(report(shownArch()));
    const std::vector<int> expected = {
        3502,                                     // the opening
        3503, 3504, 3505, 3520, 3550, 3550, 3550, // lines 1-7
        3560, 3570, 3571, 3575, 3580, 3590, 3590, // 8-14
        4000, 4000, 4010, 4020, 4030, 4040, 4050, // 15-21
        4060, 4070, 4080, 4081, 4082, 4083, 4084, // 22-28
        4085, 4086, 4087, 4088, 4089, 4090, 4091, // 29-35
        4092, 4093, 4094, 4095, 4096, 4097, 4098, // 36-42
    };
    EXPECT_EQ(dialogs.statements(), expected);
    EXPECT_EQ(dialogs.dialogs.front().code, 76);
    EXPECT_EQ(dialogs.dialogs.back().code, 52);
}

// A whole number out of range: the Overflow names the row or the line that
// rounds it, not the step that ran before.
TEST(BildavorDialogs, AnOverflowNamesItsRowOrItsLine)
{
    testing_support::TempDrive drive;
    Bildavor v = shownArch();
    v.HP = 1e6f, v.H = 1e6f, v.SADMC = 1e6f, v.SADMT = 1e6f;
    testing_support::DialogRecorder dialogs;
    platform::setStatement(5010); // the lookup of the pass
    const common::ResultsScreen screen = resultsScreen(v);
    common::printResultLines(screen.lines, screen.wholeOverflow, screen.rowBlocks);
    EXPECT_EQ(dialogs.statements(), std::vector<int>{1049}); // row 5, the top chords' spacing
    dialogs.dialogs.clear();
    common::writeReport(report(v));
    // Lines 19 (the spacing), 27 (the column height) and 31-32 (the stresses).
    EXPECT_EQ(dialogs.statements(), (std::vector<int>{4030, 4083, 4087, 4088}));
    for (const auto& d : dialogs.dialogs) EXPECT_EQ(d.code, 6);
}

} // namespace
} // namespace bildavor
