#include "purlins/lattice/bar_sizing.h"
#include "purlins/lattice/forces.h"
#include "purlins/lattice/member_design.h"

#include "common/builtin_table.h"
#include "common/stop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace purlins {
namespace {

using common::SectionRows;

// The value to `digits` significant digits, as the worked values give them.
double significant(float value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    return std::strtod(text, nullptr);
}

// A drive whose TABLAS.DAT gives slenderness s the coefficient
// 1 + (s - 100)/4: 107 has 2.75, 125 has 7.25.
class PurlinSizing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        drive = std::filesystem::temp_directory_path() / ("purlin_sizing_" + std::to_string(getpid()));
        std::filesystem::create_directories(drive / "QUELTARO");
        std::ofstream out(drive / "QUELTARO" / "TABLAS.DAT", std::ios::binary);
        for (int s = 100; s <= 150; ++s)
            out << s << "," << 1 + (s - 100) / 4.0 << "\r\n";
        setenv("QUELTARO_C", drive.string().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv("QUELTARO_C");
        std::filesystem::remove_all(drive);
    }

    void SetUp() override
    {
        common::BuiltInTable items(common::roundBarTableItems());
        common::loadRoundBarTable(v.bars, items);
        v.PI = 3.1416f;
    }

    std::optional<common::StopMessage> compress(float P, float LON, float FY, float CRET, float TC)
    {
        v.sizing.P = P, v.sizing.LON = LON, v.sizing.K = K, v.FY = FY, v.CRET = CRET, v.TC = TC;
        return stopOf([&] { purlinCompressionSizing(v); });
    }

    std::optional<common::StopMessage> tension(float T, float FY, float TC)
    {
        v.sizing.T = T, v.FY = FY, v.TC = TC;
        return stopOf([&] { purlinTensionSizing(v); });
    }

    template <class Step>
    static std::optional<common::StopMessage> stopOf(Step step)
    {
        try {
            step();
        } catch (const common::StopPass& stop) {
            return stop.message;
        }
        return std::nullopt;
    }

    static inline std::filesystem::path drive;
    static constexpr float K = 12.5664f; // 4*PI
    LatticePurlinVariables v;
};

// CRET = 1 keeps to the bars; otherwise TC = 2 takes the angles, any other
// TC the bars.
TEST_F(PurlinSizing, RowsByTheTwoSwitches)
{
    const struct {
        float CRET, TC;
        SectionRows rows;
    } cases[] = {
        {1, 2, SectionRows::Bars},   {1, 1, SectionRows::Bars}, {0, 1, SectionRows::Bars},
        {0, 2, SectionRows::Angles}, {0, 0, SectionRows::Bars}, {0, 3, SectionRows::Bars},
        {2, 2, SectionRows::Angles},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compressionRows(c.CRET, c.TC), c.rows) << c.CRET << " " << c.TC;
}

// The worked values of the sizing:
//   P = 880.4092, LON = 60: IMIN = 0.36*(0.8804092*1.69) = 0.535641;
//   FY = 2530, P = 1000, LON = 60, K = 4*PI at LA = 60 (a row with I = A):
//   ALFA = 0.0887532, SADM = 1160.021, area 2.89108; with OM = 2 in the
//   band SADM = 2108.333 and AR = 0.948617.
TEST_F(PurlinSizing, WorkedValuesOfTheCompressionSizing)
{
    compress(880.4092f, 60, 2530, 0, 1);
    EXPECT_EQ(significant(v.sizing.IMIN, 6), 0.535641);

    v.sizing.P = 1000, v.sizing.LON = 60, v.sizing.K = K;
    float area = 1;
    common::compressionTail(v.sizing, 2530, area, 1, common::profileSizingStops);
    EXPECT_EQ(v.sizing.LA, 60);
    EXPECT_EQ(significant(v.sizing.ALFA, 6), 0.0887532);
    EXPECT_EQ(significant(v.sizing.SADM, 7), 1160.021);
    EXPECT_EQ(significant(area, 6), 2.89108);

    // In the band (LA = 104.5, coefficient 2): SADM = 2530/1.2, AR = 2*P/SADM.
    v.sizing.LON = 104.5f;
    area = 1;
    common::compressionTail(v.sizing, 2530, area, 1, common::profileSizingStops);
    EXPECT_EQ(v.sizing.OM, 2);
    EXPECT_EQ(significant(v.sizing.SADM, 7), 2108.333);
    EXPECT_EQ(significant(v.sizing.AR, 6), 0.948617);
    EXPECT_EQ(area, 1);
}

// The worked top chords (CO = 880.4092, LO = 60, FY = 2530) among the bars:
// IMIN = 0.535641 passes rows 1-5 (row 4 has 1.267^2/(4*PI) = 0.127745) and
// stops at row 6 (2.850 cm2, 0.646366 cm4); LA = 60/sqrt(0.646366/2.85) =
// 125.99, coefficient 7.25; AR = 7.25*880.4092/2108.333 = 3.02749 is more
// than row 6 holds: the pick by area takes row 7 (5.067), SADM = FY/1.2.
TEST_F(PurlinSizing, BarsPickByAreaInTheBucklingBand)
{
    EXPECT_FALSE(compress(880.4092f, 60, 2530, 0, 1));
    EXPECT_EQ(v.sizing.I, 0.646366477f);
    EXPECT_EQ(significant(v.sizing.LA, 5), 125.99);
    EXPECT_EQ(v.sizing.OM, 7.25f);
    EXPECT_EQ(significant(v.sizing.AR, 6), 3.02749);
    EXPECT_EQ(v.sizing.X, 7);
    EXPECT_EQ(v.A, 5.067f);
    EXPECT_EQ(v.sizing.SADM, 2108.33325f);
}

// TC = 2 searches the angles by their inertias and, in the buckling band,
// picks by area in table order: P = 800, LON = 100, FY = 1320: IMIN =
// 1.352, row 11 (1.935 cm2, 1.665 cm4); LA = 107.799, coefficient 2.75;
// SADM = 1100, AR = 2.75*800/1100 = 2: row 10 (2.194 cm2) comes first,
// though its 1.25 cm4 fall short of IMIN.  With CRET = 1 the same member
// stays among the bars: row 6 (2.850 cm2, 0.646 cm4 < IMIN) is too weak,
// row 7 fits, LA = 157.5: too slender.
TEST_F(PurlinSizing, AnglesAreSearchedInTableOrder)
{
    EXPECT_FALSE(compress(800, 100, 1320, 0, 2));
    EXPECT_EQ(v.sizing.IMIN, 1.352f);
    EXPECT_EQ(v.sizing.I, 1.665f);
    EXPECT_EQ(v.sizing.OM, 2.75f);
    EXPECT_EQ(v.sizing.SADM, 1100);
    EXPECT_EQ(v.sizing.AR, 2);
    EXPECT_EQ(v.sizing.X, 10);
    EXPECT_EQ(v.A, 2.194f);
    EXPECT_EQ(v.sizing.K, K); // a band member keeps the caller's factor

    const auto stop = compress(800, 100, 1320, 1, 2);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR");
    EXPECT_EQ(v.sizing.X, 7);
}

// The stops of the compression sizing, each with its beeps.
TEST_F(PurlinSizing, CompressionStops)
{
    const struct {
        const char* what;
        float P, LON, FY, CRET, TC;
        const char* text;
        common::Beeps beeps;
    } cases[] = {
        {"no bar stiff enough", 100000, 50, 2530, 0, 1, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR",
         common::Beeps::BeforeCursor},
        {"no bar stiff enough for the lattice of angle chords", 100000, 50, 2530, 1, 2,
         "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR", common::Beeps::BeforeCursor},
        {"no angle stiff enough", 2000, 120, 2530, 0, 2, "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR",
         common::Beeps::BeforeCursor},
        // Row 13 alone reaches IMIN = 4.37976: LA = 120/sqrt(4.6/3.419) = 103.46,
        // coefficient 1.75; AR = 1.75*1800/(1000/1.2) = 3.78 above every angle's area.
        {"no angle with the area", 1800, 120, 1000, 0, 2, "REVISA EN DATOS HV , LO o FY, ENTER PARA SEGUIR",
         common::Beeps::None},
        {"too slender", 50, 80, 2530, 0, 1, "LA PIEZA ES DEMASIADO ESBELTA, REVISA HV Y LO, ENTER PARA SEGUIR",
         common::Beeps::AfterCursor},
    };
    for (const auto& c : cases) {
        const auto stop = compress(c.P, c.LON, c.FY, c.CRET, c.TC);
        ASSERT_TRUE(stop) << c.what;
        EXPECT_EQ(stop->text, c.text) << c.what;
        EXPECT_EQ(stop->beeps, c.beeps) << c.what;
        EXPECT_EQ(stop->row, 5) << c.what;
        EXPECT_EQ(stop->column, 15) << c.what;
    }
}

// FY/1.2: T = 1408.655, FY = 2530 give SADMT = 2108.333 and AT = 0.668137,
// then row 3 (0.713) among the bars, row 8 (1.032) among the angles.  The
// first row strictly above AT, in table order; CRET is not read.
TEST_F(PurlinSizing, TensionTakesTheFirstRowAbove)
{
    const struct {
        float T, TC, CRET;
        float X, AT;
    } cases[] = {
        {1408.655f, 1, 0, 3, 0.713f},
        {1408.655f, 2, 0, 8, 1.032f},
        {1408.655f, 2, 1, 8, 1.032f},
        {4005.83337f, 2, 0, 10, 2.194f}, // needs 1.9: row 10 before row 11 (1.935)
        {1503.24158f, 1, 0, 4, 1.267f},   // needs exactly 0.713: the next bar
        {0, 1, 0, 1, 0.317f},
        {-10, 2, 0, 8, 1.032f},
    };
    for (const auto& c : cases) {
        v.CRET = c.CRET;
        EXPECT_FALSE(tension(c.T, 2530, c.TC)) << c.T;
        EXPECT_EQ(v.sizing.SADMT, 2108.33325f);
        EXPECT_EQ(v.sizing.X, c.X) << c.T;
        EXPECT_EQ(v.sizing.AT, c.AT) << c.T;
    }
    tension(1408.655f, 2530, 1);
    v.sizing.AT = 0;
    tension(1408.655f, 2530, 1);
    EXPECT_EQ(v.sizing.AT, 0.713f);
}

// No row carries the tension: message 1, or the angle message when only the
// angles were searched; never the last row.
TEST_F(PurlinSizing, TensionWithoutAFittingRowStops)
{
    const struct {
        float T, TC;
        const char* text;
    } cases[] = {
        {10700, 1, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"}, // needs 5.075
        {7300, 2, "NO HAY ANGULAR ADECUADO, REVISA DATOS, ENTER PARA SEGUIR"},   // needs 3.462
    };
    for (const auto& c : cases) {
        const auto stop = tension(c.T, 2530, c.TC);
        ASSERT_TRUE(stop) << c.TC;
        EXPECT_EQ(stop->text, c.text);
        EXPECT_EQ(stop->beeps, common::Beeps::BeforeCursor);
    }
}

// The loads' worked inputs on a ladder 30 cm deep with rungs every 30 cm,
// SEP = 6, FY = 2530.
LatticePurlinVariables ladderCase(const LatticePurlinVariables& from, float TC)
{
    LatticePurlinVariables v = from;
    v.L = 20, v.AL = 15, v.SMC = 1.5f, v.PC = 5, v.PMC = 10, v.PE = 100, v.HN = 0.3f, v.VV = 100, v.SEP = 6;
    v.TP = 1, v.TC = TC, v.LO = 30, v.HV = 30, v.FY = 2530;
    latticePurlinLoads(v);
    ladderForces(v);
    return v;
}

// Round-bar chords: the top chords (CO = 699.4, LON = 30) and the uplift
// check of the bottom chord are short columns that keep the bar the search
// found; the lattice (COR, LOR) sits in the buckling band.  Angle chords:
// the same lattice to the last bit, the chords angles; a short column among
// the angles takes K = 7, the lattice 4*PI again.
TEST_F(PurlinSizing, MemberDesignFollowsTheChordType)
{
    LatticePurlinVariables bars = ladderCase(v, 1);
    ASSERT_FALSE(stopOf([&] { designMembers(bars, bars.LO); }));
    LatticePurlinVariables angles = ladderCase(v, 2);
    ASSERT_FALSE(stopOf([&] { designTopChords(angles, angles.LO); }));
    EXPECT_EQ(angles.sizing.K, 7);
    ASSERT_FALSE(stopOf([&] { designLattice(angles); }));
    EXPECT_EQ(angles.sizing.K, K);
    EXPECT_EQ(angles.CRET, 1);
    ASSERT_FALSE(stopOf([&] { designBottomChord(angles); }));
    EXPECT_EQ(angles.CRET, 0);

    EXPECT_EQ(bars.ACS, 1.267f);
    EXPECT_EQ(angles.ACS, 1.032f);
    EXPECT_EQ(bars.AR, angles.AR);
    EXPECT_EQ(bars.ACI, 0.713f);
    EXPECT_EQ(angles.ACI, 1.032f);
    // The band's required area stays the sizing's: the lattice keeps its bar.
    EXPECT_NE(bars.sizing.AR, bars.AR);

    // A lattice that is a short column (COR = 400, LOR = 28.28: row 4, LA =
    // 89) keeps the round bars' factor with angle chords too.
    angles.COR = 400, angles.LOR = 28.28f;
    ASSERT_FALSE(stopOf([&] { designLattice(angles); }));
    EXPECT_LT(angles.sizing.LA, 100);
    EXPECT_EQ(angles.sizing.K, K);
    EXPECT_EQ(angles.AR, 1.267f);
}

// A stop in the lattice's sizing leaves CRET = 1; the next pass still
// sizes angle chords as angles, because the top chords' step clears it.
TEST_F(PurlinSizing, TopChordsFollowTcAfterAStopInTheLattice)
{
    LatticePurlinVariables w = ladderCase(v, 2);
    w.COR = 100000; // no bar is stiff enough
    const auto stop = stopOf([&] { designMembers(w, w.LO); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->text, "NO HAY MATERIAL ADECUADO, REVISA DATOS, ENTER PARA SEGUIR");
    EXPECT_EQ(w.CRET, 1);

    w = ladderCase(w, 2);
    ASSERT_FALSE(stopOf([&] { designMembers(w, w.LO); }));
    EXPECT_EQ(w.ACS, 1.032f); // the first angle, not a bar
}

// The bottom chord keeps the larger of its tension and uplift areas; an
// equal uplift area leaves it.
TEST_F(PurlinSizing, BottomChordTakesTheLargerArea)
{
    const struct {
        float TR, COI;
        float ACI, ACII;
    } cases[] = {
        {1119, 1000, 0.713f, 1.979f}, // a short column on row 5 (LON = 30)
        {1119, 181, 0.713f, 0.713f},  // row 3 in the band, as the tension's
        {2000, 181, 1.267f, 0.713f},
    };
    for (const auto& c : cases) {
        LatticePurlinVariables w = ladderCase(v, 1);
        w.TR = c.TR, w.COI = c.COI;
        ASSERT_FALSE(stopOf([&] { designBottomChord(w); })) << c.TR;
        EXPECT_EQ(w.ACII, c.ACII) << c.TR << " " << c.COI;
        EXPECT_EQ(w.ACI, std::max(c.ACI, c.ACII)) << c.TR << " " << c.COI;
    }
}

} // namespace
} // namespace purlins
